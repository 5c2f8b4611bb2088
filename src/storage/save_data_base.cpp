/*
 * Sorts each typed Set and Get into the value path or the object path, and names the module files.
 * Both operations ask the same type test, so data is read back the way it was written: int32_t
 * goes through SetValue and GetValue, bool through SetObject and GetObject.
 */
#include "storage/save_data_base.h"

#include <algorithm>

#include "core/text/decimal.h"
#include "extensions/string_extension.h"
#include "storage/save_data.h"
#include "storage/save_data_interface.h"

namespace Zyn::Data::Persistent {

// The flag is shared by the whole facade, so building a back-end by hand also changes it for the
// current one.
SaveDataBase::SaveDataBase(bool encrypt) { SaveData::SetEncryptSave(encrypt); }

const std::vector<const Core::Type*>& SaveDataBase::ValueTypeDefine() {
  using Core::Type;
  static const std::vector<const Type*> types = {
      &Type::Of<int16_t>(),
      &Type::Of<uint16_t>(),
      &Type::Of<int32_t>(),
      &Type::Of<uint32_t>(),
      &Type::Of<int64_t>(),
      &Type::Of<uint64_t>(),
      &Type::Of<float>(),
      &Type::Of<double>(),
      &Type::Of<Core::Decimal>(),
      &Type::Of<std::string>(),
      &Type::Of<std::optional<std::string>>(),
      &Type::Of<uint8_t>(),
  };
  return types;
}

bool SaveDataBase::IsValueType(const Core::Type& type) {
  const std::vector<const Core::Type*>& types = ValueTypeDefine();
  return std::find(types.begin(), types.end(), &type) != types.end();
}

std::string SaveDataBase::GetSavePath(std::string_view module) {
  // Because the flag is read on each call, switching it points the same module at another file.
  const std::string name = SaveData::EncryptSave() ? SaveDataInterface::GetMd5()(module) : std::string(module);
  return Extension::StringExtension::CombinePath(SaveData::SavePath(), name + std::string(SaveData::SaveFileExt));
}

void SaveDataBase::Set(std::string_view module, std::string_view key, const Core::Type& type, const Core::Any& value) {
  if (IsValueType(type)) {
    SetValue(module, key, type, value);
  } else {
    SetObject(module, key, type, value);
  }
}

Core::Any SaveDataBase::Get(std::string_view module, std::string_view key, const Core::Type& type,
                            const Core::Any& defaultValue) {
  return IsValueType(type) ? GetValue(module, key, type, defaultValue) : GetObject(module, key, type, defaultValue);
}

}  // namespace Zyn::Data::Persistent
