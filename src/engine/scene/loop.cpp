/*
 * Drives the program frame by frame, either paced by a steady clock in `Run` or by hand through
 * `Step`. Both end in `RunFrame`, which calls the world, routines, invocations and added systems
 * in a fixed order. One static `State` holds the lists of systems, the frame flag and the
 * hand-stepped clock. Removal during a walk only marks an entry, and the outermost walk erases it.
 */
#include "engine/scene/loop.h"

#include <array>
#include <chrono>
#include <cmath>
#include <exception>
#include <thread>
#include <vector>

#include "core/errors.h"
#include "engine/routines/invocations.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/system/signals.h"
#include "engine/system/web_request.h"
#include "engine/system/worker_tasks.h"

namespace Engine {
namespace {

struct System {
  Action action;
  bool removed = false;
};

struct Systems {
  std::vector<System> list;
  // Counts walks in progress, nested ones included. Entries are erased only at 0, as erasing
  // shifts the indexes a walk relies on.
  int walking = 0;
  bool hasRemoved = false;
};

struct State {
  std::array<Systems, 3> systems;
  bool inFrame = false;
  bool handStepped = false;
  double handClock = 0;
};

State& TheState() {
  static State state;
  return state;
}

Systems& SystemsOf(Loop::Phase phase) { return TheState().systems[static_cast<size_t>(phase)]; }

void Guarded(const Action& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Exception(error);
  } catch (...) {
    Log::Error("a system of the frame loop failed with an error that is not an exception");
  }
}

void RunSystems(Loop::Phase phase) {
  Systems& systems = SystemsOf(phase);
  if (systems.list.empty()) return;
  ++systems.walking;
  // Taken once, so systems added during the walk wait for the next one: with 3 entries and 1
  // added, indexes 0 to 2 run now.
  const size_t count = systems.list.size();
  for (size_t i = 0; i < count; ++i) {
    if (systems.list[i].removed) continue;
    // A copy: the system may add others, which moves the list.
    const Action action = systems.list[i].action;
    Guarded(action);
  }
  // `Guarded` lets no exception out, so the count always comes back down.
  if (--systems.walking == 0 && systems.hasRemoved) {
    std::erase_if(systems.list, [](const System& system) { return system.removed; });
    systems.hasRemoved = false;
  }
}

}  // namespace

void Loop::AddSystem(Phase phase, Action system) { SystemsOf(phase).list.push_back({std::move(system)}); }

void Loop::RemoveSystem(Phase phase, const Action& system) {
  Systems& systems = SystemsOf(phase);
  for (System& entry : systems.list) {
    // Skipping marked entries lets a second call remove a second copy of the same system. Each
    // call removes at most one.
    if (!entry.removed && entry.action == system) {
      entry.removed = true;
      systems.hasRemoved = true;
      break;
    }
  }
  if (systems.walking == 0 && systems.hasRemoved) {
    std::erase_if(systems.list, [](const System& entry) { return entry.removed; });
    systems.hasRemoved = false;
  }
}

bool Loop::InFrame() { return TheState().inFrame; }

void Loop::Step(double seconds) {
  // Written as a negation so that NaN, which fails every comparison, is rejected too.
  if (!(seconds >= 0) || !std::isfinite(seconds)) {
    throw ArgumentError("a step must be a finite number of seconds of at least 0", "seconds");
  }
  if (Application::HasQuit()) return;
  State& state = TheState();
  if (!state.handStepped) {
    state.handStepped = true;
    // Installed once, on the first step. The clock starts at 0, so steps of 0.5 and 0.25 make it
    // read 0.5 and then 0.75.
    Time::SetRealtimeSource([] { return TheState().handClock; });
  }
  state.handClock += seconds;
  RunFrame();
}

void Loop::RunFrame() {
  State& state = TheState();
  if (state.inFrame) throw InvalidOperationError("a frame cannot run inside a frame");
  if (Application::HasQuit()) return;
  state.inFrame = true;
  Preferences::BeginFrame();
  Tasks::Pump();  // what workers finished continues here, before this frame's hooks
  WebRequests::Poll();

  // The number of fixed steps due may be 0, and then the frame goes straight to the start hooks.
  const int fixedSteps = Time::BeginFrame();
  for (int i = 0; i < fixedSteps; ++i) {
    Time::BeginFixedStep();
    World::RunFixedSteps();
    RunSystems(Phase::FixedStep);
    RoutineRunner::RunFixedStep();
    Time::EndFixedStep();
  }
  World::RunStarts();
  World::RunFrames();
  RoutineRunner::RunFrame();
  Invocations::Run();
  World::RunLateFrames();
  RunSystems(Phase::Draw);
  RoutineRunner::RunEndOfFrame();
  World::RunDestruction(Time::DeltaTime());
  // Caught here so that a failed scene load still lets the preferences be committed and the frame
  // flag be cleared.
  try {
    SceneManager::Pump();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }

  try {
    Preferences::EndFrame();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  state.inFrame = false;
  // Comes after the flag is cleared, so the quit happens outside the frame.
  Application::QuitIfAsked();
}

void Loop::Run() {
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / Time::FrameRate));
  Signals::Install();
  Clock::time_point next = Clock::now();
  while (!Application::HasQuit()) {
    RunSystems(Phase::Events);
    // Checked after the events and before the frame, so a quit asked for by either a signal or an
    // event system starts no further frame.
    if (Signals::QuitRequested()) Application::Quit();
    if (Application::HasQuit()) break;
    if (!Application::IsPaused()) RunFrame();

    // Frames start a period apart; after a frame that overran, the next starts at once rather than catching up.
    next += period;
    const Clock::time_point now = Clock::now();
    // With a period of 10 ms, a frame from 0 to 4 sleeps until 10. One that ends at 25 moves
    // `next` from 10 to 25, so the following frame starts at once and its successor is due at 35.
    if (next < now) next = now;
    std::this_thread::sleep_until(next);
  }
  Tasks::JoinAll();
}

}  // namespace Engine
