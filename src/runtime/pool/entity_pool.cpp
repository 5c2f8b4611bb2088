/*
 * Keeps one instance list per template and routes spawns to it through a map, while the vector
 * owns the lists and fixes their order. Giving an instance back searches the lists instead, since
 * the caller names no template. Preloading is built from the same spawn and give-back calls. The
 * timed and size limits act only when Update is called.
 */
#include "runtime/pool/entity_pool.h"

#include <algorithm>

namespace Zyn::Pool {

EntityPool::EntityPool(Transform* parent, int maxTemplates, bool autoDestroy, float autoDestroyInterval)
    : parent_(parent) {
  // Goes through the setters so that constructor arguments are clamped too.
  Set(maxTemplates, autoDestroy, autoDestroyInterval);
}

void EntityPool::SetMaxTemplates(int value) { maxTemplates_ = std::clamp(value, -1, 99999); }
void EntityPool::SetAutoDestroyInterval(float seconds) { autoDestroyInterval_ = std::clamp(seconds, 0.1f, 99999.f); }

void EntityPool::Set(int maxTemplates, bool autoDestroy, float autoDestroyInterval) {
  SetMaxTemplates(maxTemplates);
  AutoDestroy = autoDestroy;
  SetAutoDestroyInterval(autoDestroyInterval);
}

void EntityPool::SetParent(Transform* parent) {
  if (parent) parent_ = Ref<Transform>(parent);
}

EntityPoolList& EntityPool::Item(const Ref<SceneObject>& source) {
  const auto found = byTemplate_.find(source);
  if (found != byTemplate_.end()) return *found->second;
  return CreatePoolList(source);
}

// Called directly for a template that already has a list, this adds a second one and points the
// map at it. The earlier list stays in `lists_`, so giving back, clearing and trimming still reach
// it.
EntityPoolList& EntityPool::CreatePoolList(const Ref<SceneObject>& source) {
  if (!source) throw ArgumentNullError("the template object is missing", "template");
  lists_.push_back(std::make_unique<EntityPoolList>(parent_.Get()));
  EntityPoolList& list = *lists_.back();
  // The list is a separate heap object, so this pointer and the returned reference stay valid when
  // `lists_` grows.
  byTemplate_[source] = &list;
  return list;
}

SceneObject& EntityPool::Spawn(const Ref<SceneObject>& source, Transform* parent, const Vector3& position,
                               const ActionOf<SceneObject&>& onSpawn) {
  return Item(source).Spawn(source, parent, position, onSpawn);
}

std::vector<SceneObject*> EntityPool::SpawnList(const Ref<SceneObject>& source, Transform* parent, int count,
                                                const ActionOf<SceneObject&>& onSpawn) {
  std::vector<SceneObject*> spawned;
  for (int i = 0; i < count; ++i) spawned.push_back(&Spawn(source, parent, Vector3::zero, onSpawn));
  return spawned;
}

void EntityPool::PreLoad(const Ref<SceneObject>& source, int count, Transform* parent,
                         const ActionOf<SceneObject&>& onSpawn) {
  if (!source || count < 1) return;
  std::vector<Ref<SceneObject>> spawned;
  for (int i = 0; i < count; ++i) {
    SceneObject& instance = Spawn(source, parent, Vector3::zero, onSpawn);
    instance.SetActive(false);
    spawned.emplace_back(&instance);
  }
  // Giving back starts only after all spawns are done. Returned one at a time, the same instance
  // could serve every spawn, and the list would not reach `count`.
  for (const Ref<SceneObject>& instance : spawned) DeSpawn(instance.Get(), false);
}

Routine EntityPool::PreLoadAsync(const Ref<SceneObject>& source, int count, Transform* parent, int yiledInterval,
                                 const ActionOf<SceneObject&>& onSpawn) {
  return PreLoadRoutine(weak_from_this(), source, count, Ref<Transform>(parent), yiledInterval, onSpawn);
}

// Takes its arguments by value because the routine outlives the call that made it. The weak
// pointer lets the pool be destroyed while the routine waits.
Routine EntityPool::PreLoadRoutine(std::weak_ptr<EntityPool> pool, Ref<SceneObject> source, int count,
                                   Ref<Transform> parent, int interval, ActionOf<SceneObject&> onSpawn) {
  if (!source) co_return;
  if (interval < 1) throw ArgumentOutOfRangeError("the interval must be 1 or more", "yiledInterval");
  std::vector<Ref<SceneObject>> spawned;
  for (int i = 0; i < count; ++i) {
    std::shared_ptr<EntityPool> held = pool.lock();
    // Checked on every pass, because the pool or the template may have gone during a wait.
    if (!held || !source) co_return;
    SceneObject& instance = held->Spawn(source, parent.Get(), Vector3::zero, onSpawn);
    instance.SetActive(false);
    spawned.emplace_back(&instance);
    // Released before the yield; otherwise the suspended routine would keep the pool alive.
    held.reset();
    // With an interval of 10 and a count of 25, this waits after instances 0, 10 and 20.
    if (i % interval == 0) co_yield nullptr;
  }
  for (int i = 0; i < count; ++i) {
    std::shared_ptr<EntityPool> held = pool.lock();
    if (!held) co_return;
    held->DeSpawn(spawned[static_cast<size_t>(i)].Get(), false);
    held.reset();
    if (i % interval == 0) co_yield nullptr;
  }
}

void EntityPool::DeSpawn(SceneObject* instance, bool destroy) {
  if (!instance) return;
  for (const auto& list : lists_) {
    if (list->Values().Contains(instance->Id())) {
      list->DeSpawn(*instance, destroy);
      return;
    }
  }
}

void EntityPool::DeSpawnAll(bool destroy) {
  for (const auto& list : lists_) list->DeSpawnAll(destroy);
}

bool EntityPool::Contains(const SceneObject* instance) const {
  return std::any_of(lists_.begin(), lists_.end(), [&](const auto& list) { return list->Contains(instance); });
}

// The map is left alone too, so the next spawn from a known template reuses its list.
void EntityPool::Clear(bool destroy) {
  for (const auto& list : lists_) list->Clear(destroy);
}

void EntityPool::Update(float deltaTime) {
  // The timer does not advance while AutoDestroy is off; it keeps the value it had.
  if (maxTemplates_ <= 0 && !AutoDestroy) return;
  if (AutoDestroy) timer_ += deltaTime;
  for (const auto& list : lists_) {
    if (maxTemplates_ >= 1 && list->AllTemplatesCount() > maxTemplates_) list->AutoDestroy();
    if (AutoDestroy && list->AllTemplatesCount() > 0 && timer_ > autoDestroyInterval_) {
      // Resetting inside the loop limits timed destruction to one list per interval: the first
      // list that holds anything is served, and later ones then fail the timer test. While all
      // lists are empty the timer keeps running.
      timer_ = 0;
      list->AutoDestroy();
    }
  }
}

}  // namespace Zyn::Pool
