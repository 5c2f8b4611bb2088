#pragma once

// Runs an action once after a delay, as a routine on a host component or on the Delay singleton's object, which
// survives scene loads. The game also uses the Delay component as a long-lived host for its own deferred actions.

#include "core/delegate.h"
#include "engine/routines/routine.h"
#include "engine/routines/routine_handle.h"
#include "runtime/singleton/mono_singleton.h"

namespace Zyn::Timers {

class Delay final : public Singleton::MonoSingletonOf<Delay> {
 public:
  /// Starts DoEvent on `host` when it is given and alive, else on this component; the routine ends early when its
  /// host's object is deactivated or destroyed. An empty action raises ArgumentNullError.
  RoutineHandle Invoke(Core::Action action, float delaySeconds, bool timeScale = true, Behaviour* host = nullptr);
  /// Waits `delaySeconds` of game time (`timeScale`) or of real time, then calls the action once.
  static Routine DoEvent(Core::Action action, float delaySeconds, bool timeScale = true);

  REFLECT(Delay);
};

}  // namespace Zyn::Timers
