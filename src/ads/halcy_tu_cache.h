#pragma once

// Keeps the game's ad units loaded and answers which unit to show. The units of each kind come from the remote
// parameter "cache_tu_configure" (a JSON object of unit lists per kind and "post_queue", the start-up groups); text
// that is empty, not JSON, null, no object or of the wrong shape gives the built-in units and the default queue, and
// a null group of "post_queue" is skipped. A mapped configuration registers its units with the mediation layer.
//
// Timing (scaled engine time for the waits, the wall clock for ages): Init requests the queued units one by one,
// 0.8 s apart, with 60 s more after each group; from 360 s after Init, every 5 s, each unit whose last request is
// 1500 s old (or lies in the future) is requested again; after a show, TryCacheTu requests the unit and then every
// unit of its kind, 0.8 s apart. A unit whose load has not answered is not requested again; loads have no time-out.
//
// FindHighestEcpmTu offers the SDK's best-paying configured unit of the wanted kinds when it holds an ad, else the
// requested unit. The service object "HalcyTuCache" is made on first use and kept for the run; its routines run on
// it. Log lines begin with "HalcyTuCache". Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_type.h"
#include "engine/routines/routine.h"
#include "game/entity/mono_singleton.h"

class AdsExt;

/// A set of units that keeps the order in which they were added.
class TuSet {
 public:
  bool Add(int32_t tu);
  bool Contains(int32_t tu) const;
  void Clear() { units_.clear(); }
  size_t Count() const { return units_.size(); }
  const std::vector<int32_t>& Units() const { return units_; }
  auto begin() const { return units_.begin(); }
  auto end() const { return units_.end(); }

 private:
  std::vector<int32_t> units_;
};

class HalcyTuCache : public MonoSingleton<HalcyTuCache> {
 public:
  using CacheTuType = ::CacheTuType;

  static constexpr const char* TAG = "HalcyTuCache";
  static constexpr int VideoAdRefreshLimit = 1500;
  static constexpr int NativeRefreshTime = 1500;

  /// The built-in units, used when the configuration gives none.
  static constexpr int32_t BuiltInReward[2] = {1001, 1002};
  static constexpr int32_t BuiltInFullScreen[2] = {3001, 3002};
  static constexpr int32_t BuiltInInterstitial[2] = {2001, 2002};
  static constexpr int32_t BuiltInNativeShort[2] = {4001, 4002};
  static constexpr int32_t BuiltInSplash = 6001;

  HalcyTuCache();

  TuSet mLoadingTu;
  TuSet mRewardTuSet, mFullTuSet, mInterstitialTuSet, mNativeTuTallSet, mNativeTuShortSet, mBannerTuSet, mSplashTuSet;
  std::map<int32_t, int64_t> mRewardTuTimes, mFullScreenTuTimes, mInterstitialTuTimes, mBannerTuTimes,
      mNativeTuTallTimes, mNativeTuShortTimes, mSplashTuTimes;
  std::vector<std::vector<int32_t>> mCacheQueue;
  AdsExt* mAdsExt = nullptr;

  void Init();

  /// The units of the kind; native_popup answers the native_short set. ArgumentOutOfRangeError ("type") otherwise.
  const TuSet& GetCachedTuList(CacheTuType type) const;
  /// The kind whose set holds the unit, asked in the order banner, reward, interstitial, fullscreen, native_popup,
  /// native_short, splash; InvalidEnumArgumentError for a unit of no kind.
  CacheTuType FindTuType(int32_t tu) const;
  std::optional<CacheTuType> TryFindTuType(int32_t tu) const;
  static std::vector<CacheTuType> MapCacheTuTypes(CacheTuType cacheTuType) { return {cacheTuType}; }
  bool HasCacheTu(int32_t tu) const;
  double PeekEcpmTu(int32_t tu) const;
  int32_t FindHighestEcpmTu(int32_t tu, const std::vector<CacheTuType>& types) const;
  void CacheTu(int32_t tu, CacheTuType type);
  void OnCacheTuEnd(int32_t tu, CacheTuType type, bool isCacheSuc);
  void TryCacheTu(int32_t tu, CacheTuType tryType);
  /// The last load request of the unit under the kind (Unix seconds), if any.
  std::optional<int64_t> LoadTime(int32_t tu, CacheTuType type) const;

  Engine::RoutineHandle CoCacheAllTu();
  Engine::RoutineHandle StartListener();
  Engine::RoutineHandle CheckFillCacheGap(CacheTuType type);

  /// "yyyy-MM-dd HH:mm:ss" of a Unix second, local time.
  static std::string ReadTimestampS(int64_t timestamp);
  void Dump() const;

  REFLECT(HalcyTuCache);

 private:
  void InitData();
  void LoadCacheTuConfigFromPl();
  void UseDefaultQueue();
  TuSet& SetOf(CacheTuType type);
  std::map<int32_t, int64_t>& TimesOf(CacheTuType type);
  static Engine::Routine CacheAllRoutine(Core::Ref<HalcyTuCache> self);
  static Engine::Routine ListenerRoutine(Core::Ref<HalcyTuCache> self);
  static Engine::Routine FillRoutine(Core::Ref<HalcyTuCache> self, CacheTuType type);
};
