#pragma once

// The haptics that the vibration controller plays. The desktop has no vibration motor, so a haptic is only kept as
// state: whether the haptics are prepared, how many played and the kind of the last. Main thread only.

namespace Haptics {

/// Kinds (as the game's settings and items store them).
enum class Kind : int {
  None = -1,
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  Light = 4,
  Medium = 5,
  Heavy = 6
};

struct State {
  bool prepared = false;
  int played = 0;
  int lastKind = -1;
};

void Prepare();
void Release();
/// Plays a haptic of `kind`; kind -1 (none) plays nothing.
void Play(int kind);
const State& Current();

}  // namespace Haptics
