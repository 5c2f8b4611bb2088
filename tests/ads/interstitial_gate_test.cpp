#include <gtest/gtest.h>

#include <algorithm>

#include "ads/ad_fixture.h"
#include "ads/inter_ad_utils.h"
#include "ads/rx_ad_manager.h"
#include "ads/sdk_util.h"
#include "ads/ui_ad_break.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"
#include "game/flow/game_manager.h"
#include "game/save/save_manager.h"
#include "sdk/platform/crash_report.h"
#include "ui/framework/ui_controller.h"

namespace {

class InterstitialGateTest : public Testing::AdLayerTest {
 protected:
  // Parameters must be handed over at construction, since the ad layer is built with them; a
  // derived class passes its own map to change one setting.
  explicit InterstitialGateTest(std::map<std::string, std::string> parameters = {})
      : AdLayerTest(false, WithParameters(std::move(parameters))) {
    // Level 2 is the lowest the gate accepts here, so a refusal in a test comes from something
    // other than the level unless the test lowers it.
    SaveManager::Ins->LevelIndex.SetValue(2);
  }

  /// Asks for an interstitial and runs until it has ended; the close value, or nothing for no call.
  std::optional<bool> Interstitial(const std::string& position, double seconds = 20) {
    // Stays empty if the callback never runs, which tells a dropped request from one that ended
    // without a show. The callback writes to this local, so the request has to end within the
    // given seconds.
    std::optional<bool> closed;
    RXAdManager::Instance()->ShowInterstitialAD(position, [&closed](bool shown) { closed = shown; });
    Run(seconds);
    return closed;
  }
};

TEST_F(InterstitialGateTest, LevelDailyLimitAndCoolDown) {
  SaveManager::Ins->LevelIndex.SetValue(1);
  EXPECT_FALSE(InterAdUtils::ShouldShowInterstitialAd("x"));
  EXPECT_EQ(Logged("level not match"), 1);
  SaveManager::Ins->LevelIndex.SetValue(2);
  EXPECT_TRUE(InterAdUtils::ShouldShowInterstitialAd("x"));

  // Counts one show and starts the cool-down without any ad. 59 s later the gate still refuses; 2
  // s more make 61 s and it passes.
  InterAdUtils::OnInterAdShown();
  Run(59);
  EXPECT_FALSE(InterAdUtils::CouldShowAd()) << "59 s after the last, within the 60 s cool-down";
  Run(2);
  EXPECT_TRUE(InterAdUtils::CouldShowAd());

  // Sets the count just under the limit of 40: 39 passes, and the show below makes it 40. The 61 s
  // that follow use up the cool-down, so the refusal can come from the daily limit alone.
  InterAdUtils::SetAdShowTimes(39);
  EXPECT_TRUE(InterAdUtils::CouldShowAd()) << "the 40th of the day may show";
  InterAdUtils::OnInterAdShown();
  Run(61);
  EXPECT_EQ(InterAdUtils::GetAdShowTimes(), 40);
  EXPECT_FALSE(InterAdUtils::CouldShowAd()) << "the 41st may not";

  // Taken before the clock moves, to compare with the stored date afterwards.
  const std::string today = InterAdUtils::Today();
  // Moves the clock on by one full day, 86400 s in ticks. The count then reads 0 although nothing
  // was shown, while the stored date changes only with the next show.
  Engine::Environment::SetUtcNow(Engine::Environment::UtcNowTicks() + 86400 * Engine::Environment::TicksPerSecond);
  EXPECT_TRUE(InterAdUtils::CouldShowAd()) << "a new local day";
  EXPECT_EQ(InterAdUtils::GetAdShowTimes(), 0);
  EXPECT_EQ(InterAdUtils::GetInterAdLastShowDate(), today) << "the date stays until one is shown";
  InterAdUtils::OnInterAdShown();
  EXPECT_EQ(InterAdUtils::GetInterAdLastShowDate(), InterAdUtils::Today());
  EXPECT_EQ(InterAdUtils::GetAdShowTimes(), 1);
}

TEST_F(InterstitialGateTest, OneRequestInFlightEndsOnceAndOnlyAShownOneCounts) {
  java.SetLoaded(3001, true);
  std::optional<bool> first, second;
  RXAdManager& manager = *RXAdManager::Instance();
  // The return value tells whether the request was taken up. The second comes before any frame has
  // run, so the first is still in flight.
  EXPECT_TRUE(manager.ShowInterstitialAD("a", [&first](bool shown) { first = shown; }));
  EXPECT_FALSE(manager.ShowInterstitialAD("b", [&second](bool shown) { second = shown; })) << "dropped";
  Run(0.2);
  EXPECT_EQ(GameTime(), 0) << "a fullscreen ad stops game time as it shows";
  Run(20);
  EXPECT_EQ(first, true);
  EXPECT_FALSE(second.has_value()) << "a dropped request hears nothing";
  EXPECT_EQ(InterAdUtils::GetAdShowTimes(), 1);
  EXPECT_EQ(GameTime(), 1);

  // Lets the cool-down of the first ad pass, so that the next request ends in false because the
  // show fails and not because the gate refuses.
  Run(61);
  java.Faults().FailShows();
  java.SetLoaded(3001, true);
  EXPECT_EQ(Interstitial("c"), false);
  EXPECT_EQ(InterAdUtils::GetAdShowTimes(), 1) << "a failed show is not counted";
  // Were the flag left set after a failure, later requests would be dropped as the second one
  // above was.
  EXPECT_FALSE(manager.mIsInterstitialAdLoading);
  java.Faults().Clear();
  java.SetLoaded(3001, true);
  // No wait is needed before this one: the failed show started no cool-down.
  EXPECT_EQ(Interstitial("d"), true) << "and the next may try at once";
  EXPECT_EQ(GameTime(), 1);
}

class UnparsableGateTest : public InterstitialGateTest {
 protected:
  // Text that is no number for the daily limit; the level setting keeps its value of 2.
  UnparsableGateTest() : InterstitialGateTest({{"limited_number_interstitial", "abc"}}) {}
};

TEST_F(UnparsableGateTest, UnparsableTextGivesZeroAndBlocksEveryInterstitial) {
  EXPECT_EQ(InterAdUtils::GetAdConfig().DailyLimit, 0);
  EXPECT_EQ(InterAdUtils::GetAdConfig().Level, 2);
  // With a limit of 0 even a count of 0 has used up the day, so the gate refuses from the start.
  EXPECT_FALSE(InterAdUtils::CouldShowAd());
  // A request refused by the gate still hears false, unlike one dropped because another is in
  // flight, which hears nothing.
  EXPECT_EQ(Interstitial("x"), false);
  AdManager::Instance()->OnAppForeground(R"({"isForeground": true, "duration": 999})");
  EXPECT_EQ(Logged("Is inter ad run out, don't show switch ad"), 1);
}

TEST_F(InterstitialGateTest, BeginLevelsComeFromTheListAndABadListIsReported) {
  struct Case {
    const char* text;
    int nextLevel;
    int getItems;
    // Crash reports this row adds, not the total.
    int reports;
  };
  // Only the first row names next_level, so 5 replaces the default of 3 there; get_items is in no
  // row and stays 3. Empty text falls back quietly, malformed text falls back with one report.
  const Case cases[] = {
      {R"({"next_level": 5})", 5, 3, 0},
      {"", 3, 3, 0},
      {"{not json", 3, 3, 1},
  };
  // Reports made before the loop are taken as the base, and each row adds its own share to the
  // expected sum.
  int reports = CrashReport::Reported();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    publisher->Parameters["interstitial_ad_list"] = c.text;
    // Drops what was parsed for the row before, so that the new text is read.
    InterAdUtils::ResetForRun();
    const InterAdUtils::InterstitialAdBeginLevel& levels = InterAdUtils::GetInterstitialAdBeginLevel();
    EXPECT_EQ(levels.GetLevelLimit("next_level"), c.nextLevel);
    EXPECT_EQ(levels.GetLevelLimit("get_items"), c.getItems);
    EXPECT_EQ(levels.GetLevelLimit("elsewhere"), 3);
    reports += c.reports;
    EXPECT_EQ(CrashReport::Reported(), reports);
  }
  EXPECT_EQ(Logged("InterAdUtils parse interstitial_ad_list error : "), 1);
}

// The in-game timer in play in the land area, with and without the ad-break notice.
class InterstitialTimerTest : public InterstitialGateTest {
 protected:
  /// `groups`: the local A/B groups, read once the player is made.
  explicit InterstitialTimerTest(const std::string& groups = "") {
    // Has to precede MakePlayer, which is when the groups are read.
    WriteSettings(groups);
    scene.MakePlayer();
    Engine::SceneObject& root = Engine::SceneObject::Create("UI");
    // The root stays inactive while the window and controller are put together, so that they wake
    // only once the tree and ShowDuration are in place.
    root.SetActive(false);
    Engine::SceneObject& window = Engine::SceneObject::Create("UIADBreak");
    window.GetTransform().SetParent(&root.GetTransform(), false);
    window.AddComponent<UIADBreak>().ShowDuration = 2;
    root.AddComponent<UIController>();
    root.SetActive(true);
  }

  bool NoticeUp() const { return UIADBreak::Ins && UIADBreak::Ins->Owner().ActiveSelf(); }
  // Counts gate questions by the line each one logs, so it grows on refusals too.
  int Asked() const { return Logged("ShouldShowInterstitialAd() level:"); }
};

TEST_F(InterstitialTimerTest, WithoutTheNoticeADueTimerAsksEveryFrameUntilOneShows) {
  // Level 1 makes the gate refuse, which keeps the timer due: a refusal does not reset it, and the
  // question comes back frame after frame.
  SaveManager::Ins->LevelIndex.SetValue(1);
  Run(120);
  EXPECT_EQ(Asked(), 0);
  Run(2);
  EXPECT_GE(Asked(), 50) << "refused at every frame once due";
  EXPECT_GE(SDKUtil::AdTimer, 121);

  SaveManager::Ins->LevelIndex.SetValue(2);
  java.SetLoaded(3001, true);
  Run(20);
  EXPECT_EQ(InterAdUtils::GetAdShowTimes(), 1);
  // The timer stood above 121 before these 20 s, so a value under 20 proves a reset within them.
  EXPECT_LT(SDKUtil::AdTimer, 20) << "reset when one was shown";
}

TEST_F(InterstitialTimerTest, ADueTimerWaitsForTheFingerToLift) {
  SaveManager::Ins->LevelIndex.SetValue(2);
  java.SetLoaded(3001, true);
  Engine::Input::PressPointer({300, 300});  // the joystick is being dragged
  Run(125);
  EXPECT_EQ(Asked(), 0) << "no interstitial in the middle of a drag";
  EXPECT_EQ(GameTime(), 1);
  // The timer stayed due during the drag, so the lift alone brings the question; no second wait is
  // needed.
  Engine::Input::ReleasePointer({300, 300});
  Run(20);
  EXPECT_GE(Asked(), 1);
  EXPECT_EQ(InterAdUtils::GetAdShowTimes(), 1);
}

class NoticeTimerTest : public InterstitialTimerTest {
 protected:
  NoticeTimerTest() : InterstitialTimerTest("{Key: ADBreak, ConfigList: [{Key: A, Value: 'True'}]}") {}
};

TEST_F(NoticeTimerTest, WithTheNoticeADueTimerAsksOnlyWhenTheGatePasses) {
  SaveManager::Ins->LevelIndex.SetValue(1);
  // The timer runs past its due time and keeps counting, so a change of level can be answered at
  // once.
  Run(125);
  EXPECT_FALSE(NoticeUp()) << "no notice while the gate refuses";
  EXPECT_GE(SDKUtil::AdTimer, 124);

  SaveManager::Ins->LevelIndex.SetValue(2);
  java.SetLoaded(3001, true);
  Run(0.1);
  EXPECT_TRUE(NoticeUp());
  // This path resets the timer when the notice goes up, while the one without a notice resets it
  // after a show.
  EXPECT_LT(SDKUtil::AdTimer, 1) << "reset as it asks";
  // By now 1.6 s have passed, under the ShowDuration of 2 s, so the game still runs; one more
  // second makes 2.6 s and the ad is up.
  Run(1.5);
  EXPECT_TRUE(NoticeUp()) << "stands for ShowDuration before the interstitial is asked";
  EXPECT_EQ(GameTime(), 1);
  Run(1);
  EXPECT_EQ(GameTime(), 0) << "the interstitial shows";
  Run(20);
  EXPECT_FALSE(NoticeUp()) << "hidden when the outcome is reported";
  EXPECT_EQ(InterAdUtils::GetAdShowTimes(), 1);
  EXPECT_EQ(Records("gbg_ad_shown_cp").size(), 1u);
}

TEST_F(NoticeTimerTest, WithTheAdsBoughtAwayADueTimerAsksNothing) {
  SDKUtil::RemoveAds().SetValue(true);
  SaveManager::Ins->LevelIndex.SetValue(2);
  java.SetLoaded(3001, true);
  Run(125);
  // The timer goes on counting, so the missing question comes from the purchase and not from a
  // timer that stands still.
  EXPECT_GE(SDKUtil::AdTimer, 124);
  EXPECT_EQ(Asked(), 0) << "no gate is asked for an ad that cannot show";
  EXPECT_FALSE(NoticeUp());
  EXPECT_EQ(InterAdUtils::GetAdShowTimes(), 0);
}

TEST_F(InterstitialTimerTest, RemoveAdsStopsInterstitialsAndTheBannerOnly) {
  SDKUtil::RemoveAds().SetValue(true);
  java.SetLoaded(3001, true);
  bool called = false;
  SDKUtil::ShowIsInterstitial("inter_win", [&called](bool) { called = true; });
  // Banner calls may have been made before this point, so only the difference counts.
  const int banners = java.CountCalls("showBannerAd");
  SDKUtil::ShowBanner("banner_main");
  Run(5);
  EXPECT_FALSE(called);
  EXPECT_EQ(java.CountCalls("showBannerAd"), banners);
  int paid = 0;
  // Rewarded videos stay available after the purchase: the player asks for them and is paid as
  // usual.
  SDKUtil::ShowRewardVideo("rv", [&paid] { ++paid; }, {});
  Run(30);
  EXPECT_EQ(paid, 1);
}

}  // namespace

namespace {

class NativeBannerTest : public InterstitialGateTest {
 protected:
  NativeBannerTest() : InterstitialGateTest({{"native_ad_0608", "1"}}) {
    WriteSettings("");
    scene.MakePlayer();
    java.SetLoaded(4001, true);
  }
  // Matches the start of the journalled call, so the placement and the unit count and the later
  // arguments do not.
  int Shows() const { return java.CountCalls(R"(showNativeAd("LandAreaNativeBanner", 4001)"); }
  int Hides() const { return java.CountCalls(R"(onNativeAdViewHidden("LandAreaNativeBanner")"); }
};

TEST_F(NativeBannerTest, TheLandAreaBannerStaysTenSecondsAndComesBackAfterFifty) {
  Run(0.5);
  EXPECT_EQ(Shows(), 1) << "at once, the first time";
  const std::vector<std::string> journal = java.Journal();
  EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [](const std::string& call) {
    return call.starts_with("showNativeAd(") && call.find("layout_infoflow_leftimage") != std::string::npos;
  })) << "the wide, slim layout along the bottom";
  // 9.5 s have run, still within the ten seconds; 1.5 s more make 11 s and the banner is hidden
  // once.
  Run(9);
  EXPECT_EQ(Hides(), 0);
  Run(1.5);
  EXPECT_EQ(Hides(), 1);
  // A fresh ad is loaded so that only the waiting time can hold back the second show. The hide
  // fell at about 10 s, so at 59 s the banner is still away and at 61.5 s it is back.
  java.SetLoaded(4001, true);
  Run(48);
  EXPECT_EQ(Shows(), 1);
  Run(2.5);
  EXPECT_EQ(Shows(), 2);
  GameManager::Ins->GamePhase = GamePhaseType::Pause;
  // Twice the usual ten seconds pass with the second banner up, and no second hide is made.
  Run(20);
  EXPECT_EQ(Hides(), 1) << "outside play the banner stays";
}

}  // namespace
