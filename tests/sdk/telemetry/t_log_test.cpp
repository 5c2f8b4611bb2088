/*
 * Checks how tracking calls and thrown exceptions end up as usage records on the Java side. TLog
 * and TrackingPointUtil calls are compared with the path and the key and value texts that arrive,
 * first without and then with stored consent. For exceptions, a behaviour that throws on request
 * is run beside an ExceptionLogger, and both the log and the records are counted.
 */
#include "sdk/telemetry/t_log.h"

#include <gtest/gtest.h>

#include "desktop/java/java_side_fixture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/system/preferences.h"
#include "sdk/telemetry/exception_logger.h"
#include "sdk/telemetry/tracking_point_util.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class TLogTest : public Testing::JavaSideTest {
 protected:
  void Consent() { Engine::Preferences::SetInt("privacy_policy", 1); }
};

TEST_F(TLogTest, TrackingPointsCarryTheirPairsAndTheEventAfterConsent) {
  TLog::Add("path_main", "before_consent");
  EXPECT_TRUE(java.UsageRecords().empty()) << "dropped silently";
  Consent();

  struct Case {
    std::function<void()> add;
    const char* path;
    Pairs values;
  };
  // The expected pairs are sorted by key, not in call order, and values arrive as text, a bool as
  // "True". In the last case the caller's own "event" pair gives way to the event name: "shown"
  // stays and "other" is lost.
  const Case cases[] = {
      {[] { TLog::Add("path_main", "start"); }, "path_main", {{"event", "start"}}},
      {[] {
         TrackingPointUtil::Add("path_login", "play_game_time", "time", int32_t(300), "now", int64_t(1772355600),
                                "ratio", 0.5f, "on", true);
       },
       "path_login",
       {{"event", "play_game_time"}, {"now", "1772355600"}, {"on", "True"}, {"ratio", "0.5"}, {"time", "300"}}},
      {[] { TLog::Add("path_tolvane", "shown", "event", "other", "tu", 1001); },
       "path_tolvane",
       {{"event", "shown"}, {"tu", "1001"}}},
  };
  for (const Case& c : cases) {
    c.add();
    const Desktop::Java::UsageRecord record = java.UsageRecords().back();
    EXPECT_EQ(record.path, c.path);
    EXPECT_EQ(record.values, c.values);
  }

  const size_t before = java.UsageRecords().size();
  // Three values after the event cannot form pairs: the point is logged and dropped without
  // throwing. A repeated key, a null value or a key that is not text throws instead.
  TLog::Add("path_main", "odd", "a", "b", "c");
  EXPECT_EQ(java.UsageRecords().size(), before);
  EXPECT_EQ(Logged("TLog.Add() parameters count should be even!"), 1);
  EXPECT_THROW(TLog::Add("path_main", "twice", "a", 1, "a", 2), Core::DuplicateKeyError);
  EXPECT_THROW(TLog::Add("path_main", "null", "a", nullptr), Core::ArgumentNullError);
  EXPECT_THROW(TLog::Add("path_main", "key", 1, 2), Core::InvalidCastError);
}

// Throws from its frame hook while `throws` is set.
class Thrower final : public Engine::Behaviour {
 public:
  void OnFrame() override {
    if (throws) {
      // Cleared before the throw, so one request gives exactly one exception however many frames
      // follow.
      throws = false;
      throw Core::InvalidOperationError("the crane fell over");
    }
  }
  bool throws = false;
};

TEST_F(TLogTest, ExceptionsBecomeRecordsAndAFailingRecordDoesNotFeedItself) {
  Consent();
  Engine::SceneObject::Create("exceptions").AddComponent<ExceptionLogger>();
  Thrower& thrower = Engine::SceneObject::Create("thrower").AddComponent<Thrower>();
  Engine::Log::Error("an error is no exception");
  Engine::Log::Warning("nor is a warning");
  thrower.throws = true;
  engine.Frames(3);

  EXPECT_EQ(Logged("VessaException: InvalidOperationError: the crane fell over (in thrower"), 1);
  // The error and the warning logged above must leave no record, so the single one here belongs to
  // the exception.
  ASSERT_EQ(java.UsageRecords().size(), 1u);
  const Desktop::Java::UsageRecord record = java.UsageRecords()[0];
  EXPECT_EQ(record.path, "vessa_exception");
  EXPECT_EQ(record.Value("event"), "exception_log");
  EXPECT_TRUE(record.Value("condition").starts_with("InvalidOperationError: the crane fell over"));
  EXPECT_NE(record.Value("stack_trace").find("at "), std::string::npos);

  // From here recording itself fails. If that failure were treated as a new exception, each
  // attempt would cause the next; five frames leave room for such a loop to show in the counts.
  java.Faults().ThrowFrom("record", "java.lang.RuntimeException: recorder gone");
  thrower.throws = true;
  engine.Frames(5);
  EXPECT_EQ(Logged("VessaException: "), 2) << "one line for the second exception, none for the failed record";
  EXPECT_EQ(Logged("the exception record could not be made: JavaError: java.lang.RuntimeException: recorder gone"), 1);
  EXPECT_EQ(java.UsageRecords().size(), 1u);
}

}  // namespace
