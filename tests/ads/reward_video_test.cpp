/*
 * Checks that a rewarded video request ends exactly once, paid or failed, whatever the Java side
 * does. A request takes a hold on game time, opens the loading dialog if a load is needed, shows
 * the ad and then runs one of its two callbacks. Requests share the load, the dialog and the count
 * of holds, so the overlap tests watch when each is let go. Most tests run the Java side in step
 * with the frames; the last fixture runs it on threads of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "ads/ad_fixture.h"
#include "ads/ad_prompts.h"
#include "ads/halcy_ad_loader.h"
#include "ads/sdk_util.h"
#include "engine/system/environment.h"
#include "sdk/publisher/halcy.h"

namespace {

using Desktop::Java::FaultPlan;
using Desktop::Java::StandIn;

class RewardVideoTest : public Testing::AdLayerTest {
 protected:
  // Counters instead of flags, so that a callback run twice shows up as 2. The time starts at -1,
  // a value game time does not take here, and so tells that nothing was paid.
  struct Ends {
    int paid = 0;
    int failed = 0;
    float timeWhenPaid = -1;
  };

  // Both callbacks keep a reference to ends, so it must live until the request has ended; the
  // callers run long enough for that before it leaves scope.
  void Ask(const std::string& key, Ends& ends) {
    SDKUtil::ShowRewardVideo(
        key,
        [&ends] {
          ++ends.paid;
          // Read inside the callback, because only there can it be seen that the payment comes
          // before game time is released.
          ends.timeWhenPaid = GameTime();
        },
        [&ends] { ++ends.failed; });
  }
};

TEST_F(RewardVideoTest, EveryRequestEndsOnceAndGameTimeRuns) {
  struct Case {
    const char* name;
    // Sets up the fault after the loop has cleared the faults and units of the row before.
    std::function<void(StandIn&)> fault;
    bool paid;
  };
  // A row is paid if some ad could still be shown: late or repeated answers and a failing usage
  // record do not cost the reward, but a failing query or show does.
  const Case cases[] = {
      {"plain", [](StandIn&) {}, true},
      {"load fails, nothing cached", [](StandIn& java) { java.Faults().FailLoads(1001); }, false},
      {"load fails, an interstitial unit holds an ad",
       [](StandIn& java) {
         java.Faults().FailLoads(1001);
         java.SetLoaded(2001, true);
       },
       true},
      {"show fails", [](StandIn& java) { java.Faults().FailShows(1001); }, false},
      {"show answers twice", [](StandIn& java) { java.Faults().RepeatShows(2, 1001); }, true},
      {"show late", [](StandIn& java) { java.Faults().DelayShows(6, 1001); }, true},
      {"load late", [](StandIn& java) { java.Faults().DelayLoads(8, 1001); }, true},
      {"load answered twice", [](StandIn& java) { java.Faults().RepeatLoads(2, 1001); }, true},
      {"offline",
       [](StandIn& java) {
         java.Faults().SetOffline(true);
         Engine::Environment::SetOnline(false);
       },
       false},
      {"ad query throws", [](StandIn& java) { java.Faults().ThrowFrom("hasCache"); }, false},
      {"show call throws", [](StandIn& java) { java.Faults().ThrowFrom("showIncentive"); }, false},
      {"best-unit query throws", [](StandIn& java) { java.Faults().ThrowFrom("getHighestEcpmMaterialSpace"); }, false},
      {"usage record throws", [](StandIn& java) { java.Faults().ThrowFrom("record"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Faults, network state and cached ads outlive a row, so all three are put back before the
    // next fault is set.
    java.Faults().Clear();
    Engine::Environment::SetOnline(true);
    for (int32_t unit : {1001, 1002, 2001, 3001}) java.SetLoaded(unit, false);
    c.fault(java);
    Ends ends;
    Ask("rv_case", ends);
    // Offline, the failure comes inside the call.
    EXPECT_EQ(GameTime(), Engine::Environment::IsOnline() ? 0 : 1) << "stopped at the request, before the load";
    // Long enough for the slowest row, a load that answers 8 s late, followed by the whole video.
    Run(40);
    // The sum catches both a request that never ends and one that ends twice, such as after a
    // repeated answer.
    EXPECT_EQ(ends.paid + ends.failed, 1) << "one end";
    EXPECT_EQ(ends.paid, c.paid ? 1 : 0);
    if (c.paid) {
      EXPECT_EQ(ends.timeWhenPaid, 0) << "paid before game time runs again";
    }
    EXPECT_EQ(GameTime(), 1);
    EXPECT_FALSE(AdPrompts::LoadingShown()) << "no dialog left up";
    // A load still marked as running would make the next row join it instead of starting its own.
    EXPECT_FALSE(HalcyAdLoader::Instance().IsLoading(1001));
  }
  // Compared over all rows, so a dialog opened in any of them must have been closed as well.
  EXPECT_EQ(prompts->opened, prompts->closed);
  EXPECT_GE(Logged("DoShowFullScreenAd failed: java.lang.RuntimeException: injected"), 1)
      << "a throwing Java method is logged";
}

TEST_F(RewardVideoTest, ARewardedShowWritesItsPointsAndPaysOnClose) {
  Ends ends;
  Ask("rv_revive", ends);
  Run(0.1);
  EXPECT_EQ(prompts->opened, 1) << "the loading dialog opens at the next drain";
  Run(3);
  EXPECT_EQ(prompts->closed, 1) << "and closes after the load";
  EXPECT_EQ(ShowStages("rv_revive"), "21");
  Run(20);
  EXPECT_EQ(ends.paid, 1);
  EXPECT_EQ(prompts->toasts, std::vector<std::string>{"观看视频成功！"});

  const auto points = Records("rv_revive");
  ASSERT_EQ(points.size(), 2u);
  // Both points of one show carry the same recordS, which ties them together.
  EXPECT_EQ(points[0].Value("recordS"), points[1].Value("recordS"));
  EXPECT_EQ(points[0].Value("recordS").size(), 36u);
  EXPECT_EQ(points[0].Value("tu"), "1001");
  EXPECT_EQ(points[0].Value("adtype"), "rewardedvideo");
  const auto network = Records("network_available");
  ASSERT_FALSE(network.empty());
  EXPECT_EQ(network.back().Value("network_if"), "1");
  EXPECT_EQ(network.back().Value("ad_position"), "rv_revive");
  ASSERT_EQ(Records("reward_waiting_time").size(), 1u);
  EXPECT_EQ(Records("RewardVideo rv_revive Start").size(), 1u);
}

TEST_F(RewardVideoTest, AnInterstitialUnitServesARewardedRequestAsAnInterstitial) {
  // The rewarded unit cannot load, so the ad held by interstitial unit 2001 is taken. It is shown
  // by the popup call and recorded as an interstitial, but under the position that was asked for,
  // and it still pays.
  java.Faults().FailLoads(1001);
  java.SetLoaded(2001, true);
  Ends ends;
  Ask("rv_any", ends);
  Run(30);
  EXPECT_EQ(ends.paid, 1);
  EXPECT_EQ(java.CountCalls("showMaterialByPopup(2001,"), 1);
  EXPECT_EQ(Records("rv_any").front().Value("adtype"), "interstitial");
}

TEST_F(RewardVideoTest, OverlappingRequestsShareOneLoadAndOneLoadingDialog) {
  Ends first, second;
  // No frame runs between the two requests, so the second finds the load of the first under way
  // and joins it.
  Ask("rv_a", first);
  Ask("rv_b", second);
  Run(0.5);
  EXPECT_EQ(prompts->opened, 1);
  // The dialog counts its holders: it opened once for two requests and closes only when both have
  // let go.
  EXPECT_EQ(AdPrompts::LoadingHolders(), 2);
  EXPECT_EQ(Logged("conflict load for RewardedVideoAd 1001"), 1);
  Run(60);
  EXPECT_EQ(java.CountCalls("requestMaterialBySourceName(1001"), 1) << "one SDK load";
  EXPECT_EQ(first.paid + first.failed, 1);
  // Either end is accepted for the second request, since one load may not serve both; it must only
  // not be left hanging.
  EXPECT_EQ(second.paid + second.failed, 1);
  EXPECT_EQ(prompts->closed, 1);
  EXPECT_FALSE(AdPrompts::LoadingShown());
  EXPECT_EQ(GameTime(), 1);
}

TEST_F(RewardVideoTest, GameTimeRunsAgainOnlyWhenNoAdHoldsIt) {
  // A cached ad lets the first video show without a load.
  java.SetLoaded(1001, true);
  Ends first, second;
  Ask("rv_first", first);
  Run(2);
  ASSERT_EQ(java.Views().size(), 1u) << "the first video shows";
  Ask("rv_second", second);  // refused by the SDK while the first is up
  Run(3);
  // The failed request gives back only its own hold, so the count goes from 2 to 1 and game time
  // stays at 0 until the first video closes.
  EXPECT_EQ(second.failed, 1);
  EXPECT_EQ(GameTime(), 0) << "the first video still holds game time";
  EXPECT_EQ(SDKUtil::GameTimeHolds(), 1);
  Run(20);
  EXPECT_EQ(first.paid, 1);
  EXPECT_EQ(GameTime(), 1);
  EXPECT_EQ(SDKUtil::GameTimeHolds(), 0);
  // The count stays at 0 and does not fall to -1, where the hold of the next ad would merely bring
  // it back to 0.
  SDKUtil::RaiseAdEnd();  // an end without a start holds nothing back
  EXPECT_EQ(SDKUtil::GameTimeHolds(), 0);
  EXPECT_EQ(GameTime(), 1);
}

TEST_F(RewardVideoTest, WithoutATokenPlayGoesOnAndTheTokenIsInNoLogLine) {
  java.Faults().WithholdToken(true);
  // Play runs on for 130 s with no token; the request below is made once tokens are given out
  // again.
  Run(130);
  java.Faults().WithholdToken(false);
  Ends ends;
  Ask("rv_token", ends);
  Run(130);
  EXPECT_EQ(ends.paid, 1);
  const std::string token = Halcy::Halcy::Instance().Usage().getToken();
  // An empty token would be found in any text, so the search below needs a real one.
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(engine.LogText().find(token), std::string::npos);
}

class ThreadedRewardVideoTest : public Testing::AdLayerTest {
 protected:
  // True runs the Java side on its own threads, so answers arrive off the main thread.
  ThreadedRewardVideoTest() : AdLayerTest(true) {}
};

TEST_F(ThreadedRewardVideoTest, ARewardedVideoOverJavaThreadsPaysOnceOnTheMainThread) {
  const std::thread::id main = std::this_thread::get_id();
  int paid = 0;
  bool onMain = true;
  SDKUtil::ShowRewardVideo(
      "rv_thread",
      [&] {
        ++paid;
        // Once false it stays false, so a single call on another thread is enough to fail the
        // test.
        onMain = onMain && std::this_thread::get_id() == main;
      },
      [] { ADD_FAILURE() << "failed"; });
  ASSERT_TRUE(engine.RunUntil([&] { return paid == 1 && GameTime() == 1; }, 20)) << engine.LogText();
  // Stops the threads first and then runs a few frames, so that an answer already queued is still
  // delivered and a second payment would be counted.
  StopJava();
  engine.Frames(5);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(onMain);
}

}  // namespace
