#pragma once

// Methods called by name after a delay of game time, once or repeating: what `Behaviour::Invoke` schedules.
//
// A call is due once its delay of scaled time has passed, and never in the frame it was scheduled in; the frame loop
// makes the due calls once a frame, in the routine pass, in the order they were scheduled. A repeating call is made at
// most once a frame, and its next time counts from when it was due, so that it keeps its rate. Calls go on while the
// host's object is inactive and end when the host is destroyed or they are cancelled. What a call throws is logged;
// a repeating call goes on. Main thread only.

#include <string>
#include <string_view>

#include "core/any.h"
#include "engine/fwd.h"

namespace Engine {

class Invocations {
 public:
  /// Schedules `method` (of the host's class, without parameters) after `delay` seconds, then every `rate` seconds
  /// when `rate` is positive, once when it is 0. A negative rate raises ArgumentOutOfRangeError.
  static void Schedule(Component& host, const MethodInfo& method, float delay, float rate = 0);
  /// Cancels the host's calls; with a name, those of the method of that name.
  static void Cancel(const Component& host);
  static void Cancel(const Component& host, std::string_view name);
  static bool IsPending(const Component& host);
  static bool IsPending(const Component& host, std::string_view name);

  /// The method `name` of the host's class (or a base) that takes no arguments, or null.
  static const MethodInfo* FindMethod(const Component& host, std::string_view name);
  /// Calls a method of the host's class (or a base) on the host, without arguments; gives what it returns.
  static Any Call(Component& host, const MethodInfo& method);

  /// Makes the calls that are due; the frame loop calls it once a frame.
  static void Run();
};

}  // namespace Engine
