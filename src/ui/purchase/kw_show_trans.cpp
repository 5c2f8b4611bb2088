/*
 * Shows and hides an offer's pop-up, with a tween when one is set. PlayerClickOpen and GameWinOpen
 * record their event and go through AnimaOpen to ShowTrans; AnimaClose ends in HideTrans.
 */
#include "ui/purchase/kw_show_trans.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "extensions/schedule_extension.h"
#include "ui/purchase/ui_iap_box.h"

void KWShowTrans::OnStart() {
  if (!mButton) mButton = Core::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
  if (!mButton) return;
  const Core::Ref<KWShowTrans> self(this);
  // The listener holds a Ref and tests it, since a tap may come when this component is gone.
  mButton->onClick.AddListener(Core::Action([self] {
    if (self && !self->mEvent.empty()) Engine::Invoke(self->mEvent);
  }));
}

void KWShowTrans::ShowTrans() {
  if (!mTrans) return;
  // Marked before the pop-up appears; without mTrans the purchase window's state is left alone.
  if (UIIAPBox* box = UIIAPBox::Registered()) box->OpenFunction = 3;
  mTrans->Owner().SetActive(true);
}

void KWShowTrans::PlayerClickOpen() {
  SDKUtil::Event("limited_offer_click");
  // Set on this path only: GameWinOpen leaves SourceOpenFunction as it is.
  if (UIIAPBox* box = UIIAPBox::Registered()) box->SourceOpenFunction = 1;
  AnimaOpen();
}

void KWShowTrans::GameWinOpen() {
  SDKUtil::Event("limited_popup_show");
  AnimaOpen();
}

void KWShowTrans::AnimaOpen() {
  ShowTrans();
  if (mMovraAnimation) Zyn::Movrakit::TweenPlayerExtension::Play(mMovraAnimation.Get());
}

void KWShowTrans::AnimaClose() {
  if (!mMovraAnimation) {
    HideTrans();
    return;
  }
  Zyn::Movrakit::TweenPlayerExtension::Play(mMovraAnimation.Get());
  const Core::Ref<KWShowTrans> self(this);
  // The delay does not watch the tween, so mWaitTime has to cover its length: with the default of
  // 1, a 1.5 s tween is hidden after 1 s.
  Zyn::Extension::ScheduleExtension::ExecuteDelay(
      this,
      [self] {
        if (self) self->HideTrans();
      },
      mWaitTime);
}

void KWShowTrans::HideTrans() {
  if (mTrans) mTrans->Owner().SetActive(false);
}

void Describe(Core::TypeBuilder<KWShowTrans>& type) {
  type.Name("KWShowTrans")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("mTrans", &KWShowTrans::mTrans)
      .Field("mEvent", &KWShowTrans::mEvent)
      .Field("mMovraAnimation", &KWShowTrans::mMovraAnimation)
      .Field("mWaitTime", &KWShowTrans::mWaitTime)
      .Field("mButton", &KWShowTrans::mButton)
      .Method("ShowTrans", &KWShowTrans::ShowTrans)
      .Method("PlayerClickOpen", &KWShowTrans::PlayerClickOpen)
      .Method("GameWinOpen", &KWShowTrans::GameWinOpen)
      .Method("AnimaOpen", &KWShowTrans::AnimaOpen)
      .Method("AnimaClose", &KWShowTrans::AnimaClose)
      .Method("HideTrans", &KWShowTrans::HideTrans);
}
