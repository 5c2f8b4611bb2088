#pragma once

// The haptics of the game's contacts: Impact plays the pattern of a haptic kind on the device, at most once every
// Interval seconds of real time (calls in between are dropped) and only while EnableVibrate holds. Kind -1 plays
// nothing. The desktop has no vibration motor, so a played pattern is only counted there. Main thread only.

class VibrationController {
 public:
  /// The global switch; while false nothing plays.
  static inline bool EnableVibrate = true;
  static constexpr float Interval = 0.5f;

  static VibrationController& Instance();

  void Impact(int type);
  /// Patterns played since the start of the run.
  int Played() const { return played_; }

 private:
  double lastPlayed_ = -1e9;
  int played_ = 0;
};
