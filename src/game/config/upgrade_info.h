#pragma once

// One loaded config table and its upgrade track. Level is 1-based and kept in the preference store under the row
// class's name (declared default 1): level L makes row L - 1 current. Current gives the nearest row when the stored
// level lies outside the table, and leaves the stored level as it is.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/config/upgrade_data.h"
#include "storage/save_number.h"

class UpgradeInfo {
 public:
  virtual ~UpgradeInfo() = default;

  std::vector<std::shared_ptr<UpgradeData>> DataList;
  std::map<int, std::shared_ptr<UpgradeData>> DataDic;

  /// The key of the stored level; set by Init.
  const std::string& LevelKey() const { return levelKey_; }
  int Level() const;
  void SetLevel(int level);

  virtual int Count() const { return int(DataList.size()); }
  virtual bool IsMaxLevel() const { return Level() >= Count(); }
  virtual bool CanUpgrade() const;
  /// Indexes the rows by ID (a repeated ID raises DuplicateKeyError) and binds the level to `levelKey`.
  virtual void Init(const std::string& levelKey);
  /// Pays the current row's price and moves on; false at the last level or when the row refuses.
  virtual bool Upgrade();
  /// Moves on without paying; false at the last level.
  virtual bool ForceUpgrade();

  /// The row with that ID, or null.
  UpgradeData* Item(int id) const;
  /// The row of the level, the nearest one outside the table; null for an empty table.
  UpgradeData* Current() const { return GetData(Level() - 1); }
  /// The row at index, clamped to the table; null for an empty table.
  UpgradeData* GetData(int index) const;

 private:
  std::string levelKey_;
  // Read lazily and written through; made by Init.
  mutable std::unique_ptr<Zyn::Data::Persistent::sInt> level_;
};

template <class T>
class UpgradeInfoOf : public UpgradeInfo {
 public:
  T* Current() const { return dynamic_cast<T*>(UpgradeInfo::Current()); }
  /// The row with ID min(id, Count - 1), as a T.
  T* Item(int id) const { return dynamic_cast<T*>(UpgradeInfo::Item(std::min(id, Count() - 1))); }
  T* GetData(int index) const { return dynamic_cast<T*>(UpgradeInfo::GetData(index)); }
  template <class Predicate>
  T* GetData(Predicate predicate) const {
    for (const auto& row : DataList) {
      if (T* typed = dynamic_cast<T*>(row.get()); typed && predicate(*typed)) return typed;
    }
    return nullptr;
  }
  template <class Predicate>
  std::vector<T*> GetDataList(Predicate predicate) const {
    std::vector<T*> found;
    for (const auto& row : DataList) {
      if (T* typed = dynamic_cast<T*>(row.get()); typed && predicate(*typed)) found.push_back(typed);
    }
    return found;
  }
};
