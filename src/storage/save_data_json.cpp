/*
 * Serves reads and writes of members from a cache of parsed JSON objects, one for each module in
 * use. GetJson is the gate: it fills the cache from the module's file at first need, and the
 * readers, writers and Save start from it. Typed values become text or nodes through StoredText
 * before they reach the cache, and are converted back by it on the way out. Save turns the cached
 * object into file text, the reverse of GetTextAsset.
 */
#include "storage/save_data_json.h"

#include "core/errors.h"
#include "extensions/string_extension.h"
#include "storage/json/j_array.h"
#include "storage/json/json_exception.h"
#include "storage/json/json_writer.h"
#include "storage/save_data.h"
#include "storage/save_data_interface.h"
#include "storage/stored_text.h"

namespace Zyn::Data::Persistent {

namespace {

namespace StringExtension = Extension::StringExtension;

// The JSON text of any node, a bare value included.
std::string CompactText(const Json::JToken& node) {
  Json::JsonWriter writer;
  writer.Validate = false;
  node.Write(writer);
  return writer.Text();
}

}  // namespace

std::optional<std::string> SaveDataJson::GetTextAsset(std::string_view module) const {
  const std::string path = GetSavePath(module);
  if (!StringExtension::ExistFile(path)) return std::nullopt;
  std::string text = StringExtension::ReadAllText(path);
  // Save makes the same choice from the same switch; the two must stay paired, or enciphered text
  // would reach the parser.
  if (SaveData::EncryptSave()) text = SaveDataInterface::Decrypt()(text);
  return text;
}

std::shared_ptr<Json::JObject> SaveDataJson::GetJson(std::string_view module) {
  const std::string name(module);
  // Callers share the cached object itself, so a change made through the returned pointer is part
  // of the next Save.
  if (const std::shared_ptr<Json::JObject>* cached = ModDic.Find(name)) return *cached;
  std::shared_ptr<Json::JObject> json;
  // A missing file and an empty text both count as an empty module, not as an error.
  if (const std::optional<std::string> text = GetTextAsset(module); text && !text->empty()) {
    const Json::JTokenPtr parsed = Json::JToken::Parse(*text);
    json = parsed ? parsed->GetObject() : nullptr;
    if (!json) throw Json::JsonException("The save file of module '" + name + "' holds no JSON object");
  } else {
    json = std::make_shared<Json::JObject>();
  }
  // Caching comes last, so after a throw above the next call reads the file again.
  ModDic[name] = json;
  return json;
}

Json::JTokenPtr SaveDataJson::Find(std::string_view module, std::string_view key) {
  const std::shared_ptr<Json::JObject> json = GetJson(module);
  // The exact name wins: with a member named "a.b" present, the path from a to b is not tried.
  if (const Json::JTokenPtr* member = json->Dict.Find(std::string(key))) return *member;
  const Json::JTokenPtr found = json->Get(key);
  return found && found->IsValid() ? found : nullptr;
}

void SaveDataJson::SetValue(std::string_view module, std::string_view key, const Core::Type&, const Core::Any& value) {
  if (!value.HasValue()) Core::ThrowNullReference();
  const StoredText::ValueText text = StoredText::OfValue(value);
  // Conversion comes before GetJson, so a failed one does not even load the module.
  if (!text.ok) return;
  if (!text.text) Core::ThrowNullReference();
  SetJsonValue(module, key, text.text);
}

void SaveDataJson::SetJsonValue(std::string_view module, std::string_view key, const std::optional<std::string>& text) {
  GetJson(module)->Set(key, Json::JToken::From(text));
}

void SaveDataJson::SetJsonObj(std::string_view module, std::string_view key, std::string_view json) {
  // Any value, bare scalars too, as the one element of an array.
  const Json::JTokenPtr holder = Json::JToken::Parse("[" + std::string(json) + "]");
  // For the text 5 the holder is [5] and its element 0 the bare node 5.
  GetJson(module)->Set(key, (*holder)[0]);
}

void SaveDataJson::SetObject(std::string_view module, std::string_view key, const Core::Type& type,
                             const Core::Any& obj) {
  const std::optional<std::string> json = StoredText::OfObject(type, obj);
  if (!json) return;
  SetJsonObj(module, key, *json);
}

Core::Any SaveDataJson::GetValue(std::string_view module, std::string_view key, const Core::Type& type,
                                 const Core::Any& defaultValue) {
  const Json::JTokenPtr token = Find(module, key);
  // Find returns an exact member untested, so a stored JSON null is caught here.
  if (!token || !token->IsValid()) return defaultValue;
  if (token->IsObject() || token->IsArray()) return StoredText::ReadValue(Core::Any(CompactText(*token)), type);
  return StoredText::ReadValue(token->AsValue(), type);
}

Core::Any SaveDataJson::GetObject(std::string_view module, std::string_view key, const Core::Type& type,
                                  const Core::Any& defaultObj) {
  const Json::JTokenPtr token = Find(module, key);
  if (!token || !token->IsValid()) return defaultObj;
  return StoredText::ReadObject(type, CompactText(*token), defaultObj);
}

void SaveDataJson::Delete(std::string_view module, std::string_view key) { GetJson(module)->Remove(key); }

// A cached module is kept as it is; to read the file again, Release it first.
void SaveDataJson::Load(std::string_view module) { GetJson(module); }

void SaveDataJson::Save(std::string_view module) {
  // An uncached module is read first, so a file that holds no JSON object raises here and is not
  // overwritten.
  const std::shared_ptr<Json::JObject> json = GetJson(module);
  const bool encrypt = SaveData::EncryptSave();
  std::string text = encrypt ? json->ToString() : json->ToFormatString();
  const std::string path = GetSavePath(module);
  if (encrypt) text = SaveDataInterface::Encrypt()(text);
  StringExtension::WriteAllText(text, path);
}

std::vector<std::string> SaveDataJson::CachedModules() const {
  std::vector<std::string> modules;
  for (const auto& [module, json] : ModDic) modules.push_back(module);
  return modules;
}

// Objects handed out by GetJson live on with their holders, but no longer reach Save.
void SaveDataJson::Release() { ModDic.Clear(); }

void SaveDataJson::Release(std::string_view module) { ModDic.Remove(std::string(module)); }

}  // namespace Zyn::Data::Persistent
