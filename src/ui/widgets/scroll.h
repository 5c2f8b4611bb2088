#pragma once

// Scrolls the main texture of its renderer's own material at a constant speed: the offset is game time since start
// (scaled) times the speeds, in texture units per second. The scrolled texture is made to tile.

#include "core/type_builder.h"
#include "engine/scene/component.h"

class Scroll : public Engine::Component {
 public:
  float ScrollX = 0.5f;
  float ScrollY = 0.5f;

  void OnFrame() override;

  REFLECT(Scroll);
};
