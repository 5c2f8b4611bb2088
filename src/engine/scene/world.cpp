/*
 * Runs component hooks for creation, enabling, starting, stepping and destruction, around one
 * process-wide State. Enable files a component in a HookList for each per-frame hook it has and
 * queues its first start; the per-frame walks pass it over until RunStarts has started it. Disable
 * takes it out again, and both ways of destroying disable a live component before its destroy
 * hook. Hooks may enable, disable or destroy components in the middle of a pass, so passes work
 * with indexes and with Refs that turn null.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <vector>

#include "engine/scene/hook_call.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

// One list of components that override a per-frame hook, in buckets by order number. A walk visits the entries that
// were there when it began; removals leave holes that are swept after the walk.
class HookList {
 public:
  explicit HookList(int list) : list_(list) {}

  // Records the bucket and slot in the component itself, so that Remove needs no search. The
  // component must not be in this list yet, or its older entry could no longer be found; the live_
  // test in Enable sees to that.
  void Add(Component& component) {
    const size_t at = BucketFor(component.order_);
    Bucket& bucket = buckets_[at];
    component.buckets_[list_] = static_cast<uint32_t>(at);
    component.slots_[list_] = static_cast<uint32_t>(bucket.items.size());
    bucket.items.push_back(&component);
    ++count_;
  }

  // Nulls the slot instead of erasing it, so the indexes of a running walk and of the other
  // members stay right. UINT32_MAX means "not in this list", which lets Disable call this on all
  // three lists whatever hooks the component has.
  void Remove(Component& component) {
    uint32_t& index = component.slots_[list_];
    if (index == UINT32_MAX) return;
    Bucket& bucket = buckets_[component.buckets_[list_]];
    bucket.items[index] = nullptr;
    bucket.holes = true;
    index = UINT32_MAX;
    --count_;
    if (walking_ == 0) Sweep();
  }

  template <class Call>
  void Walk(Call call) {
    ++walking_;
    for (size_t b = 0; b < buckets_.size(); ++b) {
      // The size is read once, so entries a hook appends here do not lengthen the loop. Each entry
      // is fetched by index because an append may move the vector's storage.
      const size_t size = buckets_[b].items.size();
      for (size_t i = 0; i < size; ++i) {
        if (Component* component = buckets_[b].items[i]) call(*component);
      }
    }
    if (--walking_ == 0) Sweep();
  }

  int Count() const { return count_; }

 private:
  struct Bucket {
    int order;
    std::vector<Component*> items;
    bool holes = false;
  };

  // Keeps the buckets sorted by ascending order number. With buckets 0 and 10, a request for 5
  // stops at position 1, inserts there and returns 1, and the members of 10 are told that they are
  // now in bucket 2.
  size_t BucketFor(int order) {
    auto found = std::find_if(buckets_.begin(), buckets_.end(), [order](const Bucket& b) { return b.order >= order; });
    const size_t at = found - buckets_.begin();
    if (found != buckets_.end() && found->order == order) return at;
    // A new order number: the buckets after it move, so their members learn their new bucket number.
    buckets_.insert(found, Bucket{order, {}, false});
    for (size_t b = at + 1; b < buckets_.size(); ++b) {
      for (Component* component : buckets_[b].items) {
        if (component) component->buckets_[list_] = static_cast<uint32_t>(b);
      }
    }
    return at;
  }

  // Closes holes without changing the order: [A, null, C] becomes [A, C], and C's recorded slot
  // drops from 2 to 1. Emptied buckets stay, because removing one would falsify the bucket numbers
  // held by components.
  void Sweep() {
    for (Bucket& bucket : buckets_) {
      if (!bucket.holes) continue;
      size_t kept = 0;
      for (Component* component : bucket.items) {
        if (!component) continue;
        component->slots_[list_] = static_cast<uint32_t>(kept);
        bucket.items[kept++] = component;
      }
      bucket.items.resize(kept);
      bucket.holes = false;
    }
  }

  // Selects this list's entry in each component's buckets_ and slots_, so no two lists may share a
  // number.
  int list_;
  // The depth of nested walks; sweeping waits until it is back at zero, since it shifts entries.
  int walking_ = 0;
  int count_ = 0;
  std::vector<Bucket> buckets_;
};

namespace {

struct Pending {
  Ref<Object> target;
  float delay;
};

struct State {
  HookList fixed{0}, frame{1}, late{2};
  std::vector<Ref<Component>> starts;
  std::vector<Pending> destroys;
  bool destroying = false;
};

State& TheState() {
  static State* state = new State;  // lives for the process
  return *state;
}

// Gathers references from all scenes before the first call, since a hook may change the lists
// being read. Each component is tested again just before its visit, so one that an earlier hook
// destroyed or disabled is skipped.
template <class Visit>
void VisitLive(Visit visit) {
  std::vector<Ref<Component>> live;
  auto collect = [&](Scene& scene) {
    for (SceneObject* object : scene.AllObjects()) {
      for (const auto& component : object->Components()) {
        if (component->IsActiveAndEnabled()) live.emplace_back(component.get());
      }
    }
  };
  for (Scene* scene : Scene::Loaded()) collect(*scene);
  collect(Scene::Kept());
  for (const Ref<Component>& component : live) {
    if (Component* target = component.Get(); target && target->IsActiveAndEnabled()) visit(*target);
  }
}

}  // namespace

void World::Enable(Component& component) {
  if (component.live_ || component.destroyed_) return;
  State& state = TheState();
  component.live_ = true;
  if (component.hooks_ & Hooks::FixedStep) state.fixed.Add(component);
  if (component.hooks_ & Hooks::Frame) state.frame.Add(component);
  if (component.hooks_ & Hooks::LateFrame) state.late.Add(component);
  // The flag stays set after the start has run, so enabling the component again queues no second
  // start. RunStarts clears it only for a component it finds disabled.
  if (!component.startQueued_) {
    component.startQueued_ = true;
    state.starts.emplace_back(&component);
  }
  CallHook(component, &Component::OnEnable);
}

void World::Disable(Component& component) {
  if (!component.live_) return;
  State& state = TheState();
  // Cleared before the hook, so a nested Disable from OnDisable returns at once.
  component.live_ = false;
  state.fixed.Remove(component);
  state.frame.Remove(component);
  state.late.Remove(component);
  CallHook(component, &Component::OnDisable);
}

void World::RunStarts() {
  State& state = TheState();
  // Starts queued by a start hook run in this same pass.
  for (size_t i = 0; i < state.starts.size(); ++i) {
    Component* component = state.starts[i].Get();
    if (!component || component->started_ || component->destroyed_) continue;
    if (!component->live_) {
      // Disabled before its first frame: it starts when it is next enabled.
      component->startQueued_ = false;
      continue;
    }
    component->started_ = true;
    CallHook(*component, &Component::OnStart);
  }
  state.starts.clear();
}

void World::RunFixedSteps() {
  TheState().fixed.Walk([](Component& component) {
    // A component enabled after the start pass is already listed but not yet started; this test
    // holds it back so that OnStart comes before its first step. The other two walks do the same.
    if (component.live_ && component.started_) CallHook(component, &Component::OnFixedStep);
  });
}

void World::RunFrames() {
  TheState().frame.Walk([](Component& component) {
    if (component.live_ && component.started_) CallHook(component, &Component::OnFrame);
  });
}

void World::RunLateFrames() {
  TheState().late.Walk([](Component& component) {
    if (component.live_ && component.started_) CallHook(component, &Component::OnLateFrame);
  });
}

// Keeps one entry per target, with the shortest delay: requests of 3 and then 1 leave 1, and a
// later 5 changes nothing.
void World::QueueDestroy(Object& target, float delay) {
  State& state = TheState();
  for (Pending& pending : state.destroys) {
    if (pending.target.Get() == &target) {
      pending.delay = std::min(pending.delay, delay);
      return;
    }
  }
  state.destroys.push_back({Ref<Object>(&target), delay});
}

// Picks out what is due before counting down. With a delay of 0.5 and frames of 0.2, three calls
// leave 0.3, 0.1 and -0.1, and the fourth destroys the target.
void World::RunDestruction(float scaledDeltaTime) {
  State& state = TheState();
  if (state.destroying) return;
  state.destroying = true;
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (Pending& pending : state.destroys) {
    if (!pending.target) continue;
    (pending.delay <= 0 ? due : later).push_back(pending);
  }
  // Destructions asked for by the destroy hooks below wait for the next frame.
  state.destroys = std::move(later);
  // Done before any destroy hook runs, so a delay queued by a hook does not lose this frame's
  // time.
  for (Pending& pending : state.destroys) pending.delay -= scaledDeltaTime;
  for (Pending& pending : due) {
    // An earlier destruction in this loop may have taken the target with it, so the reference is
    // resolved only now.
    if (Object* target = pending.target.Get()) DestroyImmediate(*target);
  }
  state.destroying = false;
}

void World::BroadcastPause() {
  VisitLive([](Component& component) { CallHook(component, &Component::OnPause); });
}
void World::BroadcastResume() {
  VisitLive([](Component& component) { CallHook(component, &Component::OnResume); });
}
void World::BroadcastQuit() {
  VisitLive([](Component& component) { CallHook(component, &Component::OnQuit); });
}

// Tests fixed, then frame, and otherwise answers for late; a combination of flags gives the count
// of the first match only.
int World::CountWith(Hooks hook) {
  State& state = TheState();
  return hook & Hooks::FixedStep ? state.fixed.Count() : hook & Hooks::Frame ? state.frame.Count() : state.late.Count();
}

}  // namespace Engine

namespace Engine {

namespace {

// The subtree of `root`, depth first, self first.
void Subtree(SceneObject& root, std::vector<SceneObject*>& out) {
  std::vector<Transform*> stack{&root.GetTransform()};
  while (!stack.empty()) {
    Transform* node = stack.back();
    stack.pop_back();
    out.push_back(&node->Owner());
    const size_t at = stack.size();
    for (Transform* child = node->FirstChild(); child; child = child->NextSibling()) stack.push_back(child);
    // Turns the newly pushed children round so that the first is popped first: A, B, C becomes C,
    // B, A, and A's whole subtree is listed before B.
    std::reverse(stack.begin() + at, stack.end());
  }
}

}  // namespace

void World::Create(Component& component) {
  if (component.created_ || component.destroyed_) return;
  component.created_ = true;
  CallHook(component, &Component::OnCreate);
}

// Each round marks and collects new objects, disables their components and then calls the destroy
// hooks. Marked objects are ignored in later rounds, which ends the loop, and deletion starts only
// after a round that found nothing new.
void World::DestroyObject(SceneObject& root) {
  if (root.destroyed_) return;
  std::vector<Ref<SceneObject>> doomed;
  // Hooks may hang new children below the dying subtree; those die with it, so collect until nothing is new.
  for (bool grew = true; grew;) {
    grew = false;
    std::vector<SceneObject*> now;
    if (SceneObject* alive = Ref<SceneObject>(&root).Get()) Subtree(*alive, now);
    std::vector<Ref<Component>> live, created;
    for (SceneObject* object : now) {
      if (object->destroyed_) continue;
      grew = true;
      object->destroyed_ = true;
      if (object->activeInHierarchy_) {
        object->activeInHierarchy_ = false;
        ++object->deactivations_;
      }
      doomed.emplace_back(object);
      for (const auto& component : object->components_) {
        if (component->live_) live.emplace_back(component.get());
        if (component->created_) created.emplace_back(component.get());
      }
    }
    for (const Ref<Component>& component : live) {
      if (Component* target = component.Get()) Disable(*target);
    }
    for (const Ref<Component>& component : created) {
      if (Component* target = component.Get(); target && !target->destroyed_) {
        target->destroyed_ = true;
        CallHook(*target, &Component::OnDestroy);
      }
    }
  }
  // Children first, so that no transform outlives the parent it is linked to.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    SceneObject* object = it->Get();
    if (!object) continue;
    Transform& transform = object->GetTransform();
    while (Transform* child = transform.firstChild_) {
      // A survivor that a hook moved below: it goes to the scene root rather than with the parent.
      child->Unlink();
      child->Link(object->scene_->root_.get(), nullptr);
    }
    transform.Unlink();
    // Release hands over ownership, so the reset below deletes the object, after its transform has
    // been cut from parent and children.
    std::unique_ptr<SceneObject> owned = object->scene_->Release(*object);
    owned.reset();
  }
}

void World::DestroyComponent(Component& component) {
  if (component.destroyed_) return;
  // Marked before any hook runs, so Enable refuses the component and a nested destroy returns.
  component.destroyed_ = true;
  Ref<Component> handle(&component);
  Disable(component);
  if (component.created_ && handle) CallHook(component, &Component::OnDestroy);
  // The destroy hook may have led to the component's deletion, and then there is nothing left to
  // erase.
  if (!handle) return;
  auto& list = component.owner_->components_;
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
  if (found != list.end()) list.erase(found);
}

// Lists the subtree while its links are whole, then cuts only the root's link, so descendants keep
// their places below it.
void World::MoveToScene(SceneObject& root, Scene& scene) {
  std::vector<SceneObject*> objects;
  Subtree(root, objects);
  Transform& transform = root.GetTransform();
  transform.Unlink();
  for (SceneObject* object : objects) {
    // `owned` keeps the object alive between the two scenes. scene_ must still name the old scene
    // here and is changed only after the release.
    std::unique_ptr<SceneObject> owned = object->scene_->Release(*object);
    object->scene_ = &scene;
    scene.Adopt(std::move(owned));
  }
  transform.Link(scene.root_.get(), nullptr);
  root.Refresh();
}

}  // namespace Engine
