#pragma once

// The game's service components that exist once and survive scene loads (the ad manager, the game-server reporter,
// ...). Instance makes a visible scene object named after T with a T on it the first time, and again whenever that
// object was destroyed. Not the framework's Zyn::Singleton::MonoSingletonOf, which the pools use. Main thread only.

#include "core/type.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

template <class T>
class MonoSingleton : public Engine::Behaviour {
 public:
  static T* Instance() {
    if (!mInstanceObject_) {
      DestoryInstance();
      CreateInstance();
    }
    return mInstance_.Get();
  }
  static T* CreateInstance() {
    if (!mInstance_) {
      Engine::SceneObject& object = Engine::SceneObject::Create(Core::Type::Of<T>().Name());
      Engine::KeepAcrossScenes(object);
      mInstance_ = Core::Ref<T>(&object.AddComponent<T>());
      mInstanceObject_ = Core::Ref<Engine::SceneObject>(&object);
    }
    return mInstance_.Get();
  }
  static void DestoryInstance() {
    mInstance_ = nullptr;
    if (Engine::SceneObject* object = mInstanceObject_.Get()) Engine::Destroy(*object);
    mInstanceObject_ = nullptr;
  }

 private:
  static inline Core::Ref<T> mInstance_;
  static inline Core::Ref<Engine::SceneObject> mInstanceObject_;
};
