#pragma once

// The wrapper's ad module: calls on the SDK's material manager, on its static ad helper (banners, native views, icon
// and house ads) and on the mediation layer's eCPM entry, each on the Java thread the SDK wants it on, with the
// caller's callback objects wrapped into Java interface proxies.
//
// Threads. Work calls (fetch, request, load) go as runnables to the wrapper's single-thread executor and run one at a
// time in submission order; UI calls (show, remove, view state) go to the activity's UI thread in posting order;
// caller calls are synchronous bridge calls whose result is returned. Every call of this class is made on the main
// thread; extra information is turned into a Java map there, before the call is posted.
//
// Callbacks. Each callback parameter is wrapped into a new proxy, which holds the callback object for as long as the
// SDK holds the proxy (shared ownership). Fetch, load, click, close and reward answers are posted to the main-thread
// dispatcher, so they reach the callback on the main thread, in posting order, during the next frame. Banner and
// native shown, click, close and show-failed answers reach the callback at once, on the Java thread that delivers
// them: a callback that touches game state must hand the work to the main thread itself. A proxy passes on only the
// first answer of a fetch or load and the first shown, close, reward and show failure of a show (the SDK may repeat
// itself); clicks all pass.
//
// Nothing is caught: on the caller's thread a Java failure reaches the caller as the bridge's error; on the work and
// UI threads it stays on the Java side.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/java_bridge.h"
#include "sdk/publisher/utility.h"

namespace Halcy {

/// The size of an ad view as the caller measures it.
struct QZSizeModel {
  float width = 0;
  float height = 0;
  QZSizeModel(float width, float height) : width(width), height(height) {}
};

class Ads {
 public:
  class IOnFetchCallback {
   public:
    virtual ~IOnFetchCallback() = default;
    virtual void onSuccess() = 0;
    virtual void onFailed() = 0;
  };
  class IOnClickCallback {
   public:
    virtual ~IOnClickCallback() = default;
    virtual void onClick() = 0;
  };
  class IOnCloseCallback {
   public:
    virtual ~IOnCloseCallback() = default;
    virtual void onClose() = 0;
  };
  class IOnShownCallback {
   public:
    virtual ~IOnShownCallback() = default;
    virtual void onShown() = 0;
  };
  class IOnRewardCallback {
   public:
    virtual ~IOnRewardCallback() = default;
    virtual void onReward(float amount, const std::string& currency) = 0;
  };
  /// A banner or native view that the SDK could not show, with the SDK's error number.
  class IOnShowFailedCallback {
   public:
    virtual ~IOnShowFailedCallback() = default;
    virtual void onShowFailed(int error) = 0;
  };

  using Fetch = std::shared_ptr<IOnFetchCallback>;
  using Click = std::shared_ptr<IOnClickCallback>;
  using Close = std::shared_ptr<IOnCloseCallback>;
  using Shown = std::shared_ptr<IOnShownCallback>;
  using Reward = std::shared_ptr<IOnRewardCallback>;
  using ShowFailed = std::shared_ptr<IOnShowFailedCallback>;

  /// Takes the material manager, the engine's player class and its current activity (once, for good), the static ad
  /// helper and a single-thread executor.
  Ads();

  // Fetches, on the work thread.
  void fetchRewardAdByNet(int32_t morvaneId, Fetch callback);
  /// Also logs "fetchInterstitialAdByNet Begin" (tag "AdsLog") on the caller's thread first.
  void fetchInterstitialAdByNet(int32_t morvaneId, Fetch callback);
  void fetchNativeAdByNet(int32_t morvaneId, Fetch callback);
  void fetchBannerAdByNet(int32_t morvaneId, Fetch callback);

  // Fullscreen shows, on the UI thread. The fetch callback's onSuccess tells that the ad is on screen.
  void showAdByReward(int32_t morvaneId, Fetch fetch, Click click, Close close, Reward reward);
  void showAdByReward(int32_t morvaneId, Fetch fetch, Click click, Close close, Reward reward, bool record,
                      const Dictionary* extraInfo);
  void showAdByInterstitial(int32_t morvaneId, Fetch fetch, Click click, Close close, Reward reward);
  void showAdByInterstitial(int32_t morvaneId, Fetch fetch, Click click, Close close, Reward reward, bool record,
                            const Dictionary* extraInfo);

  // Requests, on the work thread.
  void Request(int32_t morvaneId);
  /// The same as Request(id); `type` is not used.
  void Request(int32_t morvaneId, int32_t type);
  void Request_With_Callback(int32_t morvaneId, Fetch callback);

  // Queries, on the caller's thread.
  bool HasCache(int32_t morvaneId);
  bool allowRequestMaterial(int32_t morvaneId);
  /// The SDK's pick among the candidates; 0 without asking when there is no list.
  int32_t getHighestEcpmMaterialSpace(const std::vector<int32_t>* candidateTu);
  /// The mediation layer's eCPM of the unit.
  double getEcpmWithTu(int32_t morvaneId);

  // Banners. The size plays no part.
  void requestAdsByBanner(int32_t morvaneId, std::optional<QZSizeModel> size, Fetch callback);
  /// Shows without a close callback; `showFailed` hears a banner the SDK cannot show.
  void showAdsByBanner(int32_t morvaneId, int32_t type, std::optional<QZSizeModel> size, Shown shown, Click click,
                       const Dictionary* extraInfo, ShowFailed showFailed = nullptr);
  void removeAdsByBanner();

  // Native views.
  /// Sets the template size (960 x 0 without a size) on the caller's thread, then requests on the work thread.
  void requestAdsByNative(int32_t morvaneId, std::optional<QZSizeModel> size, Fetch callback);
  /// Places the view at `left`, `top` (truncated toward zero) with the size's width and height when above 0, else
  /// width -1 and height -2.
  void showAdsByNative(const std::string& uniqueId, int32_t morvaneId, const std::string& customLayoutName, float left,
                       float top, std::optional<QZSizeModel> size, Shown shown, Click click, Close close,
                       const Dictionary* extraInfo, ShowFailed showFailed = nullptr);
  /// The same with a built-in style (see NativeStyleName) and a border.
  void showAdsByNative(const std::string& uniqueId, int32_t morvaneId, int32_t style, float left, float top,
                       std::optional<QZSizeModel> size, Shown shown, Click click, Close close,
                       const std::string& borderBackground, int32_t borderPadding, int32_t borderCorner,
                       const Dictionary* extraInfo, ShowFailed showFailed = nullptr);
  void showAdsByNativeAsPopup(int32_t morvaneId, const std::string& customLayoutName, Shown shown, Click click,
                              Close close, const Dictionary* extraInfo, ShowFailed showFailed = nullptr);
  void removeAdsByNative();
  void onNativeAdViewShown(const std::string& uniqueId);
  void onNativeAdViewHidden(const std::string& uniqueId);

  // Icon ads.
  void fetchIconAdByNet(int32_t morvaneId, Fetch callback);
  void destroyIconAd(int32_t morvaneId);
  std::string getCurrentIconAdImageUrl(int32_t morvaneId);
  void clickOnCurrentIconAd(int32_t morvaneId);

  // House ads.
  void loadLumoraAd(int32_t adSlot, Fetch callback);
  bool hasLumoraCache(int32_t adSlot);
  void destroyLumoraCache(int32_t adSlot);
  void recordLumoraAdImpression(int32_t adSlot);
  void clickLumoraAd(int32_t adSlot);
  std::string getLumoraIconUrl(int32_t adSlot);
  std::string getLumoraAppName(int32_t adSlot);
  std::string getLumoraPkgName(int32_t adSlot);
  std::string getLumoraPID(int32_t adSlot);
  int32_t getLumoraSSPId(int32_t adSlot);
  int32_t getLumoraMediaType(int32_t adSlot);
  double getLumoraEcpm(int32_t adSlot);

  /// "full_v2", "feeds_banner", "full_v6" and "full_bottom" for styles 1 to 4; "default" for any other.
  static std::string NativeStyleName(int32_t style);

  Engine::Java::ObjectRef mBrigolt;
  Engine::Java::ClassRef mVessaPlayer;
  Engine::Java::ObjectRef mActivity;
  Engine::Java::ObjectRef mVessaAdHelper;
  Engine::Java::ObjectRef mExecutorService;

 private:
  void OnWork(std::function<void()> call);
  void OnUi(std::function<void()> call);
  Engine::Java::ClassRef Helper() const;
  Core::Any CallHelper(const char* method, std::vector<Core::Any> arguments);
};

}  // namespace Halcy
