#pragma once

// Hands a contact report to the components of an object that implement a listener interface, for the physics folder
// only. The components are gathered first, so that a listener may add, remove or destroy components and objects.

#include <array>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/contact_tracker.h"
#include "engine/scene/hook_call.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace Detail {
/// The list of listeners of a report at this depth of nested reports, kept from one report to the next so that a
/// report allocates nothing once the lists have grown. Main thread only.
inline std::vector<Ref<Component>>& DeliveryList(size_t depth) {
  static std::vector<std::unique_ptr<std::vector<Ref<Component>>>> lists;
  while (lists.size() <= depth) lists.push_back(std::make_unique<std::vector<Ref<Component>>>());
  return *lists[depth];
}
inline size_t deliveryDepth = 0;

/// The collision that a report at this depth builds, kept likewise, so that its points reuse their storage.
template <class Collision>
Collision& ReportedCollision(size_t depth) {
  static std::vector<std::unique_ptr<Collision>> kept;
  while (kept.size() <= depth) kept.push_back(std::make_unique<Collision>());
  Collision& collision = *kept[depth];
  auto points = std::move(collision.contacts);
  points.clear();
  collision = Collision{};
  collision.contacts = std::move(points);
  return collision;
}

/// Whether a delivery to the object would call anyone.
template <class Listener>
bool Listens(const Ref<SceneObject>& target) {
  const SceneObject* object = target.Get();
  if (!object || !object->ActiveInHierarchy()) return false;
  for (const auto& component : object->Components()) {
    if (!component->IsDestroyed() && dynamic_cast<Listener*>(component.get())) return true;
  }
  return false;
}
}  // namespace Detail

/// Calls `call(listener)` for each component of `object` that is a `Listener`, in component order, while the object
/// is alive and active. What a call throws is logged.
template <class Listener, class Call>
void Deliver(const Ref<SceneObject>& target, Call&& call) {
  SceneObject* object = target.Get();
  if (!object || !object->ActiveInHierarchy()) return;
  // Reports nest when what a listener does makes another one; each depth has its own list.
  std::vector<Ref<Component>>& listeners = Detail::DeliveryList(Detail::deliveryDepth);
  struct Nest {
    Nest() { ++Detail::deliveryDepth; }
    ~Nest() { --Detail::deliveryDepth; }
  } nest;
  listeners.clear();
  for (const auto& component : object->Components()) {
    if (!component->IsDestroyed() && dynamic_cast<Listener*>(component.get())) listeners.emplace_back(component.get());
  }
  for (const Ref<Component>& held : listeners) {
    object = target.Get();
    if (!object || !object->ActiveInHierarchy()) return;
    Component* component = held.Get();
    if (!component || component->IsDestroyed()) continue;
    try {
      call(*dynamic_cast<Listener*>(component));
    } catch (const std::exception& error) {
      ReportHookError(error, component);
    }
  }
}

/// The calls of a listener interface for one report, in the order enter, stay, exit.
template <class Listener, class Other, class Collision>
struct ContactCalls {
  std::array<void (Listener::*)(Other&), 3> trigger;
  std::array<void (Listener::*)(const Collision&), 3> collision;
};

/// Hands one report of a tracked pair to both sides, for the 3D and the 2D world alike; `makeCollision(sideA, into)`
/// fills in what side A, or side B, hears of a collision, only when a listener of that side will hear it. A side is
/// heard by its collider's object and, when another, its body's. The caller has checked that both colliders are alive,
/// and still in the world unless the report is an exit.
template <class Listener, class Other, class Collision, class Pair, class MakeCollision>
void DeliverPair(const Pair& pair, const ContactCalls<Listener, Other, Collision>& calls,
                 MakeCollision&& makeCollision) {
  if (pair.report == ContactReport::None) return;
  const size_t which = static_cast<size_t>(pair.report) - static_cast<size_t>(ContactReport::Enter);
  using Hearers = std::pair<Ref<SceneObject>, Ref<SceneObject>>;
  auto hearers = [](const auto& collider, const auto& body) {
    Hearers objects{&collider.Get()->Owner(), nullptr};
    if (auto* rigidbody = body.Get(); rigidbody && &rigidbody->Owner() != &collider.Get()->Owner()) {
      objects.second = &rigidbody->Owner();
    }
    return objects;
  };
  auto tell = [](const Hearers& objects, auto&& call) {
    for (const Ref<SceneObject>& object : {objects.first, objects.second}) {
      if (object.IsSet()) Deliver<Listener>(object, call);
    }
  };
  const Hearers heardByA = hearers(pair.a, pair.bodyA);
  const Hearers heardByB = hearers(pair.b, pair.bodyB);
  if (pair.trigger) {
    const auto trigger = calls.trigger[which];
    // An earlier listener may have destroyed the other side.
    tell(heardByA, [&](Listener& listener) {
      if (Other* other = pair.b.Get()) (listener.*trigger)(*other);
    });
    tell(heardByB, [&](Listener& listener) {
      if (Other* other = pair.a.Get()) (listener.*trigger)(*other);
    });
    return;
  }
  for (const bool sideA : {true, false}) {
    const Hearers& heard = sideA ? heardByA : heardByB;
    if (!Detail::Listens<Listener>(heard.first) && !Detail::Listens<Listener>(heard.second)) continue;
    Collision& collision = Detail::ReportedCollision<Collision>(Detail::deliveryDepth);
    makeCollision(sideA, collision);
    tell(heard, [&](Listener& listener) {
      if (collision.collider) (listener.*calls.collision[which])(collision);
    });
  }
}

}  // namespace Engine
