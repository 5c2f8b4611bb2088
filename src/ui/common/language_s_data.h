#pragma once

// One row of a language table: a key and its text in each column. `en` is the default column, read for every device
// language outside the other ten (Chinese included, so the game's own texts stand there).

#include <string>
#include <string_view>

#include "game/config/static_data.h"
#include "ui/common/system_language.h"

class LanguageSData : public StaticData {
 public:
  std::string key, en, de, es, fr, id, jp, kr, pt, ru, th, vi;

  /// The column of the language: fr, de, id, jp, kr, pt, ru, es, th or vi; every other language en.
  const std::string& GetLanguageOf(SystemLanguage language) const;
  /// The column named exactly `code` among the ten; any other code (letter case counts) en.
  const std::string& GetLanguageOf(std::string_view code) const;
  /// The column of the device language.
  const std::string& CurrentLanguage() const { return GetLanguageOf(DeviceLanguage::Get()); }

  REFLECT(LanguageSData);
};
