/*
 * Funnels ad loads of five kinds through one private Load, which queues the caller's listener and
 * calls the SDK only when the unit was idle. The SDK's answer reaches an AdLoadListener, which
 * passes it to NotifyAdLoadListener to empty the unit's queue. The queue itself is the loading
 * flag, and it is keyed by unit alone, so two kinds asked for the same unit share one load.
 */
#include "ads/halcy_ad_loader.h"

#include <exception>
#include <utility>

#include "ads/ads_ext.h"
#include "core/text/composite_format.h"
#include "engine/system/log.h"
#include "sdk/platform/crash_report.h"
#include "sdk/publisher/qz_ad_manager.h"

void HalcyAdLoader::AdLoadListener::onSuccess() {
  Halcy::QZAdLoadListener::onSuccess();
  // Only the first answer counts. A second one would find no queue and report an error, or would
  // wrongly answer listeners already waiting for the unit's next load.
  if (std::exchange(answered_, true)) return;
  NotifyAdLoadListener(mTu, true);
}

void HalcyAdLoader::AdLoadListener::onFailed() {
  Halcy::QZAdLoadListener::onFailed();
  if (std::exchange(answered_, true)) return;
  NotifyAdLoadListener(mTu, false);
}

bool HalcyAdLoader::IsLoading(int32_t tu) const {
  auto found = DicAdLoadListener.find(tu);
  return found != DicAdLoadListener.end() && !found->second.empty();
}

void HalcyAdLoader::AppendToListenerList(int32_t tu, Listener listener) {
  DicAdLoadListener[tu].push_back(std::move(listener));
}

void HalcyAdLoader::Load(int32_t tu, Listener listener, const char* kind, const char* conflictLog,
                         const std::function<void(std::shared_ptr<AdLoadListener>)>& call) {
  // Read before the listener is appended, because the append itself makes IsLoading true. With
  // units 7, 7 asked in a row, the first sees false and calls the SDK, the second sees true and
  // just waits.
  const bool wasLoading = IsLoading(tu);
  AppendToListenerList(tu, std::move(listener));
  if (wasLoading) {
    Engine::Log::Message(Core::Format(conflictLog, "HalcyTuCache", tu));
    return;
  }
  auto loader = std::make_shared<AdLoadListener>(tu);
  try {
    call(loader);
  } catch (const std::exception& error) {
    // The SDK never got the load, so nothing else will answer the waiting listeners.
    Engine::Log::Error("HalcyTuCache load " + std::string(kind) + " " + std::to_string(tu) +
                       " failed: " + error.what());
    // Answering through the loader also marks it as answered, so a late reply from the SDK to the
    // same loader is dropped.
    loader->onFailed();
  }
}

void HalcyAdLoader::LoadRewardedVideoAd(int32_t tu, Listener listener) {
  Load(tu, std::move(listener), "RewardedVideoAd", "{0} conflict load for RewardedVideoAd {1}",
       [tu](auto loader) { Halcy::QZAdManager::Instance().loadRewardedVideoAd(tu, loader); });
}

void HalcyAdLoader::LoadInterstitialAd(int32_t tu, Listener listener) {
  Load(tu, std::move(listener), "InterstitialAd", "{0} conflict load for InterstitialAd {1}",
       [tu](auto loader) { Halcy::QZAdManager::Instance().loadInterstitialAd(tu, loader); });
}

void HalcyAdLoader::LoadNativeAd(int32_t tu, Halcy::QZSizeModel sizeModel, Listener listener) {
  Load(tu, std::move(listener), "NativeAd", "{0} conflict load for NativeAd {1}",
       [tu, sizeModel](auto loader) { Halcy::QZAdManager::Instance().loadNativeAd(tu, sizeModel, loader); });
}

void HalcyAdLoader::LoadBannerAd(int32_t tu, Halcy::QZSizeModel sizeModel, Listener listener) {
  Load(tu, std::move(listener), "BannerAd", "{0} conflict load for BannerAd {1}",
       [tu, sizeModel](auto loader) { Halcy::QZAdManager::Instance().loadBannerAd(tu, sizeModel, loader); });
}

void HalcyAdLoader::LoadSplashAd(int32_t tu, Listener listener) {
  Load(tu, std::move(listener), "SplashAd", "{0} conflict load for SplashAd {1}",
       [tu](auto loader) { AdsExt::Instance().LoadSplashAd(tu, loader); });
}

void HalcyAdLoader::NotifyAdLoadListener(int32_t tu, bool isSuccess) {
  auto found = DicAdLoadListener.find(tu);
  if (found == DicAdLoadListener.end()) {
    const std::string message = Core::Format("{0} notify empty listener {1}", "HalcyTuCache", tu);
    Engine::Log::Error(message);
    CrashReport::Report("HalcyAdLoader Error", message, "");
    return;
  }
  // The queue is taken out and erased before a listener runs. A listener that requests the same
  // unit from its callback therefore starts a new load, and the loop does not walk a list that is
  // changing.
  std::vector<Listener> waiting = std::move(found->second);
  DicAdLoadListener.erase(found);
  for (const Listener& listener : waiting) {
    // A null listener may be queued: it still starts or joins a load, but has nobody to answer.
    if (!listener) continue;
    if (isSuccess) {
      listener->onSuccess();
    } else {
      listener->onFailed();
    }
  }
}

void HalcyAdLoader::Dump() const {
  for (const auto& [tu, listeners] : DicAdLoadListener) {
    if (listeners.empty()) continue;
    Engine::Log::Message(Core::Format("{0} Listener load listener {1} : {2}", "HalcyTuCache", tu, listeners.size()));
  }
}
