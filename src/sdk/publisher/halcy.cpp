/*
 * Builds the wrapper's root on first use: the core class handle is looked up first, then the
 * dispatcher is made, then the modules.
 */
#include "sdk/publisher/halcy.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "sdk/publisher/java_names.h"
#include "sdk/publisher/main_thread_dispatcher.h"

namespace Halcy {

Halcy& Halcy::Instance() {
  static Halcy* instance = nullptr;  // never destroyed: the Java handles live as long as the process
  if (!instance) {
    hadro = Engine::Java::Bridge::FindClass(JavaNames::HadroCore);
    // Assigned only after the constructor returns, so a throw leaves the pointer null.
    instance = new Halcy();
  }
  return *instance;
}

Engine::Java::ClassRef Halcy::getNativeCore() {
  if (!hadro) hadro = Engine::Java::Bridge::FindClass(JavaNames::HadroCore);
  return hadro;
}

Halcy::Halcy() {
  // A dispatcher made by an earlier, failed construction is still live and is used again instead
  // of adding a second one.
  if (!MainThreadDispatcher::Exists()) {
    Engine::SceneObject::Create("SceneObject", &Engine::Scene::Kept()).AddComponent<MainThreadDispatcher>();
  }
  usage = std::make_unique<::Halcy::Usage>();
  ads = std::make_unique<::Halcy::Ads>();
  abtest = std::make_unique<::Halcy::ABTest>();
}

}  // namespace Halcy
