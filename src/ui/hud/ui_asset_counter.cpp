/*
 * Keeps a label in step with one amount of the profile by polling it on each frame. Redraw
 * compares the amount with shown_, the last one drawn, and sets the text only on a change;
 * OnEnable resets shown_ first.
 */
#include "ui/hud/ui_asset_counter.h"

#include "core/type_builder.h"
#include "game/save/save_manager.h"

std::string UIAssetCounter::Format(int amount) {
  if (amount < 10000) return std::to_string(amount);
  // One decimal of ten thousands, cut rather than rounded so that a counter never shows more than is there.
  const int tenths = amount / 1000;
  // 12900 gives 12 tenths and reads "1.2"; 20999 gives 20, whose zero decimal is dropped.
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text + "万";
}

void UIAssetCounter::OnEnable() {
  GameEntity::OnEnable();
  shown_ = -1;
  Redraw();
}

void UIAssetCounter::OnFrame() { Redraw(); }

void UIAssetCounter::Redraw() {
  SaveManager* save = SaveManager::Ins.Get();
  if (!save || !Amount) return;
  const int amount = Kind == 1 ? save->Diamond.Value() : save->Coin.Value();
  if (amount == shown_) return;
  shown_ = amount;
  Amount->SetText(Format(amount));
}

void Describe(Core::TypeBuilder<UIAssetCounter>& type) {
  type.Name("UIAssetCounter")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Kind", &UIAssetCounter::Kind)
      .Field("Amount", &UIAssetCounter::Amount);
}
