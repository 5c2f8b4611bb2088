#pragma once

// One row of the A/B choice panel: the group's key, the variant picked by hand, and a drop-down of the variants.

#include "core/type.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Dropdown;
class Graphic;
}  // namespace Engine

class ABKey : public Engine::Behaviour {
 public:
  /// Label (either label kind) showing the hand-picked variant key.
  Core::Ref<Engine::Graphic> TestKey;
  /// Label showing the group key.
  Core::Ref<Engine::Graphic> KeyName;
  Core::Ref<Engine::Dropdown> KeyList;

  REFLECT(ABKey);
};
