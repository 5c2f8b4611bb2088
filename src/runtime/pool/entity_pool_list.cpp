/*
 * Moves instances of one template between a spawned and an idle set. Spawn reuses an idle one or
 * instantiates, then resets its transform and records it as spawned; DeSpawn and DeSpawnAll make
 * it idle or destroy it. Both sets hold Ref handles that can outlast their objects, so a handle is
 * tested before its object is used.
 */
#include "runtime/pool/entity_pool_list.h"

#include <string>
#include <vector>

#include "core/maths/quaternion.h"
#include "engine/scene/transform.h"
#include "util/rand_util.h"

namespace Zyn::Pool {
namespace {

bool Alive(const Ref<SceneObject>& object) {
  const SceneObject* target = object.Get();
  return target && !Engine::IsDestroyed(*target);
}

}  // namespace

EntityPoolList::EntityPoolList(Transform* parent) : Parent(parent) {}

SceneObject& EntityPoolList::Spawn(const Ref<SceneObject>& source, Transform* parent, const Vector3& position,
                                   const ActionOf<SceneObject&>& onSpawn) {
  SceneObject* instance = nullptr;
  while (!instance && !idle_.Empty()) {
    const int index = Util::RandUtil::RandInt(0, idle_.Count());
    // Copied, not bound by reference, because RemoveAt overwrites or pops the slot behind it. Each
    // pass removes its pick, dead or alive, so the loop ends.
    const Ref<SceneObject> picked = idle_[index];
    idle_.RemoveAt(index);
    if (Alive(picked)) instance = picked.Get();
  }
  if (instance) {
    if (parent && instance->GetTransform().Parent() != parent) instance->GetTransform().SetParent(parent, false);
  } else {
    const SceneObject* original = source.Get();
    // Checked only once no live idle instance was found, so reuse works without a template.
    if (!original) throw ArgumentNullError("the template object is missing", "template");
    instance = &Instantiate(*original, position, Quaternion::identity, parent);
    // Names can repeat: after _1, _2 and _3 are spawned and _1 is destroyed through DeSpawn, the
    // count is 2 and the next new one is _3 again.
    instance->name = original->name + "_" + std::to_string(spawned_.Count() + 1);
    if (!parent && Parent) instance->GetTransform().SetParent(Parent.Get(), false);
  }
  Transform& transform = instance->GetTransform();
  if (parent) {
    transform.SetLocalPosition(position);
  } else {
    transform.SetPosition(position);
  }
  transform.SetLocalScale(Vector3::one);
  transform.SetLocalRotation(Quaternion::identity);
  instance->SetActive(true);
  spawned_.Add(Ref<SceneObject>(instance));
  if (onSpawn) onSpawn(*instance);
  return *instance;
}

void EntityPoolList::DeSpawn(SceneObject& instance, bool destroy) {
  const ObjectId id = instance.Id();
  // Returns even with `destroy`, so an instance that is already idle is not destroyed here.
  if (idle_.Contains(id)) return;
  spawned_.Remove(id);
  if (Engine::IsDestroyed(instance)) return;
  if (destroy) {
    Destroy(instance);
    return;
  }
  // Made idle before deactivation, so a deactivation hook that gives the same instance back stops
  // at the first check.
  idle_.Add(Ref<SceneObject>(&instance));
  instance.GetTransform().SetParent(Parent.Get(), true);
  instance.SetActive(false);
}

void EntityPoolList::DeSpawnAll(bool destroy) {
  // A copy, so that what deactivation hooks do cannot disturb the walk.
  const std::vector<Ref<SceneObject>> spawned(spawned_.begin(), spawned_.end());
  spawned_.Clear();
  for (const Ref<SceneObject>& held : spawned) {
    SceneObject* instance = held.Get();
    if (!instance || Engine::IsDestroyed(*instance)) continue;
    if (destroy) {
      Destroy(*instance);
    } else {
      idle_.Add(held);
      instance->GetTransform().SetParent(Parent.Get(), true);
      instance->SetActive(false);
    }
  }
}

bool EntityPoolList::Contains(const SceneObject* instance) const {
  if (!instance) return false;
  return spawned_.Contains(instance->Id()) || idle_.Contains(instance->Id());
}

void EntityPoolList::AutoDestroy() {
  InstanceSet& from = !idle_.Empty() ? idle_ : spawned_;
  if (from.Empty()) return;
  const Ref<SceneObject> taken = from[0];
  // The last member fills slot 0: from a, b, c the next call takes c, not b.
  from.RemoveAt(0);
  if (Alive(taken)) Destroy(*taken.Get());
}

void EntityPoolList::Clear(bool destroy) {
  if (destroy) {
    for (const InstanceSet* set : {&spawned_, &idle_}) {
      for (const Ref<SceneObject>& held : *set) {
        if (Alive(held)) Destroy(*held.Get());
      }
    }
  }
  spawned_.Clear();
  idle_.Clear();
}

}  // namespace Zyn::Pool
