#pragma once

// Service components that exist once and survive scene loads.
//
//   class PoolManager : public Zyn::Singleton::MonoSingletonOf<PoolManager> { ... };
//   PoolManager* pools = PoolManager::Ins();
//
// The first Ins while the application plays finds the T in the loaded scenes or makes one on a hidden object named
// after T; the component registers itself and becomes the instance when it is created. A root object is kept across
// scene loads. Once the instance is destroyed, Ins gives null until a new T is constructed. A second T registers in
// place of the first, but the first stays the instance while it lives, and destroying the second leaves the first in
// place. Main thread only. Describe a derived class with `.Base<MonoSingleton>()`.

#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "runtime/singleton/singleton_manager.h"

namespace Zyn::Singleton {

class MonoSingleton : public Behaviour {
 public:
  /// The type the component is registered under.
  const Core::Type* Type = nullptr;
  REFLECT(MonoSingleton);
};

template <class T>
class MonoSingletonOf : public MonoSingleton {
 public:
  /// The instance; null while the application is not playing, or after the instance was destroyed.
  static T* Ins() {
    if (isAppQuiting_ || !SingletonManager::IsPlaying()) return nullptr;
    T* live = instance_.Get();
    if (!live || Engine::IsDestroyed(*live)) {
      live = SingletonManager::GetMonoSingleton<T>();
      instance_ = Ref<T>(live);
    }
    return live;
  }
  /// Set once the instance was destroyed; cleared when a new T is constructed.
  static bool IsAppQuiting() { return isAppQuiting_; }

  void OnCreate() override {
    if (SingletonManager::IsPlaying() && !GetTransform().Parent()) KeepAcrossScenes(Owner());
    isAppQuiting_ = false;
    Type = &Core::Type::Of<T>();
    SingletonManager::RegisterMonoSingleton(*this);
    T* live = instance_.Get();
    if (!live || Engine::IsDestroyed(*live)) instance_ = Ref<T>(static_cast<T*>(this));
  }

  void OnDestroy() override {
    T* live = instance_.Get();
    if (live == static_cast<T*>(this) || !live) {
      SingletonManager::DeRegisterMonoSingleton(*this);
      instance_ = nullptr;
      isAppQuiting_ = true;
    } else {
      // A duplicate goes; the live instance keeps its place.
      SingletonManager::RestoreMonoSingleton(*live);
    }
  }

 protected:
  MonoSingletonOf() { isAppQuiting_ = false; }

 private:
  static inline Ref<T> instance_;
  static inline bool isAppQuiting_ = false;
};

}  // namespace Zyn::Singleton
