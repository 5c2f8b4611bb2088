/*
 * Invoke picks the component that runs the routine, and DoEvent waits once and then calls the
 * action, which the routine owns.
 */
#include "runtime/timers/delay.h"

namespace Zyn::Timers {

RoutineHandle Delay::Invoke(Core::Action action, float delaySeconds, bool timeScale, Behaviour* host) {
  // Checked before the routine is made, so the caller gets the error at once and not after the
  // delay.
  if (!action) throw ArgumentNullError("the action is missing", "action");
  Behaviour& runner = host && !Engine::IsDestroyed(*host) ? *host : *this;
  return runner.StartRoutine(DoEvent(std::move(action), delaySeconds, timeScale));
}

Routine Delay::DoEvent(Core::Action action, float delaySeconds, bool timeScale) {
  if (timeScale) {
    co_yield WaitForSeconds(delaySeconds);
  } else {
    co_yield WaitForRealSeconds(delaySeconds);
  }
  action();
}

void Describe(TypeBuilder<Delay>& type) {
  type.Name("Delay", "Zyn.Timers").Module("Zyn").Base<Singleton::MonoSingleton>();
}

}  // namespace Zyn::Timers
