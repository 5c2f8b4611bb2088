#pragma once

// A gate that changes the player's points: Point becomes AddValue + MultiplyValue × Point (truncated). An invincible
// player takes no loss.

#include <string>

#include "core/maths/color.h"
#include "engine/ui/text_mesh_label.h"
#include "gameplay/items/item_base.h"

class Player;

class ItemPoint : public ItemBaseOf<Player> {
 public:
  int AddValue = 0;
  float MultiplyValue = 1;
  /// The gate's label; shows TextValue from creation on. May be empty.
  Core::Ref<Engine::TextMeshLabel> Text;
  bool ShowTip = false;
  Core::Color GoodTipColor;
  Core::Color BadTipColor;
  /// "＋3", "－3", "×1.5" or "÷2", built when created.
  std::string TextValue;

  /// The text of a gate with these values.
  static std::string FormatValue(int addValue, float multiplyValue);
  void OnCreate() override;
  void OnTargetEffect(Player* player) override;

  REFLECT(ItemPoint);
};
