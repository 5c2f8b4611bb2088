#pragma once

// The language tables. Made on first use of Instance, once per run: the game's own table is the CSV table registered
// as "LanguageSData" (none is registered, so game texts are their own keys), and the system table is read from the
// text resource "CSV/system_language" (line 0 the field names of LanguageSData, line 1 their types, line 2 a comment,
// one row a key; a later row replaces an earlier one of the same key). Lookups give the text of the device language's
// column, or the key itself when the key has no row. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/common/language_s_data.h"

class LanguageManager {
 public:
  static LanguageManager& Instance();

  /// From the game's table.
  std::string GetString(const std::string& key) const;
  /// From the game's table, in the column named `languageCode` (see LanguageSData::GetLanguageOf).
  std::string GetStringOf(const std::string& key, std::string_view languageCode) const;
  /// The game table's row of the key, or null.
  std::shared_ptr<LanguageSData> GetLanguateItem(const std::string& key) const;
  /// From the system table.
  std::string GetSystemString(const std::string& key) const;

  /// A start hook for the SDK root; reading Instance has made the tables already.
  void Start() {}

  std::map<std::string, std::shared_ptr<LanguageSData>> _languageDict;
  static inline std::map<std::string, std::shared_ptr<LanguageSData>> _systemLanguage;

 private:
  LanguageManager();
};
