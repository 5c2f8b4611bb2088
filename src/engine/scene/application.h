#pragma once

// The application's life: pause and resume (the window minimised and restored) and quit.
//
// Quitting runs, in order: the quit hooks of every active component, the unloading of every scene and of the objects
// kept across scenes (their disable and destroy hooks), and a durable commit of the preferences. Asked for during a
// frame, it takes place once the frame has ended; asked for between frames, at once. It happens once.
//
// Pausing runs the pause hooks and then commits the preferences durably, since a paused application may be killed
// without a word. Resuming runs the resume hooks. Main thread only.

#include "engine/fwd.h"

namespace Engine {

class Application {
 public:
  static void Quit();
  /// Whether a quit has been asked for (it may be waiting for the frame to end).
  static bool IsQuitting();
  /// Whether the quit has taken place.
  static bool HasQuit();

  /// Pauses or resumes; setting the state it is already in does nothing.
  static void SetPaused(bool paused);
  static bool IsPaused();

 private:
  friend class Loop;
  /// The loop's call at the end of a frame.
  static void QuitIfAsked();
};

}  // namespace Engine
