/*
 * Reduces a value to the run-time type and address of the object it stands for. The constructor
 * hands both to Resolve, which leaves them null when nothing is held, and Type and As rely on that
 * pair.
 */
#include "extensions/object_target.h"

#include "core/errors.h"

namespace Zyn::Extension {

ObjectTarget::ObjectTarget(const Core::Any& value) {
  if (value.HasValue()) Resolve(*value.GetType(), const_cast<void*>(value.Data()));
}

void ObjectTarget::Resolve(const Core::Type& type, void* address) {
  const Core::ContainerOps& ops = type.Container();
  switch (type.Kind()) {
    case Core::TypeKind::Pointer: {
      const Core::Type* runtime = nullptr;
      void* target = ops.runtimeTarget(address, &runtime);
      if (target) {
        type_ = runtime;
        address_ = target;
      }
      return;
    }
    case Core::TypeKind::Handle:
    case Core::TypeKind::Optional:
      // Only one level is unwrapped: an optional holding a handle resolves to the handle itself,
      // with the declared element type.
      if (void* target = ops.get(address)) {
        type_ = type.ElementType();
        address_ = target;
      }
      return;
    case Core::TypeKind::String:
      // Absent text is no object.
      if (ops.get && !ops.get(address)) return;
      break;
    default: break;
  }
  type_ = &type;
  address_ = address;
}

const Core::Type& ObjectTarget::Type() const { return Core::Require(type_); }

void* ObjectTarget::As(const Core::Type& declaring) const { return Type().Upcast(address_, declaring); }

}  // namespace Zyn::Extension
