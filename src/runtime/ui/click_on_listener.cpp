/*
 * Runs the three stored actions from pointer events, and lets code send a click to an object
 * without a pointer.
 */
#include "runtime/ui/click_on_listener.h"

#include "core/type_builder.h"
#include "engine/system/log.h"
#include "engine/ui/execute_events.h"

namespace Zyn::UI {

void ClickOnListener::OnPointerClick(PointerEventData&) {
  // Clear leaves the action empty, so it is tested before the call.
  if (ActClick) ActClick();
}
void ClickOnListener::OnPointerDown(PointerEventData&) {
  if (ActPress) ActPress();
}
void ClickOnListener::OnPointerUp(PointerEventData&) {
  if (ActRelease) ActRelease();
}

void ClickOnListener::Clear() {
  ActClick = nullptr;
  ActPress = nullptr;
  ActRelease = nullptr;
}

void ClickOnListener::SendOnClick(SceneObject* target) {
  PointerEventData data;
  // A false result means no handler took the click, which is only logged.
  if (!ExecuteEvents::Execute(target, data, &IPointerClickHandler::OnPointerClick)) {
    Log::Error("SendMessage OnPointerClick has no receiver!");
  }
}

void Describe(TypeBuilder<ClickOnListener>& type) {
  type.Name("ClickOnListener", "Zyn.UI").Module("Zyn").Base<Behaviour>();
}

}  // namespace Zyn::UI
