/*
 * Fills a component's handle members by reflection. CacheAllComponents walks the fields, then the
 * properties; CachedClass picks the members to fill and Lookup searches the owner's object before
 * its descendants. Fields go first, so a property setter that runs later already sees them filled.
 */
#include "extensions/component_extension.h"

#include "core/any.h"
#include "core/type.h"

namespace Zyn::Extension::ComponentExtension {
namespace {

// The component class a member holds a handle to, when it is one that the cache fills; else null.
const Type* CachedClass(const Type& memberType) {
  if (memberType.Kind() != TypeKind::Handle) return nullptr;
  const Type* target = memberType.ElementType();
  const Type& base = Type::Of<Component>();
  return target && target != &base && target->Inherits(base) ? target : nullptr;
}

Component* Lookup(const SceneObject& object, const Type& type) {
  if (Component* own = object.GetComponent(type)) return own;
  return object.GetComponentInChildren(type, true);
}

}  // namespace

void CacheAllComponents(Component& component) {
  const Type& type = component.GetType();
  // The cast gives the start of the complete object, which the run-time type's Upcast takes as its
  // base; a Component address could lie inside it under multiple inheritance.
  void* self = dynamic_cast<void*>(&component);
  const SceneObject& object = component.Owner();
  for (const FieldInfo* field : type.Fields()) {
    const Type* wanted = CachedClass(field->FieldType());
    if (!wanted) continue;
    if (Component* found = Lookup(object, *wanted)) {
      field->FieldType().Container().assign(field->Address(type.Upcast(self, field->DeclaringType())), found->Id());
    }
  }
  for (const PropertyInfo* property : type.Properties()) {
    const Type* wanted = CachedClass(property->PropertyType());
    if (!wanted || !property->CanWrite()) continue;
    if (Component* found = Lookup(object, *wanted)) {
      // A property has no address to write to, so the handle is built in a temporary and passed
      // through the setter.
      Any value = Any::Default(property->PropertyType());
      property->PropertyType().Container().assign(value.Data(), found->Id());
      property->SetValue(type.Upcast(self, property->DeclaringType()), value);
    }
  }
}

}  // namespace Zyn::Extension::ComponentExtension
