/*
 * Holds the one back-end and drives its start, in which each step is set off by the report of the
 * one before: init, then login, then the player report.
 */
#include "sdk/studio/sdk_manager.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "sdk/studio/sdk_debug.h"
#include "sdk/studio/sdk_info.h"

namespace Zyn::SDK::SDKManager {

namespace {

Core::Ref<SDKBase>& Made() {
  static Core::Ref<SDKBase> made;
  return made;
}

}  // namespace

SDKBase& Instance() {
  if (SDKBase* made = Made().Get()) return *made;
  SDKDebug::Log("SDKManager Init");
  Engine::SceneObject& object = Engine::SceneObject::Create("SDKManager", &Engine::Scene::Kept());
  SDKBase& backEnd = object.AddComponent<SDKBase>();
  // Stored before Init, because start-up steps may call Instance again, as LoginCallBack does, and
  // would otherwise make a second back-end.
  Made() = Core::Ref<SDKBase>(&backEnd);
  SDKDebug::Log(std::string("Platform : ") + "Without SDK" + "\t Channel \uFF1A" + backEnd.GetChannelName());
  const Core::Ref<SDKBase> started = Made();
  backEnd.Init(Core::ActionOf<bool>([started](bool) {
    // The report may come after the object was destroyed, so the closure holds a Ref and checks
    // it.
    SDKBase* self = started.Get();
    if (!self) return;
    self->CheckUpdate();
    if (!self->IsLogIn) self->Login("", Core::ActionOf<bool>(&LoginCallBack));
  }));
  return backEnd;
}

void LoginCallBack(bool result) {
  if (!result) return;
  SDKBase& backEnd = Instance();
  backEnd.ShowFloatWindow();
  // The record dies at the end of this statement, so PushPlayerInfo must not keep the pointer.
  backEnd.PushPlayerInfo(SDKPlayerInfo::Get().get());
}

}  // namespace Zyn::SDK::SDKManager
