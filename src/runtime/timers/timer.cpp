/*
 * Each event is held in a map for lookup by key and in a list for creation order, and adding or
 * stopping one changes both. Pass advances the enabled events by a frame and removes the disabled
 * ones after the walk. Actions may create or stop events during a pass, so the walk goes by index
 * and Stop corrects that index.
 */
#include "runtime/timers/timer.h"

#include <algorithm>
#include <string>

#include "engine/scene/time.h"
#include "util/time_util.h"

namespace Zyn::Timers {
namespace {

struct Table {
  std::unordered_map<int, std::shared_ptr<TimerEvent>> byKey;
  std::vector<std::shared_ptr<TimerEvent>> inOrder;
  std::vector<int> removeKeys;
  // The position of the pass under way, so that removals before it do not make it skip an event; -1 between passes.
  long walk = -1;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

int Timer::CreateTimerEvent(Core::Action action, float delay, float interval, int count, bool timeScale) {
  auto event = std::make_shared<TimerEvent>(std::move(action), delay, interval, count, timeScale);
  Table& table = TheTable();
  table.byKey[event->Key] = event;
  // An event created by an action during a pass lands at the end of the list and is still reached
  // in that pass.
  table.inOrder.push_back(event);
  return event->Key;
}

int Timer::Delay(Core::Action action, float delay, bool timeScale) {
  // With a delay of 0, the interval of 0 lets the event run on its first pass.
  return CreateTimerEvent(std::move(action), delay, 0, 1, timeScale);
}
int Timer::Delay(Core::Action action, float delay, float interval, int count, bool timeScale) {
  return CreateTimerEvent(std::move(action), delay, interval, count, timeScale);
}
int Timer::Delay(Core::Action action, float delay, float interval, bool timeScale) {
  return CreateTimerEvent(std::move(action), delay, interval, 0, timeScale);
}
int Timer::Interval(Core::Action action, float interval, int count, bool timeScale) {
  return CreateTimerEvent(std::move(action), 0, interval, count, timeScale);
}
int Timer::Interval(Core::Action action, float interval, bool timeScale) {
  return CreateTimerEvent(std::move(action), 0, interval, 0, timeScale);
}
int Timer::UpdateTimer(Core::Action action, int hour, int count) {
  // Unscaled time is chosen so that slowing or pausing the game does not shift the hour.
  return CreateTimerEvent(std::move(action), static_cast<float>(GetSecondsToNextHour(hour)), 86400, count, false);
}

// The table owns the event, so do not keep the reference beyond its removal.
TimerEvent& Timer::GetTimerEvent(int key) {
  Table& table = TheTable();
  const auto found = table.byKey.find(key);
  if (found == table.byKey.end()) throw KeyNotFoundError("no timer event has the key " + std::to_string(key));
  return *found->second;
}

// Includes disabled events that no pass has removed yet.
int Timer::Count() { return static_cast<int>(TheTable().byKey.size()); }

void Timer::Stop(int key) {
  Table& table = TheTable();
  const auto found = table.byKey.find(key);
  if (found == table.byKey.end()) throw KeyNotFoundError("no timer event has the key " + std::to_string(key));
  const auto at = std::find(table.inOrder.begin(), table.inOrder.end(), found->second);
  const long position = at - table.inOrder.begin();
  table.inOrder.erase(at);
  table.byKey.erase(found);
  // Later events move down by one. With the walk at 3 and position 1 stopped, event 4 moves to 3;
  // the walk drops to 2 and the loop's increment brings it back to 3.
  if (table.walk >= 0 && position <= table.walk) --table.walk;
}

void Timer::Stop(const std::vector<int>* keys) {
  if (!keys) return;
  const std::vector<int> copy = *keys;
  // A key listed twice throws on its second turn, leaving the keys after it in the table.
  for (int key : copy) Stop(key);
}

void Timer::StopAll() {
  Table& table = TheTable();
  table.removeKeys.clear();
  // Keys are gathered first because Stop erases from `inOrder`, which would invalidate this loop.
  for (const auto& event : table.inOrder) table.removeKeys.push_back(event->Key);
  Stop(&table.removeKeys);
}

int64_t Timer::GetSecondsToNextHour(int hour) {
  const bool utc = Util::TimeUtil::UseUtcTime;
  // The setting is shared, so it is switched to local time for this one call and then put back.
  Util::TimeUtil::UseUtcTime = false;
  const int64_t seconds = Util::TimeUtil::GetSecondsToNextHour(hour);
  Util::TimeUtil::UseUtcTime = utc;
  return seconds;
}

void Timer::Pass() {
  Table& table = TheTable();
  std::vector<int> finished;
  // Resets the walk even when an action throws. The events after the failing one then wait for the
  // next frame.
  struct EndWalk {
    Table& table;
    ~EndWalk() { table.walk = -1; }
  } end{table};
  for (table.walk = 0; table.walk < static_cast<long>(table.inOrder.size()); ++table.walk) {
    // This copy keeps the event alive while its action runs, even if the action stops its own key.
    const std::shared_ptr<TimerEvent> event = table.inOrder[static_cast<size_t>(table.walk)];
    if (event->Enable) {
      event->Advance(event->TimeScale ? Engine::Time::DeltaTime() : Engine::Time::UnscaledDeltaTime());
    } else {
      // An event whose last run happens in this pass was still enabled when reached, so it is
      // collected in the next one.
      finished.push_back(event->Key);
    }
  }
  table.walk = -1;
  for (int key : finished) {
    // A later action in the same pass may already have stopped a collected event, and stopping it
    // again would throw.
    if (table.byKey.contains(key)) Stop(key);
  }
}

void Timer::OnFrame() { Pass(); }

void Describe(TypeBuilder<Timer>& type) {
  type.Name("Timer", "Zyn.Timers").Module("Zyn").Base<Singleton::MonoSingleton>();
}

}  // namespace Zyn::Timers
