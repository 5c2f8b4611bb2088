#pragma once

// Hands work from any thread to the main thread: three action queues, drained in the frame step, the late frame step
// and the fixed step, each guarded by its own lock; and, built on them, an action after a delay and an action once a
// condition holds.
//
// A drain runs what was queued before it began, in queue order; an action queued by a running action of the same step
// waits for that step's next drain. Nothing queued is lost or run twice: a failing action is logged and the rest of
// its batch still runs. The service is a component on a hidden object named "VessaThread", kept across scene loads,
// made by Init before the first scene loads (work queued before then waits for its first drain).

#include <atomic>
#include <memory>

#include "core/delegate.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "extensions/zyn.h"

namespace Zyn::Async {

class VessaThread final : public Behaviour {
 public:
  static VessaThread& Ins();
  static void Init();

  /// Any thread.
  static void ExecuteUpdate(Core::Action action);
  static void ExecuteLateUpdate(Core::Action action);
  static void ExecuteFixedUpdate(Core::Action action);
  /// Starts the routine on the service object at the next frame-step drain.
  static void ExecuteRoutine(std::shared_ptr<IRoutine> routine);
  static void ExecuteRoutine(Routine routine);
  /// Runs `action` once after `delayTime` seconds of game time (`timeScale`) or of real time.
  static void ExecuteDelay(Core::Action action, float delayTime, bool timeScale = true);
  /// Tests `condition` at the first drain and then once a frame; the first time it is empty or true, runs `action`.
  static void ExecuteWhen(Core::Action action, Func<bool> condition);

  /// Whether nothing is queued for the step.
  static bool NoUpdate();
  static bool NoLateUpdate();
  static bool NoFixedUpdate();

  void OnFrame() override;
  void OnLateFrame() override;
  void OnFixedStep() override;

  REFLECT(VessaThread);
};

}  // namespace Zyn::Async
