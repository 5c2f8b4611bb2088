/*
 * Feeds SDL's window events to the application from the frame loop's event phase.
 */
#include "desktop/window_events.h"

#include <SDL.h>

#include "engine/scene/application.h"
#include "engine/scene/loop.h"

namespace Desktop::WindowEvents {

namespace {

// Empties the whole queue on each call; taking one event a frame would let a burst of others delay
// a quit.
void Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: Engine::Application::Quit(); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) Engine::Application::SetPaused(true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) Engine::Application::SetPaused(false);
        break;
      default: break;
    }
  }
}

}  // namespace

void Install() { Engine::Loop::AddSystem(Engine::Loop::Phase::Events, &Poll); }

}  // namespace Desktop::WindowEvents
