#pragma once

// What the two file back-ends share: each module is cached in memory and written to its one file in the save folder
// (SaveDataBase::GetSavePath). The asynchronous forms run their synchronous ones on the background worker and call
// `onDone` after.

#include <string>
#include <string_view>
#include <vector>

#include "storage/save_data_base.h"

namespace Zyn::Data::Persistent {

class SaveDataFiles : public SaveDataBase {
 public:
  using SaveDataBase::Load;
  using SaveDataBase::Save;

  void LoadAsync(std::string_view module, OnDone onDone) override;
  void LoadAsync(OnDone onDone) override;
  /// Every cached module.
  void Save() override;
  void SaveAsync(std::string_view module, OnDone onDone) override;
  void SaveAsync(OnDone onDone) override;
  /// Forgets the module and deletes its file.
  void Clear(std::string_view module) override;
  /// Forgets every module and deletes every file of the save folder (sub-folders stay).
  void Clear() override;

 protected:
  using SaveDataBase::SaveDataBase;
  /// The names of the cached modules, in caching order.
  virtual std::vector<std::string> CachedModules() const = 0;
};

}  // namespace Zyn::Data::Persistent
