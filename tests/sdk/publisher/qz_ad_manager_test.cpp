/*
 * Drives the ad manager, and in places the raw Ads object reached through Halcy::Instance(),
 * against a simulated Java side. A test prepares that side with loaded flags, the network flag or
 * a fault plan, then issues loads and shows with recorders that append event strings to a Heard.
 * It advances time and compares those events with the expected list, and where arguments matter it
 * also reads the journal of Java calls. Tests on the first fixture step the Java side themselves
 * with Pump or Run. Those on the threaded fixture let it answer on its own threads, wait with
 * RunUntil, and check which thread a callback ran on.
 */
#include "sdk/publisher/qz_ad_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "desktop/java/java_side_fixture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"
#include "sdk/publisher/ad_recorders.h"
#include "sdk/publisher/halcy.h"

namespace Halcy {
namespace {

using Recorders::Heard;
using Strings = std::vector<std::string>;

class QZAdManagerTest : public Testing::JavaSideTest {
 protected:
  QZAdManager& ads = QZAdManager::Instance();
};

// Walks the four combinations of cache and network. With neither present the failure names the
// cache, so the cache check comes before the network check, and swapping them would break the
// third case.
TEST_F(QZAdManagerTest, ShowsFailAtOnceWithoutALoadedAdOrNetwork) {
  struct Case {
    bool loaded;
    bool online;
    const char* failure;  // null: the show goes to the SDK
  };
  const Case cases[] = {
      {false, true, "failed QZAD_ERROR_NO_CACHE"},
      {true, false, "failed QZAD_ERROR_NO_NETWORK"},
      {false, false, "failed QZAD_ERROR_NO_CACHE"},
      {true, true, nullptr},
  };
  for (const Case& c : cases) {
    // One unit for each kind of show: 1001 for the rewarded video, 4001 for the native ad and 5001
    // for the banner.
    java.SetLoaded(1001, c.loaded);
    java.SetLoaded(4001, c.loaded);
    java.SetLoaded(5001, c.loaded);
    Engine::Environment::SetOnline(c.online);
    // The journal keeps growing over the cases, so calls are counted as a difference: 0 more for a
    // refused case, 3 more when all three shows get through.
    const int before = java.CountCalls("show");
    Heard reward, native, banner;
    auto rewardListener = std::make_shared<Recorders::RewardRecorder>(reward);
    ads.showRewardedVideoAd(1001, rewardListener);
    ads.showNativeAd("feed", 4001, "layout_infoflow_bigimage", 0, 0, std::nullopt,
                     std::make_shared<Recorders::NativeRecorder>(native));
    ads.showBannerAd(5001, BannerShowType::Bottom, std::nullopt, std::make_shared<Recorders::BannerRecorder>(banner));
    // Gives the Java side its turn before the journal is read. Too little time passes for an
    // answer, so the reward list is still empty in the case that passes.
    java.Pump(0);
    if (c.failure) {
      EXPECT_EQ(reward.Events(), Strings{c.failure}) << "at once, on the caller's thread";
      EXPECT_EQ(native.Events(), Strings{c.failure});
      EXPECT_EQ(banner.Events(), Strings{c.failure});
      // The listener is told its unit even when the show is refused before it reaches Java.
      EXPECT_EQ(rewardListener->adSlot, 1001);
      EXPECT_EQ(java.CountCalls("show"), before) << "no Java call";
    } else {
      EXPECT_TRUE(reward.Events().empty());
      EXPECT_EQ(java.CountCalls("show"), before + 3);
    }
  }
  // The loop happens to end online, but stating it here keeps this step independent of the order
  // of the cases.
  Engine::Environment::SetOnline(true);
  java.SetLoaded(1002, false);
  ads.showRewardedVideoAd(1002, nullptr);
  EXPECT_EQ(Logged("1002 onShowFailedQZAD_ERROR_NO_CACHE"), 1) << "a missing listener is a base one, which logs";
}

TEST_F(QZAdManagerTest, ARewardedVideoLoadsThenShowsPaysAndCloses) {
  Heard heard;
  ads.loadRewardedVideoAd(1001, std::make_shared<Recorders::LoadRecorder>(heard));
  // A load takes between 0.9 and 1.1 here, so the listener must stay silent after the first run
  // and have its answer after the second.
  Run(0.9);
  EXPECT_TRUE(heard.Events().empty());
  Run(0.2);
  EXPECT_EQ(heard.Events(), Strings{"loaded"});
  EXPECT_TRUE(ads.hasCache(1001));

  Dictionary extra;
  extra.Add("position", Core::Any(std::string("revive")));
  // The same Heard receives the load and the show events, so the lists below also prove their
  // order across both phases.
  ads.showRewardedVideoAd(1001, std::make_shared<Recorders::RewardRecorder>(heard), &extra);
  Run(0.1);
  EXPECT_EQ(heard.Events(), (Strings{"loaded", "shown"}));
  EXPECT_EQ(java.CountCalls("showIncentive(com.game.vortel.tolvane.GameActivity, 1001,"), 1);
  // The last journal entry must be the show itself. The extra dictionary appears in it twice
  // because it fills two arguments of the one Java call.
  EXPECT_NE(java.Journal().back().find("true, {position=\"revive\"}, {position=\"revive\"})"), std::string::npos)
      << java.Journal().back();
  Run(10);
  EXPECT_EQ(heard.Events(), (Strings{"loaded", "shown", "reward coin", "close"}));
  // A null argument is accepted and answered with 0.
  EXPECT_EQ(ads.getHighestEcpmMaterialSpace(nullptr), 0);
}

// A show reports one complete ending whatever the SDK does. Doubled answers are reduced to a
// single sequence, late ones give the same sequence, and a failure stands alone, with neither a
// shown event before it nor a close after it.
TEST_F(QZAdManagerTest, AShowHearsOneEndHoweverTheSdkAnswers) {
  struct Case {
    const char* name;
    std::function<void(Desktop::Java::FaultPlan&)> fault;
    Strings reward;  // what a rewarded show hears
    Strings native;  // what a native popup hears
  };
  const Case cases[] = {
      {"as usual", [](auto&) {}, {"shown", "reward coin", "close"}, {"shown", "close"}},
      {"every answer twice", [](auto& f) { f.RepeatShows(2); }, {"shown", "reward coin", "close"}, {"shown", "close"}},
      // The SDK's own failure during a show takes the show-failed branch.
      {"failing", [](auto& f) { f.FailShows(); }, {"failed QZAD_ERROR_LOAD_FAIL"}, {"failed QZAD_ERROR_LOAD_FAIL"}},
      {"late", [](auto& f) { f.DelayShows(3); }, {"shown", "reward coin", "close"}, {"shown", "close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty plan, so the doubled answers of the second case cannot leak
    // into the failing one.
    java.Faults().Clear();
    c.fault(java.Faults());
    Heard reward, native;
    // The unit is marked loaded again for each case, because a show without a cached ad would be
    // refused with NO_CACHE before the fault could take effect.
    java.SetLoaded(1001, true);
    ads.showRewardedVideoAd(1001, std::make_shared<Recorders::RewardRecorder>(reward));
    // Longer than an undisturbed show needs, to leave room for the delay of 3 in the late case.
    // The popup starts only afterwards, so the two shows do not overlap.
    Run(14);
    java.SetLoaded(4001, true);
    ads.showNativeAdByPopup(4001, "layout_infoflow_popup", std::make_shared<Recorders::NativeRecorder>(native));
    Run(9);
    EXPECT_EQ(reward.Events(), c.reward);
    EXPECT_EQ(native.Events(), c.native);
  }
}

TEST_F(QZAdManagerTest, BannerAndNativeViewsReportTheirShowFailures) {
  Heard banner, native;
  java.SetLoaded(5001, true);
  java.SetLoaded(4001, true);
  java.Faults().FailShows();
  ads.showBannerAd(5001, BannerShowType::Top, std::nullopt, std::make_shared<Recorders::BannerRecorder>(banner));
  // The position is cut toward zero, so 10.9 becomes 10 and -3.7 becomes -3, where rounding down
  // would give -4. A size of 0 by 0 is sent as -1, -2.
  ads.showNativeAd("feed", 4001, "layout_infoflow_bigimage", 10.9f, -3.7f, QZSizeModel(0, 0),
                   std::make_shared<Recorders::NativeRecorder>(native));
  Run(0.1);
  EXPECT_EQ(banner.Events(), Strings{"failed QZAD_ERROR_LOAD_FAIL"});
  EXPECT_EQ(native.Events(), Strings{"failed QZAD_ERROR_LOAD_FAIL"});
  EXPECT_EQ(java.CountCalls("showBannerAd(5001, com.game.vortel.tolvane.GameActivity, 0, 0, "
                            "com.vardex.business.ad.QZAdManager$QZBannerAdListener)"),
            1);
  EXPECT_EQ(java.CountCalls("showNativeAd(\"feed\", 4001, com.game.vortel.tolvane.GameActivity, "
                            "\"layout_infoflow_bigimage\", 10, -3, -1, -2,"),
            1);
  // A failed show must not leave a view behind on the Java side.
  EXPECT_TRUE(java.Views().empty());
}

// Each fault applies to a single load of unit 1001, so every case can check two things: what the
// disturbed load reports, and that the load after it works normally.
TEST_F(QZAdManagerTest, LoadsAnsweredLateTwiceOrNeverLeaveTheWrapperConsistent) {
  struct Case {
    const char* name;
    std::function<void(Desktop::Java::FaultPlan&)> fault;
    // Has to outlast the fault: an answer delayed by 30 on top of the usual load time of about 1
    // is due before 31.5.
    double wait;
    Strings heard;
  };
  const Case cases[] = {
      {"late", [](auto& f) { f.DelayLoads(30, 1001, 1); }, 31.5, {"loaded"}},
      {"three times", [](auto& f) { f.RepeatLoads(3, 1001, 1); }, 1.5, {"loaded"}},
      {"never", [](auto& f) { f.WithholdLoads(1001, 1); }, 60, {}},
      {"failed", [](auto& f) { f.FailLoads(1001, 1); }, 1.5, {"load failed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case ended with a cached ad, which would make the hasCache check below pass or
    // fail for the wrong reason.
    java.SetLoaded(1001, false);
    c.fault(java.Faults());
    Heard heard;
    ads.loadRewardedVideoAd(1001, std::make_shared<Recorders::LoadRecorder>(heard));
    Run(c.wait);
    EXPECT_EQ(heard.Events(), c.heard);
    // The cache must agree with the report: present exactly when the listener heard the load
    // succeed.
    EXPECT_EQ(ads.hasCache(1001), c.heard == Strings{"loaded"});

    // The next load of the unit goes as usual.
    Heard next;
    // In the case that is never answered the first request is still open here, so a new load must
    // neither wait for it nor be swallowed by it.
    ads.loadRewardedVideoAd(1001, std::make_shared<Recorders::LoadRecorder>(next));
    Run(1.5);
    EXPECT_EQ(next.Events(), Strings{"loaded"});
    EXPECT_TRUE(ads.hasCache(1001));
  }
  // Of the three answers to one load the first goes through and the other two are logged, hence 2.
  // None of the faults may count as an engine error.
  EXPECT_EQ(Logged("LoadMaterialCallBack was answered onFinished once more"), 2);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(QZAdManagerTest, NativePlacementStylesAndTemplateSizes) {
  Ads& raw = Halcy::Instance().Ads();
  struct Case {
    std::optional<QZSizeModel> size;
    const char* placed;
  };
  // Each side is decided on its own: a missing or non-positive width becomes -1 and such a height
  // -2, as the last case shows with its height of 0. Fractions are cut, so 300.8 gives 300. The
  // huge width is held at 2147483520, the largest float below 2 to the power of 31, since a float
  // cannot hold the largest int32 exactly.
  const Case cases[] = {
      {std::nullopt, "-1, -2"},
      {QZSizeModel(0, 0), "-1, -2"},
      {QZSizeModel(-5, -7), "-1, -2"},
      {QZSizeModel(300.8f, 125.2f), "300, 125"},
      {QZSizeModel(1e30f, 0), "2147483520, -2"},
  };
  for (const Case& c : cases) {
    raw.showAdsByNative("v", 4001, 0, 10.9f, -3.7f, c.size, nullptr, nullptr, nullptr, "#fff", 2, 8, nullptr);
    java.Pump(0);
    EXPECT_NE(java.Journal().back().find(std::string("10, -3, ") + c.placed + ", \"default\""), std::string::npos)
        << java.Journal().back();
  }
  // Runs one step past both ends of the named styles, 0 to 4, because a style out of range must
  // fall back to default. The table is shifted by one so that -1 reads its first entry.
  for (int style = -1; style <= 5; ++style) {
    const char* names[] = {"default", "default", "full_v2", "feeds_banner", "full_v6", "full_bottom", "default"};
    EXPECT_EQ(Ads::NativeStyleName(style), names[style + 1]);
  }
  // Without a size the template is still set, to a width of 960 and a height of 0.
  raw.requestAdsByNative(4001, std::nullopt, nullptr);
  EXPECT_EQ(java.CountCalls("setTemplateSize(4001, 960, 0)"), 1);
  raw.onNativeAdViewHidden("v");
  raw.onNativeAdViewShown("v");
  java.Pump(0);
  EXPECT_EQ(java.CountCalls("onNativeAdViewHidden(\"v\", com.game.vortel.tolvane.GameActivity)"), 1);
  EXPECT_EQ(java.CountCalls("onNativeAdViewShown(\"v\")"), 1);
}

// ---- On the Java side's own threads

class QZAdManagerThreadTest : public Testing::ThreadedJavaSideTest {
 protected:
  QZAdManager& ads = QZAdManager::Instance();
};

TEST_F(QZAdManagerThreadTest, ThreadedCallbacksReachTheMainThreadThroughTheDispatcher) {
  // Taken before any callback can run, as the reference that AllOn compares the recorded threads
  // with.
  const std::thread::id main = std::this_thread::get_id();
  Heard loads;
  // All three requests share one Heard. Their answers may come in any order, so the wait goes by
  // the count alone.
  for (int32_t unit : {1001, 2001, 4001})
    ads.loadRewardedVideoAd(unit, std::make_shared<Recorders::LoadRecorder>(loads));
  ASSERT_TRUE(engine.RunUntil([&] { return loads.Events().size() == 3; }));
  EXPECT_TRUE(loads.AllOn(main));

  Heard reward, interstitial;
  ads.showRewardedVideoAd(1001, std::make_shared<Recorders::RewardRecorder>(reward));
  ads.loadInterstitialAd(2002, nullptr);  // an unknown unit: the answer is dropped with the absent listener
  ASSERT_TRUE(engine.RunUntil([&] { return reward.Events().size() == 3; }));
  EXPECT_EQ(reward.Events(), (Strings{"shown", "reward coin", "close"}));
  EXPECT_TRUE(reward.AllOn(main));

  ads.showInterstitialAd(2001, std::make_shared<Recorders::InterstitialRecorder>(interstitial));
  ASSERT_TRUE(engine.RunUntil([&] { return interstitial.Events().size() == 1; }));
  // An interstitial stays open until it is closed from the Java side. The wait above makes sure it
  // is up first, and only this call brings the close event.
  EXPECT_TRUE(java.CloseFullscreen());
  ASSERT_TRUE(engine.RunUntil([&] { return interstitial.Events().size() == 2; }));
  EXPECT_EQ(interstitial.Events(), (Strings{"shown", "close"}));
  EXPECT_TRUE(interstitial.AllOn(main));

  // Native views answer on the Java thread that delivers the answer.
  Heard native;
  ads.showNativeAd("feed", 4001, "layout_infoflow_bigimage", 0, 0, std::nullopt,
                   std::make_shared<Recorders::NativeRecorder>(native));
  ASSERT_TRUE(engine.RunUntil([&] { return native.Events().size() == 1; }));
  EXPECT_FALSE(native.AllOn(main));
  // Stops the Java threads before the error count is read, so that no late callback can still add
  // to the log.
  StopJava();
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// A component that asks for the token every frame, as the launch page does.
class TokenPoll final : public Engine::Behaviour {
 public:
  // Asks again on every frame, so the one call that throws is made good by a later frame.
  void OnFrame() override { token = Halcy::Instance().Usage().getToken(); }
  std::string token;
};

// Both faults strike once. The first fetch throws and reports nothing, so the single loaded event
// belongs to the second fetch, and the token arrives once a poll no longer throws.
TEST_F(QZAdManagerThreadTest, ThreadedThrowingJavaMethodsAreLoggedAndPlayGoesOn) {
  java.Faults().ThrowFrom("fetchIncentiveMaterialByNet", "java.lang.IllegalStateException: no activity", 1);
  java.Faults().ThrowFrom("getToken", "java.lang.SecurityException: denied", 1);
  Ads& raw = Halcy::Instance().Ads();
  Heard heard;
  raw.fetchRewardAdByNet(1001, std::make_shared<Recorders::LoadRecorder>(heard));  // throws on the work thread
  raw.fetchRewardAdByNet(1001, std::make_shared<Recorders::LoadRecorder>(heard));
  TokenPoll& poll = Engine::SceneObject::Create("poll").AddComponent<TokenPoll>();
  ASSERT_TRUE(engine.RunUntil([&] { return heard.Events().size() == 1 && !poll.token.empty(); }));
  EXPECT_EQ(heard.Events(), Strings{"loaded"});
  StopJava();
  EXPECT_EQ(Logged("Java: a task on the work thread threw JavaError: java.lang.IllegalStateException: no activity"), 1);
  EXPECT_EQ(Logged("java.lang.SecurityException: denied"), 1);
  // The wait above ended only with a non-empty token, so this search looks for real text.
  EXPECT_EQ(Logged(poll.token), 0) << "the token is in no log line";
}

}  // namespace
}  // namespace Halcy
