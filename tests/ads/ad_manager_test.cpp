#include "ads/ad_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "ads/ad_fixture.h"
#include "ads/halcy_helper.h"
#include "engine/scene/application.h"
#include "engine/system/environment.h"
#include "engine/system/preferences.h"

namespace {

class AdManagerTest : public Testing::AdLayerTest {
 protected:
  // The parameter goes in through the base constructor because that is where the manager is
  // initialised. Its value, 5, is the limit that the foreground test probes with durations of 3
  // and 5.
  AdManagerTest() : AdLayerTest(false, WithParameters({{"splash_time_interval", "5"}})) {}
  AdManager& ads = *AdManager::Instance();
};

TEST_F(AdManagerTest, TheQueueRunsInOrderWithLatePostsInTheSameDrainAndAThrowEndsTheDrain) {
  std::string ran;
  AdManager::PostAction([&ran] {
    ran += "a";
    // Posted while the queue is being drained, so it lands behind "b" and the empty action but
    // still runs in the same frame.
    AdManager::PostAction([&ran] { ran += "c"; });
  });
  AdManager::PostAction([&ran] { ran += "b"; });
  // An empty action must be passed over: "c" is queued behind it and would be missing if it ended
  // the drain.
  AdManager::PostAction({});
  engine.Frames(1);
  EXPECT_EQ(ran, "abc");

  AdManager::PostAction([] { throw Core::InvalidOperationError("broken"); });
  AdManager::PostAction([&ran] { ran += "d"; });
  engine.Frames(1);
  EXPECT_EQ(ran, "abc") << "the rest waits";
  EXPECT_EQ(Logged("broken"), 1);
  // The action that threw must have left the queue, or it would throw again here and "d" would not
  // run.
  engine.Frames(1);
  EXPECT_EQ(ran, "abcd");
}

TEST_F(AdManagerTest, OfflineRequestsRecordThePointAndHearOnlyWhatTheirKindHears) {
  Run(0.5);  // the facade's first banner request reaches the Java side
  Engine::Environment::SetOnline(false);
  // Taken after the facade's own request, so that the final comparison sees only what the four
  // offline requests add.
  const int loads = java.CountCalls("requestMaterialBySourceName");
  std::string heard;
  ads.NetworkInvalidToastEvent.push_back([&heard] { heard += "toast "; });
  ads.StartRewardAd(
      1001, [&heard] { heard += "done "; }, [&heard] { heard += "reward-failed "; }, true, "rv_pos");
  ads.StartFullscreenAd(
      3001, {AdType::FullScreen}, {}, [&heard] { heard += "full-failed "; }, false, "");
  ads.StartBannerAd(
      0, "b", [&heard] { heard += "banner "; }, "");
  ads.StartInfoFlowAd(
      4001, "n", AdManager::InfoFlowType::TypeBigImage, 0, 0, 100, 100, {}, {}, {},
      [&heard](int32_t) { heard += "native "; }, "nat");
  Run(3);
  // The banner and info-flow callbacks stay silent, and the single toast comes with the reward
  // request.
  EXPECT_EQ(heard, "reward-failed toast full-failed ");
  const auto points = Records("network_available");
  ASSERT_GE(points.size(), 4u);
  // The last four records belong to the four requests in call order: "rv_pos", "", "" and "nat".
  // Counting from the end passes over records from the set-up, and the assertion above keeps the
  // unsigned subtraction from wrapping.
  EXPECT_EQ(points[points.size() - 4].Value("network_if"), "0");
  EXPECT_EQ(points[points.size() - 4].Value("ad_position"), "rv_pos");
  EXPECT_EQ(points[points.size() - 3].Value("ad_position"), "") << "the position as the caller gave it";
  EXPECT_EQ(java.CountCalls("requestMaterialBySourceName"), loads) << "the show layer is not asked";
}

TEST_F(AdManagerTest, AnEmptyPositionBecomesUnlockEventExceptForBanners) {
  java.SetLoaded(3001, true);
  ads.StartFullscreenAd(3001, {AdType::FullScreen}, {}, {}, false, "");
  Run(20);
  EXPECT_EQ(Logged("广告位置字段必填，用于埋点"), 1);
  // The "show_if" values joined in order, "2" and then "1", found under the substituted name.
  EXPECT_EQ(ShowStages("unlock_event"), "21");
  ads.StartBannerAd(0, "b", {}, "");
  Run(3);
  // The count is still 1: the banner request with an empty position adds no such log line.
  EXPECT_EQ(Logged("广告位置字段必填，用于埋点"), 1);
}

TEST_F(AdManagerTest, TheForegroundMessageShowsTheSwitchAdOnlyAfterLongEnoughAway) {
  struct Case {
    const char* message;
    const char* logged;
  };
  // The limit itself passes: 3 is refused and 5 is accepted. Text that does not parse is logged
  // and does not throw out of the call.
  const Case cases[] = {
      {R"({"isForeground": true, "duration": 3})", "not show switch ad for duration 3 < 5"},
      {R"({"isForeground": false, "duration": 12})", "OnAppBackground with duration 12"},
      {"not json", "JsonException"},
      {R"({"isForeground": true, "duration": 5})", "all pass through, show switch ad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const int before = Logged(c.logged);
    ads.OnAppForeground(c.message);
    EXPECT_EQ(Logged(c.logged), before + 1);
  }
  // Counted over the whole loop, so the first three messages did not get as far as the switch ad.
  EXPECT_EQ(Logged("HalcyTuCache Is show switch ad"), 1);
}

TEST_F(AdManagerTest, AShowEndsOnceAndAnSdkFailureDuringItTakesTheFailedBranch) {
  struct Case {
    const char* name;
    std::function<void(Halcy::QZRewardedVideoAdListener&, Halcy::QZInterstitialAdListener&, Halcy::QZNativeAdListener&)>
        answer;
    std::string heard;
  };
  // The listeners are called directly, with no ad shown. In the last case the second close, the
  // late failure and the second onShown must add nothing, which leaves "close " from the reward
  // and "shown close " from the native ad.
  const Case cases[] = {
      {"onFailed, then close",
       [](auto& reward, auto& interstitial, auto&) {
         reward.onFailed();
         reward.onClose();
         interstitial.onFailed();
         interstitial.onClose();
       },
       "fail fail "},
      {"native onShowFailed, then close",
       [](auto&, auto&, auto& native) {
         native.onShowFailed(Halcy::QZAdError::QZAD_ERROR_LOAD_UNKNOWN);
         native.onClose();
       },
       "fail "},
      {"close twice, then a failure",
       [](auto& reward, auto&, auto& native) {
         reward.onClose();
         reward.onClose();
         reward.onShowFailed(Halcy::QZAdError::QZAD_ERROR_NO_CACHE);
         native.onShown();
         native.onShown();
         native.onClose();
       },
       "close shown close "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string heard;
    // Builds a fresh set of actions for each listener, so that ending one show cannot silence
    // another; the sets share only the text they write to.
    auto actions = [&heard] {
      HalcyHelper::ShowActions actions;
      actions.onClose = [&heard] { heard += "close "; };
      actions.onShowFail = [&heard] { heard += "fail "; };
      actions.onShown = [&heard] { heard += "shown "; };
      return actions;
    };
    HalcyHelper::HYRewardAdCallback reward(actions());
    HalcyHelper::HYInterstitialAdListener interstitial(actions());
    HalcyHelper::HYAdNativeListener native(actions());
    c.answer(reward, interstitial, native);
    // The frame gives answers that are put off to the main loop the chance to arrive before the
    // comparison.
    engine.Frames(1);
    EXPECT_EQ(heard, c.heard);
  }
}

TEST_F(AdManagerTest, PausingWritesTheOnlineTimeRecordAndResumingDoesNot) {
  // Overwriting the record with a known text turns "was it written" into a simple comparison, with
  // no need to know the format of the record.
  const auto mark = [] { Engine::Preferences::SetString("PlatformPrefs", "untouched"); };
  const auto record = [] { return Engine::Preferences::GetString("PlatformPrefs"); };
  Run(2);
  mark();
  Engine::Application::SetPaused(true);
  EXPECT_NE(record(), "untouched");
  mark();
  Engine::Application::SetPaused(false);
  Run(1);
  EXPECT_EQ(record(), "untouched");
}

TEST_F(AdManagerTest, HidingTheBannerCancelsOneStillLoading) {
  ads.StartBannerAd(5001, "b", {}, "banner_main");
  // Long enough for the request to start and too short for the load to finish, so the hide meets a
  // banner in mid-load.
  Run(0.2);
  ads.HideBannerAd(0);
  Run(3);
  EXPECT_EQ(java.CountCalls("showBannerAd"), 0);
  // Only the show was cancelled. The load ran on, so this request needs just 0.1 s, less than the
  // 0.2 s after which the first was still loading.
  ads.StartBannerAd(5001, "b", {}, "banner_main");
  Run(0.1);
  EXPECT_EQ(java.CountCalls("showBannerAd"), 1) << "the loaded banner shows at once";
}

TEST_F(AdManagerTest, PostsFromTwoThreadsRunOnTheMainThreadInTheOrderTheyEnteredThread) {
  const std::thread::id main = std::this_thread::get_id();
  std::vector<int> ran;
  bool onMain = true;
  // Each thread posts 200 consecutive numbers while the main thread keeps running frames, so
  // posting and draining overlap. Only the posted actions touch `ran` and `onMain`, which is why
  // neither needs a lock as long as the actions run on the main thread.
  auto post = [&](int base) {
    for (int i = 0; i < 200; ++i) {
      AdManager::PostAction([&ran, &onMain, main, value = base + i] {
        onMain = onMain && std::this_thread::get_id() == main;
        ran.push_back(value);
      });
    }
  };
  std::thread first(post, 0);
  std::thread second(post, 1000);
  while (ran.size() < 400) engine.Frames(1);
  first.join();
  second.join();
  EXPECT_TRUE(onMain);
  // Each start value is one below the first number of its thread, 0 and 1000, so the first
  // comparison holds too. The order between the threads is left open.
  int lastFirst = -1, lastSecond = 999;
  for (int value : ran) {
    int& last = value < 1000 ? lastFirst : lastSecond;
    EXPECT_GT(value, last) << "each thread's posts keep their order";
    last = value;
  }
}

}  // namespace
