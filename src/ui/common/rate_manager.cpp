/*
 * Keeps two rating prompts apart: one call goes over the Java bridge to the phone's own dialog,
 * the other passes a gate and builds the game's template dialog. The gate only reads counts and a
 * time from the preferences and writes none of them. Once the template is instantiated, the close
 * action is moved into its RateBehaviour, which decides when it runs.
 */
#include "ui/common/rate_manager.h"

#include <charconv>
#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"
#include "engine/system/java_bridge.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/system/web_request.h"
#include "sdk/platform/android_util.h"
#include "ui/common/pello_consts.h"
#include "ui/common/pello_sdk.h"
#include "ui/common/rate_behaviour.h"

namespace {

// The phone's own rating dialog, which the game's Java side shows; a Java failure is logged, never raised.
class JavaSideRate : public IRate {
 public:
  void Show() override {
    try {
      Engine::Java::Bridge::FindClass(AndroidUtil::BridgeClass)->CallStatic("showRateDialog");
    } catch (const std::exception& error) {
      Engine::Log::Warning(std::string("no rating dialog: ") + error.what());
    }
  }
  void Init() override {}
};

}  // namespace

RateManager& RateManager::Instance() {
  // Made on first use and never deleted, so the reference stays valid even while other statics are
  // being destroyed at exit.
  static RateManager* instance = [] {
    auto* made = new RateManager();
    made->_rater = std::make_shared<JavaSideRate>();
    return made;
  }();
  return *instance;
}

void RateManager::Show() {
  if (_rater) _rater->Show();
}

bool RateManager::IsDue() {
  using namespace Pellovant::Consts;
  if (Engine::Preferences::GetInt(RATE_PREFSKEY_SUBMIT_COUNT, 0) >= RATE_SUBMIT_SHOW_TIMES) return false;
  if (Engine::Preferences::GetInt(RATE_PREFSKEY_LATER_COUNT, 0) >= RATE_LATER_SHOW_TIMES) return false;
  const std::string text = Engine::Preferences::GetString(RATE_PREFSKEY_TIMESTAMP, "0");
  int64_t last = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), last);
  // The number must fill the whole text: "1700x" stops at the x and counts as 0, as does an empty
  // text, which makes the prompt due as far as time goes.
  if (error != std::errc() || end != text.data() + text.size()) last = 0;
  const int64_t now = Engine::Environment::UtcNowUnixMilliseconds() / 1000;
  // Both times are in seconds. With 1000 stored, 87399 is too early and 87400 is due; a stored
  // time ahead of the clock gives a negative difference and is not due.
  return now - last >= RATE_LATER_SHOW_INTERVAL;
}

void RateManager::Show(Core::Action closeAction, float scale) {
  const Core::Ref<Engine::Template> dialog =
      IsDue() ? Engine::Resources::Load<Engine::Template>("Vorlith/Rate") : Core::Ref<Engine::Template>();
  if (!dialog || !dialog->Root()) {
    // Asked again to tell a missing template, which is logged, from a prompt that is merely not
    // due.
    if (IsDue()) Engine::Log::Warning("no template Vorlith/Rate");
    if (closeAction) closeAction();
    return;
  }
  Engine::SceneObject* root = PelloSDK::GetRoot();
  Engine::SceneObject& copy = Engine::Instantiate(*dialog->Root(), root ? &root->GetTransform() : nullptr);
  RateBehaviour* rate = copy.GetComponent<RateBehaviour>();
  if (!rate) return;
  rate->AutoScale(scale);
  rate->OnOpen(std::move(closeAction));
}

void RateManager::JumpToReview(const std::string& id) { Engine::OpenUrl("market://details?id=" + id); }
