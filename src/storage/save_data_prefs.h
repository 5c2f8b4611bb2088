#pragma once

// The preference back-end: every value is one text entry of the engine's preference store under "<module>.<key>",
// written and read at once, nothing cached.
//
// Text of values (SetValue, GetValue): integers in decimal ("-12"), flags "True" or "False", floats in the general
// form with at most 7 significant digits ("0.1", "1E+07") and doubles with 15, decimals with every digit of their
// scale, date-times "MM/dd/yyyy HH:mm:ss", enumerations by member name, texts as they are. Objects (SetObject,
// GetObject) are compact JSON: a flag written with `Set<bool>` is the JSON literal "true".
//
// Reading: a missing or empty entry gives the caller's default; a text that does not convert is logged and gives the
// type's zero value. Writing: a value that does not convert, or an object that JSON cannot hold, is logged and
// leaves the entry as it was; absent text writes empty text, which reads as missing.
//
// With SaveData::EncryptSave() entries go through PrefsAES (hashed names, enciphered values).

#include "storage/save_data_base.h"

namespace Zyn::Data::Persistent {

class SaveDataPrefs final : public SaveDataBase {
 public:
  explicit SaveDataPrefs(bool encrypt) : SaveDataBase(encrypt) {}
  using SaveDataBase::Delete;
  using SaveDataBase::Load;

  void SetValue(std::string_view module, std::string_view key, const Core::Type& type, const Core::Any& value) override;
  void SetObject(std::string_view module, std::string_view key, const Core::Type& type, const Core::Any& obj) override;
  Core::Any GetValue(std::string_view module, std::string_view key, const Core::Type& type,
                     const Core::Any& defaultValue) override;
  Core::Any GetObject(std::string_view module, std::string_view key, const Core::Type& type,
                      const Core::Any& defaultObj) override;
  void Delete(std::string_view module, std::string_view key) override;
  /// Flushes the preference store; the module plays no part.
  void Save(std::string_view module) override;
  void Save() override;
  /// Deletes every entry of the store, also those written without the facade.
  void Clear() override;
  /// InvalidOperationError "SaveData - Prefs not support clear with module!".
  void Clear(std::string_view module) override;
  /// InvalidOperationError "SaveData - Prefs not support load!".
  void Load(std::string_view module) override;
  /// InvalidOperationError "SaveData - Prefs not support async load!"; `onDone` is not called.
  void LoadAsync(std::string_view module, OnDone onDone) override;
  void LoadAsync(OnDone onDone) override;
  /// Flushes the store, then InvalidOperationError "SaveData - Prefs not support async save!".
  void SaveAsync(std::string_view module, OnDone onDone) override;
  void SaveAsync(OnDone onDone) override;
  void Release() override {}
  void Release(std::string_view) override {}

  /// "<module>.<key>".
  static std::string EntryKey(std::string_view module, std::string_view key);
};

}  // namespace Zyn::Data::Persistent
