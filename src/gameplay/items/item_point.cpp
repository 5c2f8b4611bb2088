/*
 * Turns the two gate values into a label once, at creation, and into a change of points at each
 * contact. The tip reuses the text built at creation, so OnCreate must run before a contact.
 */
#include "gameplay/items/item_point.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "gameplay/player/player.h"
#include "gameplay/player/player_state.h"
#include "ui/hud/ui_tip.h"

namespace {

// Whole numbers as integers, others with up to 7 significant digits, invariant.
std::string Number(float value) {
  char buffer[32];
  // The 1e9 bound keeps the cast within a 32-bit long. 3.0 gives 3, while 2.5 stays 2.5.
  const auto result = std::nearbyint(value) == value && std::fabs(value) < 1e9f
                          ? std::to_chars(buffer, buffer + sizeof buffer, long(value))
                          : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  // to_chars writes no terminating zero, so the end pointer sets the length.
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string ItemPoint::FormatValue(int addValue, float multiplyValue) {
  if (addValue != 0) return (addValue > 0 ? "＋" : "－") + Number(float(std::abs(addValue)));
  if (multiplyValue > 1) return "×" + Number(multiplyValue);
  // A multiplier of 0.5 gives 1 / 0.5 = 2 and shows ÷2.
  return "÷" + Number(1 / multiplyValue);
}

void ItemPoint::OnCreate() {
  ItemBaseOf<Player>::OnCreate();
  TextValue = FormatValue(AddValue, MultiplyValue);
  if (Text) Text->SetText(TextValue);
}

void ItemPoint::OnTargetEffect(Player* player) {
  if (!player) return;
  PlayerState& state = *player->State;
  // ChangePoint takes a difference, so the old points come off the truncated result: 5 points at
  // ×1.5 give 7.5, cut to 7, and delta is 2.
  const int delta = int(std::trunc(float(AddValue) + MultiplyValue * float(state.Point))) - state.Point;
  if (delta < 0 && state.IsInvincible) return;
  state.ChangePoint(delta);
  if (!ShowTip) return;
  if (UITip* tips = UITip::Ins.Get()) {
    // No change counts as bad: 1 point at ×1.5 stays 1, so delta is 0.
    if (UITipItem* tip = tips->ShowTip(Position())) tip->Set(TextValue, delta < 1 ? BadTipColor : GoodTipColor);
  }
}

void Describe(Core::TypeBuilder<ItemPoint>& type) {
  type.Name("ItemPoint")
      .Module("Game")
      .Base<ItemBase>()
      .Field("AddValue", &ItemPoint::AddValue)
      .Field("MultiplyValue", &ItemPoint::MultiplyValue)
      .Field("Text", &ItemPoint::Text)
      .Field("ShowTip", &ItemPoint::ShowTip)
      .Field("GoodTipColor", &ItemPoint::GoodTipColor)
      .Field("BadTipColor", &ItemPoint::BadTipColor)
      .Field("TextValue", &ItemPoint::TextValue);
}
