#pragma once

// At most one SDK load per ad unit in flight: the first request of a unit starts the load, later requests of the
// same unit wait for it (logging "conflict load"), and the one answer goes to every waiting listener in request
// order, after which the unit is idle again. There is no time-out: a load that never answers keeps its unit loading.
// A load call that fails on the Java side is logged and answered as a failed load. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/entity/singleton.h"
#include "sdk/publisher/ad_listeners.h"
#include "sdk/publisher/ads.h"

class HalcyAdLoader : public Singleton<HalcyAdLoader> {
 public:
  using Listener = std::shared_ptr<Halcy::QZAdLoadListener>;

  /// The one listener given to the SDK per load; its first answer notifies the unit's waiting listeners.
  class AdLoadListener : public Halcy::QZAdLoadListener {
   public:
    explicit AdLoadListener(int32_t tu) : mTu(tu) {}
    void onSuccess() override;
    void onFailed() override;
    int32_t mTu;

   private:
    bool answered_ = false;
  };

  /// The listeners waiting for each unit's load, in request order.
  static inline std::map<int32_t, std::vector<Listener>> DicAdLoadListener;

  bool IsLoading(int32_t tu) const;
  void AppendToListenerList(int32_t tu, Listener listener);

  void LoadRewardedVideoAd(int32_t tu, Listener listener);
  void LoadInterstitialAd(int32_t tu, Listener listener);
  void LoadNativeAd(int32_t tu, Halcy::QZSizeModel sizeModel, Listener listener);
  void LoadBannerAd(int32_t tu, Halcy::QZSizeModel sizeModel, Listener listener);
  void LoadSplashAd(int32_t tu, Listener listener);

  /// Gives the unit's waiting listeners the answer and forgets them; an error log and a crash report when none wait.
  static void NotifyAdLoadListener(int32_t tu, bool isSuccess);
  void Dump() const;

 private:
  void Load(int32_t tu, Listener listener, const char* kind, const char* conflictLog,
            const std::function<void(std::shared_ptr<AdLoadListener>)>& call);
};
