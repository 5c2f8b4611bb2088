#pragma once

// Counted and conditional loops over callbacks, run at once on the caller's thread.

#include <vector>

#include "core/delegate.h"
#include "extensions/zyn.h"

namespace Zyn::Simplify::Loop {

/// action() for i = 0 .. count - 1.
void For(int count, const Core::Action& action);
/// action() for i = from .. to, both ends included.
void For(int from, int to, const Core::Action& action);
/// action() for i = from, from + step, ... while i <= to; `step` must be 1 or more (ArgumentOutOfRangeError).
void For(int from, int to, int step, const Core::Action& action);
void For(int count, const ActionOf<int>& action);
void For(int from, int to, const ActionOf<int>& action);
void For(int from, int to, int step, const ActionOf<int>& action);
/// action(i, j) for every i and j in 0 .. count - 1, i outer.
void For(int count, const ActionOf<int, int>& action);
/// action(i, j) for every i and j in from .. to, i outer.
void For(int from, int to, const ActionOf<int, int>& action);

/// while condition(): action().
void While(const Func<bool>& condition, const Core::Action& action);
/// The pass index goes to the condition, the action or both.
void While(const Func<bool, int>& condition, const Core::Action& action);
void While(const Func<bool>& condition, const ActionOf<int>& action);
void While(const Func<bool, int>& condition, const ActionOf<int>& action);

/// action(), then again while condition().
void Do(const Func<bool>& condition, const Core::Action& action);
/// The condition receives the number of passes done.
void Do(const Func<bool, int>& condition, const Core::Action& action);
/// The action receives the pass index.
void Do(const Func<bool>& condition, const ActionOf<int>& action);
void Do(const Func<bool, int>& condition, const ActionOf<int>& action);

/// action(element) for every element of each source, sources in argument order.
template <class T, class... Sources>
void Foreach(const ActionOf<T>& action, const Sources&... sources) {
  auto each = [&action](const auto& source) {
    for (const auto& element : source) action(element);
  };
  (each(sources), ...);
}

}  // namespace Zyn::Simplify::Loop
