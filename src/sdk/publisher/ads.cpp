/*
 * Turns ad operations into Java calls and settles which thread each one runs on. A posted
 * operation builds its argument list on the caller's thread, wraps the C++ callbacks into Java
 * proxies there, and hands OnWork or OnUi a closure that holds copies of what it needs. Show calls
 * run inside ShowOrFail, which is given the callback proxy by its position in that list, so
 * position and list must change together. Queries bypass both queues and read the Java result
 * through ResultAs, which supplies a fallback value.
 */
#include "sdk/publisher/ads.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/system/log.h"

#include "sdk/publisher/callback_proxies.h"
#include "sdk/publisher/halcy.h"
#include "sdk/publisher/java_names.h"
#include "sdk/publisher/log_util.h"

namespace Halcy {

namespace {

namespace Bridge = Engine::Java::Bridge;
using Engine::Java::ClassRef;
using Engine::Java::ObjectRef;

// Wraps a C++ closure as a Java runnable. The closure is moved into the proxy's handler, so
// whatever it captured lives as long as that handler does. A method other than "run" gets an empty
// answer and has no effect.
ObjectRef Runnable(std::function<void()> call) {
  return Bridge::NewProxy(JavaNames::Runnable,
                          [call = std::move(call)](std::string_view method, Engine::Java::Arguments) -> Core::Any {
                            if (method == "run") call();
                            return {};
                          });
}

// Truncated toward zero and held within 32 bits; NaN gives 0.
int32_t Truncated(float value) {
  // NaN has to be sorted out first: fmin and fmax return the other operand when one is NaN, so the
  // clamp below would turn it into 2147483520 instead of 0.
  if (std::isnan(value)) return 0;
  constexpr float Low = -2147483648.0f;
  constexpr float High = 2147483520.0f;  // the largest float below 2^31
  // The clamp comes before the cast because converting a float outside the int32_t range is
  // undefined behaviour. 12.9 gives 12, -3.7 gives -3 and 3e9 gives 2147483520.
  return static_cast<int32_t>(std::trunc(std::fmax(Low, std::fmin(High, value))));
}

// The test looks at the float before truncation. A missing size and a zero, negative or NaN width
// give -1, while 0.5 passes the test and gives 0; 320.7 gives 320.
int32_t PlacedWidth(const std::optional<QZSizeModel>& size) {
  return size && size->width > 0 ? Truncated(size->width) : -1;
}
// Each side falls back on its own: a size of 320 x 0 is placed with width 320 and height -2.
int32_t PlacedHeight(const std::optional<QZSizeModel>& size) {
  return size && size->height > 0 ? Truncated(size->height) : -2;
}

// A null pointer is replaced by an empty dictionary, so the Java call still gets a converted map.
// Converting here also means the caller's dictionary need not outlive the call that posts the
// show.
Core::Any ExtraMap(const Dictionary* extraInfo) {
  return Core::Any(Utility::Dictionary2Map(extraInfo ? *extraInfo : Dictionary()));
}

template <class T>
T ResultAs(const Core::Any& result, T otherwise) {
  const T* value = result.TryGet<T>();
  return value ? *value : otherwise;
}

// A show call that throws on the Java side would never answer, and its caller would wait for good (with game time
// held). It answers instead as a show that failed, through the show's own callback object: `failure` is the method
// that reports it there ("onFailed" on a fetch callback, "onShowFailed" with an error code on a listener).
void ShowOrFail(const std::function<void()>& show, const ObjectRef& callback, const char* failure) {
  // The failure is reported through the same proxy the SDK answers on. If the show had already
  // delivered an answer of that kind before it threw, the proxy's Once drops this one, so the
  // caller still hears a single outcome.
  try {
    show();
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("[HALCY] the Java side's show failed: ") + error.what());
    if (!callback) return;
    // Compared as a string_view because == on two char pointers would compare addresses, not text.
    if (std::string_view(failure) == "onShowFailed") {
      // The cast fixes the type to int32_t, which is what ViewListener asks for when it reads the
      // error; an argument of another type would reach the callback as 0 instead of -2.
      callback->Call(failure, std::vector<Core::Any>{Core::Any(int32_t(-2))});
    } else {
      callback->Call(failure);
    }
  }
}

// The index is not range-checked, so it must lie within the list. An entry that holds no object
// reference gives null, and ShowOrFail then logs a failure without reporting it to a callback.
ObjectRef ObjectAt(const std::vector<Core::Any>& arguments, size_t index) {
  const ObjectRef* object = arguments[index].TryGet<ObjectRef>();
  return object ? *object : nullptr;
}

}  // namespace

// Runs its lookups in dependency order: the module holder before the material manager taken from
// it, and the player class before the activity read from its static field. Later calls use these
// references directly, so construction has to finish before any other method is used.
Ads::Ads() {
  const ObjectRef modules = Halcy::getNativeCore()->CallStatic("modules").Get<ObjectRef>();
  mBrigolt = Core::Require(modules.get()).GetClass().CallStatic("brigolt").Get<ObjectRef>();
  mVessaPlayer = Bridge::FindClass(JavaNames::VessaPlayer);
  // Read a single time. Later UI posts and show calls keep using this activity object, even if the
  // static field changes afterwards.
  mActivity = mVessaPlayer->GetStatic("currentActivity").Get<ObjectRef>();
  // The instance serves only to reach its class: Helper() takes the class from it and the helper's
  // methods are called as statics.
  mVessaAdHelper = Bridge::FindClass(JavaNames::VessaAdHelper)->New();
  // A single worker thread is what keeps fetches, requests and loads in submission order; a pool
  // with more threads would let them overlap.
  mExecutorService = Bridge::FindClass(JavaNames::Executors)->CallStatic("newSingleThreadExecutor").Get<ObjectRef>();
}

// Returns as soon as the runnable is queued. The closure runs later on another thread, so it must
// own what it uses and must not capture references to the caller's locals.
void Ads::OnWork(std::function<void()> call) {
  const std::vector<Core::Any> runnable{Core::Any(Runnable(std::move(call)))};
  Core::Require(mExecutorService.get()).Call("execute", runnable);
}

// runOnUiThread runs the closure at once when the caller is already on the UI thread and queues it
// otherwise, so the closure must own its data in either case.
void Ads::OnUi(std::function<void()> call) {
  const std::vector<Core::Any> runnable{Core::Any(Runnable(std::move(call)))};
  Core::Require(mActivity.get()).Call("runOnUiThread", runnable);
}

ClassRef Ads::Helper() const { return Core::Require(mVessaAdHelper.get()).GetClassRef(); }

// Calls the static helper directly on the current thread and returns its raw result. It does not
// wait for work queued through OnWork or OnUi, so it can overtake a load or show posted just
// before it.
Core::Any Ads::CallHelper(const char* method, std::vector<Core::Any> arguments) {
  return Helper()->CallStatic(method, arguments);
}

// ---- Fetches

void Ads::fetchRewardAdByNet(int32_t morvaneId, Fetch callback) {
  // The closure captures a copy of the reference instead of `this`, so the posted call does not
  // depend on this object still existing when it runs. The other posted calls follow the same
  // pattern.
  const ObjectRef materials = mBrigolt;
  // The proxy is built before posting, so the caller's callback is already owned by it when this
  // method returns.
  const ObjectRef proxy = Proxies::OnRewardAdFetchCallback(std::move(callback));
  OnWork([materials, morvaneId, proxy] {
    materials->Call("fetchIncentiveMaterialByNet", std::vector<Core::Any>{Core::Any(morvaneId), Core::Any(proxy)});
  });
}

void Ads::fetchInterstitialAdByNet(int32_t morvaneId, Fetch callback) {
  LogUtil::LogInfo("AdsLog", "fetchInterstitialAdByNet Begin");
  const ObjectRef materials = mBrigolt;
  const ObjectRef proxy = Proxies::OnInterstitialAdFetchCallback(std::move(callback));
  OnWork([materials, morvaneId, proxy] {
    materials->Call("fetchPopupMaterialByNet", std::vector<Core::Any>{Core::Any(morvaneId), Core::Any(proxy)});
  });
}

void Ads::fetchNativeAdByNet(int32_t morvaneId, Fetch callback) {
  const ObjectRef materials = mBrigolt;
  const ObjectRef proxy = Proxies::OnNativeAdFetchCallback(std::move(callback));
  OnWork([materials, morvaneId, proxy] {
    materials->Call("fetchEmbeddedMaterialByNet", std::vector<Core::Any>{Core::Any(morvaneId), Core::Any(proxy)});
  });
}

void Ads::fetchBannerAdByNet(int32_t morvaneId, Fetch callback) {
  const ObjectRef materials = mBrigolt;
  const ObjectRef proxy = Proxies::OnBannerAdFetchCallback(std::move(callback));
  OnWork([materials, morvaneId, proxy] {
    materials->Call("fetchStripMaterialByNet", std::vector<Core::Any>{Core::Any(morvaneId), Core::Any(proxy)});
  });
}

// ---- Fullscreen shows

void Ads::showAdByReward(int32_t morvaneId, Fetch fetch, Click click, Close close, Reward reward) {
  // The order of this list is the Java method's parameter order. The fetch proxy sits at index 4,
  // which is the index given to ObjectAt below; inserting an argument before it means changing
  // that index too. This form passes true where the longer overload passes `record`.
  const std::vector<Core::Any> arguments{Core::Any(morvaneId),
                                         Core::Any(Proxies::OnAdRewardCallback(std::move(reward))),
                                         Core::Any(Proxies::OnAdClickCallback(std::move(click))),
                                         Core::Any(Proxies::OnAdCloseCallback(std::move(close))),
                                         Core::Any(Proxies::OnRewardAdFetchCallback(std::move(fetch))),
                                         Core::Any(true)};
  const ObjectRef materials = mBrigolt;
  OnUi([materials, arguments] {
    // The inner lambda may capture by reference because ShowOrFail runs it before returning; the
    // outer one outlives this method and therefore copies.
    ShowOrFail([&] { materials->Call("showIncentive", arguments); }, ObjectAt(arguments, 4), "onFailed");
  });
}

void Ads::showAdByReward(int32_t morvaneId, Fetch fetch, Click click, Close close, Reward reward, bool record,
                         const Dictionary* extraInfo) {
  const Core::Any extra = ExtraMap(extraInfo);
  // Unlike the shorter overload, this list starts with the activity, which moves the fetch proxy
  // from index 4 to 5. The one converted map fills both of the last two positions.
  const std::vector<Core::Any> arguments{Core::Any(mActivity),
                                         Core::Any(morvaneId),
                                         Core::Any(Proxies::OnAdRewardCallback(std::move(reward))),
                                         Core::Any(Proxies::OnAdClickCallback(std::move(click))),
                                         Core::Any(Proxies::OnAdCloseCallback(std::move(close))),
                                         Core::Any(Proxies::OnRewardAdFetchCallback(std::move(fetch))),
                                         Core::Any(record),
                                         extra,
                                         extra};
  const ObjectRef materials = mBrigolt;
  OnUi([materials, arguments] {
    ShowOrFail([&] { materials->Call("showIncentive", arguments); }, ObjectAt(arguments, 5), "onFailed");
  });
}

void Ads::showAdByInterstitial(int32_t morvaneId, Fetch fetch, Click click, Close close, Reward reward) {
  // Here the click and close proxies come before the fetch proxy and the reward proxy follows it,
  // unlike the reward show. Both interstitial overloads pass eight arguments; this one leaves the
  // two map positions as empty values.
  const std::vector<Core::Any> arguments{Core::Any(morvaneId),
                                         Core::Any(Proxies::OnAdClickCallback(std::move(click))),
                                         Core::Any(Proxies::OnAdCloseCallback(std::move(close))),
                                         Core::Any(Proxies::OnInterstitialAdFetchCallback(std::move(fetch))),
                                         Core::Any(Proxies::OnAdRewardCallback(std::move(reward))),
                                         Core::Any(true),
                                         Core::Any(),
                                         Core::Any()};
  const ObjectRef materials = mBrigolt;
  OnUi([materials, arguments] {
    ShowOrFail([&] { materials->Call("showMaterialByPopup", arguments); }, ObjectAt(arguments, 3), "onFailed");
  });
}

void Ads::showAdByInterstitial(int32_t morvaneId, Fetch fetch, Click click, Close close, Reward reward, bool record,
                               const Dictionary* extraInfo) {
  const Core::Any extra = ExtraMap(extraInfo);
  // The same layout as the shorter overload, so the fetch proxy is at index 3 in both.
  const std::vector<Core::Any> arguments{Core::Any(morvaneId),
                                         Core::Any(Proxies::OnAdClickCallback(std::move(click))),
                                         Core::Any(Proxies::OnAdCloseCallback(std::move(close))),
                                         Core::Any(Proxies::OnInterstitialAdFetchCallback(std::move(fetch))),
                                         Core::Any(Proxies::OnAdRewardCallback(std::move(reward))),
                                         Core::Any(record),
                                         extra,
                                         extra};
  const ObjectRef materials = mBrigolt;
  OnUi([materials, arguments] {
    ShowOrFail([&] { materials->Call("showMaterialByPopup", arguments); }, ObjectAt(arguments, 3), "onFailed");
  });
}

// ---- Requests and queries

void Ads::Request(int32_t morvaneId) {
  const ObjectRef materials = mBrigolt;
  OnWork([materials, morvaneId] {
    materials->Call("requestMaterialBySourceName", std::vector<Core::Any>{Core::Any(morvaneId)});
  });
}

void Ads::Request(int32_t morvaneId, int32_t) { Request(morvaneId); }

void Ads::Request_With_Callback(int32_t morvaneId, Fetch callback) {
  const ObjectRef materials = mBrigolt;
  // This proxy takes "onFinished" as success, where the fetch proxies take "onSuccess". Using one
  // of those here would leave a finished load unanswered.
  const ObjectRef proxy = Proxies::LoadMaterialCallBack(std::move(callback));
  OnWork([materials, morvaneId, proxy] {
    materials->Call("requestMaterialBySourceName", std::vector<Core::Any>{Core::Any(morvaneId), Core::Any(proxy)});
  });
}

// Asks the SDK directly on the caller's thread. A Request made just before may still be waiting in
// the work queue, so false does not mean that the request has failed.
bool Ads::HasCache(int32_t morvaneId) {
  return ResultAs(Core::Require(mBrigolt.get()).Call("hasCache", std::vector<Core::Any>{Core::Any(morvaneId)}), false);
}

bool Ads::allowRequestMaterial(int32_t morvaneId) {
  return ResultAs(
      Core::Require(mBrigolt.get()).Call("allowRequestMaterial", std::vector<Core::Any>{Core::Any(morvaneId)}), false);
}

int32_t Ads::getHighestEcpmMaterialSpace(const std::vector<int32_t>* candidateTu) {
  // Only a null list is answered here; an empty one is still passed to the SDK. A result that
  // holds no int32_t also comes back as 0.
  if (!candidateTu) return 0;
  const std::vector<Core::Any> arguments{Core::Any(Utility::ToJavaAnyList(*candidateTu))};
  return ResultAs(Core::Require(mBrigolt.get()).Call("getHighestEcpmMaterialSpace", arguments), int32_t(0));
}

double Ads::getEcpmWithTu(int32_t morvaneId) {
  // The mediation manager is read from the static field on each call rather than kept in a member,
  // so a manager replaced on the Java side is picked up.
  const ObjectRef mediation = Bridge::FindClass(JavaNames::Brigolt)->GetStatic("mediationManager").Get<ObjectRef>();
  return ResultAs(Core::Require(mediation.get()).Call("peekMaterialEcpm", std::vector<Core::Any>{Core::Any(morvaneId)}),
                  0.0);
}

// ---- Banners

void Ads::requestAdsByBanner(int32_t morvaneId, std::optional<QZSizeModel>, Fetch callback) {
  Request_With_Callback(morvaneId, std::move(callback));
}

void Ads::showAdsByBanner(int32_t morvaneId, int32_t type, std::optional<QZSizeModel>, Shown shown, Click click,
                          const Dictionary*, ShowFailed showFailed) {
  // The listener is at index 4, matching ObjectAt below. Its close callback is null, so "onClose"
  // reaches no caller code, yet it still uses up the listener's single end answer.
  const std::vector<Core::Any> arguments{
      Core::Any(morvaneId), Core::Any(mActivity), Core::Any(type), Core::Any(int32_t(0)),
      Core::Any(Proxies::QZBannerAdListener(std::move(shown), std::move(click), nullptr, std::move(showFailed)))};
  const ClassRef helper = Helper();
  OnUi([helper, arguments] {
    ShowOrFail([&] { helper->CallStatic("showBannerAd", arguments); }, ObjectAt(arguments, 4), "onShowFailed");
  });
}

void Ads::removeAdsByBanner() {
  const std::vector<Core::Any> arguments{Core::Any(mActivity)};
  const ClassRef helper = Helper();
  OnUi([helper, arguments] { helper->CallStatic("removeBannerAd", arguments); });
}

// ---- Native views

void Ads::requestAdsByNative(int32_t morvaneId, std::optional<QZSizeModel> size, Fetch callback) {
  // These values go to the SDK as floats, without the truncation or the -1 and -2 fallbacks that
  // the show calls apply. A given size of 0 x 0 is therefore sent as 0 x 0, not as 960 x 0.
  const float width = size ? size->width : 960.0f;
  const float height = size ? size->height : 0.0f;
  // The template size is set synchronously before the request is queued, so the request cannot run
  // on the work thread ahead of it. Posting the request first would allow it to start with the
  // earlier size.
  Core::Require(mBrigolt.get())
      .Call("setTemplateSize", std::vector<Core::Any>{Core::Any(morvaneId), Core::Any(width), Core::Any(height)});
  Request_With_Callback(morvaneId, std::move(callback));
}

void Ads::showAdsByNative(const std::string& uniqueId, int32_t morvaneId, const std::string& customLayoutName,
                          float left, float top, std::optional<QZSizeModel> size, Shown shown, Click click, Close close,
                          const Dictionary* extraInfo, ShowFailed showFailed) {
  // Conversions happen here, on the caller's thread, so the closure holds finished Java arguments.
  // With left 10.8, top -0.5 and no size, the view is placed at 10, 0 with width -1 and height -2.
  // The listener is at index 8.
  const std::vector<Core::Any> arguments{
      Core::Any(uniqueId),
      Core::Any(morvaneId),
      Core::Any(mActivity),
      Core::Any(customLayoutName),
      Core::Any(Truncated(left)),
      Core::Any(Truncated(top)),
      Core::Any(PlacedWidth(size)),
      Core::Any(PlacedHeight(size)),
      Core::Any(
          Proxies::QZNativeAdListener(std::move(shown), std::move(click), std::move(close), std::move(showFailed))),
      ExtraMap(extraInfo)};
  const ClassRef helper = Helper();
  OnUi([helper, arguments] {
    ShowOrFail([&] { helper->CallStatic("showNativeAd", arguments); }, ObjectAt(arguments, 8), "onShowFailed");
  });
}

void Ads::showAdsByNative(const std::string& uniqueId, int32_t morvaneId, int32_t style, float left, float top,
                          std::optional<QZSizeModel> size, Shown shown, Click click, Close close,
                          const std::string& borderBackground, int32_t borderPadding, int32_t borderCorner,
                          const Dictionary* extraInfo, ShowFailed showFailed) {
  // The style name goes after the placement values, while the layout name of the other overload
  // goes before them. Either way eight arguments precede the listener, so it stays at index 8.
  const std::vector<Core::Any> arguments{
      Core::Any(uniqueId),
      Core::Any(morvaneId),
      Core::Any(mActivity),
      Core::Any(Truncated(left)),
      Core::Any(Truncated(top)),
      Core::Any(PlacedWidth(size)),
      Core::Any(PlacedHeight(size)),
      Core::Any(NativeStyleName(style)),
      Core::Any(
          Proxies::QZNativeAdListener(std::move(shown), std::move(click), std::move(close), std::move(showFailed))),
      Core::Any(borderBackground),
      Core::Any(borderPadding),
      Core::Any(borderCorner),
      ExtraMap(extraInfo)};
  const ClassRef helper = Helper();
  OnUi([helper, arguments] {
    ShowOrFail([&] { helper->CallStatic("showNativeAd", arguments); }, ObjectAt(arguments, 8), "onShowFailed");
  });
}

void Ads::showAdsByNativeAsPopup(int32_t morvaneId, const std::string& customLayoutName, Shown shown, Click click,
                                 Close close, const Dictionary* extraInfo, ShowFailed showFailed) {
  // A popup takes no id text and no placement, which puts the listener at index 3.
  const std::vector<Core::Any> arguments{
      Core::Any(morvaneId), Core::Any(mActivity), Core::Any(customLayoutName),
      Core::Any(
          Proxies::QZNativeAdListener(std::move(shown), std::move(click), std::move(close), std::move(showFailed))),
      ExtraMap(extraInfo)};
  const ClassRef helper = Helper();
  OnUi([helper, arguments] {
    ShowOrFail([&] { helper->CallStatic("showNativeAdByPopup", arguments); }, ObjectAt(arguments, 3), "onShowFailed");
  });
}

void Ads::removeAdsByNative() {
  // Going through the UI thread keeps a removal behind a show posted earlier from another thread,
  // so the two cannot swap places.
  const std::vector<Core::Any> arguments{Core::Any(mActivity)};
  const ClassRef helper = Helper();
  OnUi([helper, arguments] { helper->CallStatic("removeNativeAd", arguments); });
}

void Ads::onNativeAdViewShown(const std::string& uniqueId) {
  const std::vector<Core::Any> arguments{Core::Any(uniqueId)};
  const ClassRef helper = Helper();
  OnUi([helper, arguments] { helper->CallStatic("onNativeAdViewShown", arguments); });
}

void Ads::onNativeAdViewHidden(const std::string& uniqueId) {
  const std::vector<Core::Any> arguments{Core::Any(uniqueId), Core::Any(mActivity)};
  const ClassRef helper = Helper();
  OnUi([helper, arguments] { helper->CallStatic("onNativeAdViewHidden", arguments); });
}

std::string Ads::NativeStyleName(int32_t style) {
  switch (style) {
    case 1: return "full_v2";
    case 2: return "feeds_banner";
    case 3: return "full_v6";
    case 4: return "full_bottom";
    default: return "default";
  }
}

// ---- Icon ads

void Ads::fetchIconAdByNet(int32_t morvaneId, Fetch callback) {
  // Icon ads are fetched through the static helper, not the material manager, but they answer on
  // the native fetch interface and so share its proxy.
  const std::vector<Core::Any> arguments{Core::Any(morvaneId),
                                         Core::Any(Proxies::OnNativeAdFetchCallback(std::move(callback)))};
  const ClassRef helper = Helper();
  OnWork([helper, arguments] { helper->CallStatic("fetchIconAdByNet", arguments); });
}

// Runs at once on the caller's thread, so it can take effect before a fetchIconAdByNet that is
// still queued.
void Ads::destroyIconAd(int32_t morvaneId) { CallHelper("destroyIconAd", {Core::Any(morvaneId)}); }

std::string Ads::getCurrentIconAdImageUrl(int32_t morvaneId) {
  return ResultAs(CallHelper("getCurrentIconAdImageUrl", {Core::Any(morvaneId)}), std::string());
}

// Unlike clickLumoraAd, this click needs the activity and is posted to the UI thread.
void Ads::clickOnCurrentIconAd(int32_t morvaneId) {
  const std::vector<Core::Any> arguments{Core::Any(morvaneId), Core::Any(mActivity)};
  const ClassRef helper = Helper();
  OnUi([helper, arguments] { helper->CallStatic("clickOnCurrentIconAd", arguments); });
}

// ---- House ads

void Ads::loadLumoraAd(int32_t adSlot, Fetch callback) {
  // Answers through the load proxy, so success arrives as "onFinished". The other house ad calls
  // below are synchronous and may run before this load has started.
  const std::vector<Core::Any> arguments{Core::Any(adSlot),
                                         Core::Any(Proxies::LoadMaterialCallBack(std::move(callback)))};
  const ClassRef helper = Helper();
  OnWork([helper, arguments] { helper->CallStatic("loadLumoraAd", arguments); });
}

// False covers both a negative answer and a result that holds no bool. The getters below use the
// same pattern with their own fallback values.
bool Ads::hasLumoraCache(int32_t adSlot) { return ResultAs(CallHelper("hasLumoraCache", {Core::Any(adSlot)}), false); }
void Ads::destroyLumoraCache(int32_t adSlot) { CallHelper("destroyLumoraCache", {Core::Any(adSlot)}); }
void Ads::recordLumoraAdImpression(int32_t adSlot) { CallHelper("recordLumoraAdImpression", {Core::Any(adSlot)}); }
void Ads::clickLumoraAd(int32_t adSlot) { CallHelper("clickLumoraAd", {Core::Any(adSlot)}); }
std::string Ads::getLumoraIconUrl(int32_t adSlot) {
  return ResultAs(CallHelper("getLumoraIconUrl", {Core::Any(adSlot)}), std::string());
}
std::string Ads::getLumoraAppName(int32_t adSlot) {
  return ResultAs(CallHelper("getLumoraAppName", {Core::Any(adSlot)}), std::string());
}
std::string Ads::getLumoraPkgName(int32_t adSlot) {
  return ResultAs(CallHelper("getLumoraPkgName", {Core::Any(adSlot)}), std::string());
}
std::string Ads::getLumoraPID(int32_t adSlot) {
  return ResultAs(CallHelper("getLumoraPID", {Core::Any(adSlot)}), std::string());
}
int32_t Ads::getLumoraSSPId(int32_t adSlot) {
  return ResultAs(CallHelper("getLumoraSSPId", {Core::Any(adSlot)}), int32_t(0));
}
int32_t Ads::getLumoraMediaType(int32_t adSlot) {
  return ResultAs(CallHelper("getLumoraMediaType", {Core::Any(adSlot)}), int32_t(0));
}
// Because the fallback is 0.0, a caller cannot tell a real eCPM of zero from a result that holds
// no double.
double Ads::getLumoraEcpm(int32_t adSlot) { return ResultAs(CallHelper("getLumoraEcpm", {Core::Any(adSlot)}), 0.0); }

}  // namespace Halcy
