#pragma once

// Calls an action every frame while its object is active.

#include <functional>

#include "core/type.h"
#include "engine/scene/behaviour.h"

namespace Zyn::AD {

class UpdateListener final : public Engine::Behaviour {
 public:
  std::function<void()> action;
  void OnFrame() override {
    if (action) action();
  }
  REFLECT(UpdateListener);
};

}  // namespace Zyn::AD
