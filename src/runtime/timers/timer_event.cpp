#include "runtime/timers/timer_event.h"

#include <algorithm>

namespace Zyn::Timers {
namespace {
int nextKey = 0;
}  // namespace

TimerEvent::TimerEvent(Core::Action action, float delay, float interval, int count, bool timeScale)
    : Key(nextKey++),
      Action(std::move(action)),
      Delay(std::max(delay, 0.f)),
      Interval(interval),
      Count(count),
      TimeScale(timeScale) {}

void TimerEvent::Restart() {
  time_ = 0;
  count_ = 0;
  Enable = true;
}

void TimerEvent::DoAction() {
  ++count_;
  if (Action) Action();
}

void TimerEvent::Advance(float deltaTime) {
  time_ += deltaTime;
  // The last run disables the event even when its action fails, so that a failing event does not run again.
  struct Finish {
    TimerEvent& event;
    ~Finish() {
      if (event.Count >= 1 && event.count_ >= event.Count) event.Enable = false;
    }
  } finish{*this};
  if (Delay > 0) {
    if (time_ >= Delay) {
      Delay = -1;
      if (Count == 1) {
        DoAction();
        return;
      }
      time_ = Interval;
    }
  } else if (time_ >= Interval) {
    time_ = 0;
    DoAction();
  }
}

}  // namespace Zyn::Timers
