#include "ads/halcy_tu_cache.h"

#include <algorithm>
#include <exception>

#include "ads/ads_ext.h"
#include "ads/halcy_ad_loader.h"
#include "ads/halcy_helper.h"
#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/type_builder.h"
#include "engine/routines/waits.h"
#include "engine/system/log.h"
#include "game/save/time_util.h"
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

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
  return text;
}

// One list of units of the configuration: absent for a missing key or null, an error for anything but integers.
std::optional<std::vector<int32_t>> UnitList(const JTokenPtr& token, const char* key) {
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

bool TuSet::Add(int32_t tu) {
  if (Contains(tu)) return false;
  units_.push_back(tu);
  return true;
}

bool TuSet::Contains(int32_t tu) const { return std::find(units_.begin(), units_.end(), tu) != units_.end(); }

HalcyTuCache::HalcyTuCache() {
  for (int32_t tu : BuiltInReward) mRewardTuSet.Add(tu);
  for (int32_t tu : BuiltInFullScreen) mFullTuSet.Add(tu);
  for (int32_t tu : BuiltInInterstitial) mInterstitialTuSet.Add(tu);
  for (int32_t tu : BuiltInNativeShort) mNativeTuShortSet.Add(tu);
  mSplashTuSet.Add(BuiltInSplash);
}

void HalcyTuCache::Init() {
  mAdsExt = &AdsExt::Instance();
  InitData();
  StartListener();
}

void HalcyTuCache::InitData() {
  LoadCacheTuConfigFromPl();
  const int64_t now = TimeUtil::GetNowTimestampS();
  for (CacheTuType type :
       {CacheTuType::reward, CacheTuType::fullscreen, CacheTuType::interstitial, CacheTuType::native_short,
        CacheTuType::native_popup, CacheTuType::banner, CacheTuType::splash}) {
    for (int32_t tu : SetOf(type)) TimesOf(type)[tu] = now;
  }
  CoCacheAllTu();
}

void HalcyTuCache::UseDefaultQueue() {
  mCacheQueue.push_back({BuiltInReward[0], BuiltInInterstitial[0], BuiltInNativeShort[0], BuiltInFullScreen[0]});
  mCacheQueue.push_back(
      {BuiltInReward[1], BuiltInInterstitial[1], BuiltInNativeShort[1], BuiltInFullScreen[1], BuiltInSplash});
}

void HalcyTuCache::LoadCacheTuConfigFromPl() {
  std::string text;
  try {
    std::optional<std::string> answer = Halcy::Halcy::Instance().ABTest().GetParamStringValue("cache_tu_configure", "");
    if (answer) text = *answer;
  } catch (const std::exception& error) {
    Engine::Log::Error(Tag + " load tu config failed: " + error.what());
  }
  Say(Tag + ": load tu config from pl " + text);
  if (text.empty()) {
    UseDefaultQueue();
    return;
  }
  CacheTuConfigModel model;
  try {
    model = CacheTuConfigModel::Map(text);
  } catch (const std::exception& error) {
    // The crash reporter is not part of the desktop build; the error log carries the report.
    Engine::Log::Error(std::string(error.what()) + "\nLoadCacheTuConfigFromPl parse model error");
    UseDefaultQueue();
    return;
  }
  AdsExt& ext = *mAdsExt;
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
    set.Clear();
    if (!kind.units || kind.units->empty()) continue;
    (ext.*kind.registration)(*kind.units);
    for (int32_t tu : *kind.units) set.Add(tu);
  }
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
  throw Core::ArgumentOutOfRangeError("no such kind of ad unit", "type");
}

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

CacheTuType HalcyTuCache::FindTuType(int32_t tu) const {
  if (std::optional<CacheTuType> type = TryFindTuType(tu)) return *type;
  throw Core::ArgumentError(Tag + " FindTuType error tu " + std::to_string(tu), "tu");
}

bool HalcyTuCache::HasCacheTu(int32_t tu) const { return Halcy::QZAdManager::Instance().hasCache(tu); }

double HalcyTuCache::PeekEcpmTu(int32_t tu) const { return Halcy::QZAdManager::Instance().getEcpmWithTu(tu); }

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
  if (tu > 0 && std::find(candidates.begin(), candidates.end(), tu) == candidates.end()) candidates.push_back(tu);
  const int32_t best = Halcy::QZAdManager::Instance().getHighestEcpmMaterialSpace(&candidates);
  const int32_t result = HasCacheTu(best) ? best : tu;
  std::vector<std::string> unitTexts;
  for (int32_t unit : candidates) unitTexts.push_back(std::to_string(unit));
  Say(Tag + " 原始TU：" + std::to_string(tu) + ",是否拉取到了：" + (HasCacheTu(tu) ? "True" : "False") +
      ";Max ecpm TU：" + std::to_string(result) + ";参与比价的TU：" + Joined(unitTexts) + ";参与比价的类型：" +
      Joined(typeNames));
  return result;
}

void HalcyTuCache::CacheTu(int32_t tu, CacheTuType type) {
  const std::string name = CacheTuTypeName(type);
  if (mLoadingTu.Contains(tu)) {
    Warn(Tag + " CacheTu " + std::to_string(tu) + " _ " + name + " is loading so do nothing.");
    return;
  }
  Say(Tag + " CacheTu begin: " + std::to_string(tu) + " _ " + name);
  mLoadingTu.Add(tu);
  Core::Ref<HalcyTuCache> self(this);
  auto end = [self, tu, type](bool success) {
    if (HalcyTuCache* cache = self.Get()) cache->OnCacheTuEnd(tu, type, success);
  };
  auto listener = std::make_shared<HalcyHelper::HYAdLoadListener>([end] { end(true); }, [end] { end(false); }, false,
                                                                  std::string());
  HalcyAdLoader& loader = HalcyAdLoader::Instance();
  switch (type) {
    case CacheTuType::reward: loader.LoadRewardedVideoAd(tu, listener); break;
    case CacheTuType::fullscreen:
    case CacheTuType::interstitial: loader.LoadInterstitialAd(tu, listener); break;
    case CacheTuType::native_short: loader.LoadNativeAd(tu, Halcy::QZSizeModel(900, 0), listener); break;
    case CacheTuType::native_popup: loader.LoadNativeAd(tu, Halcy::QZSizeModel(900, 471), listener); break;
    case CacheTuType::banner: loader.LoadBannerAd(tu, Halcy::QZSizeModel(0, 0), listener); break;
    case CacheTuType::splash: loader.LoadSplashAd(tu, listener); break;
  }
  TimesOf(type)[tu] = TimeUtil::GetNowTimestampS();
}

void HalcyTuCache::OnCacheTuEnd(int32_t tu, CacheTuType type, bool isCacheSuc) {
  std::vector<int32_t> rest;
  for (int32_t unit : mLoadingTu) {
    if (unit != tu) rest.push_back(unit);
  }
  mLoadingTu.Clear();
  for (int32_t unit : rest) mLoadingTu.Add(unit);
  Say(Tag + " CacheTu end: " + std::to_string(tu) + " _ " + CacheTuTypeName(type) + " load " +
      (isCacheSuc ? "suc" : "fail"));
}

std::optional<int64_t> HalcyTuCache::LoadTime(int32_t tu, CacheTuType type) const {
  const auto& times = const_cast<HalcyTuCache*>(this)->TimesOf(type);
  auto found = times.find(tu);
  if (found == times.end()) return std::nullopt;
  return found->second;
}

void HalcyTuCache::TryCacheTu(int32_t tu, CacheTuType tryType) {
  Say(Tag + " TryCacheTu: " + std::to_string(tu) + " with " + CacheTuTypeName(tryType));
  if (mCacheQueue.empty()) {
    Warn(Tag + " don't cache " + std::to_string(tu) + " with " + CacheTuTypeName(tryType) +
         " for cache queue is empty");
    return;
  }
  CacheTuType type = tryType;
  if (std::optional<CacheTuType> found = TryFindTuType(tu)) {
    type = *found;
    CacheTu(tu, type);
  } else {
    Warn(Tag + " try cache TU " + std::to_string(tu) + " failed for not in Cache Config List");
  }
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

Engine::Routine HalcyTuCache::CacheAllRoutine(Core::Ref<HalcyTuCache> self) {
  if (self->mCacheQueue.empty()) co_return;
  const std::vector<std::vector<int32_t>> queue = self->mCacheQueue;
  for (const std::vector<int32_t>& group : queue) {
    for (int32_t tu : group) {
      try {
        self->CacheTu(tu, self->FindTuType(tu));
      } catch (const std::exception& error) {
        Warn(Tag + " CoCacheAllTu " + std::to_string(tu) + " " + error.what() + " for type not found");
      }
      co_yield Engine::WaitForSeconds(0.8f);
    }
    co_yield Engine::WaitForSeconds(60);
  }
}

Engine::Routine HalcyTuCache::ListenerRoutine(Core::Ref<HalcyTuCache> self) {
  co_yield Engine::WaitForSeconds(360);
  if (self->mCacheQueue.empty()) {
    Warn("HalcyTuCache don't have any tu to cache");
    co_return;
  }
  Say(Tag + ":cachetuManager startListener, mrewardCount:" + std::to_string(self->mRewardTuTimes.size()) +
      ",mfullscreenCount:" + std::to_string(self->mFullScreenTuTimes.size()) + "," +
      "mBannerCount:" + std::to_string(self->mBannerTuTimes.size()) +
      ",mNativeWideCount:" + std::to_string(self->mNativeTuShortTimes.size()) +
      ",mNativeHighCount:" + std::to_string(self->mNativeTuTallTimes.size()));
  struct Scan {
    CacheTuType type;
    const char* label;
  };
  const Scan scans[] = {
      {CacheTuType::reward, "RewardAd"},
      {CacheTuType::fullscreen, "FullScreenAd"},
      {CacheTuType::interstitial, "TableScreenTu"},
      {CacheTuType::banner, "BannerAd"},
      {CacheTuType::native_popup, "NativeAd"},
      {CacheTuType::native_short, "NativeAd"},
      {CacheTuType::splash, "SplashAd"},
  };
  for (;;) {
    const int64_t now = TimeUtil::GetNowTimestampS();
    for (const Scan& scan : scans) {
      const std::vector<int32_t> units = self->SetOf(scan.type).Units();
      for (int32_t tu : units) {
        const int64_t last = self->TimesOf(scan.type)[tu];
        if (now < last || now >= last + VideoAdRefreshLimit) {
          Say(Tag + " " + scan.label + " " + std::to_string(tu) + " refresh for time limit: lastTime " +
              ReadTimestampS(last) + " & nowTime " + ReadTimestampS(now));
          self->CacheTu(tu, scan.type);
        }
      }
    }
    co_yield Engine::WaitForSeconds(5);
  }
}

Engine::Routine HalcyTuCache::FillRoutine(Core::Ref<HalcyTuCache> self, CacheTuType type) {
  Say(Tag + " CheckFillCacheGap " + CacheTuTypeName(type) + " 查找是否有空缺的缓存位，重新缓存");
  const std::vector<int32_t> units = self->SetOf(type).Units();
  for (int32_t tu : units) {
    if (type == CacheTuType::splash) {
      if (self->HasCacheTu(tu)) continue;
      self->CacheTu(tu, type);
      Say(Tag + " CheckFillCacheGap splash " + std::to_string(tu));
    } else {
      const char* label = type == CacheTuType::native_popup ? "native_tall" : nullptr;
      Say(Tag + " CheckFillCacheGap " + (label ? std::string(label) : CacheTuTypeName(type)) + " " +
          std::to_string(tu) + " skipCacheCheck");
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
  struct Listing {
    const TuSet* set;
    CacheTuType type;
    const char* format;
  };
  const Listing listings[] = {
      {&mRewardTuSet, CacheTuType::reward, "RewardTu"},
      {&mFullTuSet, CacheTuType::fullscreen, "FullScreenTu"},
      {&mInterstitialTuSet, CacheTuType::interstitial, "InterstitialTu"},
      {&mNativeTuTallSet, CacheTuType::native_popup, "NativeHighTu"},
      {&mNativeTuShortSet, CacheTuType::native_short, "NativeWideTu"},
      {&mSplashTuSet, CacheTuType::splash, "SplashTu"},
  };
  for (const Listing& listing : listings) {
    for (int32_t tu : *listing.set) {
      const std::optional<int64_t> time = LoadTime(tu, listing.type);
      Say(Tag + " " + listing.format + " " + std::to_string(tu) + " Cached:" + (HasCacheTu(tu) ? "True" : "False") +
          " last sync at " + (time ? ReadTimestampS(*time) : std::string()) + " with ecpm " +
          Core::DoubleToString(AdsExt::Instance().PeekMaterialEcpm(tu)));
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
