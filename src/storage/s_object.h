#pragma once

// A whole object stored as JSON under its key in the default module, written and flushed on demand. The concrete
// class T derives from sObjectOf<T>, can be made without arguments, and is described for the JSON mapper with
// `Base<sObject>()`: its JSON holds its public properties, `Key` among them, then its public fields.

#include <memory>
#include <string>
#include <utility>

#include "core/type_builder.h"
#include "storage/save_data.h"

namespace Zyn::Data::Persistent {

class sObject {
 public:
  virtual ~sObject() = default;
  const std::string& Key() const { return key_; }
  REFLECT(sObject);

 protected:
  sObject() = default;
  explicit sObject(std::string key) : key_(std::move(key)) {}
  void SetKey(std::string key) { key_ = std::move(key); }

 private:
  std::string key_;
};

template <class T>
class sObjectOf : public sObject {
 public:
  /// Writes the object and flushes the store.
  void Save() { Save(static_cast<const T&>(*this)); }
  static void Save(const T& obj) {
    SaveData::SetObject<T>(SaveModule(), obj.Key(), obj);
    SaveData::Save(SaveModule());
  }
  /// The stored object; null when the entry is missing, empty or unreadable (which is logged).
  static std::shared_ptr<T> Load(std::string_view key) {
    return SaveData::GetObject<std::shared_ptr<T>>(SaveModule(), key, nullptr);
  }

 protected:
  sObjectOf() = default;
  explicit sObjectOf(std::string key) : sObject(std::move(key)) {}
  static const std::string& SaveModule() { return SaveData::DefaultModuleName(); }
};

}  // namespace Zyn::Data::Persistent
