#include "engine/routines/routine_runner.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "core/object.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/hook_call.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"

namespace Engine {

namespace Detail {

struct RoutineState {
  Ref<Component> host;
  bool hasHost = false;
  uint32_t deactivations = 0;
  std::string name;
  // The routine and the nested routines it is running, innermost last.
  std::vector<std::shared_ptr<IRoutine>> stack;

  // What it waits for, and when that was handed over.
  Yield wait;
  double deadline = 0;
  int frame = 0;           // the frame count then
  uint64_t fixedPass = 0;  // the fixed-step passes begun then
  uint64_t endPass = 0;    // the end-of-frame passes begun then

  bool running = false;
  bool finished = false;

  bool HostEnded() const {
    if (!hasHost) return false;
    const Component* component = host.Get();
    return component == nullptr || component->Owner().DeactivationCount() != deactivations;
  }
};

}  // namespace Detail

using Detail::RoutineState;

namespace {

// Deadlines are met a hair early, so that hand-stepped time such as sixty steps of 1/60 s meets a one-second wait.
constexpr double Slack = 1e-6;

struct Runner {
  std::vector<std::shared_ptr<RoutineState>> routines;  // in start order
  int walking = 0;                                      // passes under way
  bool hasEnded = false;                                // ended routines wait to be swept
  uint64_t fixedPasses = 0;
  uint64_t endPasses = 0;
  // Routines waiting for those passes, so that a pass with none costs nothing.
  int waitingFixed = 0;
  int waitingEnd = 0;
};

Runner& TheRunner() {
  static Runner runner;
  return runner;
}

// Forgets what the routine waits for; returns it.
Yield ClearWait(RoutineState& state) {
  Runner& runner = TheRunner();
  if (state.wait.GetKind() == Yield::Kind::FixedStep) --runner.waitingFixed;
  if (state.wait.GetKind() == Yield::Kind::EndOfFrame) --runner.waitingEnd;
  Yield wait = std::move(state.wait);
  state.wait = Yield();
  return wait;
}

// Lets go of the routine's frames and wait, outside the state, since destroying a frame runs its destructors, which may
// call back into the runner.
void ReleaseFrames(RoutineState& state) {
  std::vector<std::shared_ptr<IRoutine>> stack = std::move(state.stack);
  Yield wait = ClearWait(state);
  state.stack.clear();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->reset();
}

void Finish(RoutineState& state) {
  if (state.finished) return;
  state.finished = true;
  TheRunner().hasEnded = true;
  if (!state.running) ReleaseFrames(state);
}

void Wait(RoutineState& state, const Yield& wait) {
  state.wait = wait;
  if (wait.GetKind() == Yield::Kind::FixedStep) ++TheRunner().waitingFixed;
  if (wait.GetKind() == Yield::Kind::EndOfFrame) ++TheRunner().waitingEnd;
  state.frame = Time::FrameCount();
  state.fixedPass = TheRunner().fixedPasses;
  state.endPass = TheRunner().endPasses;
  switch (wait.GetKind()) {
    case Yield::Kind::Seconds: state.deadline = Time::GameTimeAsDouble() + wait.Seconds(); break;
    case Yield::Kind::RealSeconds: state.deadline = Time::UnscaledTimeAsDouble() + wait.Seconds(); break;
    default: break;
  }
}

// Runs steps until the routine waits or ends. The caller holds the state.
void Advance(RoutineState& state) {
  if (state.running || state.finished) return;
  state.running = true;
  // Held until the step is over: a predicate may hold what the step still needs.
  const Yield waited = ClearWait(state);
  try {
    while (!state.finished && !state.HostEnded()) {
      // Held here, so that nothing the step does can destroy the frame that runs it.
      const std::shared_ptr<IRoutine> current = state.stack.back();
      const bool advanced = current->MoveNext();
      if (state.finished || state.HostEnded()) break;
      if (!advanced) {
        state.stack.pop_back();
        if (state.stack.empty()) break;
        continue;
      }
      const Yield& handed = current->Current();
      if (handed.GetKind() == Yield::Kind::Routine) {
        const std::shared_ptr<IRoutine>& nested = handed.Nested();
        if (std::find(state.stack.begin(), state.stack.end(), nested) != state.stack.end()) {
          throw InvalidOperationError("a routine cannot wait for itself as a nested routine");
        }
        state.stack.push_back(nested);
        continue;
      }
      Wait(state, handed);
      state.running = false;
      return;
    }
  } catch (const std::exception& error) {
    ReportHookError(error, state.host.Get());
  } catch (...) {
    Log::Error("a routine failed with an error that is not an exception");
  }
  state.running = false;
  if (!state.finished) {
    state.finished = true;
    TheRunner().hasEnded = true;
  }
  ReleaseFrames(state);
}

void Sweep() {
  Runner& runner = TheRunner();
  if (runner.walking > 0 || !runner.hasEnded) return;
  std::erase_if(runner.routines, [](const std::shared_ptr<RoutineState>& state) { return state->finished; });
  runner.hasEnded = false;
}

// Whether a frame-pass wait is over. May throw what a predicate or custom test throws.
bool FrameWaitOver(const RoutineState& state) {
  if (Time::FrameCount() <= state.frame) return false;
  const Yield& wait = state.wait;
  switch (wait.GetKind()) {
    case Yield::Kind::Nothing:
    case Yield::Kind::Flag: return true;
    case Yield::Kind::Seconds: return Time::GameTimeAsDouble() + Slack >= state.deadline;
    case Yield::Kind::RealSeconds: return Time::UnscaledTimeAsDouble() + Slack >= state.deadline;
    // Copies: the test may stop its own routine, which lets go of the wait while the test runs.
    case Yield::Kind::Until: return Func<bool>(wait.Predicate())();
    case Yield::Kind::While: return !Func<bool>(wait.Predicate())();
    case Yield::Kind::Custom: return !std::shared_ptr<CustomWait>(wait.Custom())->KeepWaiting();
    case Yield::Kind::Handle: return wait.Handle().IsDone();
    case Yield::Kind::EndOfFrame:
    case Yield::Kind::FixedStep:
    case Yield::Kind::Routine: return false;
  }
  return false;
}

// Walks the routines that were there when the pass began; `over` says whether a routine's wait is over.
template <class Over>
void Walk(Over over) {
  Runner& runner = TheRunner();
  ++runner.walking;
  const size_t count = runner.routines.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState* state = runner.routines[i].get();
    if (state->finished || state->running) continue;
    if (state->HostEnded()) {
      Finish(*state);
      continue;
    }
    bool resume = false;
    try {
      resume = over(*state);
    } catch (const std::exception& error) {
      ReportHookError(error, state->host.Get());
      Finish(*state);
    } catch (...) {
      Log::Error("a routine's wait failed with an error that is not an exception");
      Finish(*state);
    }
    if (resume) Advance(*state);
  }
  --runner.walking;
  Sweep();
}

}  // namespace

bool RoutineHandle::IsDone() const { return !state_ || state_->finished || state_->HostEnded(); }

RoutineHandle RoutineRunner::Start(Component* host, std::shared_ptr<IRoutine> routine, std::string name) {
  if (!routine) return {};
  auto state = std::make_shared<RoutineState>();
  if (host) {
    state->host = host;
    state->hasHost = true;
    state->deactivations = host->Owner().DeactivationCount();
  }
  state->name = std::move(name);
  state->stack.push_back(std::move(routine));
  TheRunner().routines.push_back(state);
  Advance(*state);
  Sweep();
  return RoutineHandle(std::move(state));
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
  if (handle.state_) Finish(*handle.state_);
  Sweep();
}

void RoutineRunner::StopAll(const Component& host) {
  const ObjectId id = host.Id();
  // Finishing runs destructors that may start routines, so the list is walked by index.
  Runner& runner = TheRunner();
  ++runner.walking;
  for (size_t i = 0; i < runner.routines.size(); ++i) {
    RoutineState& state = *runner.routines[i];
    if (state.hasHost && state.host.Id() == id) Finish(state);
  }
  --runner.walking;
  Sweep();
}

void RoutineRunner::StopNamed(const Component& host, std::string_view name) {
  const ObjectId id = host.Id();
  Runner& runner = TheRunner();
  ++runner.walking;
  for (size_t i = 0; i < runner.routines.size(); ++i) {
    RoutineState& state = *runner.routines[i];
    if (state.hasHost && state.host.Id() == id && state.name == name) Finish(state);
  }
  --runner.walking;
  Sweep();
}

bool RoutineRunner::BelongsTo(const RoutineHandle& handle, const Component& host) {
  return handle.state_ && handle.state_->hasHost && handle.state_->host.Id() == host.Id();
}

int RoutineRunner::RunningCount() {
  int count = 0;
  for (const auto& state : TheRunner().routines) count += !state->finished && !state->HostEnded();
  return count;
}

void RoutineRunner::RunFixedStep() {
  const uint64_t pass = ++TheRunner().fixedPasses;
  if (TheRunner().waitingFixed == 0) return;
  Walk([pass](const RoutineState& state) {
    return state.wait.GetKind() == Yield::Kind::FixedStep && state.fixedPass < pass;
  });
}

void RoutineRunner::RunFrame() { Walk(FrameWaitOver); }

void RoutineRunner::RunEndOfFrame() {
  const uint64_t pass = ++TheRunner().endPasses;
  if (TheRunner().waitingEnd == 0) return;
  Walk([pass](const RoutineState& state) {
    return state.wait.GetKind() == Yield::Kind::EndOfFrame && state.endPass < pass;
  });
}

}  // namespace Engine
