#pragma once

// The game-side entry of every advertisement request, and the hand-over through which ad callbacks that arrive on
// Java threads reach the main thread.
//
// The queue: PostAction may be called from any thread; the main thread empties the queue once a frame, in the ad
// manager's frame step, in posting order. Actions posted while it drains (also by drained actions) run in the same
// drain. An action that throws is logged and ends this frame's drain; the rest run in the next frame.
//
// Requests (main thread): each Start... first checks the network and records the tracking point "network_available"
// ("network_if" 1 or 0, "ad_position" as given). Offline, a rewarded request hears its failure and then raises
// NetworkInvalidToastEvent, a fullscreen request hears its failure, and banner and info-flow requests hear nothing.
// Online, an empty position becomes "unlock_event" (not for banners) and the request goes to the show layer
// (HalcyHelper), which Init makes; rewarded failures then also raise AdFailedToastEvent.
//
// The service object "AdManager" is made on first use and kept across scenes for the run. Init runs once, from the
// launch page, before the game scene loads. The Java side tells of foreground changes by the message
// "OnAppForeground" to that object.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_type.h"
#include "core/delegate.h"
#include "game/entity/mono_singleton.h"

class HalcyHelper;
class GameRootTime;
class PlatformPrefs;

class AdManager : public MonoSingleton<AdManager> {
 public:
  /// The layout of an info-flow (native) advertisement.
  enum class InfoFlowType : int32_t {
    Type300x125 = 0,
    Type300x266 = 1,
    TypeBigImage = 2,
    TypeRightImage = 3,
    TypeWideSlim = 4,
  };

  /// The foreground message of the Java side: {"isForeground": bool, "duration": integer}.
  struct AppStateModel {
    bool isForeground = false;
    int64_t duration = 0;
    /// Raises the JSON reader's error for text that is no such object.
    static AppStateModel Parse(const std::string& json);
  };

  AdManager();
  ~AdManager() override;

  std::unique_ptr<HalcyHelper> helper;
  std::vector<Core::Action> NetworkInvalidToastEvent;
  std::vector<Core::Action> AdFailedToastEvent;

  /// Makes the show layer, starts the online-time count and the game-server report loop. Once a run.
  void Init();

  /// Any thread.
  static void PostAction(Core::Action action);
  /// After `delay` seconds of scaled engine time, posts the action. Main thread.
  void PostDelay(Core::Action action, float delay);
  /// Runs what the queue holds (the frame step does this); exposed for the frame step and tests.
  static void Drain();
  /// How many actions wait in the queue.
  static size_t Pending();

  void StartRewardAd(int32_t tu, Core::Action onDoneCallback, Core::Action onFailCallback, bool showLoading,
                     const std::string& position);
  void StartFullscreenAd(int32_t tu, std::vector<AdType> adTypes, Core::Action onDoneCallback,
                         Core::Action onFailCallback, bool showLoading, const std::string& position);
  void StartInfoFlowAd(int32_t tu, const std::string& uniqueId, InfoFlowType type, int x, int y, int width, int height,
                       Core::ActionOf<int32_t> onShow, Core::ActionOf<int32_t> onClick, Core::ActionOf<int32_t> onClose,
                       Core::ActionOf<int32_t> onFail, const std::string& position);
  void HideInfoFlowAd(int32_t tu, const std::string& uniqueId, bool bCache);
  /// `uniqueId` is not used.
  void StartBannerAd(int32_t tu, const std::string& uniqueId, Core::Action onShown, const std::string& position);
  void HideBannerAd(int32_t tu);
  /// The switch-back advertisement without its checks; nothing in the game calls it.
  void StartSplashAd();
  /// Loads a house ad; nothing in the game calls it.
  void StartLumoraAd(int32_t tu, Core::Action onDoneCallback, Core::Action onFailCallback);

  /// The Java side's foreground message; a text that is no such JSON object is logged and ignored.
  void OnAppForeground(const std::string& stateJson);

  void OnFrame() override;
  /// Pausing books the online time and writes its record; resuming only restarts the count.
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override;

  static GameRootTime& mGameTime();
  static PlatformPrefs& mPrefs();

  REFLECT(AdManager);

 private:
  /// The network step; false when offline (the caller's offline handling follows).
  static bool NetworkGate(const char* offlineWarning, const std::string& position);
  static std::string RequiredPosition(const std::string& position);
};
