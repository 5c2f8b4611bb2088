/*
 * The counted loops all end in Steps, which walks one inclusive range, while the conditional loops
 * are written out directly. Callbacks are taken by reference because they run before the function
 * returns, and an exception from one ends the loop and reaches the caller.
 */
#include "runtime/simplify/loop.h"

#include "core/errors.h"

namespace Zyn::Simplify::Loop {
namespace {

template <class Body>
void Steps(int from, int to, int step, Body&& body) {
  // Checked before the range is looked at, so a bad step throws even when there would be no pass;
  // a step of 0 would never move `i`.
  if (step < 1) throw ArgumentOutOfRangeError("the step must be 1 or more", "step");
  // The index is wider than int so that stepping past `to` cannot overflow: with `to` =
  // 2147483647, `i` reaches 2147483648 and the loop ends.
  for (long long i = from; i <= to; i += step) body(static_cast<int>(i));
}

}  // namespace

// A count of 0 becomes the range 0 .. -1, which has no pass.
void For(int count, const Core::Action& action) {
  Steps(0, count - 1, 1, [&](int) { action(); });
}
void For(int from, int to, const Core::Action& action) {
  Steps(from, to, 1, [&](int) { action(); });
}
void For(int from, int to, int step, const Core::Action& action) {
  Steps(from, to, step, [&](int) { action(); });
}
void For(int count, const ActionOf<int>& action) {
  Steps(0, count - 1, 1, [&](int i) { action(i); });
}
void For(int from, int to, const ActionOf<int>& action) {
  Steps(from, to, 1, [&](int i) { action(i); });
}
void For(int from, int to, int step, const ActionOf<int>& action) {
  Steps(from, to, step, [&](int i) { action(i); });
}
void For(int count, const ActionOf<int, int>& action) { For(0, count - 1, action); }
void For(int from, int to, const ActionOf<int, int>& action) {
  Steps(from, to, 1, [&](int i) { Steps(from, to, 1, [&](int j) { action(i, j); }); });
}

void While(const Func<bool>& condition, const Core::Action& action) {
  while (condition()) action();
}
void While(const Func<bool, int>& condition, const Core::Action& action) {
  for (int i = 0; condition(i); ++i) action();
}
void While(const Func<bool>& condition, const ActionOf<int>& action) {
  for (int i = 0; condition(); ++i) action(i);
}
void While(const Func<bool, int>& condition, const ActionOf<int>& action) {
  for (int i = 0; condition(i); ++i) action(i);
}

void Do(const Func<bool>& condition, const Core::Action& action) {
  do action();
  while (condition());
}
void Do(const Func<bool, int>& condition, const Core::Action& action) {
  // Raised before the test, so the condition first receives 1, where While's first receives 0.
  int done = 0;
  do {
    action();
    ++done;
  } while (condition(done));
}
void Do(const Func<bool>& condition, const ActionOf<int>& action) {
  int i = 0;
  do action(i++);
  while (condition());
}
void Do(const Func<bool, int>& condition, const ActionOf<int>& action) {
  int i = 0;
  do action(i++);
  while (condition(i));
}

}  // namespace Zyn::Simplify::Loop
