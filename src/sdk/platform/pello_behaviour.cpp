/*
 * Brings up the SDK facade from one scene object. OnCreate checks the object's place, settles
 * which instance stays, and then sets up the root, the log and the languages in that order.
 */
#include "sdk/platform/pello_behaviour.h"

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "sdk/platform/pello_log.h"
#include "ui/common/language_manager.h"
#include "ui/common/pello_sdk.h"

namespace Pellovant {

void PelloBehaviour::OnCreate() {
  // Checked before the duplicate test, so a nested duplicate throws as well instead of being
  // quietly destroyed.
  if (Owner().GetTransform().Parent()) {
    throw Core::InvalidOperationError("PelloBehaviour: the object " + Owner().name + " has to be at the root level");
  }
  if (_instance) {
    Engine::Destroy(Owner());
    // Leaves before any set-up, so a duplicate neither replaces the facade's root nor starts the
    // languages again.
    return;
  }
  _instance = Core::Ref<PelloBehaviour>(this);
  Engine::KeepAcrossScenes(Owner());
  PelloSDK::InitRoot(&Owner());
  PelloLog::Initialize(PelloLogLevel::WARNING);
  PelloLog::Log(TAG, "Initializing Analytics");
  LanguageManager::Instance().Start();
}

// A scale of 0 stops scaled game time; showing the game sets exactly 1, whatever scale was in
// force before.
void PelloBehaviour::OnHideVessa(bool isGameShown) { Engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void Describe(Core::TypeBuilder<PelloBehaviour>& type) {
  type.Name("PelloBehaviour", "Pellovant")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Method("OnHideVessa", &PelloBehaviour::OnHideVessa);
}

}  // namespace Pellovant
