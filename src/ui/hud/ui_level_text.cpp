/*
 * Chooses between the running level's number and the profile's, and rewrites the label only when
 * the number or the bonus flag differs from what it shows.
 */
#include "ui/hud/ui_level_text.h"

#include "core/type_builder.h"
#include "game/flow/level_manager.h"
#include "game/level/level.h"
#include "ui/hud/hud_util.h"

std::string UILevelText::Apply(const std::string& format, int levelIndex) {
  std::string text = format;
  // Only the first "{0}" is replaced. A format without one, such as the default BonusFormat, comes
  // back unchanged.
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(levelIndex));
  return text;
}

std::pair<int, bool> UILevelText::ShownLevel() {
  // A won level's number is cleared before the next one loads.
  const ::Level* level = LevelManager::Ins ? CurrentLevel() : nullptr;
  if (level && level->LevelIndex > 0) return {level->LevelIndex, level->IsBonusLevel};
  return {HudUtil::ProfileLevelIndex(), false};
}

void UILevelText::OnEnable() {
  GameEntity::OnEnable();
  // A running level's number is above 0, so -1 cannot match it and the call below redraws the
  // label at once.
  shown_ = -1;
  OnFrame();
}

void UILevelText::OnFrame() {
  const auto [level, bonus] = ShownLevel();
  // Without a label the remembered pair stays as it was, so a label set later is still filled on
  // the next frame.
  if ((level == shown_ && bonus == shownBonus_) || !Text) return;
  shown_ = level;
  shownBonus_ = bonus;
  Text->SetText(Apply(bonus ? BonusFormat : Format, level));
}

void Describe(Core::TypeBuilder<UILevelText>& type) {
  type.Name("UILevelText")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Text", &UILevelText::Text)
      .Field("Format", &UILevelText::Format)
      .Field("BonusFormat", &UILevelText::BonusFormat);
}
