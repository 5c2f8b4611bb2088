/*
 * Tests the cache that requests ad units ahead of use: reading its remote configuration, the pace
 * of the start-up requests, renewal by age, the choice of the best unit and refilling. Most tests
 * start a cache of their own with a configuration text, let simulated time pass and count the
 * requests that reach the Java side. The configuration has to be in place before Init, which is
 * when the cache reads it.
 */
#include "ads/halcy_tu_cache.h"

#include <gtest/gtest.h>

#include "ads/ad_fixture.h"
#include "ads/sdk_util.h"
#include "engine/scene/scene_object.h"
#include "game/save/time_util.h"
#include "sdk/platform/crash_report.h"

namespace {

using Groups = std::vector<std::vector<int32_t>>;
using Units = std::vector<int32_t>;

class HalcyTuCacheTest : public Testing::AdLayerTest {
 protected:
  /// A cache of its own, started with `configuration` as the remote "cache_tu_configure".
  HalcyTuCache& Started(const std::string& configuration) {
    // Set before Init, so that the new cache reads this text and not that of an earlier one.
    publisher->Parameters["cache_tu_configure"] = configuration;
    Engine::SceneObject& object = Engine::SceneObject::Create("cache");
    HalcyTuCache& cache = object.AddComponent<HalcyTuCache>();
    cache.Init();
    return cache;
  }
  // The text stops after the unit number so that requests count whatever their other arguments
  // are. This works because the units here have the same number of digits; 100 would also match
  // 1001.
  int Requests(int32_t unit) const { return java.CountCalls("requestMaterialBySourceName(" + std::to_string(unit)); }
};

TEST_F(HalcyTuCacheTest, ConfigurationGivesSetsAndQueueAndFallsBackToTheDefaults) {
  const Groups defaults = {{1001, 2001, 4001, 3001}, {1002, 2002, 4002, 3002, 6001}};
  struct Case {
    const char* text;
    Groups queue;
    Units reward;
    Units interstitial;
  };
  // The first five texts give the defaults, but the empty one is no error, which leaves the four
  // parse errors counted below. Once a text maps, nothing is filled in from the defaults: a kind
  // it leaves out is empty, a null queue is empty and a null group is dropped.
  const Case cases[] = {
      {"", defaults, {1001, 1002}, {2001, 2002}},
      {"not json", defaults, {1001, 1002}, {2001, 2002}},
      {"null", defaults, {1001, 1002}, {2001, 2002}},
      {"[1, 2]", defaults, {1001, 1002}, {2001, 2002}},
      {R"({"rewarded_tu": "1001"})", defaults, {1001, 1002}, {2001, 2002}},
      {R"({"rewarded_tu": [1002, 1001], "post_queue": [[1002], null, [2001]]})", {{1002}, {2001}}, {1002, 1001}, {}},
      {R"({"interstitial_tu": [2001], "post_queue": null})", {}, {}, {2001}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    HalcyTuCache& cache = Started(c.text);
    EXPECT_EQ(cache.mCacheQueue, c.queue);
    EXPECT_EQ(cache.mRewardTuSet.Units(), c.reward);
    EXPECT_EQ(cache.mInterstitialTuSet.Units(), c.interstitial);
    // Each cache goes before the next starts, so that two never run side by side.
    Engine::Destroy(cache.Owner());
    Run(0.1);
  }
  EXPECT_EQ(Logged("LoadCacheTuConfigFromPl parse model error"), 4);
  EXPECT_EQ(CrashReport::Reported(), 4) << "each failed mapping is reported";
  EXPECT_GE(Logged("CreateIncentiveSource called"), 1) << "mapped units are registered";
}

TEST_F(HalcyTuCacheTest, TheBottomBannerAskedAgainAtEveryWindowShowStaysUp) {
  // The game's own cache, as the launch page starts it.
  publisher->Parameters["cache_tu_configure"] = R"({"banner_tu": [5001], "post_queue": [[5001]]})";
  HalcyTuCache::Instance()->Init();
  Run(3);  // the start-up load fills the banner unit
  // The stages recorded so far are cut off below, so the three shows are judged alone.
  const size_t before = ShowStages("banner_main").size();
  for (int show = 0; show < 3; ++show) {
    SCOPED_TRACE(show);
    SDKUtil::ShowBanner("banner_main");
    Run(0.5);
    const std::vector<Desktop::Java::AdView> views = java.Views();
    ASSERT_EQ(views.size(), 1u) << "one banner, in its strip";
    EXPECT_EQ(views[0].place, Desktop::Java::AdView::Place::Banner);
    EXPECT_EQ(views[0].unit, 5001);
  }
  EXPECT_EQ(ShowStages("banner_main").substr(before), "222") << "asked three times, never failed";
}

TEST_F(HalcyTuCacheTest, QueuedUnitsOfNoKindAreSkipped) {
  // No set lists 1001 or 2001, so the cache cannot tell their kind: two log lines and no request.
  Started(R"({"post_queue": [[1001, 2001]]})");
  Run(3);
  EXPECT_EQ(Logged("for type not found"), 2);
  EXPECT_EQ(Requests(1001), 0);
}

TEST_F(HalcyTuCacheTest, StartUpCachingKeepsItsPace) {
  Started("");
  // The times lie 0.05 s to either side of each expected request. Units of a group follow each
  // other every 0.8 s, at 0, 0.8, 1.6 and 2.4 s, and the second group begins at 63.2 s.
  const std::pair<double, Units> steps[] = {
      {0.05, {1001}},
      {0.75, {1001}},
      {0.85, {1001, 2001}},
      {1.55, {1001, 2001}},
      {1.65, {1001, 2001, 4001}},
      {2.35, {1001, 2001, 4001}},
      {2.45, {1001, 2001, 4001, 3001}},
      {63.15, {1001, 2001, 4001, 3001}},
      {63.25, {1001, 2001, 4001, 3001, 1002}},
  };
  double at = 0;
  for (const auto& [time, requested] : steps) {
    // The steps hold absolute times, while Run takes a duration.
    Run(time - at);
    at = time;
    for (int32_t unit : {1001, 2001, 4001, 3001, 1002}) {
      const bool expected = std::find(requested.begin(), requested.end(), unit) != requested.end();
      EXPECT_EQ(Requests(unit), expected ? 1 : 0) << unit << " at " << time;
    }
  }
  // Reaches 67.25 s. The second group has five units from 63.2 s on, so its last is asked four
  // gaps of 0.8 s later.
  Run(4);
  EXPECT_EQ(Requests(6001), 1) << "the splash unit last, at 66.4 s";
}

TEST_F(HalcyTuCacheTest, UnitsAreRequestedAgainWhenTheirLastRequestIs1500SecondsOld) {
  HalcyTuCache& cache = Started("");
  Run(1499);
  EXPECT_EQ(Logged("refresh for time limit"), 0);
  EXPECT_EQ(Logged("cachetuManager startListener"), 1);
  // The clock is now at 1505 s. Unit 1001, asked at the start, is past its 1500 s; unit 1002,
  // asked at 63.2 s, is not due until about 1563 s.
  Run(6);
  EXPECT_EQ(Logged("RewardAd 1001 refresh for time limit"), 1);
  EXPECT_EQ(Logged("RewardAd 1002 refresh for time limit"), 0) << "asked 63.2 s after the start";
  EXPECT_EQ(Requests(1001), 2);

  // At 1510 s this unit would still not be due by age, so the refresh below can only come from the
  // time set here.
  cache.mRewardTuTimes[1002] = TimeUtil::GetNowTimestampS() + 600;
  Run(5.1);
  EXPECT_EQ(Logged("RewardAd 1002 refresh for time limit"), 1) << "a load time in the future is due";
}

TEST_F(HalcyTuCacheTest, TheBestUnitIsTheSdksPickWhenItHoldsAnAd) {
  // The empty queue keeps start-up requests out of the way, so a unit holds an ad only where
  // SetLoaded says so.
  HalcyTuCache& cache = Started(R"({"rewarded_tu": [1001, 1002], "interstitial_tu": [2001], "post_queue": []})");
  const int queries = java.CountCalls("getHighestEcpmMaterialSpace");
  EXPECT_EQ(cache.FindHighestEcpmTu(7, {CacheTuType::banner}), 7) << "no candidates: the SDK is not asked";
  EXPECT_EQ(cache.FindHighestEcpmTu(0, {CacheTuType::splash}), 0);
  EXPECT_EQ(java.CountCalls("getHighestEcpmMaterialSpace"), queries);

  // With candidates but no ad, the unit passed in comes back.
  EXPECT_EQ(cache.FindHighestEcpmTu(1001, {CacheTuType::reward}), 1001) << "nothing holds an ad";
  java.SetLoaded(2001, true);
  // The unit passed in holds no ad, so the only one that does replaces it, even though it is of
  // another kind.
  EXPECT_EQ(cache.FindHighestEcpmTu(1001, {CacheTuType::reward, CacheTuType::interstitial}), 2001);
  java.SetLoaded(1002, true);
  EXPECT_EQ(cache.FindHighestEcpmTu(0, {CacheTuType::reward, CacheTuType::interstitial}), 1002)
      << "the SDK's pick: the highest eCPM that holds an ad";
}

TEST_F(HalcyTuCacheTest, ARefillRequestsTheUnitThenEveryUnitOfItsKind) {
  // The single empty group gives the start-up nothing to request, so the counts below come from
  // the refill alone.
  HalcyTuCache& cache = Started(R"({"rewarded_tu": [1001, 1002], "splash_tu": [6001], "post_queue": [[]]})");
  cache.TryCacheTu(1002, CacheTuType::reward);
  Run(0.1);
  EXPECT_EQ(Requests(1002), 1) << "the unit at once";
  EXPECT_EQ(Requests(1001), 1) << "then the kind, from its first unit";
  // Unit 1002 comes up a second time as a member of its kind. Its first request is still running,
  // so it is passed over and the count stays at 1.
  Run(3);
  EXPECT_EQ(Requests(1002), 1);
  EXPECT_EQ(Logged("CacheTu 1002 _ reward is loading so do nothing."), 1) << "0.8 s later it still loads";

  java.SetLoaded(6001, true);
  cache.TryCacheTu(6001, CacheTuType::splash);
  Run(3);
  EXPECT_EQ(Logged("CheckFillCacheGap splash 6001"), 0) << "a splash unit holding an ad is skipped";
}

}  // namespace
