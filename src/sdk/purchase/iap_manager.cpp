// The one store of the run, chosen by platform.
#include <exception>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"
#include "engine/system/java_bridge.h"
#include "sdk/purchase/iap_base.h"
#include "sdk/purchase/iap_editor_base.h"
#include "sdk/purchase/iap_google_play.h"

namespace Zyn::IAP::IAPManager {

namespace {

// A lookup that throws counts the same as one that returns null: the Java store is not offered,
// and the choice falls to the plain store.
bool JavaStoreOffered() {
  try {
    return Engine::Java::Bridge::FindClass(IAPGlobal::DefaultIAPPackageName) != nullptr;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::string PlatformName() {
  // Asked first, so the editor gets the simulated store whatever platform it reports.
  if (Engine::Environment::IsEditor()) return "Editor";
  switch (Engine::Environment::Platform()) {
    case Engine::Platform::Android: return JavaStoreOffered() ? "GooglePlay" : "Without IAP";
    case Engine::Platform::Ios: return "iOS";
  }
  return "Without IAP";
}

namespace {

// A static inside a function is made at first use, so the order in which files initialise their
// globals does not matter.
Core::Ref<IAPBase>& Made() {
  static Core::Ref<IAPBase> made;
  return made;
}

}  // namespace

IAPBase* Existing() { return Made().Get(); }

IAPBase& Instance() {
  Core::Ref<IAPBase>& made = Made();
  if (IAPBase* store = made.Get()) return *store;
  IAPDebug::Log("IAPManager Init");
  // The Java side addresses its answers to a scene object of exactly this name.
  Engine::SceneObject& object = Engine::SceneObject::Create("IAPManager", &Engine::Scene::Kept());
  const std::string platform = PlatformName();
  IAPBase* store = nullptr;
  // These texts must match those PlatformName returns; one that matches none of them gets the
  // plain store.
  if (platform == "Editor") {
    store = &object.AddComponent<IAPEditorBase>();
  } else if (platform == "GooglePlay") {
    store = &object.AddComponent<IAPGooglePlay>();
  } else if (platform == "iOS") {
    store = &object.AddComponent<IAPiOSBase>();
  } else {
    store = &object.AddComponent<IAPBase>();
  }
  // Until here Existing() gives null, so an answer handled during AddComponent is not kept as
  // CurrentResult. Code run by AddComponent must not call Instance(), which would start making
  // another store.
  made = Core::Ref<IAPBase>(store);
  IAPDebug::Log("Platform : " + platform + "\t Channel ：" + store->GetChannelName());
  return *store;
}

}  // namespace Zyn::IAP::IAPManager
