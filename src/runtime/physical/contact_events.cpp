/*
 * Registers the four contact event types for reflection, each with its `persistent` list as the
 * only field.
 */
#include "runtime/physical/contact_events.h"

namespace Zyn::Physical {

// The registered name is "calls" while the member is `persistent`; code that looks the field up by
// name must use "calls".
void Describe(TypeBuilder<ColliderEvent>& type) {
  type.Name("ColliderEvent", "Zyn.Physical").Module("Zyn").Field("calls", &ColliderEvent::persistent);
}
void Describe(TypeBuilder<Collider2DEvent>& type) {
  type.Name("Collider2DEvent", "Zyn.Physical").Module("Zyn").Field("calls", &Collider2DEvent::persistent);
}
void Describe(TypeBuilder<CollisionEvent>& type) {
  type.Name("CollisionEvent", "Zyn.Physical").Module("Zyn").Field("calls", &CollisionEvent::persistent);
}
void Describe(TypeBuilder<Collision2DEvent>& type) {
  type.Name("Collision2DEvent", "Zyn.Physical").Module("Zyn").Field("calls", &Collision2DEvent::persistent);
}

}  // namespace Zyn::Physical
