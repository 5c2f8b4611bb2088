#include "ui/hud/ui_level_text.h"

#include "core/type_builder.h"
#include "ui/hud/hud_util.h"

std::string UILevelText::Apply(const std::string& format, int levelIndex) {
  std::string text = format;
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(levelIndex));
  return text;
}

void UILevelText::OnEnable() {
  GameEntity::OnEnable();
  shown_ = -1;
  OnFrame();
}

void UILevelText::OnFrame() {
  const int level = HudUtil::ProfileLevelIndex();
  if (level == shown_ || !Text) return;
  shown_ = level;
  Text->SetText(Apply(Format, level));
}

void Describe(Core::TypeBuilder<UILevelText>& type) {
  type.Name("UILevelText")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Text", &UILevelText::Text)
      .Field("Format", &UILevelText::Format);
}
