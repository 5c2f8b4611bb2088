/*
 * Carries ad calls across the Java bridge by class and method name. The constructor fetches the
 * Java objects that later calls reuse, while the mediation manager is asked for anew at each use.
 * Answers come back through proxies whose lambdas own copies of their data, and splash results are
 * queued on AdManager instead of being run where they arrive. The registration calls share one
 * loop, Register, which also holds their error handling.
 */
#include "ads/ads_ext.h"

#include <exception>

#include "ads/ad_manager.h"
#include "core/text/composite_format.h"
#include "engine/system/log.h"
#include "sdk/publisher/halcy.h"
#include "sdk/publisher/java_names.h"
#include "sdk/publisher/utility.h"

using Engine::Java::ObjectRef;
using Engine::Java::Bridge::FindClass;

namespace {

// The method is looked up by its text at run time, so the compiler checks neither the name nor the
// argument types; keep both in step with the Java side.
Core::Any Invoke(const ObjectRef& object, const char* method, std::vector<Core::Any> arguments = {}) {
  return Core::Require(object.get()).Call(method, arguments);
}

Core::Any InvokeStatic(const char* className, const char* method, std::vector<Core::Any> arguments = {}) {
  return FindClass(className)->CallStatic(method, arguments);
}

}  // namespace

// The publisher core must be able to answer by now, since the material manager is reached through
// its modules object. Nothing is caught here, so a failing step raises out of the constructor.
AdsExt::AdsExt() {
  const ObjectRef modules = Halcy::Halcy::getNativeCore()->CallStatic("modules").Get<ObjectRef>();
  mNativeAds = Core::Require(modules.get()).GetClass().CallStatic("brigolt").Get<ObjectRef>();
  mVessaPlayer = FindClass(Halcy::JavaNames::VessaPlayer);
  mActivity = mVessaPlayer->GetStatic("currentActivity").Get<ObjectRef>();
}

ObjectRef AdsExt::Mediation() { return Core::Require(mNativeAds.get()).Call("getMediationManager").Get<ObjectRef>(); }

ObjectRef AdsExt::CacheTuRequestStrategy::Proxy() const {
  // The lambda holds a copy, not this object, because Java may call the proxy later:
  // SetCacheTuList builds the strategy as a temporary that is gone once Proxy returns.
  const CacheTuRequestStrategy strategy = *this;
  return Engine::Java::Bridge::NewProxy("com.tessix.android.mediation.api.CacheTuRequestStrategy",
                                        [strategy](std::string_view method, Engine::Java::Arguments) -> Core::Any {
                                          if (method == "applyStrategy") return Core::Any(strategy.applyStrategy());
                                          if (method == "getMaxPidRequests") {
                                            return Core::Any(strategy.getMaxPidRequests());
                                          }
                                          // A method of another name gets an empty value.
                                          return {};
                                        });
}

ObjectRef AdsExt::SplashAdListener::Proxy() const {
  const SplashAdListener listener = *this;
  return Engine::Java::Bridge::NewProxy("com.game.vortel.tolvane.CutScreenAdListener",
                                        [listener](std::string_view method, Engine::Java::Arguments) -> Core::Any {
                                          // The three names differ, so one call from Java posts at
                                          // most one action. The action is copied from the
                                          // listener, which keeps its own for later calls.
                                          if (method == "onShowSuccess") AdManager::PostAction(listener.mOnShown);
                                          if (method == "onShowFail") AdManager::PostAction(listener.mOnShowFailed);
                                          if (method == "onClose") AdManager::PostAction(listener.mOnClose);
                                          return {};
                                        });
}

// Registers the units one by one under a single try. With units 7, 8 and 9, a failure at 8 leaves
// 7 registered, logs one error and never tries 9. The manager is fetched inside the try as well,
// so its failure is logged the same way; an empty list still fetches it.
void AdsExt::Register(const char* calledLog, const char* errorLog, const char* method,
                      const std::vector<int32_t>& units, bool embedded) {
  Engine::Log::Message(calledLog);
  try {
    const ObjectRef mediation = Mediation();
    for (int32_t unit : units) {
      if (embedded) {
        // The embedded kind's Java method takes a second integer; both are passed as 32-bit
        // values.
        Invoke(mediation, method, {Core::Any(unit), Core::Any(int32_t{1})});
      } else {
        Invoke(mediation, method, {Core::Any(unit)});
      }
    }
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string(errorLog) + " " + error.what());
  }
}

void AdsExt::CreateIncentiveSource(const std::vector<int32_t>& tuArray) {
  Register("CreateIncentiveSource called", "CreateIncentiveSource error", "createIncentiveSource", tuArray, false);
}
void AdsExt::CreatePopupSource(const std::vector<int32_t>& tuArray) {
  Register("CreatePopupSource called", "CreatePopupSource error", "createPopupSource", tuArray, false);
}
void AdsExt::CreateSplashSource(const std::vector<int32_t>& tuArray) {
  Register("CreateSplashSource called", "CreateSplashSource error", "createSplashSource", tuArray, false);
}
void AdsExt::CreateStripSource(const std::vector<int32_t>& tuArray) {
  Register("CreateStripSource called", "CreateStripSource error", "createStripSource", tuArray, false);
}
void AdsExt::CreateEmbeddedSource(const std::vector<int32_t>& tuArray) {
  Register("CreateEmbeddedSource called", "CreateEmbeddedSource error", "createEmbeddedSource", tuArray, true);
}

void AdsExt::SetCacheTuList(const std::vector<int32_t>& tuList) {
  Engine::Log::Message("SetCacheTuList called");
  try {
    const ObjectRef list = Halcy::Utility::ToJavaAnyList(tuList);
    // Lets the mediation layer make at most 120 requests. The proxy has to stay in a named
    // reference until the call below has handed it over.
    const ObjectRef strategy = CacheTuRequestStrategy{120}.Proxy();
    Invoke(Mediation(), "setCacheTuList", {Core::Any(list), Core::Any(strategy)});
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("SetCacheTuList error ") + error.what());
  }
}

// The number may arrive boxed as a double or a float, so both are tried and a float is widened. A
// value of another type, an integer included, gives -2 just as a failure does, but without a log
// line.
double AdsExt::PeekMaterialEcpm(int32_t tu) {
  try {
    const Core::Any value = Invoke(Mediation(), "peekMaterialEcpm", {Core::Any(tu)});
    if (const auto* number = value.TryGet<double>()) return *number;
    if (const auto* number = value.TryGet<float>()) return *number;
    return -2;
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("PeekMaterialEcpm error ") + error.what());
    return -2;
  }
}

void AdsExt::LoadSplashAd(int32_t tu, std::shared_ptr<Halcy::QZAdLoadListener> listener) {
  Engine::Log::Message(Core::Format("LoadSplashAd called {0}", tu));
  Halcy::Halcy::Instance().Ads().Request_With_Callback(tu, std::move(listener));
}

void AdsExt::ShowSplashAd(int32_t tu, Core::Action onShown, Core::Action onShowFail, Core::Action onClose,
                          const std::map<std::string, Core::Any>&) {
  Engine::Log::Message(Core::Format("AdsExt ShowSplashAd called {0}", tu));
  const ObjectRef listener = SplashAdListener{std::move(onShown), std::move(onShowFail), std::move(onClose)}.Proxy();
  // The activity takes the unit as decimal text, so 1234 goes over as "1234", whereas the
  // mediation calls pass the number itself.
  Invoke(mActivity, "showCutScreenAd", {Core::Any(std::to_string(tu)), Core::Any(listener)});
}

void AdsExt::SetPrivacyPolicyState(bool hasAccepted) {
  InvokeStatic(Halcy::JavaNames::Hadro, "setPrivacyPolicyState", {Core::Any(hasAccepted)});
  FindClass(Halcy::JavaNames::HadroExt)->CallStatic("initAfterPrivacyPolicyAccepted");
  // Logged last, so the line appears only when both Java calls returned without raising.
  Engine::Log::Message(Core::Format("SetPrivacyPolicyState called {0}", hasAccepted));
}
