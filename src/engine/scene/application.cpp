/*
 * Turns quit and pause requests into broadcasts to the world, guarded by flags shared across the
 * process. Quit only marks the request while a frame runs, and QuitIfAsked later carries it out
 * through DoQuit. Standard exceptions from the hooks or the commit are logged, so the remaining
 * steps still run.
 */
#include "engine/scene/application.h"

#include <exception>

#include "engine/scene/loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"

namespace Engine {
namespace {

struct State {
  bool quitting = false;
  bool quit = false;
  bool paused = false;
};

State& TheState() {
  static State state;
  return state;
}

// Runs `hooks` with the preference writes they make gathered into one durable commit.
template <class Hooks>
void CommittingDurably(Hooks hooks) {
  // Inside a loop frame the preferences frame is left alone, neither begun nor ended here.
  const bool ownFrame = !Loop::InFrame();
  if (ownFrame) Preferences::BeginFrame();
  try {
    hooks();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  try {
    Preferences::CommitDurably();
    if (ownFrame) Preferences::EndFrame();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

void DoQuit() {
  State& state = TheState();
  // Set before the hooks run, so a hook calling SetPaused is ignored and QuitIfAsked cannot quit
  // twice.
  state.quit = true;
  CommittingDurably([] {
    // Caught here so that the scenes are unloaded even when an error leaves the broadcast.
    try {
      World::BroadcastQuit();
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
    SceneManager::UnloadAll();
  });
}

}  // namespace

void Application::Quit() {
  State& state = TheState();
  if (state.quitting) return;
  state.quitting = true;
  if (!Loop::InFrame()) DoQuit();
}

bool Application::IsQuitting() { return TheState().quitting; }
bool Application::HasQuit() { return TheState().quit; }
bool Application::IsPaused() { return TheState().paused; }

void Application::SetPaused(bool paused) {
  State& state = TheState();
  if (state.paused == paused || state.quit) return;
  state.paused = paused;
  if (paused) {
    CommittingDurably([] { World::BroadcastPause(); });
  } else {
    // The time spent paused is not a frame's time.
    Time::Rebase();
    try {
      World::BroadcastResume();
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
}

void Application::QuitIfAsked() {
  if (TheState().quitting && !TheState().quit) DoQuit();
}

}  // namespace Engine
