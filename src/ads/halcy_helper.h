#pragma once

// The show layer: turns a request of the ad entry point into SDK calls and the SDK's answers back into the caller's
// actions. Main thread; the one instance belongs to AdManager.
//
// Every show writes ad points, tracking records on "path_tolvane" named after the position: "show_if" 2 when asked,
// 1 on screen, 0 on failure, with the unit, the kind's text, one record id per show ("recordS"), the time in
// milliseconds, "level" 0 and the unit's eCPM. A rewarded request shows the best-paying cached unit of the reward,
// interstitial and fullscreen kinds, as the kind of that unit (an interstitial unit serves a rewarded request), and
// its done action runs when the ad closes, whatever the SDK said of the reward.
//
// Listeners hand every answer to AdManager's queue. A show ends once: its first close or failure counts (an SDK
// failure reported during a show, through onFailed or a view's onShowFailed, takes the show-failed branch), and
// later answers of that show are dropped. A failure of the Java side inside a flow is logged and ends the show as a
// failure, so the caller always hears one end. A banner that is still loading when the banner is hidden (or asked
// again) is not shown.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/ad_type.h"
#include "core/delegate.h"
#include "sdk/publisher/ad_listeners.h"

class HalcyHelper {
 public:
  /// A load's answer, posted to the main thread; with `isShowLoading` it holds the loading dialog from the next drain
  /// until 0.5 s of scaled time after the answer. Only its first answer counts.
  class HYAdLoadListener : public Halcy::QZAdLoadListener {
   public:
    HYAdLoadListener(Core::Action onAdLoadSuc, Core::Action onAdLoadFail, bool isShowLoading,
                     const std::string& position);
    void onSuccess() override;
    void onFailed() override;

    Core::Action onAdLoadSuc;
    Core::Action onAdLoadFail;
    bool isShowLoading = false;

   private:
    void Answer(bool success);
    struct LoadingSlot;
    std::shared_ptr<LoadingSlot> loading_;
    bool answered_ = false;
  };

  /// What one show tells its flow; each runs from the queue, and close or failure only once between them.
  struct ShowActions {
    Core::Action onClose;
    Core::Action onShowFail;
    Core::Action onShown;
    Core::Action onClick;
  };
  /// One show's actions with its end: shared by the listener and the flow.
  struct ShowEnd;

  /// The listener of a rewarded or an interstitial show: a show failure or a failure ends the show failed, a close
  /// closes it, a success reports it shown.
  template <class TListener>
  class ShowEndListener : public TListener {
   public:
    explicit ShowEndListener(ShowActions actions);
    void onShowFailed(Halcy::QZAdError error) override;
    void onClose() override;
    void onSuccess() override;
    void onFailed() override;

   private:
    std::shared_ptr<ShowEnd> end_;
  };
  using HYRewardAdCallback = ShowEndListener<Halcy::QZRewardedVideoAdListener>;
  using HYInterstitialAdListener = ShowEndListener<Halcy::QZInterstitialAdListener>;

  /// Answers come on Java threads.
  class HYAdNativeListener : public Halcy::QZNativeAdListener {
   public:
    explicit HYAdNativeListener(ShowActions actions);
    void onShowFailed(Halcy::QZAdError error) override;
    void onShown() override;
    void onClick() override;
    void onClose() override;

   private:
    std::shared_ptr<ShowEnd> end_;
  };

  /// A banner has no shown and no close answer.
  class HYAdBannerListener : public Halcy::QZBannerAdListener {
   public:
    explicit HYAdBannerListener(ShowActions actions);
    void onShowFailed(Halcy::QZAdError error) override;
    void onClick() override;

   private:
    std::shared_ptr<ShowEnd> end_;
  };

  /// Declared for the splash show of the SDK; no flow makes one.
  class HYSplashAdListener : public Halcy::QZSplashAdListener {
   public:
    explicit HYSplashAdListener(ShowActions actions);
    void onShowFailed(Halcy::QZAdError error) override;
    void onFailed() override;
    void onClose() override;

   private:
    std::shared_ptr<ShowEnd> end_;
  };

  HalcyHelper();
  ~HalcyHelper();
  HalcyHelper(const HalcyHelper&) = delete;
  HalcyHelper& operator=(const HalcyHelper&) = delete;
  /// The live show layer, or null; later callbacks reach the flows through it.
  static HalcyHelper* Current() { return current_; }

  /// Real time since start-up at the last rewarded request of each position.
  std::map<std::string, float> adTimeDic;
  int32_t lastBannerTu = 0;
  int32_t mLastNativeTu = 0;

  void StartRewardAd(int32_t tu, Core::Action onAdDone, Core::Action onVideoAdFailed, bool showLoading,
                     const std::string& position);
  void StartFullScreenAd(int32_t tu, std::vector<AdType> adTypes, Core::Action onAdDone, Core::Action onVideoAdFailed,
                         bool showLoading, const std::string& position);
  void DoShowFullScreenAd(int32_t tu, const std::vector<AdType>& adTypes, Core::Action onAdDone,
                          Core::Action onVideoAdFailed, bool showLoading, const std::string& position);
  /// Never throws: a failing record is logged.
  void LogAdPoint(const std::string& position, int status, int32_t tu, AdType adType, const std::string& recordS);
  void StartFeedsAd(int32_t tu, const std::string& position, Core::Action onAdDone, Core::Action onAdFail);
  void StartNativePopupAd(int32_t tu, const std::string& layoutName, Core::Action onClick, Core::Action onShow,
                          Core::Action onClose, Core::Action onFail, const std::string& position,
                          const std::string& recordS);
  void showBannerAd(int32_t tu, int gravity, Core::Action onShow, const std::string& position);
  void hideBannerAd(int32_t tu);
  void ShowInfoFlowAd(int32_t tu, const std::string& uniqueId, AdManager::InfoFlowType type, int x, int y, int width,
                      int height, Core::ActionOf<int32_t> onShow, Core::ActionOf<int32_t> onClose,
                      Core::ActionOf<int32_t> onClick, Core::ActionOf<int32_t> onFail, const std::string& position);
  void DoShowInfoFlowAd(int32_t tu, const std::string& uniqueId, AdManager::InfoFlowType type, int x, int y, int width,
                        int height, Core::ActionOf<int32_t> onShow, Core::ActionOf<int32_t> onClick,
                        Core::ActionOf<int32_t> onClose, Core::ActionOf<int32_t> onFail, const std::string& position);
  void HideInfoFlowAd(int32_t tu, const std::string& uniqueId, bool bCache);
  void StartLumoraAd(int32_t tu, Core::Action onAdDone, Core::Action onAdFailed);

  static AdType Convert(CacheTuType type);
  static CacheTuType Convert(AdType type);
  /// The cache type a candidate kind is looked up under: NativeAd and NativePopup under native_popup, Banner and
  /// Splash under reward.
  static CacheTuType CandidateType(AdType type);

  void OnMuteAudioAdStart() {}
  void OnMuteAudioAdFinish() {}

 private:
  /// Counts banner requests and hides, so that a banner whose load answers late shows only while it is the latest.
  uint64_t bannerRequest_ = 0;
  static inline HalcyHelper* current_ = nullptr;
};
