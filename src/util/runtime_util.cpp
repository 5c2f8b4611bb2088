/*
 * Measures elapsed engine time with a stack of start times: Begin pushes, End pops the newest and
 * turns the difference into milliseconds. The Test functions are built on that pair, so an action
 * may hold balanced measurements of its own.
 */
#include "util/runtime_util.h"

#include <vector>

#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/time/date_time.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"

namespace Zyn::Test::RuntimeUtil {
namespace {

std::vector<float>& BeginTime() {
  static std::vector<float> starts;
  return starts;
}

float Report(float milliseconds, bool log) {
  if (log)
    Engine::Log::Message("<color=yellow>[Runtime Test]</color>\t " + DateTime::Now().ToString("u") + "\t" +
                         FormatFloat(milliseconds, "F2"));
  return milliseconds;
}

// Runs are ended unlogged, so the caller writes one line for the total; a count of 0 or less runs
// nothing and gives 0.
float Sum(const Action& action, int count) {
  float sum = 0;
  for (int i = 0; i < count; ++i) {
    Begin();
    action();
    sum += End(false);
  }
  return sum;
}

}  // namespace

void Begin() { BeginTime().push_back(Engine::Time::RealtimeSinceStartup()); }

float End(bool log) {
  std::vector<float>& starts = BeginTime();
  if (starts.empty()) throw InvalidOperationError("RuntimeUtil.End: no measurement was begun");
  const float start = starts.back();
  starts.pop_back();
  // Seconds become milliseconds: a start of 2.0 and a present time of 2.25 give 250, logged as
  // "250.00".
  return Report((Engine::Time::RealtimeSinceStartup() - start) * 1000, log);
}

float TestOnce(const Action& action, bool log) {
  if (!action) return 0;
  Begin();
  action();
  return End(log);
}

float TestCount(const Action& action, int count, bool log) {
  if (!action) return 0;
  return Report(Sum(action, count), log);
}

float TestAverage(const Action& action, int count, bool log) {
  if (!action) return 0;
  return Report(Sum(action, count) / static_cast<float>(count), log);
}

}  // namespace Zyn::Test::RuntimeUtil
