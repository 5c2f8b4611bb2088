/*
 * Puts toasts and the loading dialog on screen and forwards to the language, rating and publisher
 * modules. Both displays load a template through TemplateRoot and instantiate it; a toast ends by
 * its own timer, while the loading dialog stays until HideLoading. The dialog and the SDK root are
 * held in static references shared by all callers.
 */
#include "ui/common/pello_sdk.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/system/log.h"
#include "sdk/publisher/halcy.h"
#include "ui/common/language_manager.h"
#include "ui/common/pello_toast.h"
#include "ui/common/rate_manager.h"

namespace {

// A missing template and one without a root both give a warning and null, so callers show nothing
// instead of failing.
const Engine::SceneObject* TemplateRoot(const char* path) {
  const Core::Ref<Engine::Template> found = Engine::Resources::Load<Engine::Template>(path);
  if (!found || !found->Root()) {
    Engine::Log::Warning(std::string("no template ") + path);
    return nullptr;
  }
  return found->Root();
}

}  // namespace

void PelloSDK::ShowToast(const std::string& key, float seconds) {
  ShowToastText(LanguageManager::Instance().GetString(key), seconds);
}

void PelloSDK::ShowToastText(const std::string& text, float seconds) {
  const Engine::SceneObject* source = TemplateRoot("Vorlith/PelloToast");
  if (!source) return;
  Engine::SceneObject& toast = Engine::Instantiate(*source);
  if (auto* component = toast.GetComponent<PelloToast>()) {
    component->Show(text, seconds);
  } else {
    // A template without the PelloToast component still gets its time limit here, so the copy does
    // not stay on screen.
    Engine::Destroy(toast, seconds);
  }
}

void PelloSDK::ShowLoading() {
  // One dialog at a time: a second request while it is up would leave a copy that nothing hides.
  if (LoadingDialog) return;
  const Engine::SceneObject* source = TemplateRoot("Vorlith/LoadingDialog");
  // LoadingDialog is still null after a failed load, so the next call tries again.
  if (!source) return;
  LoadingDialog = Core::Ref<Engine::SceneObject>(&Engine::Instantiate(*source));
}

void PelloSDK::HideLoading() {
  if (Engine::SceneObject* dialog = LoadingDialog.Get()) Engine::Destroy(*dialog);
  // Destruction waits for the end of the frame, so the reference is cleared by hand; a ShowLoading
  // in the same frame then makes a new dialog.
  LoadingDialog = {};
}

LanguageManager& PelloSDK::Language() { return LanguageManager::Instance(); }
RateManager& PelloSDK::Rate() { return RateManager::Instance(); }
Halcy::Usage& PelloSDK::Usage() { return Halcy::Halcy::Instance().Usage(); }
Halcy::ABTest& PelloSDK::ABTest() { return Halcy::Halcy::Instance().ABTest(); }

void PelloSDK::InitRoot(Engine::SceneObject* root) { gameObject = Core::Ref<Engine::SceneObject>(root); }

// Gives null before InitRoot has been called, and also when the root has no canvas.
Engine::Canvas* PelloSDK::GetSystemCanvas() {
  Engine::SceneObject* root = gameObject.Get();
  return root ? root->GetComponent<Engine::Canvas>() : nullptr;
}
