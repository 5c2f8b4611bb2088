/*
 * Carries an ad from request to refill: load the unit, let HalcyTuCache pick the unit with the
 * highest ecpm, show it through the SDK, then ask the cache to load that unit again. SDK listeners
 * turn their callbacks into ShowActions, which are posted through AdManager. Later callbacks look
 * up the live helper and cache instead of keeping raw pointers to them. Each show has a record id
 * shared by its ad points: status 2 is written when the show is requested, 1 when the ad appears
 * and 0 when it fails.
 */
#include "ads/halcy_helper.h"

#include <atomic>
#include <exception>

#include "ads/ad_parameters.h"
#include "ads/ad_prompts.h"
#include "ads/ads_ext.h"
#include "ads/halcy_ad_loader.h"
#include "ads/halcy_tu_cache.h"
#include "ads/inter_ad_utils.h"
#include "ads/sdk_util.h"
#include "core/guid.h"
#include "core/text/composite_format.h"
#include "core/text/number_text.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"
#include "game/save/time_util.h"
#include "sdk/publisher/qz_ad_manager.h"
#include "sdk/telemetry/tracking_point_util.h"
#include "util/rand_util.h"

namespace {

const std::string Tag = "HalcyTuCache";

Halcy::QZAdManager& Sdk() { return Halcy::QZAdManager::Instance(); }
HalcyTuCache& Cache() { return *HalcyTuCache::Instance(); }

// Hands the action to AdManager::PostAction, whereas Run below calls it on the spot. Both accept
// an empty action and do nothing with it.
void Post(const Core::Action& action) {
  if (action) AdManager::PostAction(action);
}

void Run(const Core::Action& action) {
  if (action) action();
}

void LogFailure(const char* where, const std::exception& error) {
  Engine::Log::Error(Tag + " " + where + " failed: " + error.what());
}

Halcy::Dictionary Extra(const std::string& position) {
  Halcy::Dictionary extra;
  extra.Add("position", Core::Any(position));
  return extra;
}

std::string NewRecordId() { return Core::Guid::NewGuid().ToString(); }

// An ad point written from a later callback, by the show layer that is live then.
void Point(const std::string& position, int status, int32_t tu, AdType kind, const std::string& recordS) {
  // Without a live helper the point is dropped.
  if (HalcyHelper* helper = HalcyHelper::Current()) helper->LogAdPoint(position, status, tu, kind, recordS);
}

// A caller's two ends of one show: whichever comes first runs, and nothing after it.
class Outcome {
 public:
  Outcome(Core::Action done, Core::Action failed) : done_(std::move(done)), failed_(std::move(failed)) {}
  void Done() {
    // The flag is set before the action runs, so an action that leads back into Done or Fail finds
    // the show already over.
    if (!std::exchange(over_, true)) Run(done_);
  }
  void Fail() {
    if (!std::exchange(over_, true)) Run(failed_);
  }
  bool Over() const { return over_; }

 private:
  Core::Action done_;
  Core::Action failed_;
  bool over_ = false;
};

}  // namespace

// The helper constructed last is the one Current() finds, and so the one later callbacks use.
HalcyHelper::HalcyHelper() { current_ = this; }

HalcyHelper::~HalcyHelper() {
  // When a newer helper has already taken over, destroying the old one must leave the newer one
  // registered.
  if (current_ == this) current_ = nullptr;
}

// ---- Listeners

struct HalcyHelper::ShowEnd {
  explicit ShowEnd(ShowActions actions) : actions(std::move(actions)) {}
  ShowActions actions;
  // Close and Fail compete for this flag. The exchange returns the old value, so just one of them
  // posts its action, however many end callbacks the SDK sends.
  std::atomic<bool> ended{false};
  std::atomic<bool> shown{false};

  void Close() {
    if (!ended.exchange(true)) Post(actions.onClose);
  }
  void Fail() {
    if (!ended.exchange(true)) Post(actions.onShowFail);
  }
  void Shown() {
    // Posted once at most, and not after the end. For the calls Shown, Shown, Close, Fail the
    // caller gets onShown and onClose, nothing else.
    if (!ended.load() && !shown.exchange(true)) Post(actions.onShown);
  }
  // Clicks are not limited: each one is posted, even after the show has ended.
  void Click() { Post(actions.onClick); }
};

// Shared by two actions that run at different times, the posted one that takes the loading hold
// and the delayed one that gives it back. Being shared, it outlives the listener if the SDK lets
// go of that first.
struct HalcyHelper::HYAdLoadListener::LoadingSlot {
  std::shared_ptr<AdPrompts::Hold> hold;
  bool released = false;
};

HalcyHelper::HYAdLoadListener::HYAdLoadListener(Core::Action onAdLoadSuc, Core::Action onAdLoadFail, bool isShowLoading,
                                                const std::string&)
    : onAdLoadSuc(std::move(onAdLoadSuc)), onAdLoadFail(std::move(onAdLoadFail)), isShowLoading(isShowLoading) {
  if (!isShowLoading) return;
  loading_ = std::make_shared<LoadingSlot>();
  AdManager::PostAction([slot = loading_] {
    // If the release has run before this posted action, no hold is taken, since nothing would be
    // left to give it back.
    if (!slot->released && !slot->hold) slot->hold = AdPrompts::HoldLoading();
  });
}

void HalcyHelper::HYAdLoadListener::onSuccess() {
  Halcy::QZAdLoadListener::onSuccess();
  Answer(true);
}

void HalcyHelper::HYAdLoadListener::onFailed() {
  Halcy::QZAdLoadListener::onFailed();
  Answer(false);
}

void HalcyHelper::HYAdLoadListener::Answer(bool success) {
  // The first answer wins; a later success or failure neither releases the loading hold again nor
  // calls the caller twice.
  if (std::exchange(answered_, true)) return;
  if (isShowLoading && loading_) {
    // Marks the slot as released even when no hold was taken yet, which is what the posted action
    // in the constructor checks.
    auto release = [slot = loading_] {
      slot->released = true;
      if (slot->hold) slot->hold->Release();
      slot->hold.reset();
    };
    // The hold is given back after a delay of 0.5, while the caller's action is posted without
    // waiting for it.
    if (AdManager* manager = AdManager::Instance()) manager->PostDelay(release, 0.5f);
  }
  Post(success ? onAdLoadSuc : onAdLoadFail);
}

template <class TListener>
HalcyHelper::ShowEndListener<TListener>::ShowEndListener(ShowActions actions)
    : end_(std::make_shared<ShowEnd>(std::move(actions))) {}
template <class TListener>
void HalcyHelper::ShowEndListener<TListener>::onShowFailed(Halcy::QZAdError error) {
  TListener::onShowFailed(error);
  end_->Fail();
}
// A load-style failure counts as a failed show. When the SDK reports both onShowFailed and
// onFailed, ShowEnd lets only the first through.
template <class TListener>
void HalcyHelper::ShowEndListener<TListener>::onFailed() {
  TListener::onFailed();
  end_->Fail();
}
template <class TListener>
void HalcyHelper::ShowEndListener<TListener>::onClose() {
  TListener::onClose();
  end_->Close();
}
// Success here means that the ad appeared. It does not end the show: onClose or a failure still
// has to follow.
template <class TListener>
void HalcyHelper::ShowEndListener<TListener>::onSuccess() {
  TListener::onSuccess();
  end_->Shown();
}
// The member bodies are in this source file, so other source files can link only against the
// listener types instantiated here; a further type needs its own line.
template class HalcyHelper::ShowEndListener<Halcy::QZRewardedVideoAdListener>;
template class HalcyHelper::ShowEndListener<Halcy::QZInterstitialAdListener>;

// The fullest of the listeners: it passes on failure, appearance, clicks and the close, so all
// four of the caller's actions can run.
HalcyHelper::HYAdNativeListener::HYAdNativeListener(ShowActions actions)
    : end_(std::make_shared<ShowEnd>(std::move(actions))) {}
void HalcyHelper::HYAdNativeListener::onShowFailed(Halcy::QZAdError error) {
  QZNativeAdListener::onShowFailed(error);
  end_->Fail();
}
void HalcyHelper::HYAdNativeListener::onShown() {
  QZNativeAdListener::onShown();
  end_->Shown();
}
void HalcyHelper::HYAdNativeListener::onClick() {
  QZNativeAdListener::onClick();
  end_->Click();
}
void HalcyHelper::HYAdNativeListener::onClose() {
  QZNativeAdListener::onClose();
  end_->Close();
}

// Only failures and clicks are passed on by the overrides below. An onShown or onClose put into
// these actions would not be called by them.
HalcyHelper::HYAdBannerListener::HYAdBannerListener(ShowActions actions)
    : end_(std::make_shared<ShowEnd>(std::move(actions))) {}
void HalcyHelper::HYAdBannerListener::onShowFailed(Halcy::QZAdError error) {
  QZBannerAdListener::onShowFailed(error);
  end_->Fail();
}
void HalcyHelper::HYAdBannerListener::onClick() {
  QZBannerAdListener::onClick();
  end_->Click();
}

// Passes on the two failure callbacks and the close; appearance and clicks have no override here.
HalcyHelper::HYSplashAdListener::HYSplashAdListener(ShowActions actions)
    : end_(std::make_shared<ShowEnd>(std::move(actions))) {}
void HalcyHelper::HYSplashAdListener::onShowFailed(Halcy::QZAdError error) {
  QZSplashAdListener::onShowFailed(error);
  end_->Fail();
}
void HalcyHelper::HYSplashAdListener::onFailed() {
  QZSplashAdListener::onFailed();
  end_->Fail();
}
void HalcyHelper::HYSplashAdListener::onClose() {
  QZSplashAdListener::onClose();
  end_->Close();
}

// ---- Conversions

AdType HalcyHelper::Convert(CacheTuType type) {
  // Each cache type has its own ad type, and the overload below maps each pair back. A value
  // outside the enumeration becomes NativeAd.
  switch (type) {
    case CacheTuType::reward: return AdType::RewardedVideo;
    case CacheTuType::fullscreen: return AdType::FullScreen;
    case CacheTuType::interstitial: return AdType::Interstitial;
    case CacheTuType::native_short: return AdType::NativeAd;
    case CacheTuType::native_popup: return AdType::NativePopup;
    case CacheTuType::banner: return AdType::Banner;
    case CacheTuType::splash: return AdType::Splash;
  }
  return AdType::NativeAd;
}

CacheTuType HalcyHelper::Convert(AdType type) {
  switch (type) {
    case AdType::Interstitial: return CacheTuType::interstitial;
    case AdType::FullScreen: return CacheTuType::fullscreen;
    case AdType::RewardedVideo: return CacheTuType::reward;
    case AdType::NativeAd: return CacheTuType::native_short;
    case AdType::NativePopup: return CacheTuType::native_popup;
    case AdType::Splash: return CacheTuType::splash;
    // Banner leaves the switch and shares the final return with values outside the enumeration.
    case AdType::Banner: break;
  }
  return CacheTuType::banner;
}

CacheTuType HalcyHelper::CandidateType(AdType type) {
  // Gives the cache type to search for, which is not what Convert gives: NativeAd is searched as
  // native_popup here but converts to native_short. Banner and Splash are no candidates of their
  // own and fall back to reward.
  switch (type) {
    case AdType::Interstitial: return CacheTuType::interstitial;
    case AdType::FullScreen: return CacheTuType::fullscreen;
    case AdType::RewardedVideo: return CacheTuType::reward;
    case AdType::NativeAd:
    case AdType::NativePopup: return CacheTuType::native_popup;
    case AdType::Banner:
    case AdType::Splash: break;
  }
  return CacheTuType::reward;
}

// ---- Ad points

void HalcyHelper::LogAdPoint(const std::string& position, int status, int32_t tu, AdType adType,
                             const std::string& recordS) {
  // Exceptions are logged and stop here, so a failure in telemetry does not break off the show
  // that is writing the point.
  try {
    const std::string ecpm = Core::DoubleToString(AdsExt::Instance().PeekMaterialEcpm(tu));
    TrackingPointUtil::Add("path_tolvane", position, "show_if", status, "tu", tu, "adtype",
                           std::string(AdTypeText(adType)), "recordS", recordS, "timestamp",
                           TimeUtil::GetNowTimestampMS(), "level", 0, "ecpm", ecpm);
    auto asked = adTimeDic.find(position);
    // The waiting time is written only when an ad appears at a position that StartRewardAd has
    // timed. Asked at 12.0 and shown at 14.5, it reports 2.5.
    if (status == 1 && asked != adTimeDic.end()) {
      TrackingPointUtil::Add("path_tolvane", "reward_waiting_time", "ad_position", position, "ad_duration",
                             Engine::Time::RealtimeSinceStartup() - asked->second);
    }
  } catch (const std::exception& error) {
    LogFailure("ad point", error);
  }
}

// ---- Rewarded and fullscreen

void HalcyHelper::StartRewardAd(int32_t tu, Core::Action onAdDone, Core::Action onVideoAdFailed, bool showLoading,
                                const std::string& position) {
  Engine::Log::Message(Core::Format("{0} StartReward tu {1}", Tag, tu));
  // A new request at the same position overwrites the time, so the wait is counted from the latest
  // request.
  adTimeDic[position] = Engine::Time::RealtimeSinceStartup();
  // The flow goes on to the show whether the load answered with success or failure.
  auto next = [tu, onAdDone, onVideoAdFailed, position] {
    // The load may answer after this helper is gone, so the live one is looked up instead of
    // capturing this. When there is none, the flow stops here.
    HalcyHelper* self = Current();
    if (!self) return;
    // RewardedVideo has to stay first: DoShowFullScreenAd reads the front entry to decide whether
    // this is a rewarded request.
    std::vector<AdType> candidates{AdType::RewardedVideo, AdType::Interstitial, AdType::FullScreen};
    if (AdParameters::IsNativeBiJia()) candidates.push_back(AdType::NativePopup);
    self->DoShowFullScreenAd(tu, candidates, onAdDone, onVideoAdFailed, false, position);
  };
  // The same continuation serves as success and failure, because another cached unit may still be
  // shown when this load fails.
  HalcyAdLoader::Instance().LoadRewardedVideoAd(
      tu, std::make_shared<HYAdLoadListener>(next, next, showLoading, std::string()));
}

void HalcyHelper::StartFullScreenAd(int32_t tu, std::vector<AdType> adTypes, Core::Action onAdDone,
                                    Core::Action onVideoAdFailed, bool showLoading, const std::string& position) {
  // Added only when the caller has not listed it already. A duplicate would give the type two
  // chances in DoShowFullScreenAd's random choice.
  if (AdParameters::IsNativeBiJia() &&
      std::find(adTypes.begin(), adTypes.end(), AdType::NativePopup) == adTypes.end()) {
    adTypes.push_back(AdType::NativePopup);
  }
  auto next = [tu, adTypes, onAdDone, onVideoAdFailed, position] {
    HalcyHelper* self = Current();
    if (!self) return;
    // Raised once the load has answered, directly before the show, so the time spent loading lies
    // outside the start and end pair.
    SDKUtil::RaiseAdStart();
    // Both ends raise the ad end before the caller's own action. Outcome runs only one of the two,
    // so a start is not followed by two ends.
    Core::Action done = [onAdDone] {
      SDKUtil::RaiseAdEnd();
      Run(onAdDone);
    };
    Core::Action failed = [onVideoAdFailed] {
      SDKUtil::RaiseAdEnd();
      Run(onVideoAdFailed);
    };
    self->DoShowFullScreenAd(tu, adTypes, done, failed, false, position);
  };
  // One interstitial load is made for the whole list of types; the types matter afterwards, when
  // the cache is searched.
  HalcyAdLoader::Instance().LoadInterstitialAd(
      tu, std::make_shared<HYAdLoadListener>(next, next, showLoading, std::string()));
}

void HalcyHelper::DoShowFullScreenAd(int32_t tu, const std::vector<AdType>& adTypes, Core::Action onAdDone,
                                     Core::Action onVideoAdFailed, bool, const std::string& position) {
  // Shared by the SDK callbacks, the uncached path and the catch block, so the caller hears a
  // single end whichever of them gets there first.
  auto outcome = std::make_shared<Outcome>(onAdDone, onVideoAdFailed);
  try {
    std::vector<CacheTuType> types;
    for (AdType type : adTypes) types.push_back(CandidateType(type));
    HalcyTuCache& cache = Cache();
    // The unit shown may differ from the one asked for. From here on the points, the show and the
    // refill all use this unit.
    const int32_t unit = cache.FindHighestEcpmTu(tu, types);
    AdType kind = AdType::Interstitial;
    if (!adTypes.empty()) {
      // A provisional kind: rewarded when the list starts with it, otherwise a random entry. It
      // stands only if the cache does not know the unit's type.
      kind = adTypes.front() == AdType::RewardedVideo
                 ? AdType::RewardedVideo
                 : adTypes[static_cast<size_t>(Zyn::Util::RandUtil::RandInt(0, static_cast<int>(adTypes.size())))];
    }
    // The cached type overrides the provisional kind. A rewarded request whose best unit is cached
    // as interstitial becomes Interstitial and is shown by the default branch below.
    if (std::optional<CacheTuType> type = cache.TryFindTuType(unit)) kind = Convert(*type);
    Engine::Log::Message(Core::Format("{0} final play TU：{1} AdType as：{2}", Tag, unit, AdTypeName(kind)));
    const std::string recordS = NewRecordId();
    LogAdPoint(position, 2, unit, kind, recordS);
    Engine::Log::Message(Core::Format("[HALCY]:StartFullScreenAd:tu:{0}", unit));
    const Halcy::Dictionary extra = Extra(position);
    // Nothing is loaded on demand at this point. The caller is told of the failure at once, and
    // the unit is handed to the cache so that a later request may find it.
    if (!Sdk().hasCache(unit)) {
      Engine::Log::Warning("HalcyTuCache DoShowFullScreenAd failed for ad not cached");
      outcome->Fail();
      LogAdPoint(position, 0, unit, kind, recordS);
      Cache().TryCacheTu(unit, Convert(kind));
      return;
    }
    // The refill runs after the ad closes, when the cache may no longer exist, so it goes through
    // a reference that is checked at that time.
    Core::Ref<HalcyTuCache> cacheRef(&cache);
    auto refill = [cacheRef, unit](CacheTuType type) {
      try {
        if (HalcyTuCache* live = cacheRef.Get()) live->TryCacheTu(unit, type);
      } catch (const std::exception& error) {
        LogFailure("refill", error);
      }
    };
    auto point = [position, unit, kind, recordS](int status) { Point(position, status, unit, kind, recordS); };
    switch (kind) {
      case AdType::NativeAd:
      case AdType::NativePopup: {
        ShowActions actions;
        actions.onShown = [point] { point(1); };
        actions.onShowFail = [point, outcome] {
          point(0);
          outcome->Fail();
        };
        actions.onClose = [outcome, refill] {
          // The caller goes on before the refill begins, so a refill that fails cannot hold back
          // its answer.
          outcome->Done();
          refill(CacheTuType::native_short);
        };
        Sdk().showNativeAdByPopup(unit, "layout_infoflow_popup_fullscreen",
                                  std::make_shared<HYAdNativeListener>(std::move(actions)), &extra);
        break;
      }
      case AdType::RewardedVideo: {
        ShowActions actions;
        // The close alone completes a rewarded show; onShown only writes the point.
        actions.onClose = [outcome, refill] {
          Engine::Log::Message("HalcyTuCache showRewardedVideoAd closed");
          outcome->Done();
          refill(CacheTuType::reward);
        };
        actions.onShowFail = [outcome, point] {
          Engine::Log::Message("HalcyTuCache showRewardedVideoAd failed");
          outcome->Fail();
          point(0);
        };
        actions.onShown = [point] {
          Engine::Log::Message("HalcyTuCache showRewardedVideoAd shown");
          point(1);
        };
        Sdk().showRewardedVideoAd(unit, std::make_shared<HYRewardAdCallback>(std::move(actions)), &extra);
        break;
      }
      // Takes every remaining kind, FullScreen as well as Interstitial, through the same SDK call.
      default: {
        ShowActions actions;
        // Keeps the two apart for the cache: a FullScreen unit is refilled as fullscreen, an
        // Interstitial one as interstitial.
        const CacheTuType refillType = Convert(kind);
        actions.onClose = [outcome, refill, refillType] {
          Engine::Log::Message("HalcyTuCache showInterstitialAd closed");
          outcome->Done();
          refill(refillType);
        };
        actions.onShowFail = [outcome, point] {
          Engine::Log::Message("HalcyTuCache showInterstitialAd failed");
          outcome->Fail();
          point(0);
        };
        actions.onShown = [point] {
          Engine::Log::Message("HalcyTuCache showInterstitialAd shown");
          point(1);
        };
        Sdk().showInterstitialAd(unit, std::make_shared<HYInterstitialAdListener>(std::move(actions)), &extra);
        break;
      }
    }
  } catch (const std::exception& error) {
    // The caller must hear an end, or game time would stay stopped.
    LogFailure("DoShowFullScreenAd", error);
    // Has no effect when a callback has already ended the show before the exception came.
    outcome->Fail();
  }
}

// ---- Switch-back advertisement

void HalcyHelper::StartFeedsAd(int32_t tu, const std::string& position, Core::Action onAdDone, Core::Action onAdFail) {
  // One id for the whole attempt, so the request point and the later result point can be matched.
  const std::string recordS = NewRecordId();
  try {
    HalcyTuCache& cache = Cache();
    int32_t unit = cache.FindHighestEcpmTu(
        tu, {CacheTuType::splash, CacheTuType::fullscreen, CacheTuType::interstitial, CacheTuType::native_short});
    // A result of zero or less means that the search found nothing. With tu 40 and a result of 0,
    // the flow goes on with unit 40.
    if (unit <= 0) unit = tu;
    const std::optional<CacheTuType> type = cache.TryFindTuType(unit);
    // A unit of unknown type cannot be shown, as the type selects the SDK call. It is queued for
    // caching as both interstitial and fullscreen, and points 2 and 0 record the miss.
    if (!type) {
      Engine::Log::Warning("HalcyTuCache StartFeedsAd find tu type failed. Use default type");
      Engine::Log::Warning("HalcyTuCache StartFeedsAd all cache missed.Start Cache interstitial and fullscreen ad");
      LogAdPoint(position, 2, unit, AdType::Splash, recordS);
      cache.TryCacheTu(unit, CacheTuType::interstitial);
      cache.TryCacheTu(unit, CacheTuType::fullscreen);
      LogAdPoint(position, 0, unit, AdType::Splash, recordS);
      return;
    }
    const AdType kind = Convert(*type);
    LogAdPoint(position, 2, unit, kind, recordS);
    Engine::Log::Message(Core::Format("{0} targetTuEcpm:{1} with ecpmLimit:{2}", Tag, cache.PeekEcpmTu(unit),
                                      AdParameters::GetSplashEcpmLimit()));
    const Halcy::Dictionary extra = Extra(position);
    // The callbacks below outlive this call, so they hold the checked reference and copies, not
    // the local cache reference.
    Core::Ref<HalcyTuCache> cacheRef(&cache);
    const CacheTuType shownType = *type;
    auto point = [position, unit, kind, recordS](int status) { Point(position, status, unit, kind, recordS); };
    switch (shownType) {
      case CacheTuType::fullscreen:
      case CacheTuType::interstitial: {
        ShowActions actions;
        actions.onClose = [onAdDone, cacheRef, unit, shownType] {
          Run(onAdDone);
          if (HalcyTuCache* live = cacheRef.Get()) live->TryCacheTu(unit, shownType);
          // InterAdUtils is told at the close of the ad, not when it appears; the native and
          // splash paths do the same.
          InterAdUtils::OnInterAdShown();
        };
        actions.onShowFail = [onAdFail, point] {
          Run(onAdFail);
          point(0);
        };
        actions.onShown = [point] { point(1); };
        Sdk().showInterstitialAd(unit, std::make_shared<HYInterstitialAdListener>(std::move(actions)), &extra);
        break;
      }
      case CacheTuType::native_short:
      case CacheTuType::native_popup:
        // The record id is passed along so that the result points written there join the request
        // point written above. That method also does its own refill.
        StartNativePopupAd(unit, "", {}, {}, &InterAdUtils::OnInterAdShown, {}, position, recordS);
        break;
      case CacheTuType::splash:
        // Checked again because a known type does not prove that the ad is loaded. When it is not,
        // the attempt is recorded as failed, the caller is told and the unit is queued for
        // caching.
        if (cache.HasCacheTu(unit)) {
          Engine::Log::Message("HalcyTuCache switch ad with splash ad win with cached.");
          AdsExt::Instance().ShowSplashAd(
              unit,
              [position, unit, recordS] {
                Engine::Log::Message("HalcyTuCache switch ad show splash ad success.");
                Point(position, 1, unit, AdType::Splash, recordS);
              },
              [position, unit, recordS, onAdFail] {
                Engine::Log::Message("HalcyTuCache switch ad show splash ad fail.");
                Point(position, 0, unit, AdType::Splash, recordS);
                Run(onAdFail);
              },
              [onAdDone, cacheRef, unit] {
                Engine::Log::Message("HalcyTuCache switch ad show splash ad close.");
                Run(onAdDone);
                InterAdUtils::OnInterAdShown();
                if (HalcyTuCache* live = cacheRef.Get()) live->TryCacheTu(unit, CacheTuType::splash);
              },
              {{"position", Core::Any(position)}});
        } else {
          LogAdPoint(position, 0, unit, AdType::Splash, recordS);
          Run(onAdFail);
          Engine::Log::Warning("HalcyTuCache splash ad has not cached.So do nothing.");
          cache.TryCacheTu(unit, CacheTuType::splash);
        }
        break;
      // The search above does not ask for these types; a unit known under one of them is not
      // shown.
      case CacheTuType::reward:
      case CacheTuType::banner: break;
    }
  } catch (const std::exception& error) {
    LogFailure("StartFeedsAd", error);
  }
}

// Writes only the result points 1 and 0. The request point 2 is left to the caller, which passes
// the same recordS, as StartFeedsAd does.
void HalcyHelper::StartNativePopupAd(int32_t tu, const std::string&, Core::Action onClick, Core::Action onShow,
                                     Core::Action onClose, Core::Action onFail, const std::string& position,
                                     const std::string& recordS) {
  Engine::Log::Message(Core::Format("{0} StartNativePopupAd tu:{1}", Tag, tu));
  auto point = [position, tu, recordS](int status) { Point(position, status, tu, AdType::NativePopup, recordS); };
  ShowActions actions;
  actions.onClick = onClick;
  actions.onShown = [onShow, point] {
    Run(onShow);
    point(1);
  };
  actions.onShowFail = [onFail, point] {
    Run(onFail);
    point(0);
  };
  // Taken before the show so that the close can refill the unit as native_popup if the cache still
  // exists by then.
  Core::Ref<HalcyTuCache> cacheRef(&Cache());
  actions.onClose = [onClose, cacheRef, tu] {
    Run(onClose);
    if (HalcyTuCache* live = cacheRef.Get()) live->TryCacheTu(tu, CacheTuType::native_popup);
  };
  const Halcy::Dictionary extra = Extra(position);
  Sdk().showNativeAdByPopup(tu, "layout_infoflow_popup", std::make_shared<HYAdNativeListener>(std::move(actions)),
                            &extra);
}

// ---- Banner

void HalcyHelper::showBannerAd(int32_t tu, int gravity, Core::Action onShow, const std::string& position) {
  // The number identifies this request, and a later show or hide raises it. If request 5 is still
  // loading when a hide makes the counter 6, the load's answer compares 5 with 6 and shows
  // nothing.
  const uint64_t request = ++bannerRequest_;
  try {
    // The banner on screen goes first, even though the new one may still have to load.
    Sdk().removeBannerAd();
    Engine::Log::Message(Core::Format("[HALCY]:showBannerAd:tu:{0},gravity:{1}", tu, gravity));
    const int32_t best = Cache().FindHighestEcpmTu(tu, {CacheTuType::banner});
    // Falls back to the unit asked for when the cache has no better banner.
    const int32_t unit = best > 0 ? best : tu;
    // Remembered because hideBannerAd has to refill the unit really used, which may not be the one
    // its caller names.
    lastBannerTu = unit;
    const std::string recordS = NewRecordId();
    LogAdPoint(position, 2, unit, AdType::Banner, recordS);
    auto point = [position, unit, recordS](int status) { Point(position, status, unit, AdType::Banner, recordS); };
    Core::Action show = [request, unit, onShow, position, point] {
      HalcyHelper* self = Current();
      // A hide, or a newer banner request, since this one was made cancels it.
      if (!self || self->bannerRequest_ != request) return;
      try {
        // Runs just before the SDK call, so it announces that the banner is about to be shown, not
        // that it is visible.
        Run(onShow);
        ShowActions actions;
        actions.onShowFail = [point] { point(0); };
        const Halcy::Dictionary extra = Extra(position);
        // The place is fixed to Bottom here; gravity goes only into the log line.
        Sdk().showBannerAd(unit, Halcy::BannerShowType::Bottom, Halcy::QZSizeModel(0, 0),
                           std::make_shared<HYAdBannerListener>(std::move(actions)), &extra);
      } catch (const std::exception& error) {
        LogFailure("showBannerAd", error);
      }
    };
    // With a cached ad the banner is shown inside this call. Otherwise the same closure becomes
    // the load's success action, and a failed load just writes point 0.
    if (Sdk().hasCache(unit)) {
      show();
    } else {
      HalcyAdLoader::Instance().LoadBannerAd(unit, Halcy::QZSizeModel(0, 0),
                                             std::make_shared<HYAdLoadListener>(
                                                 show, [point] { point(0); }, false, std::string()));
    }
  } catch (const std::exception& error) {
    LogFailure("showBannerAd", error);
  }
}

void HalcyHelper::hideBannerAd(int32_t tu) {
  // Raised before anything else and even with no banner on screen, since a load may be pending and
  // has to be cancelled.
  ++bannerRequest_;
  Engine::Log::Message(Core::Format("hideBannerAd:{0}", tu));
  try {
    Sdk().removeBannerAd();
    // Zero stands for no banner unit yet. The refill makes the next banner request more likely to
    // find a cached ad.
    if (lastBannerTu != 0) Cache().TryCacheTu(lastBannerTu, CacheTuType::banner);
  } catch (const std::exception& error) {
    LogFailure("hideBannerAd", error);
  }
}

// ---- Info-flow native view

void HalcyHelper::ShowInfoFlowAd(int32_t tu, const std::string& uniqueId, AdManager::InfoFlowType type, int x, int y,
                                 int width, int height, Core::ActionOf<int32_t> onShow, Core::ActionOf<int32_t> onClose,
                                 Core::ActionOf<int32_t> onClick, Core::ActionOf<int32_t> onFail,
                                 const std::string& position) {
  // Has its own try block, so an exception from the notification is logged and the ad is still
  // shown.
  try {
    Sdk().onNativeAdViewShown(uniqueId);
  } catch (const std::exception& error) {
    LogFailure("onNativeAdViewShown", error);
  }
  // The order changes here: this method takes onClose before onClick, the callee takes onClick
  // before onClose. Both have the same type, so the compiler would accept a swap.
  DoShowInfoFlowAd(tu, uniqueId, type, x, y, width, height, onShow, onClick, onClose, onFail, position);
}

void HalcyHelper::DoShowInfoFlowAd(int32_t tu, const std::string& uniqueId, AdManager::InfoFlowType type, int x, int y,
                                   int width, int height, Core::ActionOf<int32_t> onShow,
                                   Core::ActionOf<int32_t> onClick, Core::ActionOf<int32_t> onClose,
                                   Core::ActionOf<int32_t> onFail, const std::string& position) {
  try {
    // Removes the previous native ad before the new unit is chosen, so it is gone even if this
    // request then fails.
    Sdk().removeNativeAd();
    Engine::Log::Message(
        Core::Format("[HALCY]:showInfoFlowAd:tu:{0},x:{1},y:{2},width:{3},height:{4}", tu, x, y, width, height));
    const int32_t best = Cache().FindHighestEcpmTu(tu, {CacheTuType::native_short});
    const int32_t unit = best > 0 ? best : tu;
    // Kept for HideInfoFlowAd, which refills this unit instead of the one passed to it.
    mLastNativeTu = unit;
    const std::string recordS = NewRecordId();
    LogAdPoint(position, 2, unit, AdType::NativeAd, recordS);
    // The caller's actions receive the unit chosen, not the one asked for. If unit 12 wins over a
    // requested 10, they get 12.
    auto call = [unit](const Core::ActionOf<int32_t>& action) {
      if (action) action(unit);
    };
    // An uncached unit fails at once and is not queued for caching here; a later HideInfoFlowAd
    // with bCache set does that.
    if (!Sdk().hasCache(unit)) {
      Engine::Log::Warning("HalcyTuCache DoShowInfoFlowAd failed for ad not cached");
      call(onFail);
      LogAdPoint(position, 0, unit, AdType::NativeAd, recordS);
      return;
    }
    // The big image layout serves all types except the two tested below.
    std::string layout = "layout_infoflow_bigimage";
    if (type == AdManager::InfoFlowType::TypeRightImage) {
      layout = AdParameters::IsTestNativeAd() ? "layout_infoflow_rightimage_full" : "layout_infoflow_rightimage";
    } else if (type == AdManager::InfoFlowType::TypeWideSlim) {
      layout = "layout_infoflow_leftimage";
    }
    auto point = [position, unit, recordS](int status) { Point(position, status, unit, AdType::NativeAd, recordS); };
    ShowActions actions;
    actions.onClick = [call, onClick] { call(onClick); };
    actions.onShown = [call, onShow, point] {
      call(onShow);
      point(1);
    };
    actions.onShowFail = [call, onFail, point] {
      call(onFail);
      point(0);
    };
    // No refill on close, unlike the popup shows; it is left to HideInfoFlowAd.
    actions.onClose = [call, onClose] { call(onClose); };
    const Halcy::Dictionary extra = Extra(position);
    Sdk().showNativeAd(uniqueId, unit, layout, static_cast<float>(x), static_cast<float>(y),
                       Halcy::QZSizeModel(static_cast<float>(width), static_cast<float>(height)),
                       std::make_shared<HYAdNativeListener>(std::move(actions)), &extra);
  } catch (const std::exception& error) {
    LogFailure("DoShowInfoFlowAd", error);
    // The chosen unit is out of scope in this block, so the failure carries the requested one.
    if (onFail) onFail(tu);
  }
}

void HalcyHelper::HideInfoFlowAd(int32_t, const std::string& uniqueId, bool bCache) {
  try {
    Sdk().onNativeAdViewHidden(uniqueId);
    // The caller decides with bCache whether to refill. Zero means that no native unit has been
    // chosen yet.
    if (bCache && mLastNativeTu != 0) Cache().TryCacheTu(mLastNativeTu, CacheTuType::native_short);
  } catch (const std::exception& error) {
    LogFailure("HideInfoFlowAd", error);
  }
}

// ---- House ads

void HalcyHelper::StartLumoraAd(int32_t tu, Core::Action onAdDone, Core::Action onAdFailed) {
  Engine::Log::Message(Core::Format("[Ad]HalcyHelper StartLumoraAd: tu:[{0}]", tu));
  try {
    // When the SDK does not allow a request for this unit, the caller hears the failure inside
    // this call, and no cache is touched.
    if (!Sdk().allowRequestMaterial(tu)) {
      Run(onAdFailed);
      return;
    }
    // The unit's old cache is destroyed before the load, so this must not move below it.
    Sdk().destroyLumoraCache(tu);
    // Goes straight to the SDK and not through HalcyAdLoader, so requests for the same unit are
    // not merged. The caller's done action follows a successful load; no show is started here.
    Sdk().loadLumoraAd(tu, std::make_shared<HYAdLoadListener>(onAdDone, onAdFailed, false, std::string()));
  } catch (const std::exception& error) {
    LogFailure("StartLumoraAd", error);
    // Called directly, whereas the listener posts its answer, so a caller has to be ready for a
    // failure before this method returns.
    Run(onAdFailed);
  }
}
