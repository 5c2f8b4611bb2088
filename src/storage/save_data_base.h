#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/i_save_data.h"

namespace Zyn::Data::Persistent {

/// The base of the three back-ends.
class SaveDataBase : public ISaveData {
 public:
  /// The types that `Set` and `Get` store as text, by exact identity: the 16-, 32- and 64-bit integers signed and
  /// unsigned, float, double, Core::Decimal, text (std::string, and std::optional<std::string> whose absence is
  /// null) and the 8-bit unsigned integer. Flags, characters, 8-bit signed integers, dates and enumerations are
  /// not among them.
  static const std::vector<const Core::Type*>& ValueTypeDefine();
  static bool IsValueType(const Core::Type& type);
  /// The file of a module: the save folder, the module (its MD5 hex when SaveData::EncryptSave() holds) and ".sav".
  static std::string GetSavePath(std::string_view module);

  void Set(std::string_view module, std::string_view key, const Core::Type& type, const Core::Any& value) override;
  Core::Any Get(std::string_view module, std::string_view key, const Core::Type& type,
                const Core::Any& defaultValue) override;
  void Load() override { Load(DefaultModule()); }
  using ISaveData::Delete;
  using ISaveData::Get;
  using ISaveData::GetObject;
  using ISaveData::GetValue;
  using ISaveData::Load;
  using ISaveData::Set;
  using ISaveData::SetObject;
  using ISaveData::SetValue;

 protected:
  /// Stores `encrypt` into SaveData::EncryptSave.
  explicit SaveDataBase(bool encrypt);
};

}  // namespace Zyn::Data::Persistent
