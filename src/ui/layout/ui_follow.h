#pragma once

// Keeps a UI element over a scene transform: at every fixed step the target's world position is projected to the
// screen through the UI camera of the window controller, turned into reference-UI units from the screen centre
// (1080 x 1920, z 0), moved by Offset and set as the element's local position. Nothing happens without a target or
// a UI camera.

#include "core/maths/vector3.h"
#include "engine/scene/transform.h"
#include "game/entity/game_entity.h"

class UIFollow : public GameEntity {
 public:
  Core::Ref<Engine::Transform> Target;
  /// Reference-UI units.
  Core::Vector3 Offset;
  /// The last position written.
  Core::Vector3 _position;

  void OnFixedStep() override;

  REFLECT(UIFollow);
};
