/*
 * Passes haptic requests on to the shared haptics state once the player's switch and the time
 * limit allow them.
 */
#include "sdk/platform/vibration_controller.h"

#include "core/type_builder.h"
#include "engine/scene/time.h"

namespace Drevik::Ollivan::Vibration {

void VibrationController::OnCreate() {
  Instance = Core::Ref<VibrationController>(this);
  Haptics::Prepare();
}

void VibrationController::OnDestroy() { Haptics::Release(); }

void VibrationController::Impact(int type) {
  if (!EnableVibrate) return;
  const float now = Engine::Time::RealtimeSinceStartup();
  // After a haptic at 10.0 s, a request at 10.3 is dropped without moving the mark, so one at 10.5
  // plays. The initial -1 lets a request at time 0 through.
  if (now - _lastTime < Interval) return;
  _lastTime = now;
  Haptics::Play(type);
}

void Describe(Core::TypeBuilder<VibrationController>& type) {
  // The cast below picks the overload that takes a kind, as the bare name would be ambiguous.
  type.Name("VibrationController")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("_lastTime", &VibrationController::_lastTime)
      .Method("Impact", static_cast<void (VibrationController::*)(int)>(&VibrationController::Impact));
}

}  // namespace Drevik::Ollivan::Vibration
