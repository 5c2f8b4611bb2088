/*
 * Finds the package keyed key on each activation, then turns its offer's opening time into a
 * countdown text every frame. OnEnable sets mTimeCond, on which Remaining and OnFrame depend;
 * while it is null no text is written.
 */
#include "ui/purchase/pellovant_iap_countdown.h"

#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/save/time_util.h"
#include "ui/helpers/c_helper.h"
#include "ui/purchase/iap_setting.h"

float PellovantIAPCountdown::Remaining() const {
  if (!mTimeCond) return 0;
  const int64_t now = TimeUtil::GetNowTimestampMS();
  // ValidTime is in seconds, the timestamps in milliseconds: with ValidTime 3600 and an offer
  // opened 600000 ms ago, 3600 - 600 leaves 3000. The result turns negative once the time is over.
  return float(double(mTimeCond->ValidTime) - double(now - mTimeCond->OpeningTime()) * 0.001);
}

void PellovantIAPCountdown::OnEnable() {
  if (!mMyTrans) mMyTrans = Core::Ref<Engine::Transform>(&Owner().GetTransform());
  // Cleared first, so a key that no longer matches does not leave the previous package's pointers
  // in use.
  mIAPPackage = nullptr;
  mTimeCond = nullptr;
  if (IAPSetting* products = IAPSetting::Available()) {
    for (const auto& package : products->IAPPackageList) {
      if (package && package->Key == key) {
        mIAPPackage = package.get();
        break;
      }
    }
  }
  if (mIAPPackage) {
    // The check can store the opening time that Remaining reads, so it runs before the countdown
    // starts.
    if (mIAPPackage->Condition) mIAPPackage->Condition->Check();
    mMyTrans->Owner().SetActive(mIAPPackage->CanBuy());
    mTimeCond = dynamic_cast<IAPLimitTimeCondition*>(mIAPPackage->Condition.get());
    if (mTimeCond) mTimeCond->Check();
  }
  if (!mText) mText = Core::Ref<Engine::Text>(Owner().GetComponent<Engine::Text>());
  // Children are searched only when the object itself has no Text.
  if (!mText) mText = Core::Ref<Engine::Text>(Owner().GetComponentInChildren<Engine::Text>());
  if (!mMeshText) mMeshText = Core::Ref<Engine::TextMeshLabel>(Owner().GetComponent<Engine::TextMeshLabel>());
}

void PellovantIAPCountdown::OnFrame() {
  if (!mTimeCond) return;
  const float remaining = Remaining();
  if (remaining < 0.1f && mMyTrans) mMyTrans->Owner().SetActive(false);
  const std::string text = CHelper::FormatTime(remaining);
  if (mText) mText->SetText(text);
  if (mMeshText) mMeshText->SetText(text);
}

void Describe(Core::TypeBuilder<PellovantIAPCountdown>& type) {
  type.Name("PellovantIAPCountdown")
      .Module("Game")
      .Base<Engine::Component>()
      .Field("key", &PellovantIAPCountdown::key)
      .Field("mText", &PellovantIAPCountdown::mText)
      .Field("mMeshText", &PellovantIAPCountdown::mMeshText)
      .Field("mMyTrans", &PellovantIAPCountdown::mMyTrans);
}
