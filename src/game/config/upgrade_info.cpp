#include "game/config/upgrade_info.h"

#include <algorithm>
#include <charconv>

#include "core/errors.h"
#include "engine/system/environment.h"
#include "engine/system/preferences.h"

namespace {

// Persistent values live under "<product>.<key>" as decimal text; a stored 0 reads as the declared default.
std::string StoreKey(const std::string& key) { return Engine::Environment::ProductName() + "." + key; }

}  // namespace

int UpgradeInfo::Level() const {
  const std::string text = Engine::Preferences::GetString(StoreKey(levelKey_));
  int level = 0;
  auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), level);
  if (failed != std::errc() || end != text.data() + text.size() || level == 0) return 1;
  return level;
}

void UpgradeInfo::SetLevel(int level) { Engine::Preferences::SetString(StoreKey(levelKey_), std::to_string(level)); }

bool UpgradeInfo::CanUpgrade() const {
  UpgradeData* current = Current();
  return !IsMaxLevel() && current && current->CanUpgrade();
}

void UpgradeInfo::Init(const std::string& levelKey) {
  levelKey_ = levelKey;
  DataDic.clear();
  for (const auto& row : DataList) {
    if (!DataDic.emplace(row->ID, row).second) {
      throw Core::DuplicateKeyError("the ID " + std::to_string(row->ID) + " is used twice");
    }
  }
}

bool UpgradeInfo::Upgrade() {
  if (IsMaxLevel()) return false;
  UpgradeData* current = Current();
  if (!current || !current->CanUpgrade()) return false;
  current->Upgrade();
  SetLevel(Level() + 1);
  return true;
}

bool UpgradeInfo::ForceUpgrade() {
  if (IsMaxLevel()) return false;
  if (UpgradeData* current = Current()) current->ForceUpgrade();
  SetLevel(Level() + 1);
  return true;
}

UpgradeData* UpgradeInfo::Item(int id) const {
  auto found = DataDic.find(id);
  return found == DataDic.end() ? nullptr : found->second.get();
}

UpgradeData* UpgradeInfo::GetData(int index) const {
  if (DataList.empty()) return nullptr;
  return DataList[size_t(std::clamp(index, 0, int(DataList.size()) - 1))].get();
}
