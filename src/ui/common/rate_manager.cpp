#include "ui/common/rate_manager.h"

#include <charconv>
#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/system/web_request.h"
#include "ui/common/pello_consts.h"
#include "ui/common/pello_sdk.h"
#include "ui/common/rate_behaviour.h"

RateManager& RateManager::Instance() {
  static RateManager* instance = new RateManager();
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
  if (error != std::errc() || end != text.data() + text.size()) last = 0;
  const int64_t now = Engine::Environment::UtcNowUnixMilliseconds() / 1000;
  return now - last >= RATE_LATER_SHOW_INTERVAL;
}

void RateManager::Show(Core::Action closeAction, float scale) {
  const Core::Ref<Engine::Template> dialog =
      IsDue() ? Engine::Resources::Load<Engine::Template>("Vorlith/Rate") : Core::Ref<Engine::Template>();
  if (!dialog || !dialog->Root()) {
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
