/*
 * Checks how foreground time is booked to local calendar days, under a clock that the tests set
 * themselves. GameRootTime measures the spans and reports play_game_time records, while
 * PlatformPrefs holds the day's running total and keeps it as text in a preference. Order matters:
 * the stored text and the start time are in place before both Init calls, and a pause closes the
 * span before Save writes the total.
 */
#include "sdk/telemetry/game_root_time.h"

#include <gtest/gtest.h>

#include "desktop/java/java_side_fixture.h"
#include "engine/system/environment.h"
#include "engine/system/preferences.h"
#include "sdk/telemetry/platform_prefs.h"

namespace {

using Engine::Environment;

// 2026-03-01 00:00 in the test's time zone (UTC+8), as Unix seconds.
constexpr int64_t March1 = 1'772'294'400;
constexpr int64_t Hour = 3600;
constexpr int64_t Day = 24 * Hour;

struct Point {
  int time;
  std::string date;
  int mode;
  // Lets whole vectors of points be compared at once; the stream operator below makes a mismatch
  // readable in the test output.
  friend bool operator==(const Point&, const Point&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << "{" << p.time << ", " << p.date << ", mode " << p.mode << "}";
  }
};

class GameRootTimeTest : public Testing::JavaSideTest {
 protected:
  GameRootTimeTest() { Engine::Preferences::SetInt("privacy_policy", 1); }

  void At(int64_t unixSeconds) {
    Environment::SetUtcNow(Environment::UnixEpochTicks + unixSeconds * Environment::TicksPerSecond);
  }
  void Store(const std::string& text) { Engine::Preferences::SetString("PlatformPrefs", text); }
  // Save must produce exactly this text, as the result is compared with the preference character
  // by character.
  std::string Stored(int64_t date, int time) {
    return R"({"OnlineDate":)" + std::to_string(date) + R"(,"OnlineTime":)" + std::to_string(time) + "}";
  }
  /// The game starts at `start` with `stored` in the preference, as the ad entry point starts it.
  void Start(int64_t start, const std::string& stored) {
    Store(stored);
    At(start);
    clock.Init();
    prefs.Init();
  }
  void Pause(int64_t at) {
    At(at);
    // The pause adds the span to the total, so saving before it would store the old value.
    clock.OnPauseChanged(true);
    prefs.Save();
  }
  // Returns every point since the test began, so a loop over several cases has to skip those of
  // earlier ones.
  std::vector<Point> Points() {
    std::vector<Point> points;
    for (const auto& record : java.UsageRecords()) {
      if (record.Value("event") != "play_game_time") continue;
      points.push_back({std::stoi(record.Value("time")), record.Value("date"), std::stoi(record.Value("time_mode"))});
    }
    return points;
  }

  PlatformPrefs prefs;
  GameRootTime clock;
};

TEST_F(GameRootTimeTest, ForegroundSpansGoToTheirLocalDays) {
  struct Case {
    const char* name;
    std::string stored;
    int64_t start, pause;
    std::vector<Point> points;
    int storedTime;
  };
  const int64_t noon = March1 + 12 * Hour;
  // On the same day the span is added: 100 + 300 = 400. A new day starts from zero, so the stored
  // 500 is dropped and 60 remains. A span from 600 seconds before midnight to 600 after gives 1000
  // + 600 = 1600 to the old day and 600 to the new one. If the stored day is older than the span's
  // first day, its 5000 is dropped and both days get 600.
  const Case cases[] = {
      {"the stored day goes on", Stored(March1 + Hour, 100), noon, noon + 300, {{400, "20260301", 1}}, 400},
      {"a new day replaces yesterday", Stored(March1 - Hour, 500), noon, noon + 60, {{60, "20260301", 2}}, 60},
      {"a span across midnight is split",
       Stored(March1 - 2 * Hour, 1000),
       March1 - 600,
       March1 + 600,
       {{1600, "20260228", 3}, {600, "20260301", 4}},
       600},
      {"an older stored day restarts on the span's first day",
       Stored(March1 - 2 * Day, 5000),
       March1 - 600,
       March1 + 600,
       {{600, "20260228", 3}, {600, "20260301", 4}},
       600},
      {"no date starts the day now", R"({"OnlineTime":30})", noon, noon + 10, {{40, "20260301", 1}}, 40},
      {"a damaged record reads as empty", "{OnlineDate:", noon, noon + 10, {{10, "20260301", 1}}, 10},
      {"an unchanged total is not reported again", Stored(noon, 0), noon, noon, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same clock object serves all cases and does not report a total it has already reported.
    // Clearing its memory keeps one case from silencing a point of the next. A total of 0 then
    // counts as unchanged, which is what the last case expects.
    clock.mLastOnlineTime = 0;
    clock.mLastOnlineDate.clear();
    const size_t before = Points().size();
    Start(c.start, c.stored);
    Pause(c.pause);
    const std::vector<Point> points = Points();
    EXPECT_EQ(std::vector<Point>(points.begin() + static_cast<long>(before), points.end()), c.points);
    EXPECT_EQ(prefs.nOnlineTime, c.storedTime);
    EXPECT_EQ(Engine::Preferences::GetString("PlatformPrefs"), Stored(prefs.nOnlineDate, c.storedTime));
  }
}

TEST_F(GameRootTimeTest, ASpanIsBookedOnceAndABackwardClockAddsNothing) {
  const int64_t noon = March1 + 12 * Hour;
  Start(noon, Stored(noon, 0));
  Pause(noon + 100);
  At(noon + 200);
  // The pause at 100 seconds already closed the span and nothing resumed it, so leaving at 200
  // books nothing more.
  clock.OnLeaveGame();  // quit right after the pause
  prefs.Save();
  EXPECT_EQ(prefs.nOnlineTime, 100);
  EXPECT_EQ(Points(), (std::vector<Point>{{100, "20260301", 1}}));

  At(noon + 300);
  clock.OnPauseChanged(false);
  // Resumed at 300 and paused at 250, the span would be -50 seconds. It is ignored and the total
  // stays at 100; the next span, from 400 to 450, brings it to 150.
  Pause(noon + 250);  // the clock was set back
  EXPECT_EQ(prefs.nOnlineTime, 100);
  At(noon + 400);
  clock.OnPauseChanged(false);
  Pause(noon + 450);
  EXPECT_EQ(prefs.nOnlineTime, 150);
}

TEST_F(GameRootTimeTest, ATotalBeyondADayIsResetWithoutAPoint) {
  const int64_t noon = March1 + 12 * Hour;
  // The stored date lies on the same day, so the total goes on: 90000 + 60 = 90060, more than the
  // 86400 seconds of a day. It is logged instead of reported, and the day restarts at the moment
  // of the pause with 0.
  Start(noon, Stored(noon - Hour, 90000));
  Pause(noon + 60);
  EXPECT_TRUE(Points().empty());
  EXPECT_EQ(Logged("time: 90060, date: 20260301, time_mode: 1, now: " + std::to_string(noon + 60) +
                   ", game_resume_time: " + std::to_string(noon)),
            1);
  EXPECT_EQ(prefs.nOnlineDate, noon + 60);
  EXPECT_EQ(prefs.nOnlineTime, 0);
}

}  // namespace
