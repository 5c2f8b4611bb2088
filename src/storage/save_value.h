#pragma once

// A persistent value: one named entry of the preference store (module SaveData::DefaultModuleName(), so the entry
// "<product>.<key>"), with a declared default and a typed current value that is read lazily, cached, and written
// through at every assignment, after which the key's change callback runs. Main thread only.
//
// Reading `Value()`: from the cache unless a write came since; else from the store. A flag reads its default only
// for a missing or empty entry and writes nothing. Any other value that reads as its type's zero value (missing,
// empty, unreadable, or stored zero: 0, 0.0, absent text) while the default is not zero reads as the default, which is
// then written to the store (without a callback).
// Writing `SetValue(v)`: the store gets v's text, the cache is dropped (so the next read applies the rule above: a
// written 0 reads back as a non-zero default), and the key's callback gets v. Also when v is the value held.
//
// The callback of a key is shared by every instance of one value type with that key; the cache belongs to each
// instance, so a write through one leaves another's clean cache as it was.

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/delegate.h"
#include "extensions/dictionary_extension.h"
#include "storage/save_data.h"

namespace Zyn::Data::Persistent {

/// A combinable list of handlers, called in the order they were added. `+=` appends, `-=` removes the last handler
/// equal to the one given.
template <class T>
class ChangeCallback {
 public:
  using Handler = Core::ActionOf<T>;
  ChangeCallback() = default;
  ChangeCallback(Handler handler) {  // NOLINT: a handler is a callback of one
    if (handler) handlers_.push_back(std::move(handler));
  }
  ChangeCallback& operator+=(Handler handler) {
    if (handler) handlers_.push_back(std::move(handler));
    return *this;
  }
  ChangeCallback& operator-=(const Handler& handler) {
    const auto found = std::find(handlers_.rbegin(), handlers_.rend(), handler);
    if (found != handlers_.rend()) handlers_.erase(std::next(found).base());
    return *this;
  }
  /// Calls every handler; a copy of the list is walked, so a handler may change the key's callback.
  void operator()(const T& value) const {
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& handler : handlers) handler(value);
  }
  bool IsEmpty() const { return handlers_.empty(); }
  size_t Count() const { return handlers_.size(); }

 private:
  std::vector<Handler> handlers_;
};

class SaveValue {
 public:
  virtual ~SaveValue() = default;
  std::string Key;
  /// The text of the current value.
  virtual std::string ToString() = 0;

 protected:
  explicit SaveValue(std::string key) : Key(std::move(key)) {}
  SaveValue(const SaveValue&) = default;
  SaveValue& operator=(const SaveValue&) = default;
};

/// The value behind sInt (int32_t), sLong and sDateTime (int64_t), sFloat (float), sBool (bool) and sString
/// (std::optional<std::string>: absent text is the zero value).
template <class T>
class SaveValueOf : public SaveValue {
 public:
  using Callback = ChangeCallback<T>;

  ~SaveValueOf() override {
    const auto latest = ParamDic().find(Key);
    if (latest != ParamDic().end() && latest->second == this) ParamDic().erase(latest);
  }
  SaveValueOf(const SaveValueOf&) = delete;
  SaveValueOf& operator=(const SaveValueOf&) = delete;

  T Value() {
    if (!needUpdateValue_) return currentValue_;
    if constexpr (std::is_same_v<T, bool>) {
      currentValue_ = SaveData::GetValue<bool>(SaveModule(), Key, defaultValue_);
    } else {
      currentValue_ = SaveData::GetValue<T>(SaveModule(), Key, T{});
      if (Same(currentValue_, T{}) && !Same(currentValue_, defaultValue_)) {
        SaveData::SetValue<T>(SaveModule(), Key, defaultValue_);
        currentValue_ = defaultValue_;
      }
    }
    needUpdateValue_ = false;
    return currentValue_;
  }
  void SetValue(const T& value) {
    SaveData::SetValue<T>(SaveModule(), Key, value);
    needUpdateValue_ = true;
    const Callback callback = Extension::IDictionaryExtension::GetOrAdd(OnChangeValueDic(), Key, Callback());
    callback(value);
  }
  const T& DefaultValue() const { return defaultValue_; }

  Callback OnChangeValue() { return Extension::IDictionaryExtension::GetOrAdd(OnChangeValueDic(), Key, Callback()); }
  void SetOnChangeValue(Callback callback) {
    Extension::IDictionaryExtension::GetOrAdd(OnChangeValueDic(), Key, Callback());
    OnChangeValueDic()[Key] = std::move(callback);
  }
  /// The callback of a key, registered empty when it has none.
  static Callback GetCallback(const std::string& key) {
    return Extension::IDictionaryExtension::GetOrAdd(OnChangeValueDic(), key, Callback());
  }

  /// For each key, the instance made last with it (while it lives).
  static std::unordered_map<std::string, SaveValueOf*>& ParamDic() {
    static std::unordered_map<std::string, SaveValueOf*> instances;
    return instances;
  }

 protected:
  SaveValueOf(std::string key, T defaultValue) : SaveValue(std::move(key)), defaultValue_(std::move(defaultValue)) {
    Extension::IDictionaryExtension::AddOrReplace(ParamDic(), Key, this);
    Extension::IDictionaryExtension::GetOrAdd(OnChangeValueDic(), Key, Callback());
  }
  static std::unordered_map<std::string, Callback>& OnChangeValueDic() {
    static std::unordered_map<std::string, Callback> callbacks;
    return callbacks;
  }
  static const std::string& SaveModule() { return SaveData::DefaultModuleName(); }

 private:
  // Value equality: 0.0 equals -0.0, NaN equals NaN, absent text only absent text.
  static bool Same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      return a == b || (std::isnan(a) && std::isnan(b));
    } else {
      return a == b;
    }
  }

  T defaultValue_;
  T currentValue_{};
  bool needUpdateValue_ = true;
};

}  // namespace Zyn::Data::Persistent
