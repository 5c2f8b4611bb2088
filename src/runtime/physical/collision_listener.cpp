/*
 * Sends every solid contact through one shared helper, which hands the collision record to a
 * filter list and then to the matching event. The 3D and 2D components work the same way with
 * their own record, body and event types. The engine hooks and direct callers of the interface
 * methods take the same path, so both get the same order and the same null handling.
 */
#include "runtime/physical/collision_listener.h"

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Zyn::Physical {

namespace {

// `T` is the record type, so a list and the pointer given to it must agree. A null record still
// reaches the filters, but it is never dereferenced for the event.
template <class T, class Event>
void Report(ColliderCallback<T>& list, Event& event, const T* collision) {
  list.Trigger(collision);
  // An event nobody listens to is skipped, so that stay reports do not copy the record.
  if (collision && (!event.persistent.empty() || event.ListenerCount() > 0)) event.Invoke(*collision);
}

}  // namespace

// Looks on the object itself and not on its ancestors, unlike the lookup used by the physics
// queries. Reporting does not need this reference.
void CollisionListener::OnCreate() { Rigidbody = Owner().GetComponent<Engine::Rigidbody>(); }
// The record is borrowed: the engine hook passes the address of the reference it was given, and
// nothing here extends its life.
void CollisionListener::CollisionEnter(const Collision* collision) {
  Report(onCollisionEnter, CollisionEnterEvent, collision);
}
void CollisionListener::CollisionStay(const Collision* collision) {
  Report(onCollisionStay, CollisionStayEvent, collision);
}
void CollisionListener::CollisionExit(const Collision* collision) {
  Report(onCollisionExit, CollisionExitEvent, collision);
}

// The lists and the events are separate, so both must be emptied to drop everything that was added
// in code.
void CollisionListener::Clear() {
  onCollisionEnter.Clear();
  onCollisionStay.Clear();
  onCollisionExit.Clear();
  CollisionEnterEvent.RemoveAllListeners();
  CollisionStayEvent.RemoveAllListeners();
  CollisionExitEvent.RemoveAllListeners();
}

void CollisionListener2D::OnCreate() { Rigidbody2D = Owner().GetComponent<Engine::Rigidbody2D>(); }
void CollisionListener2D::CollisionEnter2D(const Collision2D* collision) {
  Report(onCollisionEnter2D, CollisionEnter2DEvent, collision);
}
void CollisionListener2D::CollisionStay2D(const Collision2D* collision) {
  Report(onCollisionStay2D, CollisionStay2DEvent, collision);
}
void CollisionListener2D::CollisionExit2D(const Collision2D* collision) {
  Report(onCollisionExit2D, CollisionExit2DEvent, collision);
}

void CollisionListener2D::Clear() {
  onCollisionEnter2D.Clear();
  onCollisionStay2D.Clear();
  onCollisionExit2D.Clear();
  CollisionEnter2DEvent.RemoveAllListeners();
  CollisionStay2DEvent.RemoveAllListeners();
  CollisionExit2DEvent.RemoveAllListeners();
}

// Registers the body reference and the events; the filter lists stay outside reflection.
void Describe(TypeBuilder<CollisionListener>& type) {
  type.Name("CollisionListener", "Zyn.Physical")
      .Module("Zyn")
      .Base<Component>()
      .Field("Rigidbody", &CollisionListener::Rigidbody)
      .Field("CollisionEnterEvent", &CollisionListener::CollisionEnterEvent)
      .Field("CollisionStayEvent", &CollisionListener::CollisionStayEvent)
      .Field("CollisionExitEvent", &CollisionListener::CollisionExitEvent);
}

void Describe(TypeBuilder<CollisionListener2D>& type) {
  type.Name("CollisionListener2D", "Zyn.Physical")
      .Module("Zyn")
      .Base<Component>()
      .Field("Rigidbody2D", &CollisionListener2D::Rigidbody2D)
      .Field("CollisionEnter2DEvent", &CollisionListener2D::CollisionEnter2DEvent)
      .Field("CollisionStay2DEvent", &CollisionListener2D::CollisionStay2DEvent)
      .Field("CollisionExit2DEvent", &CollisionListener2D::CollisionExit2DEvent);
}

}  // namespace Zyn::Physical
