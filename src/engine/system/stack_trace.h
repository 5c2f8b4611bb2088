#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/fwd.h"

namespace Engine {

/// The calls active on a thread at one moment. Capturing only walks the stack (a few microseconds); names, files and
/// lines are looked up when `Text()` asks for them.
class StackTrace {
 public:
  /// A trace without frames.
  StackTrace() = default;

  /// The calling thread's stack, innermost call first, from the caller of `Capture` outwards, leaving out `skip`
  /// further frames (those of a logging function, say).
  [[gnu::noinline]] static StackTrace Capture(int skip = 0);

  bool Empty() const { return frames_.empty(); }
  /// The code address of each frame, innermost first.
  const std::vector<uintptr_t>& Frames() const { return frames_; }

  /// One line per call, innermost first, "  at function (file:line)"; an inlined call gets a line of its own, and a
  /// frame without debug information shows its symbol or its address.
  std::string Text() const;

 private:
  std::vector<uintptr_t> frames_;
};

}  // namespace Engine
