/*
 * Loads two key-to-row tables and answers text lookups from them. The constructor fills both on
 * the first call of Instance, and the lookups only read them afterwards. The column is chosen at
 * each lookup, so a changed device language shows in the next answer without reloading.
 */
#include "ui/common/language_manager.h"

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/system/log.h"
#include "game/config/static_data_manager.h"

namespace {

// A null row counts as missing and gives the key back. A row whose column is empty gives the empty
// text, not the key.
std::string Lookup(const std::map<std::string, std::shared_ptr<LanguageSData>>& table, const std::string& key) {
  auto found = table.find(key);
  if (found == table.end() || !found->second) return key;
  return found->second->CurrentLanguage();
}

}  // namespace

LanguageManager& LanguageManager::Instance() {
  // Allocated and not deleted, so the manager stays usable while other static objects are
  // destroyed at exit.
  static LanguageManager* instance = new LanguageManager();
  return *instance;
}

LanguageManager::LanguageManager() {
  StaticDataManager& tables = StaticDataManager::Instance();
  const int count = tables.getDictCount("LanguageSData");
  if (count > 0) {
    const StaticDataManager::Table& rows = tables.GetDict("LanguageSData");
    // Ids from 0 to count - 1 are tried in order and gaps are skipped; if two rows share a key,
    // the one with the higher id stays.
    for (int id = 0; id < count; ++id) {
      auto found = rows.find(id);
      if (found == rows.end()) continue;
      if (auto row = std::dynamic_pointer_cast<LanguageSData>(found->second)) _languageDict[row->key] = row;
    }
  }
  _systemLanguage.clear();
  const Core::Ref<Engine::TextAsset> text = Engine::Resources::Load<Engine::TextAsset>("CSV/system_language");
  // Without the resource the system table stays empty, so GetSystemString answers with the keys
  // themselves.
  if (!text) {
    Engine::Log::Warning("no language table CSV/system_language");
    return;
  }
  for (const auto& [index, row] : DataParser::ParseCSVToDict<LanguageSData>(*StaticDataManager::LoadCSV(*text))) {
    (void)index;
    if (auto language = std::dynamic_pointer_cast<LanguageSData>(row)) _systemLanguage[language->key] = language;
  }
}

std::string LanguageManager::GetString(const std::string& key) const { return Lookup(_languageDict, key); }

std::string LanguageManager::GetStringOf(const std::string& key, std::string_view languageCode) const {
  auto found = _languageDict.find(key);
  if (found == _languageDict.end() || !found->second) return key;
  return found->second->GetLanguageOf(languageCode);
}

// Unlike the text lookups, this returns null for an unknown key, so the caller has to test the
// result.
std::shared_ptr<LanguageSData> LanguageManager::GetLanguateItem(const std::string& key) const {
  auto found = _languageDict.find(key);
  return found == _languageDict.end() ? nullptr : found->second;
}

std::string LanguageManager::GetSystemString(const std::string& key) const { return Lookup(_systemLanguage, key); }
