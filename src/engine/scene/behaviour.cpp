/*
 * Gives components routines and delayed calls by passing the work to RoutineRunner and
 * Invocations, with this component as host. Methods given by name are first looked up through
 * FindMethod; when none fits, the error is logged and nothing starts. The ways of starting a
 * routine meet in the private Start, which checks that the object is active, since the runner
 * leaves that to its caller.
 */
#include "engine/scene/behaviour.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/routines/invocations.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"

namespace Engine {

void Describe(TypeBuilder<Behaviour>& type) { type.Name("Behaviour", "Engine").Module("Engine").Base<Component>(); }

Behaviour::Behaviour() = default;

// Ends both kinds of work here, since each has this component as its host.
Behaviour::~Behaviour() {
  RoutineRunner::StopAll(*this);
  Invocations::Cancel(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return Start(std::make_shared<Routine>(std::move(routine)), {});
}

RoutineHandle Behaviour::StartRoutine(std::shared_ptr<IRoutine> routine) { return Start(std::move(routine), {}); }

RoutineHandle Behaviour::StartRoutine(std::string_view methodName) {
  const MethodInfo* method = Invocations::FindMethod(*this, methodName);
  // The return type must be exactly Routine; a method returning a shared IRoutine is refused too.
  if (!method || &method->ReturnType() != &Type::Of<Routine>()) {
    Log::Error("the routine " + std::string(methodName) + " of " + GetType().Name() +
               " cannot be started: there is no method of that name without arguments that returns a routine");
    return {};
  }
  // The method is not called for an inactive object: Start logs the error and returns before the
  // null routine matters.
  if (!Owner().ActiveInHierarchy()) return Start(nullptr, methodName);
  Any made = Invocations::Call(*this, *method);
  // A Routine cannot be copied, so it is moved out of the result; the name lets StopRoutine find
  // it later.
  return Start(std::make_shared<Routine>(std::move(made.Get<Routine>())), methodName);
}

RoutineHandle Behaviour::Start(std::shared_ptr<IRoutine> routine, std::string_view name) {
  if (!Owner().ActiveInHierarchy()) {
    Log::Error("a routine cannot start on " + GetType().Name() + " of the object \"" + Owner().name +
               "\", which is inactive");
    return {};
  }
  return RoutineRunner::Start(this, std::move(routine), std::string(name));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  // A handle from another component, or an empty one, is ignored.
  if (RoutineRunner::BelongsTo(handle, *this)) RoutineRunner::Stop(handle);
}

void Behaviour::StopRoutine(std::string_view methodName) { RoutineRunner::StopNamed(*this, methodName); }

void Behaviour::StopAllRoutines() { RoutineRunner::StopAll(*this); }

void Behaviour::Invoke(std::string_view methodName, float delaySeconds) { Schedule(methodName, delaySeconds, 0); }

void Behaviour::InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatSeconds) {
  // The negated test also refuses NaN, and infinity fails isfinite. Zero must not pass, as
  // Schedule takes it to mean a single call.
  if (!(repeatSeconds > 0) || !std::isfinite(repeatSeconds)) {
    throw ArgumentOutOfRangeError("the repeat rate must be more than 0 seconds", "repeatSeconds");
  }
  Schedule(methodName, delaySeconds, repeatSeconds);
}

void Behaviour::Schedule(std::string_view methodName, float delaySeconds, float repeatSeconds) {
  const MethodInfo* method = Invocations::FindMethod(*this, methodName);
  if (!method) {
    Log::Error("the method " + std::string(methodName) + " of " + GetType().Name() +
               " cannot be called later: there is no method of that name without arguments");
    return;
  }
  Invocations::Schedule(*this, *method, delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke() { Invocations::Cancel(*this); }
void Behaviour::CancelInvoke(std::string_view methodName) { Invocations::Cancel(*this, methodName); }
bool Behaviour::IsInvoking() const { return Invocations::IsPending(*this); }
bool Behaviour::IsInvoking(std::string_view methodName) const { return Invocations::IsPending(*this, methodName); }

}  // namespace Engine
