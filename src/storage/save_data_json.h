#pragma once

// The JSON-file back-end: each module is one JSON object in memory, written on request to its file in the save
// folder (SaveDataBase::GetSavePath). A value written with SetValue is a JSON string of its invariant text (as the
// preference back-end writes it); an object written with SetObject is the node of its JSON, whatever kind of node
// that is. Keys name members exactly; a key that no member has is then looked up as a path with "." (JToken::Get).
//
// A module file holds the module object formatted (JToken::ToFormatString), or, with SaveData::EncryptSave(), its
// compact text passed through SaveDataInterface::Encrypt. A file whose text is not a JSON object raises JsonException
// for the operation that needed it, and nothing is cached. Writes change only the cache until Save.

#include <memory>
#include <string>

#include "core/text/ordered_map.h"
#include "storage/json/j_object.h"
#include "storage/save_data_files.h"

namespace Zyn::Data::Persistent {

class SaveDataJson final : public SaveDataFiles {
 public:
  explicit SaveDataJson(bool encrypt) : SaveDataFiles(encrypt) {}
  using SaveDataFiles::Delete;
  using SaveDataFiles::Load;
  using SaveDataFiles::Save;

  /// An absent value raises NullReferenceError; one that does not convert is logged and changes nothing.
  void SetValue(std::string_view module, std::string_view key, const Core::Type& type, const Core::Any& value) override;
  /// An object that JSON cannot hold is logged and changes nothing.
  void SetObject(std::string_view module, std::string_view key, const Core::Type& type, const Core::Any& obj) override;
  /// None or a JSON null gives the default; a member that does not convert is logged and gives the zero value.
  Core::Any GetValue(std::string_view module, std::string_view key, const Core::Type& type,
                     const Core::Any& defaultValue) override;
  Core::Any GetObject(std::string_view module, std::string_view key, const Core::Type& type,
                      const Core::Any& defaultObj) override;
  void Delete(std::string_view module, std::string_view key) override;
  void Load(std::string_view module) override;
  /// Writes the module's file, replacing it; a module without cache or file writes an empty object.
  void Save(std::string_view module) override;
  /// Forgets without writing.
  void Release() override;
  void Release(std::string_view module) override;

  /// The module file's text, decrypted when SaveData::EncryptSave() holds; none without a file.
  std::optional<std::string> GetTextAsset(std::string_view module) const;
  /// The module's object: cached, else read from its file, else a new empty one.
  std::shared_ptr<Json::JObject> GetJson(std::string_view module);
  /// Stores the text as a string member under `key` (an absent text as null).
  void SetJsonValue(std::string_view module, std::string_view key, const std::optional<std::string>& text);
  /// Stores the node of the JSON text under `key`: an object, an array or a bare value alike.
  void SetJsonObj(std::string_view module, std::string_view key, std::string_view json);
  /// The member under `key`: the exact member, else the path; null when neither is there.
  Json::JTokenPtr Find(std::string_view module, std::string_view key);

  Core::OrderedMap<std::string, std::shared_ptr<Json::JObject>> ModDic;

 protected:
  std::vector<std::string> CachedModules() const override;
};

}  // namespace Zyn::Data::Persistent
