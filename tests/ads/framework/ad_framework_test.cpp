/*
 * Tests the channel, location and source layers of the ad framework with the test in the role of
 * the network. A request travels from channel to location to source, where the test source counts
 * it. The test then reports the outcome through OnLoad, OnShow, OnReward or OnClose, and the
 * answer travels back through the callback. Load answers are heard inside the report, while reward
 * answers need frames to run first.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ads/framework/ad_channel_auto_load.h"
#include "ads/framework/ad_editor.h"
#include "ads/framework/ad_framework_manager.h"
#include "ads/framework/ad_location.h"
#include "engine/system/environment.h"
#include "game/game_types.h"
#include "runtime/async/vessa_thread.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace Zyn::AD {
namespace {

// A network adapter whose network is the test: it counts requests and the test reports the results.
class TestRewardSource : public ADRewardSource {
 public:
  // The handlers hold `this`, so a source has to stay at its address for the counts to land in the
  // right object.
  TestRewardSource() {
    OnLoadRequest += [this] { ++loads; };
    OnShowRequest += [this] { ++shows; };
  }
  int loads = 0;
  int shows = 0;
};

class TestInterstitialSource : public ADInterstitialSource {};

using RewardLocation = ADLocationBaseOf<TestRewardSource>;
using InterstitialLocation = ADLocationBaseOf<TestInterstitialSource>;

// The location types stand in the order banner, interstitial, rewarded. Init only forwards its
// arguments, so the tests exercise the inherited initialisation.
class TestChannel : public ADChannelAutoLoadAble<ADEditorLocationBanner, InterstitialLocation, RewardLocation> {
 public:
  void Init(const std::vector<Core::Any>& args) override { OnInit(args); }
};

class AdFrameworkTest : public testing::Test {
 protected:
  AdFrameworkTest() {
    // The `engine` member is built before this body runs, so the registrations and the thread
    // set-up find a live engine.
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    Zyn::Async::VessaThread::Init();
  }

  // Its sources hear their location by address, so it stays where it was made.
  static std::unique_ptr<RewardLocation> Location(std::vector<std::string> ids) {
    auto location = std::make_unique<RewardLocation>();
    location->Init({Core::Any(ADLocationParam{"reward", std::move(ids)})});
    return location;
  }
  static TestRewardSource& Source(ADLocationBase& location, size_t index) {
    return static_cast<TestRewardSource&>(*location.Sources[index]);
  }

  Testing::TestEngine engine;
};

TEST_F(AdFrameworkTest, TheEditorChannelAnswersItsKeylessShowsAtOnceAndNoKeyedOne) {
  ADManager::Init();
  ADChannelBase& channel = *ADManager::Instance;
  EXPECT_EQ(engine.Errors(), 1) << "no ADSetting asset";
  // Optionals tell "not answered" from "answered false"; the keyed show below must leave its value
  // empty.
  std::optional<bool> rewarded, interstitial, keyed;
  channel.ShowRewardedVideo([&](bool done) { rewarded = done; });
  channel.ShowInterstitial([&](bool done) { interstitial = done; });
  channel.ShowRewardedVideo("reward", [&](bool done) { keyed = done; });
  engine.Frames(2);
  EXPECT_EQ(rewarded, true);
  EXPECT_EQ(interstitial, true);
  EXPECT_FALSE(keyed.has_value());
  EXPECT_TRUE(channel.IsRewardedVideoReady());
  EXPECT_FALSE(channel.IsRewardedVideoShowing());
}

TEST_F(AdFrameworkTest, ALocationThatIsNotReadyLoadsEverySourceAndShowsOne) {
  std::unique_ptr<RewardLocation> made = Location({"u1", "u2"});
  RewardLocation& location = *made;
  // Sources are numbered from 1 in the order of their ids, and the longer text adds the id.
  EXPECT_EQ(Source(location, 0).Name(), "ADRewardSource_1");
  EXPECT_EQ(Source(location, 1).ToString(), "ADRewardSource_2_u2");
  EXPECT_FALSE(location.IsReady());
  int answers = 0;
  location.Show([&answers](bool) { ++answers; });
  EXPECT_EQ(Source(location, 0).loads, 1);
  EXPECT_EQ(Source(location, 1).loads, 1);
  // The sources report in reverse order. The first success uses up the pending show, so the
  // success that follows must not start another.
  Source(location, 1).OnLoad(true, "");
  Source(location, 0).OnLoad(true, "");
  EXPECT_EQ(Source(location, 0).shows + Source(location, 1).shows, 1) << "one request shows one source";
  EXPECT_EQ(Source(location, 1).shows, 1) << "the current source when the first load answered";

  std::unique_ptr<RewardLocation> empty = Location({});
  empty->Load([&answers](bool) { ++answers; });
  empty->Show([&answers](bool) { ++answers; });
  EXPECT_FALSE(empty->IsReady());
  // The counter is shared with the show above, so 0 also says that a loaded and shown reward ad
  // gives no answer before it closes. A location without ids stays silent and does not report a
  // failure.
  EXPECT_EQ(answers, 0);
}

TEST_F(AdFrameworkTest, ARewardAnswersOnceTheAdHasClosedAndAnInterstitialOnClose) {
  struct Case {
    std::vector<std::string> steps;
    std::optional<bool> answer;
  };
  // Reward and close may come in either order and both must have come before the answer is true. A
  // close alone gives no answer at all, not false.
  const Case cases[] = {{{"reward", "close"}, true}, {{"close", "reward"}, true}, {{"close"}, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps.front() + " first");
    TestRewardSource source;
    std::optional<bool> answer;
    source.Show([&answer](bool rewarded) { answer = rewarded; });
    for (const std::string& step : c.steps) step == "reward" ? source.OnReward() : source.OnClose();
    EXPECT_FALSE(answer.has_value()) << "not inside the call";
    engine.Frames(2);
    EXPECT_EQ(answer, c.answer);
    // The source ends unloaded in each case, rewarded or not: a shown ad is used up and has to be
    // loaded again.
    EXPECT_EQ(source.GetState(), SourceState::Unload);
  }

  TestInterstitialSource interstitial;
  std::optional<bool> closed;
  interstitial.Show([&closed](bool done) { closed = done; });
  interstitial.OnShow(false, "no fill");
  interstitial.OnClose();
  // No frame runs between OnClose and this check, so the interstitial, unlike the reward, answers
  // inside the call.
  EXPECT_EQ(closed, true) << "whether or not the show was reported";
}

TEST_F(AdFrameworkTest, ASecondLoadReplacesThePendingCallback) {
  TestRewardSource source;
  std::string heard;
  source.Load([&heard](bool) { heard += "first "; });
  source.Load([&heard](bool ok) { heard += ok ? "second " : "second-failed "; });
  source.OnLoad(false, "timeout");
  // The replaced callback is dropped without being told of the failure.
  EXPECT_EQ(heard, "second-failed ");
  EXPECT_EQ(source.GetState(), SourceState::Unload);
}

TEST_F(AdFrameworkTest, AChannelInitialisesFromItsSettingOrNotAtAll) {
  ADSetting setting;
  // Two entries share the key "a", which makes the initialisation throw.
  setting.RewardedVideos = {{"a", {"r1", "r2"}}, {"a", {"r3"}}};
  TestChannel twice;
  bool inited = false;
  twice.OnInited += [&inited](bool) { inited = true; };
  EXPECT_THROW(twice.Init({Core::Any(&setting)}), Core::DuplicateKeyError);
  EXPECT_FALSE(twice.IsInit);
  // The exception leaves before OnInited is raised, so a listener hears nothing, neither true nor
  // false.
  EXPECT_FALSE(inited);
  std::optional<bool> answer;
  twice.ShowRewardedVideo("a", [&answer](bool done) { answer = done; });
  EXPECT_FALSE(answer.has_value());

  TestChannel none;
  std::optional<bool> result;
  none.OnInited += [&result](bool ok) { result = ok; };
  // Arguments without a setting take the other way out: no exception, but an OnInited that reports
  // false.
  none.Init({Core::Any(std::string("no setting"))});
  EXPECT_EQ(result, false);
}

TEST_F(AdFrameworkTest, TheAutoLoaderLoadsOneSourceAtATimeAndOnlyOnline) {
  ADSetting setting;
  setting.RewardedVideos = {{"reward", {"r1", "r2"}}};
  TestChannel channel;
  channel.Init({Core::Any(&setting)});
  ASSERT_TRUE(channel.IsInit);
  auto& first = static_cast<TestRewardSource&>(*channel.RewardedVideo()->Sources[0]);
  auto& second = static_cast<TestRewardSource&>(*channel.RewardedVideo()->Sources[1]);
  EXPECT_EQ(channel.GetSource("r2"), &second);

  Engine::Environment::SetOnline(false);
  engine.Frames(3);
  EXPECT_EQ(first.loads + second.loads, 0) << "offline, the queue is neither filled nor served";
  Engine::Environment::SetOnline(true);
  engine.Frames(3);
  EXPECT_EQ(first.loads, 1);
  EXPECT_EQ(second.loads, 0) << "one at a time";
  // The failure frees the single loading slot, and a frame later the second source gets it.
  first.OnLoad(false, "no fill");
  engine.Frames(1);
  EXPECT_EQ(second.loads, 1) << "the next in queue order";
  // With the second source ready, the first, which failed, is the only one that still needs a
  // load.
  second.OnLoad(true, "");
  engine.Frames(1);
  EXPECT_EQ(first.loads, 2) << "a failed source is back in the queue";
  // The first source's second request was never answered, so after 21 s it is asked a third time.
  // The second, being ready, stays at one request.
  engine.Seconds(21);
  EXPECT_EQ(first.loads, 3) << "a load without news for 20 s is asked again";
  EXPECT_EQ(second.loads, 1) << "a ready source needs nothing";
}

}  // namespace
}  // namespace Zyn::AD
