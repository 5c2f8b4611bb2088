#pragma once

// A label whose text is a key of the game's language table: while the game runs, with IsOpenLocalize on and a
// KeyString, reading the text (and enabling the label, before it is drawn) first replaces the stored text by
// LanguageManager::GetString(KeyString). Setting the text works as on any label.

#include <string>

#include "engine/ui/text_mesh_label.h"

namespace Pellovant {

class LocalizationText : public Engine::TextMeshLabel {
 public:
  std::string KeyString;
  bool IsOpenLocalize = true;

  const std::string& GetText();

  REFLECT(LocalizationText);

 protected:
  void OnEnable() override;

 private:
  void Localize();
};

}  // namespace Pellovant
