/*
 * Checks how events and payments travel from the analysis manager to the back-end installed with
 * SetInstance. A recording back-end keeps the arguments it receives, and the tests set the
 * engine's UTC clock to fix every date in them. The first event also writes first-launch records
 * into the preferences, and later events carry those records along. A recorder has to be installed
 * before the event or payment it is meant to catch.
 */
#include "sdk/analytics/analysis_manager.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/time/date_time.h"
#include "engine/system/environment.h"
#include "engine/system/preferences.h"
#include "game/game_types.h"
#include "sdk/analytics/analysis_util.h"
#include "sdk/studio/sdk_info.h"
#include "support/engine_fixture.h"

namespace Zyn::Analysis {
namespace {

// A back-end that keeps what it is told.
class RecordingAnalysis : public AnalysisBase {
 public:
  using AnalysisBase::Event;
  using AnalysisBase::Pay;
  // Overriding one overload would hide the base's others on this type, which is why the using
  // declarations stand above. Events sent as a flat vector arrive here already turned into keyed
  // arguments.
  void Event(const std::string& eventID, const EventArgs& args) override { events.emplace_back(eventID, args); }
  void Pay(const std::string& requestID, const std::string& title, double price, double currency,
           const std::string& payType) override {
    // One line per payment keeps the comparison simple; std::to_string writes six decimals, so 6.5
    // becomes "6.500000".
    pays.push_back(requestID + "|" + title + "|" + std::to_string(price) + "|" + std::to_string(currency) + "|" +
                   payType);
  }
  std::vector<std::pair<std::string, EventArgs>> events;
  std::vector<std::string> pays;
};

int64_t Ticks(int year, int month, int day, int hour) {
  return Core::DateTime(year, month, day, hour, 0, 0, Core::DateTimeKind::Utc).Ticks();
}

TEST(AnalysisManager, TheFirstEventWritesTheFirstLaunchRecordsInChinaTime) {
  Testing::TestEngine engine;
  auto recorder = std::make_shared<RecordingAnalysis>();
  AnalysisManager::SetInstance(recorder);
  EXPECT_TRUE(AnalysisManager::EnableAnalysis());
  // 20:00 UTC on 1 March is 04:00 on 2 March at UTC+8, which gives both the launch day 20260302
  // and the event time 20260302-040000.
  Engine::Environment::SetUtcNow(Ticks(2026, 3, 1, 20));
  AnalysisManager::Instance().Event(
      "unlock", std::vector<Core::Any>{Core::Any(std::string("item")), Core::Any(std::string("Hat"))});
  EXPECT_EQ(Engine::Preferences::GetString("FirstLaunchTime"), "20260302") << "20:00 UTC is the next day at UTC+8";
  EXPECT_EQ(Engine::Preferences::GetString("FirstLaunchVersion"), Engine::Environment::Version());

  // Four days later the event time moves on while the registration day must not.
  Engine::Environment::SetUtcNow(Ticks(2026, 3, 5, 1));
  AnalysisManager::Instance().Event("select", std::vector<Core::Any>{});
  EXPECT_EQ(AnalysisManager::RegisterTime(), "20260302") << "written once";
  ASSERT_EQ(recorder->events.size(), 2u);
  const EventArgs& first = recorder->events[0].second;
  std::vector<std::string> keys;
  for (const auto& [key, value] : first) keys.push_back(key);
  // The common fields come first, in this order, and the caller's own pairs follow.
  EXPECT_EQ(keys, (std::vector<std::string>{"UserID", "RegisterTime", "EventTime", "RegisterVersion", "item"}));
  EXPECT_EQ(first.At("EventTime").Get<std::string>(), "20260302-040000");
  EXPECT_EQ(recorder->events[1].second.At("EventTime").Get<std::string>(), "20260305-090000");
  // The last part of the id is in UTC: it shows 01 for the same instant that EventTime shows as
  // 09.
  EXPECT_EQ(AnalysisManager::AnalysisUserID(), AnalysisManager::UserID() + "_20260302+20260305-010000");
}

TEST(AnalysisManager, PairsAndPaymentsReachTheBackEnd) {
  Testing::TestEngine engine;
  RegisterGameTypes();
  // "a" and 1 form a pair; the third value has no partner, so it is logged and left out.
  const EventArgs pairs =
      AnalysisUtil::ParamToDic({Core::Any(std::string("a")), Core::Any(int32_t(1)), Core::Any(std::string("dropped"))});
  EXPECT_EQ(pairs.Size(), 1u);
  EXPECT_NE(engine.LogText().find("<color=red>[Analysis]</color>\tParam should be pair!"), std::string::npos);
  // A key that is no string is turned into text, so 5 is found under "5".
  EXPECT_EQ(AnalysisUtil::ParamToDic({Core::Any(int32_t(5)), Core::Any(true)}).At("5").Get<bool>(), true);
  // A repeated key throws instead of overwriting the earlier value.
  EXPECT_THROW(
      AnalysisUtil::ParamToDic({Core::Any(std::string("k")), Core::Any(1), Core::Any(std::string("k")), Core::Any(2)}),
      Core::DuplicateKeyError);

  auto recorder = std::make_shared<RecordingAnalysis>();
  AnalysisManager::SetInstance(recorder);
  SDK::SDKPayInfo info;
  info.RequestID = "r1";
  info.ProductName = "Gems";
  // 650 reaches the back-end as a price of 6.5, a hundredth of the amount, and the pay type
  // arrives as its name.
  info.Amount = 650;
  info.PayType = SDK::SDKPayType::AliPay;
  AnalysisManager::Instance().Pay(info);
  EXPECT_EQ(recorder->pays, std::vector<std::string>{"r1|Gems|6.500000|60.000000|AliPay"});
}

// With no recorder installed here, Instance() supplies a plain back-end, logs that, and returns
// the same object again later. An event sent to it still writes the first-launch record.
TEST(AnalysisManager, TheBaseBackEndReportsNothing) {
  Testing::TestEngine engine;
  AnalysisBase& base = AnalysisManager::Instance();
  EXPECT_NE(engine.LogText().find("Analysis not use."), std::string::npos);
  base.Event("e", std::vector<Core::Any>{});
  base.LevelStart("1");
  EXPECT_EQ(&AnalysisManager::Instance(), &base);
  EXPECT_FALSE(Engine::Preferences::GetString("FirstLaunchTime").empty());
}

}  // namespace
}  // namespace Zyn::Analysis
