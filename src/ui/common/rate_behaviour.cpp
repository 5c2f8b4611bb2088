/*
 * Runs the rating dialog, from star choice to submit or later, and keeps the answer counts in the
 * preferences. OnOpen resets the dialog, OnLightStar stores the choice and unlocks submit, and
 * OnSubmitButton sends five stars to the review page and thanks for fewer. The counts outlive the
 * dialog and decide which wording the next opening uses. Each opening and each answer is reported
 * through Record.
 */
#include "ui/common/rate_behaviour.h"

#include <string>

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/system/environment.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/ui/rect_transform.h"
#include "runtime/timers/delay.h"
#include "sdk/publisher/halcy.h"
#include "ui/common/language_manager.h"
#include "ui/common/pello_consts.h"
#include "ui/common/pello_sdk.h"
#include "ui/common/rate_manager.h"

namespace {

using namespace Pellovant::Consts;

int SubmitCount() { return Engine::Preferences::GetInt(RATE_PREFSKEY_SUBMIT_COUNT, 0); }
int LaterCount() { return Engine::Preferences::GetInt(RATE_PREFSKEY_LATER_COUNT, 0); }

}  // namespace

// True only while neither answer has ever been stored; a single submit or later ends the
// first-time wording.
bool RateBehaviour::IsFirstOpenScoreGuide() { return SubmitCount() <= 0 && LaterCount() < 1; }

// Counts answers rather than openings: one submit and two laters give 3, and a dialog closed
// without an answer adds nothing.
int RateBehaviour::ShowCount() { return SubmitCount() + LaterCount(); }

void RateBehaviour::Record(int record, const char* action, int star) {
  Halcy::Dictionary value;
  value.Add("record", Core::Any(record));
  // An opening passes a null action, and its event then carries no action or star entry.
  if (action) {
    value.Add("action", Core::Any(std::string(action)));
    value.Add("star", Core::Any(star));
  }
  try {
    // A failure in the usage module is only logged, so that it cannot interrupt the button handler
    // that called Record.
    Halcy::Halcy::Instance().Usage().record("rate_show", value);
  } catch (const std::exception& error) {
    Engine::Log::Warning(std::string("rate_show not recorded: ") + error.what());
  }
}

void RateBehaviour::OnOpen(Core::Action onClose) {
  // Clears what an earlier opening left behind; submit then stays disabled and dimmed until
  // OnLightStar runs.
  starCount = 0;
  for (const auto& star : stars) {
    if (star) star->SetSprite(unSelectSprite);
  }
  Owner().SetActive(true);
  if (Engine::Button* submit = submitButton.Get()) submit->SetInteractable(false);
  BtnStyle(0.7f);
  if (Engine::SceneObject* note = toast.Get()) note->SetActive(false);
  actionOnClose = std::move(onClose);
  const LanguageManager& language = LanguageManager::Instance();
  // For an opening, record tells the wording: 1 for the first-time guide, 2 for later ones. The
  // answer events put the total number of answers in the same entry.
  int record = 2;
  if (IsFirstOpenScoreGuide()) {
    if (tipText) tipText->SetText(language.GetSystemString("rate_click_star"));
    if (usText) usText->Owner().SetActive(true);
    record = 1;
  } else {
    if (tipText) tipText->SetText(language.GetSystemString("rate_enjoy"));
    if (usText) usText->Owner().SetActive(false);
  }
  Record(record, nullptr, 0);
  if (submitText) submitText->SetText(language.GetSystemString("submit"));
}

void RateBehaviour::OnLightStar(int count) {
  starCount = count;
  if (Engine::Button* submit = submitButton.Get()) submit->SetInteractable(true);
  BtnStyle(1);
  for (size_t i = 0; i < stars.size(); ++i) {
    // Here count starts at 1 and i at 0: a count of 3 lights indices 0 to 2 and resets the rest,
    // so a lower choice also takes effect.
    if (stars[i]) stars[i]->SetSprite(int(i) < count ? selectSprite : unSelectSprite);
  }
}

// Sets the whole colour, not just the alpha, so any tint authored on the button image or its label
// is replaced.
void RateBehaviour::BtnStyle(float alpha) {
  if (Engine::Image* image = submitImage.Get()) image->SetColor({1, 1, 1, alpha});
  if (Engine::TextMeshLabel* label = submitText.Get()) label->SetColor({140 / 255.f, 58 / 255.f, 4 / 255.f, alpha});
}

void RateBehaviour::OnSubmitButton() {
  // The button is disabled without a star, but the handler can also be called directly, so it
  // checks for itself.
  if (starCount <= 0) return;
  // Stored before Record reads the counts, so the event includes this answer: with no submits and
  // one later so far, it reports 2.
  Engine::Preferences::SetInt(RATE_PREFSKEY_SUBMIT_COUNT, SubmitCount() + 1);
  Record(SubmitCount() + LaterCount(), "submit", starCount);
  if (starCount >= 5) {
    JumpToReview(Engine::Environment::ApplicationId());
    return;
  }
  Owner().SetActive(false);
  PelloSDK::ShowToastText(LanguageManager::Instance().GetSystemString("rate_thx_feedback"), 3);
  LaterClose();
}

void RateBehaviour::OnLaterButton() {
  // Milliseconds are cut down to whole seconds, the unit in which the timestamp preference is
  // kept.
  const int64_t now = Engine::Environment::UtcNowUnixMilliseconds() / 1000;
  Engine::Preferences::SetString(RATE_PREFSKEY_TIMESTAMP, std::to_string(now));
  Engine::Preferences::SetInt(RATE_PREFSKEY_LATER_COUNT, LaterCount() + 1);
  Record(SubmitCount() + LaterCount(), "later", starCount);
}

void RateBehaviour::LaterClose() {
  // The dialog is hidden by now, so the wait runs on the long-lived delay host.
  if (!actionOnClose) return;
  Zyn::Timers::Delay::Ins()->Invoke(actionOnClose, 2);
}

// A negative scale asks for a fit in which the panel takes 70% of the screen width: on a screen
// 1080 wide, a panel of width 600 gets 756 / 600 = 1.26. Without a usable width the scale is 1.
// Zero or a positive value is applied as given, and the depth scale is kept.
void RateBehaviour::AutoScale(float scale) {
  Engine::SceneObject* panel = Panle.Get();
  if (!panel) return;
  Engine::Transform& transform = panel->GetTransform();
  if (scale < 0) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&transform);
    const float width = rect ? rect->Rect().width : 0;
    scale = width > 0 ? float(Engine::Screen::Width()) * 0.7f / width : 1;
  }
  const Core::Vector3 old = transform.LocalScale();
  transform.SetLocalScale({scale, scale, old.z});
}

void RateBehaviour::JumpToReview(const std::string& id) { RateManager::JumpToReview(id); }

void RateBehaviour::Close() {
  // The action is copied first, so that the call below does not depend on a member of the object
  // being destroyed.
  Core::Action action = actionOnClose;
  Engine::Destroy(Owner());
  if (action) action();
}

void Describe(Core::TypeBuilder<RateBehaviour>& type) {
  type.Name("RateBehaviour")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("usText", &RateBehaviour::usText)
      .Field("tipText", &RateBehaviour::tipText)
      .Field("submitText", &RateBehaviour::submitText)
      .Field("stars", &RateBehaviour::stars)
      .Field("selectSprite", &RateBehaviour::selectSprite)
      .Field("unSelectSprite", &RateBehaviour::unSelectSprite)
      .Field("laterButton", &RateBehaviour::laterButton)
      .Field("submitButton", &RateBehaviour::submitButton)
      .Field("toast", &RateBehaviour::toast)
      .Field("Panle", &RateBehaviour::Panle)
      .Field("iconImage", &RateBehaviour::iconImage)
      .Field("submitImage", &RateBehaviour::submitImage)
      .Field("starCount", &RateBehaviour::starCount)
      .Method("OnLightStar", &RateBehaviour::OnLightStar, {"count"})
      .Method("OnSubmitButton", &RateBehaviour::OnSubmitButton)
      .Method("OnLaterButton", &RateBehaviour::OnLaterButton)
      .Method("Close", &RateBehaviour::Close);
}
