#pragma once

// Plain service objects that exist once.
//
//   class Catalogue : public Zyn::Singleton::SingletonOf<Catalogue> {
//     friend class Zyn::Singleton::SingletonManager;
//     Catalogue() = default;
//   };
//
// Ins may be called from any thread; the first makes the object (through its non-public constructor), which then
// lives for the process. Dispose forgets the instance but not the registry entry, so the next Ins gives the same
// object again.

#include <mutex>

#include "runtime/singleton/singleton_manager.h"

namespace Zyn::Singleton {

class Singleton {
 public:
  virtual ~Singleton() = default;
  /// The type the object is registered under.
  const Core::Type* Type = nullptr;
  virtual void Dispose() {}
};

template <class T>
class SingletonOf : public Singleton {
 public:
  static T& Ins() {
    std::lock_guard hold(lock_);
    if (!instance_) instance_ = &SingletonManager::GetSingleton<T>();
    return *instance_;
  }
  void Dispose() override {
    std::lock_guard hold(lock_);
    instance_ = nullptr;
  }

 protected:
  SingletonOf() {
    Type = &Core::Type::Of<T>();
    SingletonManager::RegisterSingleton(*this);
  }
  ~SingletonOf() override {
    SingletonManager::DeRegisterSingleton(*this);
    std::lock_guard hold(lock_);
    if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
  }

 private:
  static inline std::mutex lock_;
  static inline T* instance_ = nullptr;
};

/// A lazily made instance of any class with a non-public parameterless constructor that befriends SingletonManager;
/// the registry is not consulted. Any thread.
template <class T>
class SingletonProperty {
 public:
  static std::shared_ptr<T> Ins() {
    std::lock_guard hold(lock_);
    if (!instance_) instance_ = SingletonManager::CreateSingleton<T>();
    return instance_;
  }
  /// Forgets the instance; the next Ins makes a new one.
  static void Dispose() {
    std::lock_guard hold(lock_);
    instance_.reset();
  }

 private:
  static inline std::mutex lock_;
  static inline std::shared_ptr<T> instance_;
};

}  // namespace Zyn::Singleton
