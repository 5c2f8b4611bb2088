#pragma once

// The player's coins and diamonds, shown wherever this element is placed. Each frame it compares the profile's values
// with those it showed last (0 at the start) and rewrites both labels when one changed; until the first change the
// labels keep what the scene gives them. Without a profile it shows nothing new.

#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"

class UIAlwaysState : public GameEntity {
 public:
  Core::Ref<Engine::TextMeshLabel> Coin;
  Core::Ref<Engine::TextMeshLabel> Diamond;
  /// The values last shown.
  int _coin = 0;
  int _diamond = 0;

  /// Writes the profile's coins and diamonds into the labels as decimal integers.
  void Refresh();

  void OnFrame() override;

  REFLECT(UIAlwaysState);
};
