#pragma once

// A hand that follows the finger: every frame the tip's rectangle moves to the pointer (screen pixels), and the hand
// image shows while the screen is touched.

#include "engine/ui/image.h"
#include "game/entity/game_entity.h"

class UIHandTip : public GameEntity {
 public:
  Core::Ref<Engine::Image> Target;

  void OnFrame() override;

  REFLECT(UIHandTip);
};
