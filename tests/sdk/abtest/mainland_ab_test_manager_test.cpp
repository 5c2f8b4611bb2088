#include "sdk/abtest/mainland_ab_test_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "sdk/abtest/pl_manager.h"
#include "sdk/abtest/remote_ab_test_fixture.h"

namespace mainland {
namespace {

class MainlandABTestManagerTest : public Testing::RemoteParamsTest {
 protected:
  // Base classes are constructed before members, so the Java side is already up and its parameters
  // cleared when the manager is first fetched here.
  ABTestManager& manager = ABTestManager::Instance();
};

// The order is pinned at both ends and at two places between, so adding, dropping or moving a
// diversion means updating the count and these positions together.
TEST_F(MainlandABTestManagerTest, InitTriggersTheDiversionsInOrder) {
  manager.Init();
  const std::vector<std::string> diversions = java.Diversions();
  ASSERT_EQ(diversions.size(), 19u);
  EXPECT_EQ(diversions.front(), "DIV_NATIVE_BIJIA");
  EXPECT_EQ(diversions[9], "DIV_NEW_INTERSTITIAL_AD_0322");
  EXPECT_EQ(diversions[13], "DIV_PRESET_1");
  EXPECT_EQ(diversions.back(), "DIV_NATIVE_AD_0608");
  manager.Init();
  // Two calls of 19 diversions each make 38.
  EXPECT_EQ(java.CountCalls("triggerDiversion("), 38) << "no guard: a second call triggers them again";
}

// With no parameter set, each number below is the getter's own fallback. An absent text is not the
// same as an unreadable one: the splash gap is 0 here but 5 when the server sends "abc".
TEST_F(MainlandABTestManagerTest, WithoutServerValuesEveryGetterGivesItsDefault) {
  EXPECT_EQ(manager.GetSplashGapTime(), 0);
  EXPECT_EQ(manager.GetSplashTimeInterval(), 0);
  EXPECT_EQ(manager.GetInterstitialInterval(), 120);
  EXPECT_EQ(manager.GetNativeStartLevel(), 2);
  EXPECT_EQ(manager.GetNativeAdDuration(), 10);
  EXPECT_EQ(manager.GetNativeAdInterval(), 50);
  EXPECT_EQ(manager.ShowLevelNativeAdLimit(), 3);
  EXPECT_EQ(manager.GetLumoraLimitCount(), 3);
  EXPECT_EQ(manager.GetLumoraShowTime(), 20);
  EXPECT_EQ(manager.GetDanmuStartStory(), 2);
  EXPECT_FLOAT_EQ(manager.GetSplashEcpmLimit(), -1);
  EXPECT_EQ(manager.GetLevelPath(), "Normal");
  // One true getter fails the whole expression, and the failure message does not say which one it
  // was.
  EXPECT_FALSE(manager.IsNativeBiJia() || manager.IsTestPurchaseEntry() || manager.IsTestNativeAd() ||
               ABTestManager::IsTestInterstitialAd() || ABTestManager::IsTestLumora1() ||
               ABTestManager::IsTestLumora2() || manager.IsSkipStory() || manager.IsDanmuOpen() ||
               manager.IsShowNativeBottomAds() || manager.NeedNewGoalGuide());
  EXPECT_EQ(PlManager::GetOutsideAdInterval(), 10);
  EXPECT_FLOAT_EQ(PlManager::GetLoadingTime(), 3);
  EXPECT_FALSE(PlManager::IsVersion4());
  EXPECT_TRUE(manager.IsSwitchAdOpen());
  EXPECT_TRUE(ABTestManager::IsOpenOverseerCount() && ABTestManager::HasOverseerRepurchase());
  ABTestManager::SetIsPurchaseAnyItem(true);
  EXPECT_FALSE(ABTestManager::IsPurchaseAnyItem());
}

// Getters differ in how they parse and in what they fall back to, even when two of them read the
// same key. Each row pairs a text with one getter to pin that rule.
TEST_F(MainlandABTestManagerTest, ServerTextsReadByEachGettersRule) {
  struct Case {
    const char* key;
    const char* text;
    // Returning double lets whole numbers, fractions and flags share one table; a flag reads as 1
    // or 0.
    std::function<double(ABTestManager&)> read;
    double expected;
  };
  // For splash_time_interval, "abc" gives 0 through one getter and 5 through the other. " -30 " is
  // accepted with its blanks and sign, while " 1" does not switch nativefullscreen on. "1.5" is no
  // whole number, so the interstitial interval stays 120. A "2" turns on the new level test but
  // not the native bottom ads, so flags cannot share one notion of being set.
  const Case cases[] = {
      {"splash_time_interval", "abc", [](ABTestManager& m) { return m.GetSplashTimeInterval(); }, 0},
      {"splash_time_interval", "abc", [](ABTestManager& m) { return m.GetSplashGapTime(); }, 5},
      {"splash_time_interval", " -30 ", [](ABTestManager& m) { return m.GetSplashGapTime(); }, -30},
      {"splash_time_interval", "45", [](ABTestManager& m) { return m.GetSplashTimeInterval(); }, 45},
      {"bullet_screen_open_story", "abc", [](ABTestManager& m) { return m.GetDanmuStartStory(); }, 0},
      {"CD_ingame_interstitial", "1.5", [](ABTestManager& m) { return m.GetInterstitialInterval(); }, 120},
      {"level_test3", "2", [](ABTestManager& m) { return m.IsNewLevelTest(); }, 1},
      {"native_ad_0608", "2", [](ABTestManager& m) { return m.IsShowNativeBottomAds(); }, 0},
      {"native_ad_0608", "1", [](ABTestManager& m) { return m.IsShowNativeBottomAds(); }, 1},
      {"lumora_0329", "2", [](ABTestManager&) { return ABTestManager::IsTestLumora2(); }, 1},
      {"lumora_0329", "2", [](ABTestManager&) { return ABTestManager::IsTestLumora1(); }, 0},
      {"nativefullscreen", " 1", [](ABTestManager& m) { return m.IsNativeBiJia(); }, 0},
      {"new_purchace_entrance_0322", "1", [](ABTestManager& m) { return m.IsTestPurchaseEntry(); }, 1},
      {"splash_limit_price", "-2.5e1", [](ABTestManager& m) { return m.GetSplashEcpmLimit(); }, -25},
      {"splash_limit_price", "cheap", [](ABTestManager& m) { return m.GetSplashEcpmLimit(); }, -1},
      {"SkipStory", "3", [](ABTestManager& m) { return m.IsSkipStory(); }, 1},
      {"outside_game_full_inter_time_interval", "abc", [](ABTestManager&) { return PlManager::GetOutsideAdInterval(); },
       10},
      {"storyline_skip_if", "1", [](ABTestManager&) { return PlManager::IsLaunchSkipStory(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = \"" + c.text + "\"");
    // Drops the previous row's key, which would otherwise still be set while a row with another
    // key is read.
    Clear();
    Set(c.key, c.text);
    EXPECT_DOUBLE_EQ(c.read(manager), c.expected);
  }
  // The same text that makes IsNewLevelTest true also changes the path from "Normal" to
  // "NormalNew".
  Set("level_test3", "2");
  EXPECT_EQ(manager.GetLevelPath(), "NormalNew");
}

// Either condition is enough: level >= limit or chapter >= story. With limit 5 and story 4, level
// 4 in chapter 3 misses both, and chapter 4 alone then turns the ad on.
TEST_F(MainlandABTestManagerTest, NativeAdShowsFromTheLevelLimitOrTheStory) {
  struct Case {
    const char* limit;  // "" leaves the default 3
    // "" leaves the default 2.
    const char* story;
    int level;
    int chapter;
    bool expected;
  };
  const Case cases[] = {
      {"", "", 3, 0, true},  // at the level limit
      {"", "", 2, 2, true},  // the default story 2 reached
      {"", "", 2, 1, false},       {"5", "4", 4, 3, false},
      {"5", "4", 4, 4, true},      {"", "chapter", 1, 1, false},  // a story that is no whole number counts as 2
      {"", "chapter", 1, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.limit) + "/" + c.story + " level " + std::to_string(c.level));
    Clear();
    // Looks at the first character only, so "" leaves the key absent instead of setting an empty
    // text.
    if (*c.limit) Set("level_id_native", c.limit);
    if (*c.story) Set("story_id_native", c.story);
    // The count grows over the rows, so each row compares with its own start. Exactly one more
    // request is expected even where the level alone decides, as in the first row with 3 >= 3.
    const int before = java.CountCalls("getParamStringValue(\"story_id_native\"");
    EXPECT_EQ(manager.IsShowNativeAd(c.level, c.chapter), c.expected);
    EXPECT_EQ(java.CountCalls("getParamStringValue(\"story_id_native\""), before + 1) << "always asked";
  }
}

TEST_F(MainlandABTestManagerTest, TheBuiltInGoalGuideServesWithoutAServerText) {
  EXPECT_EQ(manager.GetLevelGoalGuide(101), "按住屏幕拖动移动人物\n快去领取您的启动资金吧");
  EXPECT_EQ(manager.GetLevelGoalGuide(102), " 打造帝国工厂:  开启工厂");
  EXPECT_EQ(manager.GetLevelGoalGuide(111), "新的征程：玩具大亨");
  // An id without an entry gives an empty text, not an error.
  EXPECT_EQ(manager.GetLevelGoalGuide(999), "");
  EXPECT_EQ(Logged("goalConfig is empty !!!"), 1);
  // Four lookups, one of them for an unknown id, cost a single request.
  EXPECT_EQ(java.CountCalls("getParamStringValue(\"guide_goal\""), 1) << "the table is built once";
}

TEST_F(MainlandABTestManagerTest, AServerGoalGuideSkipsMalformedPieces) {
  // "x,bad" has no numeric id, "nocomma" has no text and the doubled bar leaves an empty piece;
  // none of them adds an entry. What remains is 7 and 8, hence the size of 2.
  Set("guide_goal", "7,first,dropped|x,bad|nocomma||8,eight|7,again");
  EXPECT_EQ(manager.GetLevelGoalGuide(7), "again") << "a repeated id overwrites";
  EXPECT_EQ(manager.GetLevelGoalGuide(8), "eight");
  EXPECT_EQ(manager.guidelGoalDic.size(), 2u);
  // Malformed pieces are passed over without an error in the log.
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// Every unusable text ends at 3 seconds, but only some are logged. Zero, a negative number and a
// missing key fall back silently; an array, broken JSON and the quoted "5" also log an error.
TEST_F(MainlandABTestManagerTest, LoadingTimeReadsAPositiveWholeNumberFromJson) {
  struct Case {
    const char* text;
    float expected;
    bool logsError;
  };
  const Case cases[] = {
      {R"({"loading_time": 5})", 5, false},
      {R"({"loading_time": 0})", 3, false},
      {R"({"loading_time": -2})", 3, false},
      {R"({"other": 1})", 3, false},
      {"[1, 2]", 3, true},
      {"not json", 3, true},
      {R"({"loading_time": "5"})", 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No Clear is needed, as each row overwrites the same key.
    Set("open_ads_trigger", c.text);
    // Log lines pile up over the rows, so only the difference belongs to this one.
    const int before = Logged("get loading time err");
    EXPECT_FLOAT_EQ(PlManager::GetLoadingTime(), c.expected);
    EXPECT_EQ(Logged("get loading time err") - before, c.logsError ? 1 : 0);
  }
}

}  // namespace
}  // namespace mainland
