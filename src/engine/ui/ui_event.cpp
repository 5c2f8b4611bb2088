/*
 * Runs the authored calls of widget events and describes the event types to content. UiEventOf's
 * Invoke passes each binding here with the event's value in an Any, which stays empty unless the
 * event carries exactly one. InvokeBinding decides whether that value becomes the call's argument.
 * Exceptions stop here in the log, which lets the loop in Invoke go on to the next binding.
 */
#include "engine/ui/ui_event.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"

namespace Engine {

namespace {

// On a scene object the first component that has the method decides, even if a later one has a
// one-parameter method of the same name. False when nothing has it; the binding then runs as
// authored.
bool TakesOne(const Object& object, const std::string& method) {
  if (const auto* sceneObject = dynamic_cast<const SceneObject*>(&object)) {
    for (const auto& component : sceneObject->Components()) {
      if (const MethodInfo* found = component->GetType().FindMethod(method)) return found->Parameters().size() == 1;
    }
    return false;
  }
  const MethodInfo* found = object.GetType().FindMethod(method);
  return found && found->Parameters().size() == 1;
}

}  // namespace

void Detail::InvokeBinding(const EventBinding& binding, const Any& value) {
  try {
    const Object* target = binding.target.Get();
    if (value.HasValue() && !binding.argument.HasValue() && target && TakesOne(*target, binding.method)) {
      // The value goes into a copy: the authored binding keeps its empty argument and can take a
      // different value at the next event.
      EventBinding call = binding;
      call.argument = value;
      call.Invoke();
      return;
    }
    binding.Invoke();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

void Detail::LogListenerError(const std::exception& error) { Log::Exception(error); }

void Describe(TypeBuilder<UiEventOf<>>& type) {
  type.Name("UiEvent", "Engine").Field("calls", &UiEventOf<>::persistent);
}
void Describe(TypeBuilder<UiEventOf<bool>>& type) {
  type.Name("UiEventOfBool", "Engine").Field("calls", &UiEventOf<bool>::persistent);
}
void Describe(TypeBuilder<UiEventOf<int>>& type) {
  type.Name("UiEventOfInt", "Engine").Field("calls", &UiEventOf<int>::persistent);
}
void Describe(TypeBuilder<UiEventOf<float>>& type) {
  type.Name("UiEventOfFloat", "Engine").Field("calls", &UiEventOf<float>::persistent);
}
void Describe(TypeBuilder<UiEventOf<std::string>>& type) {
  type.Name("UiEventOfString", "Engine").Field("calls", &UiEventOf<std::string>::persistent);
}
void Describe(TypeBuilder<UiEventOf<Vector2>>& type) {
  type.Name("UiEventOfVector2", "Engine").Field("calls", &UiEventOf<Vector2>::persistent);
}

}  // namespace Engine
