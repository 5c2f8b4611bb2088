#include "ads/ads_ext.h"

#include <exception>

#include "ads/ad_manager.h"
#include "engine/system/log.h"
#include "sdk/publisher/halcy.h"
#include "sdk/publisher/java_names.h"
#include "sdk/publisher/utility.h"

using Engine::Java::ObjectRef;
using Engine::Java::Bridge::FindClass;

namespace {

Core::Any Invoke(const ObjectRef& object, const char* method, std::vector<Core::Any> arguments = {}) {
  return Core::Require(object.get()).Call(method, arguments);
}

Core::Any InvokeStatic(const char* className, const char* method, std::vector<Core::Any> arguments = {}) {
  return FindClass(className)->CallStatic(method, arguments);
}

}  // namespace

AdsExt::AdsExt() {
  const ObjectRef modules = Halcy::Halcy::getNativeCore()->CallStatic("modules").Get<ObjectRef>();
  mNativeAds = Core::Require(modules.get()).GetClass().CallStatic("brigolt").Get<ObjectRef>();
  mVessaPlayer = FindClass(Halcy::JavaNames::VessaPlayer);
  mActivity = mVessaPlayer->GetStatic("currentActivity").Get<ObjectRef>();
}

ObjectRef AdsExt::Mediation() { return Core::Require(mNativeAds.get()).Call("getMediationManager").Get<ObjectRef>(); }

void AdsExt::Register(const char* operation, const char* method, const std::vector<int32_t>& units, bool embedded) {
  Engine::Log::Message(std::string(operation) + " called");
  try {
    const ObjectRef mediation = Mediation();
    for (int32_t unit : units) {
      if (embedded) {
        Invoke(mediation, method, {Core::Any(unit), Core::Any(int32_t{1})});
      } else {
        Invoke(mediation, method, {Core::Any(unit)});
      }
    }
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string(operation) + " error" + error.what());
  }
}

void AdsExt::CreateIncentiveSource(const std::vector<int32_t>& tuArray) {
  Register("CreateIncentiveSource", "createIncentiveSource", tuArray, false);
}
void AdsExt::CreatePopupSource(const std::vector<int32_t>& tuArray) {
  Register("CreatePopupSource", "createPopupSource", tuArray, false);
}
void AdsExt::CreateSplashSource(const std::vector<int32_t>& tuArray) {
  Register("CreateSplashSource", "createSplashSource", tuArray, false);
}
void AdsExt::CreateStripSource(const std::vector<int32_t>& tuArray) {
  Register("CreateStripSource", "createStripSource", tuArray, false);
}
void AdsExt::CreateEmbeddedSource(const std::vector<int32_t>& tuArray) {
  Register("CreateEmbeddedSource", "createEmbeddedSource", tuArray, true);
}

void AdsExt::SetCacheTuList(const std::vector<int32_t>& tuList) {
  Engine::Log::Message("SetCacheTuList called");
  try {
    const ObjectRef list = Halcy::Utility::ToJavaAnyList(tuList);
    const int32_t maxPid = 120;
    ObjectRef strategy =
        Engine::Java::Bridge::NewProxy("com.tessix.android.mediation.api.CacheTuRequestStrategy",
                                       [maxPid](std::string_view method, Engine::Java::Arguments) -> Core::Any {
                                         if (method == "applyStrategy") return Core::Any(true);
                                         if (method == "getMaxPidRequests") return Core::Any(maxPid);
                                         return {};
                                       });
    Invoke(Mediation(), "setCacheTuList", {Core::Any(list), Core::Any(strategy)});
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("SetCacheTuList error") + error.what());
  }
}

double AdsExt::PeekMaterialEcpm(int32_t tu) {
  try {
    const Core::Any value = Invoke(Mediation(), "peekMaterialEcpm", {Core::Any(tu)});
    if (const auto* number = value.TryGet<double>()) return *number;
    if (const auto* number = value.TryGet<float>()) return *number;
    return -2;
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("PeekMaterialEcpm error") + error.what());
    return -2;
  }
}

void AdsExt::LoadSplashAd(int32_t tu, std::shared_ptr<Halcy::QZAdLoadListener> listener) {
  Engine::Log::Message("LoadSplashAd called " + std::to_string(tu));
  Halcy::Halcy::Instance().Ads().Request_With_Callback(tu, std::move(listener));
}

void AdsExt::ShowSplashAd(int32_t tu, Core::Action onShown, Core::Action onShowFail, Core::Action onClose,
                          const std::map<std::string, Core::Any>&) {
  Engine::Log::Message("AdsExt ShowSplashAd called " + std::to_string(tu));
  ObjectRef listener = Engine::Java::Bridge::NewProxy(
      "com.game.vortel.tolvane.CutScreenAdListener",
      [onShown, onShowFail, onClose](std::string_view method, Engine::Java::Arguments) -> Core::Any {
        if (method == "onShowSuccess") AdManager::PostAction(onShown);
        if (method == "onShowFail") AdManager::PostAction(onShowFail);
        if (method == "onClose") AdManager::PostAction(onClose);
        return {};
      });
  Invoke(mActivity, "showCutScreenAd", {Core::Any(std::to_string(tu)), Core::Any(listener)});
}

void AdsExt::SetPrivacyPolicyState(bool hasAccepted) {
  InvokeStatic(Halcy::JavaNames::Hadro, "setPrivacyPolicyState", {Core::Any(hasAccepted)});
  FindClass(Halcy::JavaNames::HadroExt)->CallStatic("initAfterPrivacyPolicyAccepted");
  Engine::Log::Message(std::string("SetPrivacyPolicyState called ") + (hasAccepted ? "True" : "False"));
}
