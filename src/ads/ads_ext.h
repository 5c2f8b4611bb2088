#pragma once

// The SDK calls the publisher wrapper lacks: registering ad units with the mediation layer by kind, a unit's eCPM,
// the splash ad (requested through the wrapper, shown through the game's own activity), and two calls nothing in the
// game uses. Main thread only.
//
// The registration calls, SetCacheTuList and PeekMaterialEcpm log a failure of the Java side ("CreatePopupSource
// error" and the message) instead of raising it; PeekMaterialEcpm then answers -2. The other calls raise it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/any.h"
#include "core/delegate.h"
#include "engine/system/java_bridge.h"
#include "game/entity/singleton.h"
#include "sdk/publisher/ad_listeners.h"

class AdsExt : public Singleton<AdsExt> {
 public:
  /// The mediation layer's request strategy handed over with SetCacheTuList: it applies, with at most `mMaxPid`
  /// requests.
  struct CacheTuRequestStrategy {
    int32_t mMaxPid = 0;
    bool applyStrategy() const { return true; }
    int32_t getMaxPidRequests() const { return mMaxPid; }
    /// The Java interface proxy over a copy of this strategy.
    Engine::Java::ObjectRef Proxy() const;
  };

  /// The activity's answers to a splash show. They come on Java threads; each posts its action to AdManager's queue.
  struct SplashAdListener {
    Core::Action mOnShown;
    Core::Action mOnShowFailed;
    Core::Action mOnClose;
    /// The Java interface proxy over a copy of these actions.
    Engine::Java::ObjectRef Proxy() const;
  };

  /// Takes the material manager, the engine's player class and its current activity.
  AdsExt();

  void CreateIncentiveSource(const std::vector<int32_t>& tuArray);
  void CreatePopupSource(const std::vector<int32_t>& tuArray);
  void CreateSplashSource(const std::vector<int32_t>& tuArray);
  void CreateStripSource(const std::vector<int32_t>& tuArray);
  void CreateEmbeddedSource(const std::vector<int32_t>& tuArray);
  void SetCacheTuList(const std::vector<int32_t>& tuList);
  double PeekMaterialEcpm(int32_t tu);
  void LoadSplashAd(int32_t tu, std::shared_ptr<Halcy::QZAdLoadListener> listener);
  /// The three actions are posted to AdManager's queue when the activity answers (on a Java thread).
  void ShowSplashAd(int32_t tu, Core::Action onShown, Core::Action onShowFail, Core::Action onClose,
                    const std::map<std::string, Core::Any>& extInfo);
  void SetPrivacyPolicyState(bool hasAccepted);
  bool IsTimeToShowSwitchAd() const { return true; }

  Engine::Java::ObjectRef mNativeAds;
  Engine::Java::ClassRef mVessaPlayer;
  Engine::Java::ObjectRef mActivity;

 private:
  Engine::Java::ObjectRef Mediation();
  void Register(const char* calledLog, const char* errorLog, const char* method, const std::vector<int32_t>& units,
                bool embedded);
};
