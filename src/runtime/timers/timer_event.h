#pragma once

// One timed action of the Timer: a first delay, then a run every interval, `Count` runs in all (0 or less: without
// end), advanced once a frame in game time (`TimeScale`) or real time.
//
// An event with delay 0 first runs after one interval; one with a delay and a count other than 1 runs first in the
// frame after the delay and then every interval; an interval of 0 or less runs every frame. Time beyond an interval
// is dropped. Main thread only.

#include <cstdint>

#include "core/delegate.h"
#include "extensions/zyn.h"

namespace Zyn::Timers {

class TimerEvent {
 public:
  TimerEvent(Core::Action action, float delay, float interval, int count = 1, bool timeScale = true);

  /// Unique, counted up from 0 by every event made.
  int Key;
  Core::Action Action;
  /// Advanced each frame while set.
  bool Enable = true;
  /// Seconds before the first run; -1 once they have passed.
  float Delay;
  float Interval;
  int Count;
  bool TimeScale;

  /// Runs counted so far.
  int Runs() const { return count_; }
  /// Starts counting anew and enables the event.
  void Restart();
  void Stop() { Enable = false; }
  /// Counts a run and calls the action, if any.
  void DoAction();
  /// Advances the event by one frame of `deltaTime` seconds. When the action fails, the event is still counted and,
  /// if that was its last run, disabled; the failure passes on.
  void Advance(float deltaTime);

 private:
  float time_ = 0;
  int count_ = 0;
};

}  // namespace Zyn::Timers
