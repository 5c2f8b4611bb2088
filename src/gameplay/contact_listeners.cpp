/*
 * Passes a contact to the filters that accept the other object's layer. The collision hooks first
 * take that object from the collision record and drop a report without one; Invoke then tests each
 * filter and calls back.
 */
#include "gameplay/contact_listeners.h"

void ColliderCallback::Invoke(Engine::SceneObject& other) const {
  // A callback may add or clear filters; walk a copy.
  const std::vector<Filter> filters = filters_;
  // A callback may destroy the other object; this reference then reads null and the remaining
  // filters are skipped.
  const Core::Ref<Engine::SceneObject> alive(&other);
  for (const Filter& filter : filters) {
    if (!alive) return;
    // Bit n of the mask stands for layer n: mask 4 lets layer 2 through, since 4 >> 2 is 1, and
    // skips layer 3.
    if (filter.LayerMask && ((*filter.LayerMask >> other.Layer()) & 1) == 0) continue;
    filter.Callback(other);
  }
}

void ColliderListener::Clear() {
  onTriggerEnter.Clear();
  onTriggerStay.Clear();
  onTriggerExit.Clear();
}

void CollisionListener::Clear() {
  onCollisionEnter.Clear();
  onCollisionStay.Clear();
  onCollisionExit.Clear();
}

void CollisionListener::OnCollisionEnter(const Engine::Collision& collision) {
  if (Engine::SceneObject* other = collision.sceneObject.Get()) onCollisionEnter.Invoke(*other);
}
void CollisionListener::OnCollisionStay(const Engine::Collision& collision) {
  if (Engine::SceneObject* other = collision.sceneObject.Get()) onCollisionStay.Invoke(*other);
}
void CollisionListener::OnCollisionExit(const Engine::Collision& collision) {
  if (Engine::SceneObject* other = collision.sceneObject.Get()) onCollisionExit.Invoke(*other);
}

void Describe(Core::TypeBuilder<ColliderListener>& type) {
  type.Name("ColliderListener").Module("Game").Base<Engine::Behaviour>();
}
void Describe(Core::TypeBuilder<CollisionListener>& type) {
  type.Name("CollisionListener").Module("Game").Base<Engine::Behaviour>();
}
