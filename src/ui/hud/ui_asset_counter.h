#pragma once

// A counter of the top bar that shows the profile's coins or diamonds, redrawn when the amount changes. Amounts of
// ten thousand and more are shortened ("1.2万").

#include <string>

#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"

class UIAssetCounter : public GameEntity {
 public:
  /// 0 coins, 1 diamonds.
  int Kind = 0;
  Core::Ref<Engine::TextMeshLabel> Amount;

  static std::string Format(int amount);
  void OnEnable() override;
  void OnFrame() override;

  REFLECT(UIAssetCounter);

 private:
  void Redraw();
  int shown_ = -1;
};
