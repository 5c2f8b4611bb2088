/*
 * Covers version parsing, tolerant comparisons, capped sums and date conversion, then the start of
 * the Pello root object and its log switch. The utility checks are plain calls, those on dates
 * relying on the test engine's fixed clock and its local time of UTC+8. The Pello test depends on
 * order, because the root instance and the log level are static and each step builds on the one
 * before.
 */
#include "sdk/platform/app_utility.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>

#include "engine/scene/scene_object.h"
#include "game/game_types.h"
#include "sdk/platform/pello_behaviour.h"
#include "sdk/platform/pello_log.h"
#include "support/engine_fixture.h"
#include "ui/common/pello_sdk.h"

namespace {

TEST(AppUtility, VersionsComparisonsAndSums) {
  // The digits are joined without their dots, so "2.10.1" gives 2101 and not a weighted sum. A
  // letter anywhere, as in "1.0a", or an empty text gives 0.
  for (const auto& [text, number] :
       std::vector<std::pair<const char*, int>>{{"1.2.3", 123}, {"2.10.1", 2101}, {"1.0a", 0}, {"", 0}}) {
    EXPECT_EQ(AppUtility::ParseAppVersion(text), number) << text;
  }
  EXPECT_GT(AppUtility::GetAppVersion(), 0);
  EXPECT_TRUE(AppUtility::LargeThan(1.001f, 1));
  EXPECT_FALSE(AppUtility::LargeThan(1.0000001f, 1)) << "approximately equal";
  EXPECT_TRUE(AppUtility::LessThan(-2, -1));
  EXPECT_FALSE(AppUtility::LessThan(1, 1.0000001f));
  constexpr int64_t largest = std::numeric_limits<int64_t>::max();
  // A sum past the 64-bit limit stays at the limit instead of wrapping; the next line lands on it
  // exactly.
  EXPECT_EQ(AppUtility::Plus(largest, 1), largest);
  EXPECT_EQ(AppUtility::Plus(largest - 5, 5), largest);
  EXPECT_EQ(AppUtility::Plus(40, 2), 42);
}

TEST(AppUtility, UnixSecondsAndLocalDates) {
  Testing::TestEngine engine;  // 2026-03-01 09:00 UTC, local time 8 hours ahead
  const int64_t now = 1'772'355'600;
  const Core::DateTime local = AppUtility::GetDateTime(now);
  EXPECT_EQ(local.ToString("yyyy-MM-dd HH:mm"), "2026-03-01 17:00");
  EXPECT_EQ(AppUtility::GetTimeStamp(local), now);
  EXPECT_TRUE(AppUtility::IsToday(now));
  // Local time is 17:00, so going back 17 hours and one minute gives 23:59 of the day before. The
  // 60 seconds added back below reach midnight, which already counts as today.
  const int64_t yesterdayLate = now - 17 * 3600 - 60;  // 2026-02-28 23:59 local
  EXPECT_EQ(AppUtility::GetDateTime(yesterdayLate).ToString("yyyy-MM-dd HH:mm"), "2026-02-28 23:59");
  EXPECT_FALSE(AppUtility::IsToday(yesterdayLate));
  EXPECT_TRUE(AppUtility::IsToday(yesterdayLate + 60));
}

TEST(PelloBehaviour, TheFirstRootStaysLaterOnesGo) {
  Testing::TestEngine engine;
  RegisterGameTypes();
  Engine::SceneObject& first = Engine::SceneObject::Create("Pello");
  first.AddComponent<Pellovant::PelloBehaviour>();
  EXPECT_EQ(Pellovant::PelloBehaviour::_instance->Owner().name, "Pello");
  EXPECT_EQ(PelloSDK::GetRoot(), &first);
  EXPECT_EQ(Pellovant::PelloLog::_logLevel, Pellovant::PelloLogLevel::WARNING);
  // The line begins with a varying date and time, so a pattern has to match one whole entry of the
  // log.
  bool formatted = false;
  for (const Engine::LogEntry& entry : engine.Log()) {
    formatted |= std::regex_match(
        entry.message, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d - Pello/Pello: Initializing Analytics)"));
  }
  EXPECT_TRUE(formatted) << engine.LogText();

  Engine::SceneObject& second = Engine::SceneObject::Create("Pello2");
  second.AddComponent<Pellovant::PelloBehaviour>();
  // The second root is looked up only after a frame has run, by which time it must be gone.
  engine.Frames(1);
  EXPECT_EQ(Engine::SceneObject::Find("Pello2"), nullptr);
  EXPECT_NE(Engine::SceneObject::Find("Pello"), nullptr);

  // Comes last because the log level is static and the checks above need logging on. Even an error
  // must then add no line.
  Pellovant::PelloLog::DisableLogs();
  const size_t lines = engine.Log().size();
  Pellovant::PelloLog::LogE("T", "quiet");
  EXPECT_EQ(engine.Log().size(), lines);
  EXPECT_FALSE(Pellovant::PelloLog::IsLogsEnabled());
}

}  // namespace
