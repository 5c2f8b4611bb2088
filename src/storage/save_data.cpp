/*
 * Keeps the facade's settings and its one current back-end in a single state made on first use.
 * SaveImpl builds the back-end when an operation needs it and hands out a reference that lasts
 * until the type changes.
 */
#include "storage/save_data.h"

#include <filesystem>

#include "core/errors.h"
#include "engine/system/data_folder.h"
#include "engine/system/environment.h"
#include "storage/save_data_json.h"
#include "storage/save_data_prefs.h"
#include "storage/save_data_serialization.h"

namespace Zyn::Data::Persistent {

namespace {

struct State {
  SaveType type = SaveType::Prefs;
  std::string defaultModuleName;
  std::string savePath;
  bool encryptSave = false;
  std::unique_ptr<ISaveData> impl;

  // Runs on the first use of the state, even by Type(). A folder that already exists is no error.
  // When this throws, the static in Current() stays unmade and the next call tries again.
  State() : defaultModuleName(Engine::Environment::ProductName()) {
    Engine::DataFolder::Open();
    savePath = Engine::DataFolder::File("Save");
    std::error_code error;
    std::filesystem::create_directories(savePath, error);
    if (error) throw Core::IoError("The save folder " + savePath + " cannot be made: " + error.message());
  }
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

const std::string& ISaveData::DefaultModule() { return SaveData::DefaultModuleName(); }

SaveType SaveData::Type() { return Current().type; }

void SaveData::SetType(SaveType type) {
  State& state = Current();
  // Setting the same type again keeps the back-end; after a real change the next operation builds
  // a new one.
  if (type != state.type) state.impl.reset();
  state.type = type;
}

const std::string& SaveData::DefaultModuleName() { return Current().defaultModuleName; }
const std::string& SaveData::SavePath() { return Current().savePath; }
bool SaveData::EncryptSave() { return Current().encryptSave; }
void SaveData::SetEncryptSave(bool encrypt) { Current().encryptSave = encrypt; }

ISaveData& SaveData::SaveImpl() {
  State& state = Current();
  if (!state.impl) state.impl = CreateSaveDataInstance(state.type, state.encryptSave);
  // SetType accepts a value outside the enumeration, so it surfaces here, at the first operation.
  if (!state.impl) {
    throw Core::InvalidOperationError("SaveData - no back-end for the save type " +
                                      std::to_string(static_cast<int32_t>(state.type)) + "!");
  }
  return *state.impl;
}

std::unique_ptr<ISaveData> SaveData::CreateSaveDataInstance(SaveType type, bool encrypt) {
  switch (type) {
    case SaveType::Serialization: return std::make_unique<SaveDataSerialization>(encrypt);
    case SaveType::Json: return std::make_unique<SaveDataJson>(encrypt);
    case SaveType::Prefs: return std::make_unique<SaveDataPrefs>(encrypt);
  }
  return nullptr;
}

}  // namespace Zyn::Data::Persistent
