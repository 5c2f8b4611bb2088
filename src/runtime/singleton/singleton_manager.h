#pragma once

// The registry of single instances by type, for component singletons (MonoSingletonOf) and plain ones (SingletonOf).
//
// Component singletons exist only while the application plays (until it has quit); their registry is main-thread
// only. The plain registry may be read from any thread.
//
// CreateSingleton makes an object through its class's non-public parameterless constructor, which the class opens to
// this registry by befriending it (`friend class Zyn::Singleton::SingletonManager;`). A class with a public one, or
// none that the registry may use, fails with MissingMemberError "Non-Public Constructor() not found! in <type>".

#include <memory>
#include <string>
#include <type_traits>

#include "core/any.h"
#include "core/errors.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "extensions/zyn.h"

namespace Zyn::Singleton {

class MonoSingleton;
class Singleton;

class SingletonManager {
 public:
  /// Whether component singletons may exist: the application has not quit.
  static bool IsPlaying();

  /// Stores the object under its Type, replacing any entry of that type.
  static void RegisterSingleton(Singleton& singleton);
  /// Removes the entry of the object's Type, whichever object it holds.
  static void DeRegisterSingleton(const Singleton& singleton);
  /// While playing: stores the component under its Type, replacing any entry of that type.
  static void RegisterMonoSingleton(MonoSingleton& component);
  /// While playing: removes the entry of the component's Type when it holds that component; an entry that holds
  /// another stays.
  static void DeRegisterMonoSingleton(const MonoSingleton& component);
  /// Puts `component` back under its Type (the live instance, after a duplicate is gone).
  static void RestoreMonoSingleton(MonoSingleton& component);

  /// The registered object of T, else a new one that lives for the process.
  template <class T>
  static T& GetSingleton();
  template <class T>
  static std::unique_ptr<T> CreateSingleton();

  /// The registered component of T, else CreateMonoSingleton<T>().
  template <class T>
  static T* GetMonoSingleton();
  /// A T in the loaded scenes, else a T on a new hidden object named after T, kept across scene loads. The component
  /// registers itself when it is created.
  template <class T>
  static T& CreateMonoSingleton();

  /// The entries, for tests and the debug tools.
  static Singleton* FindSingleton(const Core::Type& type);
  static MonoSingleton* FindMonoSingleton(const Core::Type& type);

 private:
  static void Keep(std::shared_ptr<void> object);
  [[noreturn]] static void ThrowNoConstructor(const Core::Type& type);
};

template <class T>
std::unique_ptr<T> SingletonManager::CreateSingleton() {
  if constexpr (!std::is_default_constructible_v<T> && requires { new T(); }) {
    return std::unique_ptr<T>(new T());
  } else {
    // A public constructor is not considered: a singleton is made only here.
    ThrowNoConstructor(Type::Of<T>());
  }
}

template <class T>
T& SingletonManager::GetSingleton() {
  if (T* registered = dynamic_cast<T*>(FindSingleton(Type::Of<T>()))) return *registered;
  std::shared_ptr<T> made = CreateSingleton<T>();
  T& object = *made;
  Keep(std::move(made));
  return object;
}

template <class T>
T* SingletonManager::GetMonoSingleton() {
  if (T* registered = dynamic_cast<T*>(FindMonoSingleton(Type::Of<T>()))) return registered;
  return &CreateMonoSingleton<T>();
}

template <class T>
T& SingletonManager::CreateMonoSingleton() {
  if (T* found = FindObjectOfType<T>(); found && !Engine::IsDestroyed(*found)) return *found;
  SceneObject& object = SceneObject::Create(Type::Of<T>().Name(), &Scene::Kept());
  return object.AddComponent<T>();
}

}  // namespace Zyn::Singleton
