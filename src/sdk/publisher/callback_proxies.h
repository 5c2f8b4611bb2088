#pragma once

// The Java interface proxies through which the SDK answers the wrapper's ad calls (see Ads for the threads and for
// which answers pass). Each function makes a new proxy over the callback objects given; a null callback object makes
// a proxy that drops its answers (the reward fetch proxy still logs them).

#include "engine/system/java_bridge.h"
#include "sdk/publisher/ads.h"

namespace Halcy::Proxies {

/// BrigoltManager$OnIncentiveMaterialFetchCallback; also logs each answer (tag "Ads").
Engine::Java::ObjectRef OnRewardAdFetchCallback(Ads::Fetch callback);
/// BrigoltManager$OnPopupMaterialFetchCallback.
Engine::Java::ObjectRef OnInterstitialAdFetchCallback(Ads::Fetch callback);
/// BrigoltManager$OnEmbeddedMaterialFetchCallback.
Engine::Java::ObjectRef OnNativeAdFetchCallback(Ads::Fetch callback);
/// BrigoltManager$OnStripMaterialFetchCallback.
Engine::Java::ObjectRef OnBannerAdFetchCallback(Ads::Fetch callback);
/// LoadMaterialCallBack: onFinished is the success.
Engine::Java::ObjectRef LoadMaterialCallBack(Ads::Fetch callback);
/// OnMaterialClickListener.
Engine::Java::ObjectRef OnAdClickCallback(Ads::Click callback);
/// OnMaterialCloseListener.
Engine::Java::ObjectRef OnAdCloseCallback(Ads::Close callback);
/// IIncentiveMaterialListener: a currency that is not a Java string arrives as empty text; onDismissed does nothing.
Engine::Java::ObjectRef OnAdRewardCallback(Ads::Reward callback);
/// QZAdManager$QZBannerAdListener, answering on the delivering Java thread.
Engine::Java::ObjectRef QZBannerAdListener(Ads::Shown shown, Ads::Click click, Ads::Close close,
                                           Ads::ShowFailed showFailed);
/// QZAdManager$QZNativeAdListener, answering on the delivering Java thread.
Engine::Java::ObjectRef QZNativeAdListener(Ads::Shown shown, Ads::Click click, Ads::Close close,
                                           Ads::ShowFailed showFailed);

}  // namespace Halcy::Proxies
