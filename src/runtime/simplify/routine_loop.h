#pragma once

// The loops of Loop as routines: a pass is the same, and after every pass, the last one included, the routine hands
// `returnValue` to the runner as its wait (nothing: one frame). So n passes span n waits, and the first pass runs when
// the routine is started. The two-index forms run their inner passes at once and wait after each outer pass.

#include "core/delegate.h"
#include "engine/routines/routine.h"
#include "extensions/zyn.h"

namespace Zyn::Simplify::RoutineLoop {

Routine For(int count, Core::Action action, Yield returnValue = {});
Routine For(int from, int to, Core::Action action, Yield returnValue = {});
Routine For(int from, int to, int step, Core::Action action, Yield returnValue = {});
Routine For(int count, ActionOf<int> action, Yield returnValue = {});
Routine For(int from, int to, ActionOf<int> action, Yield returnValue = {});
Routine For(int from, int to, int step, ActionOf<int> action, Yield returnValue = {});
Routine For(int count, ActionOf<int, int> action, Yield returnValue = {});
Routine For(int from, int to, ActionOf<int, int> action, Yield returnValue = {});

Routine While(Func<bool> condition, Core::Action action, Yield returnValue = {});
Routine While(Func<bool, int> condition, Core::Action action, Yield returnValue = {});
Routine While(Func<bool> condition, ActionOf<int> action, Yield returnValue = {});
Routine While(Func<bool, int> condition, ActionOf<int> action, Yield returnValue = {});

Routine Do(Func<bool> condition, Core::Action action, Yield returnValue = {});
Routine Do(Func<bool, int> condition, Core::Action action, Yield returnValue = {});
Routine Do(Func<bool> condition, ActionOf<int> action, Yield returnValue = {});
Routine Do(Func<bool, int> condition, ActionOf<int> action, Yield returnValue = {});

}  // namespace Zyn::Simplify::RoutineLoop
