#pragma once

// The binary-file back-end: each module is a dictionary of live values in memory, written on request by
// Core::BinarySerializer to its file in the save folder (SaveDataBase::GetSavePath; SaveData::EncryptSave() changes
// only the name). A value is kept as it is given: a plain value is copied, an object held by a shared pointer is held
// by reference, so later changes to it reach the next write. Every stored value must be one that the serialiser can
// write, and its type known to the registry by name when a later run loads the file.
//
// A module file holds the byte count of the serialised module as 8 little-endian bytes, then those bytes; a write
// does not shorten the file, and anything after the counted bytes is ignored.

#include <memory>
#include <string>

#include "core/text/ordered_map.h"
#include "core/type_builder.h"
#include "storage/save_data_files.h"

namespace Zyn::Data::Persistent {

class SaveDataSerialization final : public SaveDataFiles {
 public:
  /// One module.
  struct SaveDataObject {
    Core::OrderedMap<std::string, Core::Any> Data;
    REFLECT(SaveDataObject);
  };

  explicit SaveDataSerialization(bool encrypt);
  using SaveDataFiles::Delete;
  using SaveDataFiles::Load;
  using SaveDataFiles::Save;

  void SetValue(std::string_view module, std::string_view key, const Core::Type& type, const Core::Any& value) override;
  void SetObject(std::string_view module, std::string_view key, const Core::Type& type, const Core::Any& obj) override;
  /// The stored value converted by ObjectExtension::CastType (a number to any numeric type it fits, text by its
  /// invariant form); none gives the default.
  Core::Any GetValue(std::string_view module, std::string_view key, const Core::Type& type,
                     const Core::Any& defaultValue) override;
  /// The stored value itself, which must be exactly of `type` (else InvalidCastError); none gives the default.
  Core::Any GetObject(std::string_view module, std::string_view key, const Core::Type& type,
                      const Core::Any& defaultObj) override;
  void Delete(std::string_view module, std::string_view key) override;
  void Load(std::string_view module) override;
  void Save(std::string_view module) override;
  void Release() override;
  void Release(std::string_view module) override;

  /// The module read from its file; null without a file or when the file holds something else.
  std::shared_ptr<SaveDataObject> GetSerializeObject(std::string_view module) const;
  /// The module: cached, else read from its file, else a new empty one.
  std::shared_ptr<SaveDataObject> GetData(std::string_view module);
  void SetData(std::string_view module, std::string_view key, const Core::Any& value);

  Core::OrderedMap<std::string, std::shared_ptr<SaveDataObject>> ModDic;

 protected:
  std::vector<std::string> CachedModules() const override;
};

}  // namespace Zyn::Data::Persistent
