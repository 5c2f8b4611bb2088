#pragma once

// The spawned and the idle instances of one template object. Spawning reuses an idle instance, picked with one draw
// of the shared random generator, and makes a new one only when none is idle; giving back deactivates the instance
// and moves it under the list's parent. Both are O(1) and allocate nothing once the list has grown. An instance
// destroyed by others is dropped when an operation meets it, and never handed out again.
//
// Callback code that runs during a walk of the spawned set (activation and deactivation code of instances) must not
// give back other instances of this list. Main thread only.

#include "core/delegate.h"
#include "core/maths/vector3.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "runtime/pool/instance_set.h"

namespace Zyn::Pool {

class EntityPoolList {
 public:
  EntityPoolList() = default;
  explicit EntityPoolList(Transform* parent);

  /// Where idle instances wait (the scene root when empty).
  Ref<Transform> Parent;

  /// An instance of `source`, active, with local scale one and identity local rotation: under `parent` at the local
  /// position `position`, or, without a parent, at the world position `position` (a new one under the list's
  /// parent). A new instance is named "<template>_<spawned count + 1>"; a reused one keeps its name. `onSpawn` runs
  /// last. A missing template raises ArgumentNullError.
  SceneObject& Spawn(const Ref<SceneObject>& source, Transform* parent, const Vector3& position,
                     const ActionOf<SceneObject&>& onSpawn = {});
  /// The same, giving the instance's first T component (null when it has none) to `onSpawn` and the caller.
  template <class T>
  T* Spawn(const Ref<SceneObject>& source, Transform* parent, const Vector3& position,
           const ActionOf<T*>& onSpawn = {}) {
    T* component = Spawn(source, parent, position).template GetComponent<T>();
    if (onSpawn) onSpawn(component);
    return component;
  }

  /// Takes the instance in (whoever spawned it): destroyed with `destroy`, else idle, deactivated, under the list's
  /// parent with its world pose kept. An instance that is idle already is left alone.
  void DeSpawn(SceneObject& instance, bool destroy = false);
  template <class T>
  void DeSpawn(T& component, bool destroy = false) {
    DeSpawn(component.Owner(), destroy);
  }
  /// Gives back (or destroys) every spawned instance.
  void DeSpawnAll(bool destroy = false);
  bool Contains(const SceneObject* instance) const;
  /// Destroys one held instance: the first idle one, else the first spawned one.
  void AutoDestroy();
  /// Forgets every instance; with `destroy`, destroys them first.
  void Clear(bool destroy = true);

  int SpawnTemplatesCount() const { return spawned_.Count(); }
  int DeSpawnTemplatesCount() const { return idle_.Count(); }
  int AllTemplatesCount() const { return spawned_.Count() + idle_.Count(); }
  const InstanceSet& Values() const { return spawned_; }

 private:
  InstanceSet spawned_;
  InstanceSet idle_;
};

}  // namespace Zyn::Pool
