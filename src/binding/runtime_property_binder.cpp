/*
 * Reads and writes one member of an object through reflection. Each access resolves the target
 * afresh to a run-time type and an address, moves that address to the class that declares the
 * member, and then gets or sets the value. ForMember shapes a value on its way in and Unwrap
 * undoes the extra Any layer on its way out.
 */
#include "binding/runtime_property_binder.h"

#include "extensions/object_extension.h"
#include "extensions/object_target.h"

namespace Zyn::DataBinding {

namespace {
// Removes one layer only: an Any holding an Any that holds 5 gives the Any that holds 5.
Core::Any Unwrap(Core::Any value) {
  if (Core::Any* inner = value.TryGet<Core::Any>()) return std::move(*inner);
  return value;
}

/// The value as the member's type wants it: itself when it is of that type, wrapped for a member of the universal
/// type, the type's default for absent, else converted (raising on failure).
Core::Any ForMember(const Core::Type& memberType, const Core::Any& value) {
  if (memberType.Kind() == Core::TypeKind::Variant) {
    Core::Any wrapped;
    // Emplace makes an Any whose content is itself an Any, which is the member's exact type; an
    // absent value is wrapped too.
    wrapped.Emplace<Core::Any>(value);
    return wrapped;
  }
  if (!value.HasValue()) return Core::Any::Default(memberType);
  if (value.GetType() == &memberType) return value;
  return Extension::ObjectExtension::ChangeType(value, memberType, Core::NumberFormat::Invariant());
}
}  // namespace

Detail::ResolvedTarget Detail::Resolve(const Core::Any& target) {
  const Core::Type* type = target.GetType();
  if (type && type->Kind() == Core::TypeKind::Handle && type->Container().id) {
    // A handle stands for its live object as the object's own class, not the handle's declared one.
    Core::Object* object = Core::Object::Find(type->Container().id(target.Data()));
    if (!object) return {};
    // The cast to void* yields the address of the most derived object, which is what the run-time
    // type beside it describes. Upcast starts from that address, so a base pointer here would give
    // wrong offsets under multiple inheritance.
    return {&object->GetType(), dynamic_cast<void*>(object)};
  }
  Extension::ObjectTarget object(target);
  if (object.IsMissing()) return {};
  return {&object.Type(), object.Address()};
}

Core::Any Detail::ReadMember(const Core::Any& target, const Core::FieldInfo* field,
                             const Core::PropertyInfo* property) {
  if (!field && !(property && property->CanRead())) return {};
  const ResolvedTarget object = Resolve(target);
  if (!object.type) return {};
  if (field) {
    void* instance = object.As(field->DeclaringType());
    // A null instance means the object is not of the declaring class; static members need no
    // instance and are still read.
    if (!instance && !field->IsStatic()) return {};
    return Unwrap(field->GetValue(instance));
  }
  void* instance = object.As(property->DeclaringType());
  if (!instance && !property->IsStatic()) return {};
  return Unwrap(property->GetValue(instance));
}

void Detail::WriteMember(const Core::Any& target, const Core::FieldInfo* field, const Core::PropertyInfo* property,
                         const Core::Any& value) {
  if (!field && !property) return;
  const ResolvedTarget object = Resolve(target);
  if (!object.type) return;
  // Field and property are written independently, each with its own conversion. If converting for
  // the field raises, the property is left unwritten.
  if (field) {
    void* instance = object.As(field->DeclaringType());
    if (instance || field->IsStatic()) field->SetValue(instance, ForMember(field->FieldType(), value));
  }
  if (property && property->CanWrite()) {
    void* instance = object.As(property->DeclaringType());
    if (instance || property->IsStatic()) property->SetValue(instance, ForMember(property->PropertyType(), value));
  }
}

RuntimePropertyBinder::RuntimePropertyBinder(std::string context, std::string key, DataDirection direction,
                                             Core::Any target, const Core::PropertyInfo* propertyInfo,
                                             const Core::FieldInfo* fieldInfo) {
  Context = std::move(context);
  Key = std::move(key);
  Direction = direction;
  Target = std::move(target);
  SetPropertyInfo(propertyInfo);
  SetFiledInfo(fieldInfo);
  // The kept member is used only while its name equals Property, so the name must be set along
  // with it. When both are given and their names differ, the field's name wins and the property is
  // looked up again by that name.
  if (propertyInfo) Property = propertyInfo->Name();
  if (fieldInfo) Property = fieldInfo->Name();
}

const Core::Type& RuntimePropertyBinder::TargetType() const {
  const Core::Type* type = Detail::TargetTypeOf(Target);
  return type ? *type : Core::Type::Of<Core::Any>();
}

}  // namespace Zyn::DataBinding
