#pragma once

// Hidden service objects: scene objects that carry one framework service component, named after it and kept across
// scene loads. The event manager, the main-thread dispatcher, the singletons and the task host live on one each.

#include <string>

#include "core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "extensions/zyn.h"

namespace Zyn::ServiceObject {

/// The live component in `cached`; else the first T in the loaded scenes; else a T on a new object named `name` in
/// the scene of kept objects. The result is stored in `cached`.
template <class T>
T& FindOrCreate(Ref<T>& cached, const std::string& name) {
  if (T* live = cached.Get(); live && !Engine::IsDestroyed(*live)) return *live;
  T* found = FindObjectOfType<T>();
  if (!found || Engine::IsDestroyed(*found)) {
    SceneObject& object = SceneObject::Create(name, &Scene::Kept());
    found = &object.AddComponent<T>();
  }
  cached = Ref<T>(found);
  return *found;
}

}  // namespace Zyn::ServiceObject
