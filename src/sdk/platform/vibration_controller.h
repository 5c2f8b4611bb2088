#pragma once

// Haptic feedback for items, money and the recycle bin: at most one haptic per Interval of real time (one asked for
// too soon is dropped), and none while the player's switch EnableVibrate is off. The controller of the loaded scene
// is Instance; it prepares the haptics when created and releases them when destroyed. Main thread only.

#include "core/type.h"
#include "engine/scene/behaviour.h"
#include "sdk/platform/haptics.h"

namespace Drevik::Ollivan::Vibration {

class VibrationController : public Engine::Behaviour {
 public:
  static inline Core::Ref<VibrationController> Instance;
  /// Seconds of real time.
  static inline float Interval = 0.5f;
  /// The player's switch, set by the profile and the settings panel.
  static inline bool EnableVibrate = true;

  /// When the last haptic played, in seconds of real time since start-up.
  float _lastTime = -1;

  void Impact(int type);
  void Impact() { Impact(static_cast<int>(Haptics::Kind::Light)); }

  void OnCreate() override;
  void OnDestroy() override;

  REFLECT(VibrationController);
};

}  // namespace Drevik::Ollivan::Vibration
