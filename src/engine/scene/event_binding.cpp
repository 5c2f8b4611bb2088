/*
 * Carries out calls that content names by method, on one target or over a list. A binding resolves
 * its target at each call, then goes through `SendMessage` for a scene object or through
 * reflection for anything else. The list form adds the error handling that a single call leaves to
 * its caller.
 */
#include "engine/scene/event_binding.h"

#include "core/type_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"

namespace Engine {

void EventBinding::Invoke() const {
  Object* object = target.Get();
  if (!object || IsDestroyed(*object)) return;
  // The method gets a mutable span, so it works on a copy and the binding's own argument stays
  // unchanged for the next call.
  Any copy = argument;
  std::span<Any> arguments = copy.HasValue() ? std::span<Any>(&copy, 1) : std::span<Any>();
  if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
    sceneObject->SendMessage(method, arguments);
    return;
  }
  const Type& type = object->GetType();
  const MethodInfo* found = type.FindMethod(method, MemberFlags::Instance | MemberFlags::Public);
  if (!found) throw MissingMemberError("the class " + type.FullName() + " has no method " + method);
  // The method may be declared in a base class, so the address of the whole object is first moved
  // to that base's part.
  found->Invoke(type.Upcast(dynamic_cast<void*>(object), found->DeclaringType()), arguments);
}

void Invoke(const std::vector<EventBinding>& bindings) {
  // A copy: a call may change the list it came from.
  const std::vector<EventBinding> calls = bindings;
  for (const EventBinding& binding : calls) {
    try {
      binding.Invoke();
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
}

void Describe(TypeBuilder<EventBinding>& type) {
  type.Name("EventBinding", "Engine")
      .Module("Engine")
      .Field("target", &EventBinding::target)
      .Field("method", &EventBinding::method)
      .Field("argument", &EventBinding::argument);
}

}  // namespace Engine
