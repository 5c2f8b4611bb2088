/*
 * Times code on the steady clock in two ways: Start and Stop share a table of start times by key,
 * while the Test functions keep the start in a local variable and never touch the table. Both cut
 * the elapsed time to whole milliseconds and pass it through Report, which logs on request.
 */
#include "util/stopwatch_util.h"

#include <chrono>
#include <unordered_map>

#include "core/text/number_text.h"
#include "core/time/date_time.h"
#include "engine/system/log.h"

namespace Zyn::Test::StopwatchUtil {
namespace {

using Clock = std::chrono::steady_clock;

std::unordered_map<int, Clock::time_point>& Running() {
  static std::unordered_map<int, Clock::time_point> running;
  return running;
}

// The cast truncates, so 1.9 ms counts as 1 and anything under a millisecond as 0.
float WholeMilliseconds(Clock::time_point since) {
  return static_cast<float>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

void Write(float milliseconds) {
  Engine::Log::Message("<color>[Stopwatch Test]</color>\t " + DateTime::Now().ToString("u") + "\t" +
                       FloatToString(milliseconds));
}

float Report(float milliseconds, bool log) {
  if (log) Write(milliseconds);
  return milliseconds;
}

}  // namespace

void Start(int key) { Running()[key] = Clock::now(); }

float Stop(int key, bool log) {
  const auto found = Running().find(key);
  if (found == Running().end()) return 0;
  // Read before the erase, which invalidates the iterator.
  const float milliseconds = WholeMilliseconds(found->second);
  Running().erase(found);
  return Report(milliseconds, log);
}

float TestOnce(const Action& action, bool log) { return action ? TestCount(action, 1, log) : 0; }

float TestCount(const Action& action, int count, bool log) {
  if (!action) return 0;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < count; ++i) action();
  return Report(WholeMilliseconds(start), log);
}

float TestAverage(const Action& action, int count, bool log) {
  if (!action) return 0;
  // The inner call stays unlogged so that only the average is written. The total is truncated
  // before the division: 10 runs taking 25.7 ms give 25 / 10 = 2.5.
  const float average = TestCount(action, count, false) / static_cast<float>(count);
  return Report(average, log);
}

}  // namespace Zyn::Test::StopwatchUtil
