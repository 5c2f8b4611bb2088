#pragma once

// An entity without behaviour, for scene objects that need only the entity's shortcuts.

#include "game/entity/game_entity.h"

class EmptyEntity : public GameEntity {
 public:
  REFLECT(EmptyEntity);
};
