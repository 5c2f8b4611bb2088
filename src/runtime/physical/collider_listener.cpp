/*
 * Sends every trigger contact through one shared helper, which runs a filter list and then the
 * matching event. The 3D and 2D components work the same way and differ in their collider and
 * event types. Creation stores a reference to the object's own collider, but reporting does not
 * read it, so contacts are passed on whether or not it is set.
 */
#include "runtime/physical/collider_listener.h"

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Zyn::Physical {

namespace {

template <class T, class Event>
void Report(ColliderCallback<T>& list, Event& event, T* other) {
  // The filters run for a null `other` too; only the event below is guarded against null.
  list.Trigger(other);
  // One authored call or one listener added in code is enough to raise the event. With neither, no
  // Ref is built, which matters most for the stay reports.
  if (other && (!event.persistent.empty() || event.ListenerCount() > 0)) event.Invoke(Ref<T>(other));
}

}  // namespace

void ColliderListener::OnCreate() { Collider = Owner().GetComponent<Engine::Collider>(); }
void ColliderListener::TriggerEnter(Engine::Collider* other) { Report(onTriggerEnter, TriggerEnterEvent, other); }
void ColliderListener::TriggerStay(Engine::Collider* other) { Report(onTriggerStay, TriggerStayEvent, other); }
void ColliderListener::TriggerExit(Engine::Collider* other) { Report(onTriggerExit, TriggerExitEvent, other); }

// An event with authored calls is still raised on the next contact after this, because its
// `persistent` list is not empty. The Collider reference stays as well.
void ColliderListener::Clear() {
  onTriggerEnter.Clear();
  onTriggerStay.Clear();
  onTriggerExit.Clear();
  TriggerEnterEvent.RemoveAllListeners();
  TriggerStayEvent.RemoveAllListeners();
  TriggerExitEvent.RemoveAllListeners();
}

void ColliderListener2D::OnCreate() { Collider2D = Owner().GetComponent<Engine::Collider2D>(); }
void ColliderListener2D::TriggerEnter2D(Engine::Collider2D* other) {
  Report(onTriggerEnter2D, TriggerEnter2DEvent, other);
}
void ColliderListener2D::TriggerStay2D(Engine::Collider2D* other) {
  Report(onTriggerStay2D, TriggerStay2DEvent, other);
}
void ColliderListener2D::TriggerExit2D(Engine::Collider2D* other) {
  Report(onTriggerExit2D, TriggerExit2DEvent, other);
}

void ColliderListener2D::Clear() {
  onTriggerEnter2D.Clear();
  onTriggerStay2D.Clear();
  onTriggerExit2D.Clear();
  TriggerEnter2DEvent.RemoveAllListeners();
  TriggerStay2DEvent.RemoveAllListeners();
  TriggerExit2DEvent.RemoveAllListeners();
}

// The three filter lists are not registered here, so reflection sees the collider reference and
// the events but no filters.
void Describe(TypeBuilder<ColliderListener>& type) {
  type.Name("ColliderListener", "Zyn.Physical")
      .Module("Zyn")
      .Base<Component>()
      .Field("Collider", &ColliderListener::Collider)
      .Field("TriggerEnterEvent", &ColliderListener::TriggerEnterEvent)
      .Field("TriggerStayEvent", &ColliderListener::TriggerStayEvent)
      .Field("TriggerExitEvent", &ColliderListener::TriggerExitEvent);
}

void Describe(TypeBuilder<ColliderListener2D>& type) {
  type.Name("ColliderListener2D", "Zyn.Physical")
      .Module("Zyn")
      .Base<Component>()
      .Field("Collider2D", &ColliderListener2D::Collider2D)
      .Field("TriggerEnter2DEvent", &ColliderListener2D::TriggerEnter2DEvent)
      .Field("TriggerStay2DEvent", &ColliderListener2D::TriggerStay2DEvent)
      .Field("TriggerExit2DEvent", &ColliderListener2D::TriggerExit2DEvent);
}

}  // namespace Zyn::Physical
