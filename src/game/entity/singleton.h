#pragma once

// The game's plain service objects that exist once: Singleton<T> makes T with its public parameterless constructor;
// SingletonClass<T> makes T by its name through the reflection registry (T must be described and creatable). Both keep
// the object for the run. Main thread only; not the framework's Zyn::Singleton::SingletonOf.

#include <memory>

#include "core/any.h"
#include "core/errors.h"
#include "core/type.h"

template <class T>
class Singleton {
 public:
  static T& Instance() {
    CreateInstance();
    return *s_instance_;
  }
  static void CreateInstance() {
    if (!s_instance_) s_instance_ = std::make_shared<T>();
  }
  /// Drops the object; the next Instance makes a new one.
  static void DestroyInstance() { s_instance_.reset(); }
  static bool HasInstance() { return s_instance_ != nullptr; }

 private:
  static inline std::shared_ptr<T> s_instance_;
};

template <class T>
class SingletonClass {
 public:
  static T& Ins() {
    if (!instance_) {
      const Core::Type* type = Core::Type::Find(Core::Type::Of<T>().FullName());
      if (!type || !type->CanCreate()) throw Core::InvalidOperationError("cannot make " + Core::Type::Of<T>().Name());
      instance_ = type->CreateInstance().template Get<std::shared_ptr<T>>();
    }
    return *instance_;
  }

 private:
  static inline std::shared_ptr<T> instance_;
};
