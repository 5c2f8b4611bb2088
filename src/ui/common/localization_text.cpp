/*
 * Keeps a label's stored text in step with its language key by looking the key up again on each
 * enable and each GetText.
 */
#include "ui/common/localization_text.h"

#include "ui/common/language_manager.h"

namespace Pellovant {

const std::string& LocalizationText::GetText() {
  Localize();
  return TextMeshLabel::GetText();
}

void LocalizationText::OnEnable() {
  TextMeshLabel::OnEnable();
  Localize();
}

// With localization on and a key set, text stored through SetText lasts only until the next
// GetText or enable. Switching IsOpenLocalize off or clearing KeyString keeps it.
void LocalizationText::Localize() {
  if (!IsOpenLocalize || KeyString.empty()) return;
  SetText(LanguageManager::Instance().GetString(KeyString));
}

void Describe(Core::TypeBuilder<LocalizationText>& type) {
  type.Name("LocalizationText", "Pellovant")
      .Module("Game")
      .Base<Engine::TextMeshLabel>()
      .Field("KeyString", &LocalizationText::KeyString)
      .Field("IsOpenLocalize", &LocalizationText::IsOpenLocalize);
}

}  // namespace Pellovant
