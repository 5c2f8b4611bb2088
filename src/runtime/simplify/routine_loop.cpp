/*
 * The counted forms adapt their range and callback and hand them to the coroutine Steps; While and
 * Do are coroutines themselves. Callbacks and the wait are taken by value because the coroutine
 * frame outlives the call that made it and must own them. The same wait is yielded after each
 * pass, so it is copied or read there but not moved away.
 */
#include "runtime/simplify/routine_loop.h"

#include "core/errors.h"

namespace Zyn::Simplify::RoutineLoop {
namespace {

Routine Steps(int from, int to, int step, ActionOf<int> body, Yield returnValue) {
  // Part of the coroutine body, so the check is reached when the body first runs, just ahead of
  // the first pass.
  if (step < 1) throw ArgumentOutOfRangeError("the step must be 1 or more", "step");
  for (long long i = from; i <= to; i += step) {
    body(static_cast<int>(i));
    // Yielding after the body means an empty range ends without any wait, while 0 .. 2 gives three
    // passes and three waits.
    co_yield returnValue;
  }
}

}  // namespace

Routine For(int count, Core::Action action, Yield returnValue) {
  return For(0, count - 1, 1, std::move(action), std::move(returnValue));
}
Routine For(int from, int to, Core::Action action, Yield returnValue) {
  return For(from, to, 1, std::move(action), std::move(returnValue));
}
// The action moves into the lambda, which drops the index; a capture by reference would dangle
// once this function has returned.
Routine For(int from, int to, int step, Core::Action action, Yield returnValue) {
  return Steps(
      from, to, step, [action = std::move(action)](int) { action(); }, std::move(returnValue));
}
Routine For(int count, ActionOf<int> action, Yield returnValue) {
  return Steps(0, count - 1, 1, std::move(action), std::move(returnValue));
}
Routine For(int from, int to, ActionOf<int> action, Yield returnValue) {
  return Steps(from, to, 1, std::move(action), std::move(returnValue));
}
Routine For(int from, int to, int step, ActionOf<int> action, Yield returnValue) {
  return Steps(from, to, step, std::move(action), std::move(returnValue));
}
Routine For(int count, ActionOf<int, int> action, Yield returnValue) {
  return For(0, count - 1, std::move(action), std::move(returnValue));
}
Routine For(int from, int to, ActionOf<int, int> action, Yield returnValue) {
  // Steps sees only the outer index, so the range 0 .. 2 makes nine calls but three waits. The
  // bounds are captured by value for the inner loop, which runs after this function has returned.
  return Steps(
      from, to, 1,
      [from, to, action = std::move(action)](int i) {
        for (long long j = from; j <= to; ++j) action(i, static_cast<int>(j));
      },
      std::move(returnValue));
}

Routine While(Func<bool> condition, Core::Action action, Yield returnValue) {
  // Tested again only after the wait, so it sees the state at the time of resuming; false at the
  // start ends the routine with no wait.
  while (condition()) {
    action();
    co_yield returnValue;
  }
}
Routine While(Func<bool, int> condition, Core::Action action, Yield returnValue) {
  for (int i = 0; condition(i); ++i) {
    action();
    co_yield returnValue;
  }
}
Routine While(Func<bool> condition, ActionOf<int> action, Yield returnValue) {
  for (int i = 0; condition(); ++i) {
    action(i);
    co_yield returnValue;
  }
}
Routine While(Func<bool, int> condition, ActionOf<int> action, Yield returnValue) {
  for (int i = 0; condition(i); ++i) {
    action(i);
    co_yield returnValue;
  }
}

Routine Do(Func<bool> condition, Core::Action action, Yield returnValue) {
  do {
    action();
    co_yield returnValue;
  } while (condition());
}
Routine Do(Func<bool, int> condition, Core::Action action, Yield returnValue) {
  int done = 0;
  do {
    action();
    ++done;
    co_yield returnValue;
  } while (condition(done));
}
Routine Do(Func<bool> condition, ActionOf<int> action, Yield returnValue) {
  int i = 0;
  do {
    action(i++);
    co_yield returnValue;
  } while (condition());
}
Routine Do(Func<bool, int> condition, ActionOf<int> action, Yield returnValue) {
  int i = 0;
  do {
    // The action gets the index before the increment and the condition the one after it: 0 for the
    // action, then 1 for the condition once the wait is over.
    action(i++);
    co_yield returnValue;
  } while (condition(i));
}

}  // namespace Zyn::Simplify::RoutineLoop
