/*
 * Keeps the ad units of each kind in sets, asks the loader to fill them ahead of a show, and picks
 * the best-paying unit for a request. Init reads the remote configuration or falls back to the
 * built-in units, stamps every unit with the current time, and starts two routines: one loads the
 * queue group by group, the other reloads units whose last request is too old. Both routines, the
 * fill routines and TryCacheTu load through CacheTu, which lets a unit in mLoadingTu have only one
 * load running. OnCacheTuEnd releases the unit when its answer comes. Whether a unit holds an ad
 * is asked of the SDK, never read from the sets or times.
 */
#include "ads/halcy_tu_cache.h"

#include <algorithm>
#include <exception>

#include "ads/ads_ext.h"
#include "ads/halcy_ad_loader.h"
#include "ads/halcy_helper.h"
#include "core/errors.h"
#include "core/text/composite_format.h"
#include "core/text/number_text.h"
#include "core/type_builder.h"
#include "engine/routines/waits.h"
#include "engine/system/log.h"
#include "game/save/time_util.h"
#include "sdk/platform/crash_report.h"
#include "sdk/publisher/halcy.h"
#include "sdk/publisher/qz_ad_manager.h"
#include "storage/json/j_array.h"
#include "storage/json/j_object.h"
#include "storage/json/j_token.h"

using Zyn::Data::Json::JToken;
using Zyn::Data::Json::JTokenPtr;
using Zyn::Data::Json::JType;

namespace {

const std::string Tag = HalcyTuCache::TAG;

void Say(const std::string& text) { Engine::Log::Message(text); }
void Warn(const std::string& text) { Engine::Log::Warning(text); }

// The comma depends on the text gathered so far, so the first part gets none: "11" and "12" give
// "11,12", and an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
  return text;
}

// One list of units of the configuration: absent for a missing key or null, an error for anything but integers.
std::optional<std::vector<int32_t>> UnitList(const JTokenPtr& token, const char* key) {
  // Absent and empty stay apart here: null gives no list, [] gives a list without units.
  // LoadCacheTuConfigFromPl treats both alike for the kinds, but an empty group of "post_queue"
  // stays in the queue as a group.
  if (!token || token->Type == JType::None || token->Type == JType::Null) return std::nullopt;
  if (token->Type != JType::Array) throw Core::FormatError(std::string(key) + " is no list of units");
  std::vector<int32_t> units;
  for (int i = 0; i < token->Count(); ++i) {
    const JTokenPtr item = (*token)[i];
    if (!item || item->Type != JType::Number)
      throw Core::FormatError(std::string(key) + " holds a unit that is no number");
    units.push_back(item->AsInt());
  }
  return units;
}

// The parsed configuration, complete before anything of the cache is touched. The first six lists
// feed the sets of their kinds, while post_queue only sets the order and grouping of the first
// loads, so a unit named there must also stand in one of the lists to be loaded.
struct CacheTuConfigModel {
  std::optional<std::vector<int32_t>> rewarded_tu, interstitial_tu, feeded_tu, banner_tu, full_screen_tu, splash_tu;
  std::optional<std::vector<std::vector<int32_t>>> post_queue;

  // Raises for text that is not a JSON object of this shape; a null group of "post_queue" is left out.
  static CacheTuConfigModel Map(const std::string& text) {
    const JTokenPtr root = JToken::Parse(text);
    if (!root || root->Type != JType::Object) throw Core::FormatError("the configuration is no JSON object");
    const JToken& object = *root;
    CacheTuConfigModel model;
    model.rewarded_tu = UnitList(object["rewarded_tu"], "rewarded_tu");
    model.interstitial_tu = UnitList(object["interstitial_tu"], "interstitial_tu");
    model.feeded_tu = UnitList(object["feeded_tu"], "feeded_tu");
    model.banner_tu = UnitList(object["banner_tu"], "banner_tu");
    model.full_screen_tu = UnitList(object["full_screen_tu"], "full_screen_tu");
    model.splash_tu = UnitList(object["splash_tu"], "splash_tu");
    const JTokenPtr queue = object["post_queue"];
    if (queue && queue->Type != JType::None && queue->Type != JType::Null) {
      if (queue->Type != JType::Array) throw Core::FormatError("post_queue is no list of groups");
      // Makes the queue present even when the array holds no group.
      model.post_queue.emplace();
      for (int i = 0; i < queue->Count(); ++i) {
        if (std::optional<std::vector<int32_t>> group = UnitList((*queue)[i], "post_queue")) {
          model.post_queue->push_back(std::move(*group));
        }
      }
    }
    return model;
  }
};

}  // namespace

// Refuses a unit that is already there and keeps the order of insertion, so the lists built from a
// set follow the configuration's order.
bool TuSet::Add(int32_t tu) {
  if (Contains(tu)) return false;
  units_.push_back(tu);
  return true;
}

bool TuSet::Contains(int32_t tu) const { return std::find(units_.begin(), units_.end(), tu) != units_.end(); }

// Fills the sets with the built-in units, which stay in force when no usable configuration
// arrives. The units UseDefaultQueue puts into the queue have to be in these sets, since
// CacheAllRoutine finds a unit's kind through them and skips one it can't find.
HalcyTuCache::HalcyTuCache() {
  for (int32_t tu : BuiltInReward) mRewardTuSet.Add(tu);
  for (int32_t tu : BuiltInFullScreen) mFullTuSet.Add(tu);
  for (int32_t tu : BuiltInInterstitial) mInterstitialTuSet.Add(tu);
  for (int32_t tu : BuiltInNativeShort) mNativeTuShortSet.Add(tu);
  mSplashTuSet.Add(BuiltInSplash);
}

// The order matters: LoadCacheTuConfigFromPl, called by InitData, dereferences mAdsExt, and the
// listener relies on the sets and times InitData has prepared.
void HalcyTuCache::Init() {
  mAdsExt = &AdsExt::Instance();
  InitData();
  StartListener();
}

void HalcyTuCache::InitData() {
  LoadCacheTuConfigFromPl();
  // Stamped after the configuration has settled the sets, so every unit starts with a time
  // although nothing has been loaded yet. Without it the listener would read 0 for units outside
  // the queue and request them all in its first scan; now they wait for the refresh limit.
  const int64_t now = TimeUtil::GetNowTimestampS();
  for (CacheTuType type :
       {CacheTuType::reward, CacheTuType::fullscreen, CacheTuType::interstitial, CacheTuType::native_short,
        CacheTuType::native_popup, CacheTuType::banner, CacheTuType::splash}) {
    for (int32_t tu : SetOf(type)) TimesOf(type)[tu] = now;
  }
  CoCacheAllTu();
}

// Appends two groups without clearing, so it expects an empty queue. CacheAllRoutine pauses 0.8 s
// after each unit and 60 s after each group: the four units of the first group take 3.2 s, and the
// second group starts about 63.2 s after the first.
void HalcyTuCache::UseDefaultQueue() {
  mCacheQueue.push_back({BuiltInReward[0], BuiltInInterstitial[0], BuiltInNativeShort[0], BuiltInFullScreen[0]});
  mCacheQueue.push_back(
      {BuiltInReward[1], BuiltInInterstitial[1], BuiltInNativeShort[1], BuiltInFullScreen[1], BuiltInSplash});
}

// Replaces the built-in units with the remote ones, all or nothing as far as parsing goes. No
// answer, an exception, an empty text or a text that doesn't parse leaves the constructor's sets
// alone and uses the default queue. Needs mAdsExt to be set.
void HalcyTuCache::LoadCacheTuConfigFromPl() {
  std::string text;
  try {
    std::optional<std::string> answer = Halcy::Halcy::Instance().ABTest().GetParamStringValue("cache_tu_configure", "");
    if (answer) text = *answer;
  } catch (const std::exception& error) {
    Engine::Log::Error(Tag + " load tu config failed: " + error.what());
  }
  Say("HalcyTuCache: load tu config from pl " + text);
  if (text.empty()) {
    UseDefaultQueue();
    return;
  }
  CacheTuConfigModel model;
  // Map either returns a whole model or throws, and no set has changed by then, so a malformed
  // last field can't leave half of the new units mixed with the built-in ones.
  try {
    model = CacheTuConfigModel::Map(text);
  } catch (const std::exception& error) {
    Engine::Log::Error(error.what());
    CrashReport::Exception(error, "LoadCacheTuConfigFromPl parse model error");
    UseDefaultQueue();
    return;
  }
  AdsExt& ext = *mAdsExt;
  // Ties a kind to its list and to the AdsExt method that registers its units. The list is held by
  // reference into model, which outlives the table. Fullscreen and interstitial units share one
  // registration method.
  struct Kind {
    CacheTuType type;
    const std::optional<std::vector<int32_t>>& units;
    void (AdsExt::*registration)(const std::vector<int32_t>&);
  };
  const Kind kinds[] = {
      {CacheTuType::reward, model.rewarded_tu, &AdsExt::CreateIncentiveSource},
      {CacheTuType::fullscreen, model.full_screen_tu, &AdsExt::CreatePopupSource},
      {CacheTuType::native_short, model.feeded_tu, &AdsExt::CreateEmbeddedSource},
      {CacheTuType::interstitial, model.interstitial_tu, &AdsExt::CreatePopupSource},
      {CacheTuType::banner, model.banner_tu, &AdsExt::CreateStripSource},
      {CacheTuType::splash, model.splash_tu, &AdsExt::CreateSplashSource},
  };
  for (const Kind& kind : kinds) {
    TuSet& set = SetOf(kind.type);
    // Cleared before the list is checked, so a kind the configuration omits loses its built-in
    // units. With {"rewarded_tu":[11,12]} reward holds 11 and 12 and the other five kinds of the
    // table are empty. The tall native set isn't in the table and stays as it was.
    set.Clear();
    if (!kind.units || kind.units->empty()) continue;
    (ext.*kind.registration)(*kind.units);
    for (int32_t tu : *kind.units) set.Add(tu);
  }
  // A configuration without post_queue leaves the queue empty, and that turns preloading off:
  // CacheAllRoutine ends at once, the listener ends after its first wait, and TryCacheTu returns
  // without loading.
  mCacheQueue.clear();
  if (model.post_queue) {
    for (std::vector<int32_t>& group : *model.post_queue) mCacheQueue.push_back(std::move(group));
  }
}

// The kind's own set: for native_popup the tall set, which the lookups of GetCachedTuList never answer.
TuSet& HalcyTuCache::SetOf(CacheTuType type) {
  switch (type) {
    case CacheTuType::reward: return mRewardTuSet;
    case CacheTuType::fullscreen: return mFullTuSet;
    case CacheTuType::interstitial: return mInterstitialTuSet;
    case CacheTuType::native_short: return mNativeTuShortSet;
    case CacheTuType::native_popup: return mNativeTuTallSet;
    case CacheTuType::banner: return mBannerTuSet;
    case CacheTuType::splash: return mSplashTuSet;
  }
  // Reached only by a value that none of the cases names, such as a number cast to the enum.
  throw Core::ArgumentOutOfRangeError("no such kind of ad unit", "type");
}

// The times are in seconds and mark the last load request, or the start-up stamp of InitData, not
// the moment an ad arrived. Each kind has its own map, so a unit listed under two kinds has two
// separate times.
std::map<int32_t, int64_t>& HalcyTuCache::TimesOf(CacheTuType type) {
  switch (type) {
    case CacheTuType::reward: return mRewardTuTimes;
    case CacheTuType::fullscreen: return mFullScreenTuTimes;
    case CacheTuType::interstitial: return mInterstitialTuTimes;
    case CacheTuType::native_short: return mNativeTuShortTimes;
    case CacheTuType::native_popup: return mNativeTuTallTimes;
    case CacheTuType::banner: return mBannerTuTimes;
    case CacheTuType::splash: return mSplashTuTimes;
  }
  throw Core::ArgumentOutOfRangeError("no such kind of ad unit", "type");
}

// The units a price comparison may use for a kind. Both native kinds answer with the short set, so
// a lookup under native_popup compares the units configured as "feeded_tu". Loading and refreshing
// go through SetOf instead, which keeps the two apart.
const TuSet& HalcyTuCache::GetCachedTuList(CacheTuType type) const {
  switch (type) {
    case CacheTuType::reward: return mRewardTuSet;
    case CacheTuType::fullscreen: return mFullTuSet;
    case CacheTuType::interstitial: return mInterstitialTuSet;
    case CacheTuType::native_short:
    case CacheTuType::native_popup: return mNativeTuShortSet;
    case CacheTuType::banner: return mBannerTuSet;
    case CacheTuType::splash: return mSplashTuSet;
  }
  throw Core::ArgumentOutOfRangeError("no such kind of ad unit", "type");
}

// The first set that holds the unit decides, so the order of this table matters for a unit listed
// twice: one in both "interstitial_tu" and "full_screen_tu" is found as interstitial, and its load
// is stamped in the interstitial times.
std::optional<CacheTuType> HalcyTuCache::TryFindTuType(int32_t tu) const {
  const std::pair<const TuSet*, CacheTuType> order[] = {
      {&mBannerTuSet, CacheTuType::banner},
      {&mRewardTuSet, CacheTuType::reward},
      {&mInterstitialTuSet, CacheTuType::interstitial},
      {&mFullTuSet, CacheTuType::fullscreen},
      {&mNativeTuTallSet, CacheTuType::native_popup},
      {&mNativeTuShortSet, CacheTuType::native_short},
      {&mSplashTuSet, CacheTuType::splash},
  };
  for (const auto& [set, type] : order) {
    if (set->Contains(tu)) return type;
  }
  return std::nullopt;
}

// The throwing form for callers that can't go on without a kind; CacheAllRoutine catches the error
// for each unit.
CacheTuType HalcyTuCache::FindTuType(int32_t tu) const {
  if (std::optional<CacheTuType> type = TryFindTuType(tu)) return *type;
  throw Core::ArgumentError(Core::Format("{0} FindTuType error tu {1}", Tag, tu), "tu");
}

bool HalcyTuCache::HasCacheTu(int32_t tu) const { return Halcy::QZAdManager::Instance().hasCache(tu); }

double HalcyTuCache::PeekEcpmTu(int32_t tu) const { return Halcy::QZAdManager::Instance().getEcpmWithTu(tu); }

// Gathers the distinct units of all given kinds, lets the SDK name the best-paying one, and falls
// back to tu. With reward {11,12}, interstitial {21} and tu 11 the candidates are 11, 12 and 21;
// if the SDK names 21, the result is 21 when it is cached and 11 otherwise. The result may be
// uncached, because the fallback isn't checked.
int32_t HalcyTuCache::FindHighestEcpmTu(int32_t tu, const std::vector<CacheTuType>& types) const {
  std::vector<int32_t> candidates;
  std::vector<std::string> typeNames;
  for (CacheTuType type : types) {
    typeNames.push_back(CacheTuTypeName(type));
    for (int32_t unit : GetCachedTuList(type)) {
      if (std::find(candidates.begin(), candidates.end(), unit) == candidates.end()) candidates.push_back(unit);
    }
  }
  if (candidates.empty()) {
    Warn("HalcyTuCache TUCache not found cached TU!!!!");
    return tu;
  }
  // The requested unit competes even when no set lists it; zero and negative values are kept out
  // of the comparison but can still be returned as the fallback.
  if (tu > 0 && std::find(candidates.begin(), candidates.end(), tu) == candidates.end()) candidates.push_back(tu);
  const int32_t best = Halcy::QZAdManager::Instance().getHighestEcpmMaterialSpace(&candidates);
  const int32_t result = HasCacheTu(best) ? best : tu;
  std::vector<std::string> unitTexts;
  for (int32_t unit : candidates) unitTexts.push_back(std::to_string(unit));
  Say(Core::Format("{0} 原始TU：{1},是否拉取到了：{2};Max ecpm TU：{3};参与比价的TU：{4};参与比价的类型：{5}", Tag, tu,
                   HasCacheTu(tu), result, Joined(unitTexts), Joined(typeNames)));
  return result;
}

// Starts one load and returns without waiting for it; the answer reaches OnCacheTuEnd later. The
// given kind picks the loader call and the map of times, and isn't checked against the sets.
void HalcyTuCache::CacheTu(int32_t tu, CacheTuType type) {
  const std::string name = CacheTuTypeName(type);
  // Returns before the time is stamped, so a skipped request doesn't count as a fresh one.
  if (mLoadingTu.Contains(tu)) {
    Warn(Core::Format("{0} CacheTu {1} _ {2} is loading so do nothing.", Tag, tu, name));
    return;
  }
  Say(Core::Format("{0} CacheTu begin: {1} _ {2}", Tag, tu, name));
  mLoadingTu.Add(tu);
  // The answer may come after this object is gone. The callbacks therefore hold a reference that
  // is asked again on arrival, and a null result drops the answer.
  Core::Ref<HalcyTuCache> self(this);
  auto end = [self, tu, type](bool success) {
    if (HalcyTuCache* cache = self.Get()) cache->OnCacheTuEnd(tu, type, success);
  };
  // A background load: false keeps the loading dialog away, and no position is given because no
  // show asked for it.
  auto listener = std::make_shared<HalcyHelper::HYAdLoadListener>([end] { end(true); }, [end] { end(false); }, false,
                                                                  std::string());
  HalcyAdLoader& loader = HalcyAdLoader::Instance();
  switch (type) {
    case CacheTuType::reward: loader.LoadRewardedVideoAd(tu, listener); break;
    case CacheTuType::fullscreen:
    case CacheTuType::interstitial: loader.LoadInterstitialAd(tu, listener); break;
    // The two native kinds use the same loader call and differ only in the size they ask for.
    case CacheTuType::native_short: loader.LoadNativeAd(tu, Halcy::QZSizeModel(900, 0), listener); break;
    case CacheTuType::native_popup: loader.LoadNativeAd(tu, Halcy::QZSizeModel(900, 471), listener); break;
    case CacheTuType::banner: loader.LoadBannerAd(tu, Halcy::QZSizeModel(0, 0), listener); break;
    case CacheTuType::splash: loader.LoadSplashAd(tu, listener); break;
  }
  // Stamped for the request, whatever its answer will be. A failed load is thus not repeated by
  // the listener until the refresh limit has passed, unless TryCacheTu or a fill routine asks
  // sooner.
  TimesOf(type)[tu] = TimeUtil::GetNowTimestampS();
}

// Takes the unit out of mLoadingTu by rebuilding the set from the others, which keeps their order.
// Success and failure both free the unit for its next load; the flag only changes the log line.
void HalcyTuCache::OnCacheTuEnd(int32_t tu, CacheTuType type, bool isCacheSuc) {
  std::vector<int32_t> rest;
  for (int32_t unit : mLoadingTu) {
    if (unit != tu) rest.push_back(unit);
  }
  mLoadingTu.Clear();
  for (int32_t unit : rest) mLoadingTu.Add(unit);
  Say(Core::Format("{0} CacheTu end: {1} _ {2} load {3}", Tag, tu, CacheTuTypeName(type), isCacheSuc ? "suc" : "fail"));
}

// Uses find rather than the index operator, so asking for a unit without a time doesn't add an
// entry of 0. The cast only serves to reuse TimesOf; nothing is written.
std::optional<int64_t> HalcyTuCache::LoadTime(int32_t tu, CacheTuType type) const {
  const auto& times = const_cast<HalcyTuCache*>(this)->TimesOf(type);
  auto found = times.find(tu);
  if (found == times.end()) return std::nullopt;
  return found->second;
}

// Reloads one unit and then tops up the related kinds. The kind found in the sets wins over
// tryType; a unit in no set isn't loaded, but the kinds mapped from tryType are still filled.
void HalcyTuCache::TryCacheTu(int32_t tu, CacheTuType tryType) {
  Say(Core::Format("{0} TryCacheTu: {1} with {2}", Tag, tu, CacheTuTypeName(tryType)));
  if (mCacheQueue.empty()) {
    Warn(Core::Format("{0} don't cache {1} with {2} for cache queue is empty", Tag, tu, CacheTuTypeName(tryType)));
    return;
  }
  CacheTuType type = tryType;
  if (std::optional<CacheTuType> found = TryFindTuType(tu)) {
    type = *found;
    CacheTu(tu, type);
  } else {
    Warn(Core::Format("{0} try cache TU {1} failed for not in Cache Config List", Tag, tu));
  }
  // Each kind gets its own routine, and they run side by side. When one reaches the unit requested
  // above while it is still loading, CacheTu skips it.
  for (CacheTuType fill : MapCacheTuTypes(type)) CheckFillCacheGap(fill);
}

Engine::RoutineHandle HalcyTuCache::CoCacheAllTu() {
  return StartRoutine(CacheAllRoutine(Core::Ref<HalcyTuCache>(this)));
}
Engine::RoutineHandle HalcyTuCache::StartListener() {
  return StartRoutine(ListenerRoutine(Core::Ref<HalcyTuCache>(this)));
}
Engine::RoutineHandle HalcyTuCache::CheckFillCacheGap(CacheTuType type) {
  return StartRoutine(FillRoutine(Core::Ref<HalcyTuCache>(this), type));
}

// The reference is taken by value because a coroutine keeps its parameters in its own frame, while
// a reference to the caller's object would dangle after the first wait.
Engine::Routine HalcyTuCache::CacheAllRoutine(Core::Ref<HalcyTuCache> self) {
  if (self->mCacheQueue.empty()) co_return;
  // A copy, since the loops below stay suspended for seconds at a time and a change of mCacheQueue
  // meanwhile would invalidate their iterators.
  const std::vector<std::vector<int32_t>> queue = self->mCacheQueue;
  for (const std::vector<int32_t>& group : queue) {
    for (int32_t tu : group) {
      // Caught per unit, so a queue entry without a known kind is logged and the rest of the queue
      // still loads.
      try {
        self->CacheTu(tu, self->FindTuType(tu));
      } catch (const std::exception& error) {
        Warn(Core::Format("{0} CoCacheAllTu {1} {2} for type not found", Tag, tu, error.what()));
      }
      co_yield Engine::WaitForSeconds(0.8f);
    }
    co_yield Engine::WaitForSeconds(60);
  }
}

Engine::Routine HalcyTuCache::ListenerRoutine(Core::Ref<HalcyTuCache> self) {
  // Leaves the queue time to load before the first scan. The queue is checked once after this
  // wait; if it is empty, the routine ends for good and a queue filled later isn't watched.
  co_yield Engine::WaitForSeconds(360);
  if (self->mCacheQueue.empty()) {
    Warn("HalcyTuCache don't have any tu to cache");
    co_return;
  }
  Say(Core::Format("{0}:cachetuManager startListener, mrewardCount:{1},mfullscreenCount:{2},", Tag,
                   self->mRewardTuTimes.size(), self->mFullScreenTuTimes.size()) +
      Core::Format("mBannerCount:{0},mNativeWideCount:{1},mNativeHighCount:{2}", self->mBannerTuTimes.size(),
                   self->mNativeTuShortTimes.size(), self->mNativeTuTallTimes.size()));
  // One kind to scan with its log format, whose four places take the tag, the unit, the last time
  // and the current time.
  struct Scan {
    CacheTuType type;
    const char* refreshLog;
  };
  const Scan scans[] = {
      {CacheTuType::reward, "{0} RewardAd {1} refresh for time limit: lastTime {2} & nowTime {3}"},
      {CacheTuType::fullscreen, "{0} FullScreenAd {1} refresh for time limit: lastTime {2} & nowTime {3}"},
      {CacheTuType::interstitial, "{0} TableScreenTu {1} refresh for time limit: lastTime {2} & nowTime {3}"},
      {CacheTuType::banner, "{0} BannerAd {1} refresh for time limit: lastTime {2} & nowTime {3}"},
      {CacheTuType::native_popup, "{0} NativeAd {1} refresh for time limit: lastTime {2} & nowTime {3}"},
      {CacheTuType::native_short, "{0} NativeAd {1} refresh for time limit: lastTime {2} & nowTime {3}"},
      {CacheTuType::splash, "{0} SplashAd {1} refresh for time limit: lastTime {2} & nowTime {3}"},
  };
  // A copy of each set, since caching may change it; kept from one scan to the next, so that a scan allocates
  // nothing once it has grown.
  std::vector<int32_t> units;
  for (;;) {
    const int64_t now = TimeUtil::GetNowTimestampS();
    for (const Scan& scan : scans) {
      // SetOf, not GetCachedTuList, so that short and tall native units are each scanned once and
      // reloaded under their own kind.
      const std::vector<int32_t>& set = self->SetOf(scan.type).Units();
      units.assign(set.begin(), set.end());
      for (int32_t tu : units) {
        // The index operator gives 0 to a unit that has no time yet, which makes it look long
        // overdue.
        const int64_t last = self->TimesOf(scan.type)[tu];
        // The first test covers a clock that was set back: with a last time of 1000 and a clock
        // now at 400, the unit would otherwise wait until the clock had passed 1000 plus the
        // limit. It reloads at once and is stamped 400.
        if (now < last || now >= last + VideoAdRefreshLimit) {
          Say(Core::Format(scan.refreshLog, Tag, tu, ReadTimestampS(last), ReadTimestampS(now)));
          // There is no pause between units here, so all that fall due together are requested in
          // one pass. The new stamp keeps them out of the next scan 5 s later.
          self->CacheTu(tu, scan.type);
        }
      }
    }
    co_yield Engine::WaitForSeconds(5);
  }
}

// Requests the units of one kind, 0.8 s apart: three reward units go out at 0, 0.8 and 1.6 s. Only
// splash units are checked for a cached ad first; the other kinds are requested again even when
// they hold one, and only a load still running holds them back.
Engine::Routine HalcyTuCache::FillRoutine(Core::Ref<HalcyTuCache> self, CacheTuType type) {
  Say(Core::Format("{0} CheckFillCacheGap {1} 查找是否有空缺的缓存位，重新缓存", Tag, CacheTuTypeName(type)));
  const char* fillLog = "";
  switch (type) {
    case CacheTuType::reward: fillLog = "{0} CheckFillCacheGap reward {1} skipCacheCheck"; break;
    case CacheTuType::fullscreen: fillLog = "{0} CheckFillCacheGap fullscreen {1} skipCacheCheck"; break;
    case CacheTuType::interstitial: fillLog = "{0} CheckFillCacheGap interstitial {1} skipCacheCheck"; break;
    case CacheTuType::native_short: fillLog = "{0} CheckFillCacheGap native_short {1} skipCacheCheck"; break;
    case CacheTuType::native_popup: fillLog = "{0} CheckFillCacheGap native_tall {1} skipCacheCheck"; break;
    case CacheTuType::banner: fillLog = "{0} CheckFillCacheGap banner {1} skipCacheCheck"; break;
    case CacheTuType::splash: fillLog = "{0} CheckFillCacheGap splash {1}"; break;
  }
  // A copy, because the set may change during the waits between units.
  const std::vector<int32_t> units = self->SetOf(type).Units();
  for (int32_t tu : units) {
    if (type == CacheTuType::splash) {
      // Skips the pause as well, so cached splash units cost no time.
      if (self->HasCacheTu(tu)) continue;
      self->CacheTu(tu, type);
      Say(Core::Format(fillLog, Tag, tu));
    } else {
      Say(Core::Format(fillLog, Tag, tu));
      self->CacheTu(tu, type);
    }
    co_yield Engine::WaitForSeconds(0.8f);
  }
}

std::string HalcyTuCache::ReadTimestampS(int64_t timestamp) {
  return TimeUtil::DateTimeFromTimestampS(timestamp).ToString("yyyy-MM-dd HH:mm:ss");
}

void HalcyTuCache::Dump() const {
  Say(Tag + " ---------------- TU cache ----------------");
  // A set with the kind its times are kept under and the format of its lines. The set is named
  // directly, so the tall native units are listed as their own group.
  struct Listing {
    const TuSet* set;
    CacheTuType type;
    const char* format;
  };
  const Listing listings[] = {
      {&mRewardTuSet, CacheTuType::reward, "{0} RewardTu {1} Cached:{2} last Sync at {3} with ecpm {4}"},
      {&mFullTuSet, CacheTuType::fullscreen, "{0} FullScreenTu {1} Cached:{2} last Sync at {3} with ecpm {4}"},
      {&mInterstitialTuSet, CacheTuType::interstitial,
       "{0} InterstitialTu {1} Cached:{2} last sync at {3} with ecpm {4}"},
      {&mNativeTuTallSet, CacheTuType::native_popup, "{0} NativeHighTu {1} Cached:{2} last sync at {3} with ecpm {4}"},
      {&mNativeTuShortSet, CacheTuType::native_short, "{0} NativeWideTu {1} Cached:{2} last sync at {3} with ecpm {4}"},
      {&mSplashTuSet, CacheTuType::splash, "{0} SplashTu {1} Cached:{2} last sync at {3} with ecpm {4}"},
  };
  for (const Listing& listing : listings) {
    for (int32_t tu : *listing.set) {
      // LoadTime leaves the times untouched, so a dump doesn't alter what the listener sees; a
      // unit without a time prints an empty text.
      const std::optional<int64_t> time = LoadTime(tu, listing.type);
      Say(Core::Format(listing.format, Tag, tu, HasCacheTu(tu), time ? ReadTimestampS(*time) : std::string(),
                       AdsExt::Instance().PeekMaterialEcpm(tu)));
    }
    Say("----------------------------------------");
  }
  std::vector<std::string> loading;
  for (int32_t tu : mLoadingTu) loading.push_back(std::to_string(tu));
  Say("HalcyTuCache Loading TU : " + Joined(loading));
  Say(Tag + " ---------------- end ----------------");
}

void Describe(Core::TypeBuilder<HalcyTuCache>& type) {
  type.Name("HalcyTuCache").Module("Game").Base<Engine::Behaviour>();
}
