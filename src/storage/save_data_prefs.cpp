/*
 * Turns each typed value into text with StoredText and passes it straight to the preference store,
 * so there is no module object to load or release. Read, Write and Delete ask
 * SaveData::EncryptSave() at each call and choose between PrefsAES and the plain store. Operations
 * that need a module as a unit, such as loading it or clearing it alone, raise an error instead.
 */
#include "storage/save_data_prefs.h"

#include "core/errors.h"
#include "engine/system/preferences.h"
#include "storage/crypto/prefs_aes.h"
#include "storage/save_data.h"
#include "storage/stored_text.h"

namespace Zyn::Data::Persistent {

namespace {

using Engine::Preferences;

// The text under the entry; empty for a missing one.
std::string Read(const std::string& entry) {
  // A missing entry becomes empty text, the form in which the getters recognise it.
  if (SaveData::EncryptSave()) return Security::PrefsAES::GetString(entry, std::nullopt).value_or("");
  return Preferences::GetString(entry);
}

// Must choose as Read and Delete do: PrefsAES hashes the entry name, so the plain calls would not
// find what it wrote.
void Write(const std::string& entry, std::string_view text) {
  if (SaveData::EncryptSave()) {
    Security::PrefsAES::SetString(entry, text);
  } else {
    Preferences::SetString(entry, text);
  }
}

}  // namespace

// Module "audio" with key "volume" gives "audio.volume"; entries already stored are found only
// while this form stays the same.
std::string SaveDataPrefs::EntryKey(std::string_view module, std::string_view key) {
  std::string entry(module);
  entry += '.';
  entry += key;
  return entry;
}

void SaveDataPrefs::SetValue(std::string_view module, std::string_view key, const Core::Type&, const Core::Any& value) {
  const StoredText::ValueText text = StoredText::OfValue(value);
  if (text.ok) Write(EntryKey(module, key), text.text.value_or(""));
}

void SaveDataPrefs::SetObject(std::string_view module, std::string_view key, const Core::Type& type,
                              const Core::Any& obj) {
  if (const std::optional<std::string> json = StoredText::OfObject(type, obj)) Write(EntryKey(module, key), *json);
}

Core::Any SaveDataPrefs::GetValue(std::string_view module, std::string_view key, const Core::Type& type,
                                  const Core::Any& defaultValue) {
  const std::string text = Read(EntryKey(module, key));
  // Checked before conversion, so empty text does not reach ReadValue: a string stored as "" and
  // read with the default "none" comes back as "none".
  if (text.empty()) return defaultValue;
  return StoredText::ReadValue(Core::Any(text), type);
}

Core::Any SaveDataPrefs::GetObject(std::string_view module, std::string_view key, const Core::Type& type,
                                   const Core::Any& defaultObj) {
  const std::string text = Read(EntryKey(module, key));
  if (text.empty()) return defaultObj;
  return StoredText::ReadObject(type, text, defaultObj);
}

void SaveDataPrefs::Delete(std::string_view module, std::string_view key) {
  const std::string entry = EntryKey(module, key);
  if (SaveData::EncryptSave()) {
    Security::PrefsAES::DeleteKey(entry);
  } else {
    Preferences::DeleteKey(entry);
  }
}

void SaveDataPrefs::Save(std::string_view) { Preferences::Save(); }
void SaveDataPrefs::Save() { Preferences::Save(); }
void SaveDataPrefs::Clear() { Preferences::DeleteAll(); }

void SaveDataPrefs::Clear(std::string_view) {
  throw Core::InvalidOperationError("SaveData - Prefs not support clear with module!");
}

void SaveDataPrefs::Load(std::string_view) { throw Core::InvalidOperationError("SaveData - Prefs not support load!"); }

void SaveDataPrefs::LoadAsync(std::string_view, OnDone) {
  throw Core::InvalidOperationError("SaveData - Prefs not support async load!");
}
void SaveDataPrefs::LoadAsync(OnDone) { throw Core::InvalidOperationError("SaveData - Prefs not support async load!"); }

void SaveDataPrefs::SaveAsync(std::string_view, OnDone) {
  // The flush comes before the throw, so a caller that catches the error has still had the store
  // flushed, though onDone is not run.
  Preferences::Save();
  throw Core::InvalidOperationError("SaveData - Prefs not support async save!");
}
void SaveDataPrefs::SaveAsync(OnDone) {
  Preferences::Save();
  throw Core::InvalidOperationError("SaveData - Prefs not support async save!");
}

}  // namespace Zyn::Data::Persistent
