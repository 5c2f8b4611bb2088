#pragma once

// A running timer label: the entity's scaled seconds since it was made, with two decimals.

#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"

class TestTimer : public GameEntity {
 public:
  Core::Ref<Engine::TextMeshLabel> Text;
  float _timer = 0;

  void OnFrame() override;

  REFLECT(TestTimer);
};
