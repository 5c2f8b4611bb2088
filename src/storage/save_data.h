#pragma once

// The one static entry through which the framework and the game keep data across runs. Data is addressed by a
// module and a key; the forms without a module use DefaultModuleName(), the product name. Each operation goes to
// the back-end that Type() selects, built on first use; its errors reach the caller unchanged. Main thread only.
//
// With the default preference back-end a value lives in the engine's preference store under "<module>.<key>":
//   SaveData::SetValue<int32_t>("Coin", -12);   // "Sweep Isle.Coin" = "-12"
//   SaveData::GetValue<int32_t>("Coin", 5);     // -12
// See save_data_prefs.h for the text forms.

#include <memory>
#include <string>
#include <string_view>

#include "storage/i_save_data.h"
#include "storage/save_type.h"

namespace Zyn::Data::Persistent {

class SaveData {
 public:
  static constexpr std::string_view SaveFileExt = ".sav";

  /// The kind of back-end; starts as Prefs. Changing it drops the current back-end without saving what it caches.
  static SaveType Type();
  static void SetType(SaveType type);
  /// The product name, read once.
  static const std::string& DefaultModuleName();
  /// The folder of the file back-ends: "Save" in the data folder, made on the facade's first use.
  static const std::string& SavePath();
  /// Whether every back-end stores through its encrypting path; starts false. Read anew by each operation.
  static bool EncryptSave();
  static void SetEncryptSave(bool encrypt);
  /// The current back-end, built when there is none; InvalidOperationError for a Type() with no back-end.
  static ISaveData& SaveImpl();
  /// A new back-end of that kind, or null for a value outside the enumeration.
  static std::unique_ptr<ISaveData> CreateSaveDataInstance(SaveType type, bool encrypt);

  template <class T>
  static void Set(std::string_view module, std::string_view key, const std::type_identity_t<T>& value) {
    SaveImpl().Set<T>(module, key, value);
  }
  template <class T>
  static void Set(std::string_view key, const std::type_identity_t<T>& value) {
    SaveImpl().Set<T>(key, value);
  }
  template <class T>
  static T Get(std::string_view module, std::string_view key, const std::type_identity_t<T>& defaultValue) {
    return SaveImpl().Get<T>(module, key, defaultValue);
  }
  template <class T>
  static T Get(std::string_view key, const std::type_identity_t<T>& defaultValue) {
    return SaveImpl().Get<T>(key, defaultValue);
  }
  template <class T>
  static void SetValue(std::string_view module, std::string_view key, const std::type_identity_t<T>& value) {
    SaveImpl().SetValue<T>(module, key, value);
  }
  template <class T>
  static void SetValue(std::string_view key, const std::type_identity_t<T>& value) {
    SaveImpl().SetValue<T>(key, value);
  }
  template <class T>
  static void SetObject(std::string_view module, std::string_view key, const std::type_identity_t<T>& obj) {
    SaveImpl().SetObject<T>(module, key, obj);
  }
  template <class T>
  static void SetObject(std::string_view key, const std::type_identity_t<T>& obj) {
    SaveImpl().SetObject<T>(key, obj);
  }
  template <class T>
  static T GetValue(std::string_view module, std::string_view key, const std::type_identity_t<T>& defaultValue) {
    return SaveImpl().GetValue<T>(module, key, defaultValue);
  }
  template <class T>
  static T GetValue(std::string_view key, const std::type_identity_t<T>& defaultValue) {
    return SaveImpl().GetValue<T>(key, defaultValue);
  }
  template <class T>
  static T GetObject(std::string_view module, std::string_view key, const std::type_identity_t<T>& defaultObj) {
    return SaveImpl().GetObject<T>(module, key, defaultObj);
  }
  template <class T>
  static T GetObject(std::string_view key, const std::type_identity_t<T>& defaultObj) {
    return SaveImpl().GetObject<T>(key, defaultObj);
  }
  static void Load(std::string_view module) { SaveImpl().Load(module); }
  static void Load() { SaveImpl().Load(); }
  static void LoadAsync(std::string_view module, ISaveData::OnDone onDone) {
    SaveImpl().LoadAsync(module, std::move(onDone));
  }
  static void LoadAsync(ISaveData::OnDone onDone) { SaveImpl().LoadAsync(std::move(onDone)); }
  static void Delete(std::string_view module, std::string_view key) { SaveImpl().Delete(module, key); }
  static void Delete(std::string_view key) { SaveImpl().Delete(key); }
  static void Save(std::string_view module) { SaveImpl().Save(module); }
  static void Save() { SaveImpl().Save(); }
  static void SaveAsync(std::string_view module, ISaveData::OnDone onDone) {
    SaveImpl().SaveAsync(module, std::move(onDone));
  }
  static void SaveAsync(ISaveData::OnDone onDone) { SaveImpl().SaveAsync(std::move(onDone)); }
  static void Clear(std::string_view module) { SaveImpl().Clear(module); }
  static void Clear() { SaveImpl().Clear(); }
  static void Release() { SaveImpl().Release(); }
  static void Release(std::string_view module) { SaveImpl().Release(module); }
};

}  // namespace Zyn::Data::Persistent
