/*
 * Handles module files for back-ends that cache modules: the asynchronous forms run the plain ones
 * in the background, and clearing releases modules before deleting their files.
 */
#include "storage/save_data_files.h"

#include <filesystem>

#include "core/errors.h"
#include "storage/background.h"
#include "storage/save_data.h"

namespace Zyn::Data::Persistent {

namespace {

void DeleteFileIfAny(const std::string& path) {
  // A missing file sets no error, so clearing a module that was never saved succeeds.
  std::error_code error;
  std::filesystem::remove(path, error);
  if (error) throw Core::IoError("Could not delete file '" + path + "': " + error.message());
}

}  // namespace

void SaveDataFiles::LoadAsync(std::string_view module, OnDone onDone) {
  // The name is copied because the caller's view may end before the task runs; the object itself
  // is held by bare pointer and must outlive the task.
  Detail::RunInBackground([this, name = std::string(module)] { Load(name); }, std::move(onDone));
}

void SaveDataFiles::LoadAsync(OnDone onDone) {
  Detail::RunInBackground([this] { Load(); }, std::move(onDone));
}

void SaveDataFiles::Save() {
  for (const std::string& module : CachedModules()) Save(module);
}

void SaveDataFiles::SaveAsync(std::string_view module, OnDone onDone) {
  Detail::RunInBackground([this, name = std::string(module)] { Save(name); }, std::move(onDone));
}

void SaveDataFiles::SaveAsync(OnDone onDone) {
  Detail::RunInBackground([this] { Save(); }, std::move(onDone));
}

void SaveDataFiles::Clear(std::string_view module) {
  Release(module);
  DeleteFileIfAny(GetSavePath(module));
}

void SaveDataFiles::Clear() {
  Release();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(SaveData::SavePath(), error)) {
    // Any regular file goes, whatever its extension; subfolders stay.
    if (entry.is_regular_file()) DeleteFileIfAny(entry.path().string());
  }
  if (error) throw Core::IoError("Could not list the save folder: " + error.message());
}

}  // namespace Zyn::Data::Persistent
