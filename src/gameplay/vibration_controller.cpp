/*
 * Lets a haptic request through only when its kind, the global switch and the time since the last
 * accepted request allow it.
 */
#include "gameplay/vibration_controller.h"

#include "engine/scene/time.h"
#include "util/device_util.h"

VibrationController& VibrationController::Instance() {
  static VibrationController instance;
  return instance;
}

void VibrationController::Impact(int type) {
  if (type < 0 || !EnableVibrate) return;
  const double now = Engine::Time::RealtimeSinceStartupAsDouble();
  // A dropped call leaves lastPlayed_ alone: of calls at 0, 0.3 and 0.6 s, the first and third
  // play.
  if (now - lastPlayed_ < Interval) return;
  lastPlayed_ = now;
  ++played_;
  Zyn::Util::DeviceUtil::Vibrate();
}
