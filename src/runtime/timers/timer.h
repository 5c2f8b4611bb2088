#pragma once

// A table of TimerEvents, advanced once a frame in creation order by the Timer singleton component. An event that
// finished or was stopped leaves the table at the next frame's pass; Stop removes it at once, and stopping events from
// inside an action skips none of the others. Events made before the component exists wait for it.
//
// Keys that are not in the table raise KeyNotFoundError. Main thread only.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/singleton/mono_singleton.h"
#include "runtime/timers/timer_event.h"

namespace Zyn::Timers {

class Timer final : public Singleton::MonoSingletonOf<Timer> {
 public:
  /// Each returns the new event's key.
  int CreateTimerEvent(Core::Action action, float delay, float interval, int count = 1, bool timeScale = true);
  /// Once, after `delay` seconds.
  int Delay(Core::Action action, float delay, bool timeScale = true);
  int Delay(Core::Action action, float delay, float interval, int count, bool timeScale = true);
  /// Without end.
  int Delay(Core::Action action, float delay, float interval, bool timeScale = true);
  int Interval(Core::Action action, float interval, int count, bool timeScale = true);
  int Interval(Core::Action action, float interval, bool timeScale = true);
  /// One frame after the next `hour`:00 of the local clock, then every 86400 seconds of real time, `count` times
  /// (without end for 0).
  int UpdateTimer(Core::Action action, int hour, int count = 0);

  static TimerEvent& GetTimerEvent(int key);
  static int Count();
  static void Stop(int key);
  static void Stop(const std::vector<int>* keys);
  static void StopAll();
  /// Whole seconds from now until the local clock next shows `hour`:00:00 (`hour` clamped to 0..23).
  static int64_t GetSecondsToNextHour(int hour);

  /// One pass over the table; the component makes it every frame.
  static void Pass();
  void OnFrame() override;

  REFLECT(Timer);
};

}  // namespace Zyn::Timers
