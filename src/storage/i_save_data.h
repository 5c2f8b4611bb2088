/*
 * Defines the interface through which callers store, load, save and release values by module and
 * key. A typed call wraps its value and type and passes them to the virtual method of the same
 * name with more parameters; on reading, Take unwraps the answer. Calls without a module first
 * fill in the default one and then follow the same path.
 */
#pragma once

// What every save back-end offers. The typed operations are templates over the type-erased virtual ones: a value
// travels as a Core::Any of exactly its type. Forms without a module use SaveData::DefaultModuleName(). `Set` and
// `Get` store a value as text when SaveDataBase::IsValueType holds for its type, else as JSON.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/any.h"

namespace Zyn::Data::Persistent {

// A back-end that overrides one overload of a name, such as Set, hides the others when called
// through its own type. Callers then need an ISaveData reference, or the back-end a
// using-declaration.
class ISaveData {
 public:
  using OnDone = std::function<void()>;
  virtual ~ISaveData() = default;

  // The type is passed beside the value and must describe it; the typed overloads derive both from
  // the same T.
  virtual void Set(std::string_view module, std::string_view key, const Core::Type& type, const Core::Any& value) = 0;
  virtual Core::Any Get(std::string_view module, std::string_view key, const Core::Type& type,
                        const Core::Any& defaultValue) = 0;
  virtual void SetValue(std::string_view module, std::string_view key, const Core::Type& type,
                        const Core::Any& value) = 0;
  virtual void SetObject(std::string_view module, std::string_view key, const Core::Type& type,
                         const Core::Any& obj) = 0;
  virtual Core::Any GetValue(std::string_view module, std::string_view key, const Core::Type& type,
                             const Core::Any& defaultValue) = 0;
  virtual Core::Any GetObject(std::string_view module, std::string_view key, const Core::Type& type,
                              const Core::Any& defaultObj) = 0;
  virtual void Load(std::string_view module) = 0;
  virtual void Load() = 0;
  // The callback takes no arguments, so it cannot tell its receiver whether the load succeeded.
  virtual void LoadAsync(std::string_view module, OnDone onDone) = 0;
  virtual void LoadAsync(OnDone onDone) = 0;
  virtual void Delete(std::string_view module, std::string_view key) = 0;
  void Delete(std::string_view key) { Delete(DefaultModule(), key); }
  virtual void Save(std::string_view module) = 0;
  virtual void Save() = 0;
  virtual void SaveAsync(std::string_view module, OnDone onDone) = 0;
  virtual void SaveAsync(OnDone onDone) = 0;
  virtual void Clear(std::string_view module) = 0;
  virtual void Clear() = 0;
  virtual void Release() = 0;
  virtual void Release(std::string_view module) = 0;

  // std::type_identity_t stops T from being deduced, so callers must name it. Set<float>(key, 1)
  // therefore stores a float, where deduction would have picked int and a later Get<float> could
  // miss the value.
  template <class T>
  void Set(std::string_view module, std::string_view key, const std::type_identity_t<T>& value) {
    Set(module, key, Core::Type::Of<T>(), Core::Any(value));
  }
  template <class T>
  void Set(std::string_view key, const std::type_identity_t<T>& value) {
    Set<T>(DefaultModule(), key, value);
  }
  template <class T>
  T Get(std::string_view module, std::string_view key, const std::type_identity_t<T>& defaultValue) {
    // The default goes to the back-end, which decides when to return it. It is not used again
    // here: if Get<int> with default 5 receives a value of another type, the result is 0, not 5.
    return Take<T>(Get(module, key, Core::Type::Of<T>(), Core::Any(defaultValue)));
  }
  template <class T>
  T Get(std::string_view key, const std::type_identity_t<T>& defaultValue) {
    return Get<T>(DefaultModule(), key, defaultValue);
  }
  template <class T>
  void SetValue(std::string_view module, std::string_view key, const std::type_identity_t<T>& value) {
    SetValue(module, key, Core::Type::Of<T>(), Core::Any(value));
  }
  template <class T>
  void SetValue(std::string_view key, const std::type_identity_t<T>& value) {
    SetValue<T>(DefaultModule(), key, value);
  }
  template <class T>
  void SetObject(std::string_view module, std::string_view key, const std::type_identity_t<T>& obj) {
    SetObject(module, key, Core::Type::Of<T>(), Core::Any(obj));
  }
  template <class T>
  void SetObject(std::string_view key, const std::type_identity_t<T>& obj) {
    SetObject<T>(DefaultModule(), key, obj);
  }
  template <class T>
  T GetValue(std::string_view module, std::string_view key, const std::type_identity_t<T>& defaultValue) {
    return Take<T>(GetValue(module, key, Core::Type::Of<T>(), Core::Any(defaultValue)));
  }
  template <class T>
  T GetValue(std::string_view key, const std::type_identity_t<T>& defaultValue) {
    return GetValue<T>(DefaultModule(), key, defaultValue);
  }
  template <class T>
  T GetObject(std::string_view module, std::string_view key, const std::type_identity_t<T>& defaultObj) {
    return Take<T>(GetObject(module, key, Core::Type::Of<T>(), Core::Any(defaultObj)));
  }
  template <class T>
  T GetObject(std::string_view key, const std::type_identity_t<T>& defaultObj) {
    return GetObject<T>(DefaultModule(), key, defaultObj);
  }

  /// The value held as a T; T's empty value for null or a value of another type.
  template <class T>
  static T Take(Core::Any value) {
    // T needs a default constructor for the fallback. The pointer refers into the local parameter,
    // so the value is moved out before that parameter ends.
    if (T* held = value.TryGet<T>()) return std::move(*held);
    return T{};
  }

  /// SaveData::DefaultModuleName().
  static const std::string& DefaultModule();
};

}  // namespace Zyn::Data::Persistent
