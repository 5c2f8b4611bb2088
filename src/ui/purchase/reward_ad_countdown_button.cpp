/*
 * Grants a product after enough rewarded videos. OnClick shows a video, OnVideoFinished reports
 * it, and OnVideoClosed raises the count; at targetCount it buys the product, resets the count and
 * calls OnSuccess. The one id serves as preference key, as the video's id and as product key, so
 * changing it also abandons the stored progress.
 */
#include "ui/purchase/reward_ad_countdown_button.h"

#include "ads/sdk_util.h"
#include "core/text/composite_format.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/system/preferences.h"
#include "ui/common/pello_sdk.h"
#include "ui/framework/ui_controller.h"
#include "ui/purchase/iap_setting.h"
#include "ui/purchase/ui_iap_box.h"

void RewardAdCountdownButton::RefreshCountdownText() {
  // Two videos watched out of five read "2/5".
  if (countdownText) countdownText->SetText(Core::Format("{0}/{1}", mCurrentCount, targetCount));
}

// An id without a stored count starts at 0.
int RewardAdCountdownButton::GetCountById() const { return Engine::Preferences::GetInt(id, 0); }

void RewardAdCountdownButton::SetCountById(int count) { Engine::Preferences::SetInt(id, count); }

void RewardAdCountdownButton::OnStart() {
  Engine::Button* button = Owner().GetComponent<Engine::Button>();
  if (!button) button = &Owner().AddComponent<Engine::Button>();
  const Core::Ref<RewardAdCountdownButton> self(this);
  button->onClick.AddListener(Core::Action([self] {
    if (self) self->OnClick();
  }));
  mCurrentCount = GetCountById();
  RefreshCountdownText();
}

void RewardAdCountdownButton::OnEnable() {
  // Another button of the same product may have counted meanwhile.
  mCurrentCount = GetCountById();
  RefreshCountdownText();
  // Repeated on activation, so that a product spent earlier does not show its offer again.
  HideSpent(id);
}

void RewardAdCountdownButton::OnClick() {
  // Blocks further taps while a video is pending, so one video cannot be requested twice. Both
  // callbacks below clear the flag; otherwise the button would stay dead.
  if (waiting_) return;
  waiting_ = true;
  const Core::Ref<RewardAdCountdownButton> self(this);
  SDKUtil::ShowRewardVideo(
      id,
      [self] {
        if (self) self->OnVideoFinished();
      },
      [self] {
        // The other outcome only frees the button and leaves the count unchanged.
        if (self) self->waiting_ = false;
      });
}

void RewardAdCountdownButton::OnVideoFinished() {
  waiting_ = false;
  SDKUtil::Event("iap_gem_ad", {Core::Any(std::string("id")), Core::Any(id)});
  OnVideoClosed();
}

void RewardAdCountdownButton::OnVideoClosed() {
  // The stored count, not this button's copy: buttons of one product share it.
  mCurrentCount = GetCountById() + 1;
  // Stored after each video, before the target is tested, so partial progress is kept.
  SetCountById(mCurrentCount);
  RefreshCountdownText();
  // With targetCount 3, the counts 1 and 2 return here and the third video goes on to Buy, after
  // which the count is 0 again. A target of 1 or less grants on the first video.
  if (mCurrentCount < targetCount) return;
  IAPSetting* products = IAPSetting::Available();
  if (IAPFunction* product = products ? products->Find(id) : nullptr) product->Buy();
  mCurrentCount = 0;
  SetCountById(0);
  RefreshCountdownText();
  // Comes after Buy, because HideSpent asks CanBuy and has to see the new purchase.
  OnSuccess(id);
  SDKUtil::Event("iap_gem_suc", {Core::Any(std::string("id")), Core::Any(id)});
}

void RewardAdCountdownButton::HideSpent(const std::string& key) {
  IAPSetting* products = IAPSetting::Available();
  IAPFunction* product = products ? products->Find(key) : nullptr;
  // A product that can still be bought keeps its objects, so the player can start another round.
  if (!product || product->CanBuy()) return;
  for (const auto& trans : mHideTrans) {
    if (trans) trans->Owner().SetActive(false);
  }
}

void RewardAdCountdownButton::OnSuccess(const std::string& key) {
  IAPSetting* products = IAPSetting::Available();
  if (!products || !products->Find(key)) return;
  HideSpent(key);
  // needToast governs both steps below: without it the purchase window stays open and no message
  // appears.
  if (!needToast) return;
  if (UIController* controller = UIController::Ins.Get()) controller->HideWindow<UIIAPBox>();
  PelloSDK::ShowToastText("属性提升成功！", 1.5f);
}

void Describe(Core::TypeBuilder<RewardAdCountdownButton>& type) {
  type.Name("RewardAdCountdownButton")
      .Module("Game")
      .Base<Engine::Component>()
      .Field("id", &RewardAdCountdownButton::id)
      .Field("countdownText", &RewardAdCountdownButton::countdownText)
      .Field("targetCount", &RewardAdCountdownButton::targetCount)
      .Field("mHideTrans", &RewardAdCountdownButton::mHideTrans)
      .Field("needToast", &RewardAdCountdownButton::needToast)
      .Method("OnClick", &RewardAdCountdownButton::OnClick)
      .Method("RefreshCountdownText", &RewardAdCountdownButton::RefreshCountdownText);
}
