#pragma once

// The flight of coin and diamond icons to the heads-up display's counters, as the items ask for it. The display
// installs Flight; without it every icon arrives at once.

#include <functional>

#include "core/delegate.h"
#include "core/maths/vector3.h"

namespace FlyCoin {

/// Icon kinds.
inline constexpr int Coins = 0;
inline constexpr int Diamonds = 1;

/// Flies `count` icons of kind `index` from a screen point; onEach runs as each arrives.
inline std::function<void(int index, const Core::Vector3& startPos, int count, Core::Action onEach)> Flight;

inline void Fly(int index, const Core::Vector3& startPos, int count, const Core::Action& onEach) {
  if (Flight) {
    Flight(index, startPos, count, onEach);
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (onEach) onEach();
  }
}

}  // namespace FlyCoin
