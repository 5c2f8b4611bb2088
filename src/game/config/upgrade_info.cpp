/*
 * Moves a stored level through a table's rows. DataList must be filled before Init, which builds
 * the ID index from it.
 */
#include "game/config/upgrade_info.h"

#include <algorithm>

#include "core/errors.h"

int UpgradeInfo::Level() const { return level_ ? level_->Value() : 1; }

void UpgradeInfo::SetLevel(int level) {
  if (!level_) level_ = std::make_unique<Zyn::Data::Persistent::sInt>(levelKey_, 1);
  level_->SetValue(level);
}

bool UpgradeInfo::CanUpgrade() const {
  UpgradeData* current = Current();
  return !IsMaxLevel() && current && current->CanUpgrade();
}

void UpgradeInfo::Init(const std::string& levelKey) {
  levelKey_ = levelKey;
  level_ = std::make_unique<Zyn::Data::Persistent::sInt>(levelKey_, 1);
  DataDic.clear();
  for (const auto& row : DataList) {
    if (!DataDic.emplace(row->ID, row).second) {
      throw Core::DuplicateKeyError("the ID " + std::to_string(row->ID) + " is used twice");
    }
  }
}

bool UpgradeInfo::Upgrade() {
  // Needed because Current clamps: past the end it would still return the last row and charge for
  // it.
  if (IsMaxLevel()) return false;
  UpgradeData* current = Current();
  if (!current || !current->CanUpgrade()) return false;
  // The row being left is charged, before the level moves: going from level 1 to 2 pays row 0.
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
  // Must precede the clamp, whose upper bound would be -1 here. With 5 rows, index 7 gives row 4.
  if (DataList.empty()) return nullptr;
  return DataList[size_t(std::clamp(index, 0, int(DataList.size()) - 1))].get();
}
