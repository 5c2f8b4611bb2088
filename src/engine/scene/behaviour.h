#pragma once

// A component that runs routines and calls its methods by name later.
//
// Routines started here belong to this component: they end when its object is deactivated or destroyed, when this
// component is destroyed, or when stopped (see "engine/routines/routine_runner.h"). Disabling the component alone
// stops nothing. Calls by name (`Invoke`) go on while the object is inactive and end when the component is destroyed
// or they are cancelled (see "engine/routines/invocations.h").

#include <memory>
#include <string_view>

#include "engine/fwd.h"
#include "engine/routines/routine.h"
#include "engine/routines/routine_handle.h"
#include "engine/scene/component.h"

namespace Engine {

class Behaviour : public Component {
 public:
  Behaviour();
  ~Behaviour() override;

  /// Starts a routine and runs it to its first wait before returning. On an object that is not active in the
  /// hierarchy this logs an error, starts nothing and returns an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::shared_ptr<IRoutine> routine);
  /// Starts the method `methodName` of this component's class, which takes no arguments and returns a Routine, and
  /// records the name for `StopRoutine(methodName)`. A missing method logs an error and starts nothing.
  RoutineHandle StartRoutine(std::string_view methodName);
  /// Stops a routine started on this component; nothing for an empty handle, an ended routine or another's routine.
  void StopRoutine(const RoutineHandle& handle);
  /// Stops every routine started on this component under `methodName`.
  void StopRoutine(std::string_view methodName);
  void StopAllRoutines();

  /// Calls the method `methodName` (no arguments) after `delaySeconds` of game time, in a later frame.
  /// A missing method logs an error and schedules nothing.
  void Invoke(std::string_view methodName, float delaySeconds);
  /// The same, and then every `repeatSeconds` (more than 0; otherwise ArgumentOutOfRangeError).
  void InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view methodName);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view methodName) const;

  REFLECT(Behaviour);

 private:
  RoutineHandle Start(std::shared_ptr<IRoutine> routine, std::string_view name);
  void Schedule(std::string_view methodName, float delaySeconds, float repeatSeconds);
};

}  // namespace Engine
