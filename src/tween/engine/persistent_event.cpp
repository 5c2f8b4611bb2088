/*
 * Runs an authored call by looking its member up by name in the target's runtime class on each
 * call: a method first, then a property, then a field.
 */
#include "tween/engine/persistent_event.h"

#include "core/type_builder.h"

namespace Zyn::Movrakit {

void PersistentCall::Invoke(std::span<Any> arguments) const {
  Object* target = Target.Get();
  if (!target) return;
  const Type& type = target->GetType();
  // Reflection works on the address of the whole object, which an Object base need not share.
  void* whole = dynamic_cast<void*>(target);
  if (const MethodInfo* method = type.FindMethod(Method)) {
    // The member needs the address of the part that declares it, so the whole object's address is
    // converted first.
    void* self = type.Upcast(whole, method->DeclaringType());
    method->Invoke(self, arguments);
    return;
  }
  // Setting takes exactly one value, so an event without arguments reaches the throw even when a
  // property has that name.
  if (arguments.size() == 1) {
    if (const PropertyInfo* property = type.FindProperty(Method)) {
      property->SetValue(type.Upcast(whole, property->DeclaringType()), arguments[0]);
      return;
    }
    if (const FieldInfo* field = type.FindField(Method)) {
      field->SetValue(type.Upcast(whole, field->DeclaringType()), arguments[0]);
      return;
    }
  }
  throw MissingMemberError("the class " + type.FullName() + " has no member " + Method + " to call");
}

void Describe(TypeBuilder<PersistentCall>& type) {
  type.Name("PersistentCall", "Zyn.Movrakit")
      .Module("Zyn")
      .Field("Target", &PersistentCall::Target)
      .Field("Method", &PersistentCall::Method);
}

}  // namespace Zyn::Movrakit
