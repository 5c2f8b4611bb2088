/*
 * Keeps each module as a dictionary of typed values and moves it to and from disk as one block.
 * GetData is the gate: it returns the cached dictionary or fills the cache through
 * GetSerializeObject, and the setters, getters, Delete and Save go through it. Setters store
 * values unconverted; GetValue converts on the way out, while GetObject insists on the exact type.
 * Save writes a length and then the block, and reading uses that length to tell the block from
 * older bytes behind it.
 */
#include "storage/save_data_serialization.h"

#include <filesystem>
#include <fstream>

#include "core/binary_serializer.h"
#include "core/errors.h"
#include "core/time/date_time.h"
#include "storage/save_data.h"
#include "storage/stored_text.h"

namespace Zyn::Data::Persistent {

void Describe(Core::TypeBuilder<SaveDataSerialization::SaveDataObject>& type) {
  type.Name("SaveDataObject", "Zyn.Data.Persistent")
      .Module("Zyn")
      .Field("Data", &SaveDataSerialization::SaveDataObject::Data);
}

namespace {

// Width of the length prefix, which Save and GetSerializeObject must share for files to stay
// readable.
constexpr size_t CountBytes = 8;

}  // namespace

SaveDataSerialization::SaveDataSerialization(bool encrypt) : SaveDataFiles(encrypt) {
  // A later run reads values by their types' names, which the registry knows once the types were used.
  ValueTypeDefine();
  (void)Core::Type::Of<SaveDataObject>();
  (void)Core::Type::Of<std::shared_ptr<SaveDataObject>>();
  (void)Core::Type::Of<bool>();
  (void)Core::Type::Of<char16_t>();
  (void)Core::Type::Of<int8_t>();
  (void)Core::Type::Of<Core::DateTime>();
}

std::shared_ptr<SaveDataSerialization::SaveDataObject> SaveDataSerialization::GetSerializeObject(
    std::string_view module) const {
  const std::string path = GetSavePath(module);
  if (!std::filesystem::exists(path)) return nullptr;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Core::IoError("Could not open file '" + path + "'.");
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < CountBytes) throw Core::SerializationError("The save file '" + path + "' is cut short.");
  uint64_t count = 0;
  // The lowest byte comes first: 2C 01 and six zero bytes give 44 + 256 = 300.
  for (size_t i = 0; i < CountBytes; ++i) count |= uint64_t(bytes[i]) << (8 * i);
  // Compared by subtraction, which the check above keeps from going below zero; adding 8 to a huge
  // count could wrap around.
  if (count > bytes.size() - CountBytes) throw Core::SerializationError("The save file '" + path + "' is cut short.");
  Core::Any value = Core::BinarySerializer::Deserialize(std::span(bytes).subspan(CountBytes, count));
  // Content of another type gives null, which GetData turns into an empty module; a file cut short
  // raises instead.
  if (auto* held = value.TryGet<std::shared_ptr<SaveDataObject>>()) return *held;
  return nullptr;
}

std::shared_ptr<SaveDataSerialization::SaveDataObject> SaveDataSerialization::GetData(std::string_view module) {
  const std::string name(module);
  if (const std::shared_ptr<SaveDataObject>* cached = ModDic.Find(name)) return *cached;
  std::shared_ptr<SaveDataObject> data = GetSerializeObject(module);
  if (!data) data = std::make_shared<SaveDataObject>();
  ModDic[name] = data;
  return data;
}

void SaveDataSerialization::SetData(std::string_view module, std::string_view key, const Core::Any& value) {
  GetData(module)->Data[std::string(key)] = value;
}

void SaveDataSerialization::SetValue(std::string_view module, std::string_view key, const Core::Type&,
                                     const Core::Any& value) {
  SetData(module, key, value);
}

void SaveDataSerialization::SetObject(std::string_view module, std::string_view key, const Core::Type&,
                                      const Core::Any& obj) {
  SetData(module, key, obj);
}

Core::Any SaveDataSerialization::GetValue(std::string_view module, std::string_view key, const Core::Type& type,
                                          const Core::Any& defaultValue) {
  const Core::Any* stored = GetData(module)->Data.Find(std::string(key));
  if (!stored) return defaultValue;
  return StoredText::ReadValue(*stored, type);
}

Core::Any SaveDataSerialization::GetObject(std::string_view module, std::string_view key, const Core::Type& type,
                                           const Core::Any& defaultObj) {
  const Core::Any* stored = GetData(module)->Data.Find(std::string(key));
  if (!stored) return defaultObj;
  // A key stored without a value gives an empty result, not the default, and has no type for the
  // check below.
  if (!stored->HasValue()) return Core::Any();
  // Compares identity, with no conversion: an int32_t stored and an int64_t asked for raises here,
  // where GetValue would convert.
  if (stored->GetType() != &type) {
    throw Core::InvalidCastError("Unable to cast object of type '" + stored->GetType()->Name() + "' to type '" +
                                 type.Name() + "'.");
  }
  return *stored;
}

void SaveDataSerialization::Delete(std::string_view module, std::string_view key) {
  GetData(module)->Data.Remove(std::string(key));
}

void SaveDataSerialization::Load(std::string_view module) { GetData(module); }

void SaveDataSerialization::Save(std::string_view module) {
  const std::string path = GetSavePath(module);
  // Serialised before the file is touched, so a throw here leaves the old content whole.
  const std::vector<uint8_t> bytes = Core::BinarySerializer::Serialize(GetData(module));
  // Opening with in and out does not create a missing file, so an empty one is made first.
  if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary).close();
  // Written over the old content from the start, without shortening the file.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!file) throw Core::IoError("Could not open file '" + path + "'.");
  char count[CountBytes];
  for (size_t i = 0; i < CountBytes; ++i) count[i] = static_cast<char>((uint64_t(bytes.size()) >> (8 * i)) & 0xFF);
  // The count marks where the new block ends: 300 bytes written over an old block of 500 leave 200
  // old bytes behind, which the reader skips.
  file.write(count, CountBytes);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // close() flushes what is still buffered, so this one test after it covers both writes and the
  // flush.
  if (!file) throw Core::IoError("Could not write file '" + path + "'.");
}

std::vector<std::string> SaveDataSerialization::CachedModules() const {
  std::vector<std::string> modules;
  for (const auto& [module, data] : ModDic) modules.push_back(module);
  return modules;
}

// Changes not yet saved are dropped with the cache; the next access reads the file again.
void SaveDataSerialization::Release() { ModDic.Clear(); }

void SaveDataSerialization::Release(std::string_view module) { ModDic.Remove(std::string(module)); }

}  // namespace Zyn::Data::Persistent
