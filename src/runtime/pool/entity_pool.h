#pragma once

// One named pool: a list of instances per template object, in the order the templates were first used, and the
// pool's limits. MaxTemplates (1 or more) caps how many instances each list may hold: an over-full list loses one
// instance a frame, idle ones first. AutoDestroy destroys one held instance every AutoDestroyInterval seconds of game
// time in the whole pool. Main thread only.

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/delegate.h"
#include "core/maths/vector3.h"
#include "engine/routines/routine.h"
#include "runtime/pool/entity_pool_list.h"

namespace Zyn::Pool {

class EntityPool : public std::enable_shared_from_this<EntityPool> {
 public:
  EntityPool() = default;
  explicit EntityPool(Transform* parent, int maxTemplates = -1, bool autoDestroy = false,
                      float autoDestroyInterval = 5);
  EntityPool(const EntityPool&) = delete;
  EntityPool& operator=(const EntityPool&) = delete;

  /// Clamped to -1..99999; 0 and -1 mean no limit.
  int MaxTemplates() const { return maxTemplates_; }
  void SetMaxTemplates(int value);
  bool AutoDestroy = false;
  /// Clamped to 0.1..99999 seconds.
  float AutoDestroyInterval() const { return autoDestroyInterval_; }
  void SetAutoDestroyInterval(float seconds);
  void Set(int maxTemplates, bool autoDestroy, float autoDestroyInterval);

  /// The parent that lists made from now on receive.
  Transform* Parent() const { return parent_.Get(); }
  /// Replaces the parent unless `parent` is null; lists made before keep theirs.
  void SetParent(Transform* parent);

  /// The template's list, made on first use. A missing template raises ArgumentNullError.
  EntityPoolList& Item(const Ref<SceneObject>& source);
  EntityPoolList& operator[](const Ref<SceneObject>& source) { return Item(source); }
  EntityPoolList& CreatePoolList(const Ref<SceneObject>& source);
  /// The lists in the order their templates were first used.
  const std::vector<std::unique_ptr<EntityPoolList>>& Lists() const { return lists_; }

  SceneObject& Spawn(const Ref<SceneObject>& source, Transform* parent = nullptr, const Vector3& position = {},
                     const ActionOf<SceneObject&>& onSpawn = {});
  /// With a component of the template as template; gives the instance's T.
  template <class T>
    requires std::is_base_of_v<Component, T>
  T* Spawn(const T& templateComponent, Transform* parent = nullptr, const Vector3& position = {},
           const ActionOf<T*>& onSpawn = {}) {
    return Spawn<T>(Ref<SceneObject>(&templateComponent.Owner()), parent, position, onSpawn);
  }
  template <class T>
    requires std::is_base_of_v<Component, T>
  T* Spawn(const Ref<SceneObject>& source, Transform* parent = nullptr, const Vector3& position = {},
           const ActionOf<T*>& onSpawn = {}) {
    return Item(source).template Spawn<T>(source, parent, position, onSpawn);
  }
  /// `count` spawns at the zero position, in order.
  std::vector<SceneObject*> SpawnList(const Ref<SceneObject>& source, Transform* parent = nullptr, int count = 1,
                                      const ActionOf<SceneObject&>& onSpawn = {});
  template <class T>
    requires std::is_base_of_v<Component, T>
  std::vector<T*> SpawnList(const Ref<SceneObject>& source, Transform* parent = nullptr, int count = 1,
                            const ActionOf<T*>& onSpawn = {}) {
    std::vector<T*> spawned;
    for (int i = 0; i < count; ++i) spawned.push_back(Spawn<T>(source, parent, Vector3::zero, onSpawn));
    return spawned;
  }
  template <class T>
    requires std::is_base_of_v<Component, T>
  std::vector<T*> SpawnList(const T& templateComponent, Transform* parent = nullptr, int count = 1,
                            const ActionOf<T*>& onSpawn = {}) {
    return SpawnList<T>(Ref<SceneObject>(&templateComponent.Owner()), parent, count, onSpawn);
  }

  /// Makes sure the template's list holds at least `count` idle instances, creating only the shortfall: spawns
  /// `count`, deactivating each, then gives them all back. Nothing for a missing template or a count below 1.
  void PreLoad(const Ref<SceneObject>& source, int count = 1, Transform* parent = nullptr,
               const ActionOf<SceneObject&>& onSpawn = {});
  /// The same as a routine for the caller to start, waiting a frame after the first instance and after every
  /// `yiledInterval`-th one of each phase. It ends early when the pool is gone; a pool made other than by
  /// std::make_shared gives a routine that does nothing.
  Routine PreLoadAsync(const Ref<SceneObject>& source, int count = 1, Transform* parent = nullptr,
                       int yiledInterval = 10, const ActionOf<SceneObject&>& onSpawn = {});

  /// Gives the instance to the first list that has it spawned; an idle, foreign or destroyed instance is ignored.
  void DeSpawn(SceneObject* instance, bool destroy = false);
  template <class T>
    requires std::is_base_of_v<Component, T>
  void DeSpawn(T* component, bool destroy = false) {
    if (component) DeSpawn(&component->Owner(), destroy);
  }
  void DeSpawnAll(bool destroy = false);
  bool Contains(const SceneObject* instance) const;
  /// Clears every list; the lists stay.
  void Clear(bool destroy = true);
  /// The per-frame tick: trimming and timed destruction.
  void Update(float deltaTime);

 private:
  static Routine PreLoadRoutine(std::weak_ptr<EntityPool> pool, Ref<SceneObject> source, int count,
                                Ref<Transform> parent, int interval, ActionOf<SceneObject&> onSpawn);

  Ref<Transform> parent_;
  int maxTemplates_ = -1;
  float autoDestroyInterval_ = 5;
  float timer_ = 0;
  std::vector<std::unique_ptr<EntityPoolList>> lists_;
  std::unordered_map<Ref<SceneObject>, EntityPoolList*> byTemplate_;
};

}  // namespace Zyn::Pool
