/*
 * Ties an EventListener to the component's life: registered from creation to destruction, or just
 * while enabled when ListenOnlyActive holds.
 */
#include "runtime/events/mono_listener.h"

namespace Zyn::Events {

void MonoListener::OnCreate() {
  listener_ = std::make_unique<EventListener>(*this);
  if (!ListenOnlyActive()) listener_->Register();
}

void MonoListener::OnEnable() {
  if (ListenOnlyActive() && listener_) listener_->Register();
}

void MonoListener::OnDisable() {
  if (ListenOnlyActive() && listener_) listener_->DeRegister();
}

void MonoListener::OnDestroy() {
  // Needs no mode check, since after OnDisable has deregistered, the listener has no dispatchers
  // left to visit.
  if (listener_) listener_->DeRegister();
}

void Describe(TypeBuilder<MonoListener>& type) {
  type.Name("MonoListener", "Zyn.Events").Module("Zyn").Base<Behaviour>();
}

}  // namespace Zyn::Events
