#pragma once

#include "engine/fwd.h"

namespace Engine {

/// Turns SIGINT and SIGTERM into a request to quit, which the frame loop reads once a frame and answers by quitting
/// in order. A second such signal, while the first is still unanswered, ends the process at once as the signal
/// would by default, so a program that stopped answering can still be interrupted.
class Signals {
 public:
  /// Installs the handlers; calling it again does nothing.
  static void Install();
  /// Whether SIGINT or SIGTERM arrived since the handlers were installed.
  static bool QuitRequested();
};

}  // namespace Engine
