#pragma once

// A fixed load for trying the game on a slow frame: every frame it adds the integers 0 to Count - 1, wrapping in 32
// bits, so that the load cannot be folded away. Main thread only.

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "extensions/zyn.h"

namespace Zyn::Test {

class LowPerformace final : public Behaviour {
 public:
  int Count = 5'000'000;

  /// The last frame's sum.
  int32_t Sum() const { return sum_; }

  void OnFrame() override;

  REFLECT(LowPerformace);

 private:
  volatile int32_t sum_ = 0;
};

}  // namespace Zyn::Test
