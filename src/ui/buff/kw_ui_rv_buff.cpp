/*
 * Presents one item at a time by moving the panel between mStartPos and a place below the screen.
 * ShowMe passes the item to Show, which lets RvBuffOffer fill the widgets; diamonds, a finished
 * video or the gift's delay then lead to UseBuff, which takes the item and hides the panel.
 * OnCreate has to run before the first show, since it sets Instance and mStartPos.
 */
#include "ui/buff/kw_ui_rv_buff.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "engine/ui/rect_transform.h"
#include "ui/buff/rv_buff_offer.h"
#include "ui/buff/super_buff.h"

namespace {

// Null when the panel's transform is not a RectTransform; callers then skip the move.
Engine::RectTransform* PanelRect(KWUIRvBuff& panel) { return dynamic_cast<Engine::RectTransform*>(panel.Trans); }

}  // namespace

int KWUIRvBuff::GetSuperType(const std::string& typeName) { return SuperBuff::GetSuperType(typeName); }

void KWUIRvBuff::SShowMe(ItemRvBuff* item) {
  if (Instance) Instance->ShowMe(item);
}

void KWUIRvBuff::SHideMe() {
  if (Instance) Instance->HideMe();
}

void KWUIRvBuff::ShowMe(ItemRvBuff* item) {
  // Activation comes first because OnEnable hides the panel; in the other order the offer would be
  // moved out of view again.
  if (!Owner().ActiveSelf()) Owner().SetActive(true);
  if (Engine::RectTransform* rect = PanelRect(*this)) rect->SetAnchoredPosition(mStartPos);
  Show(item);
}

void KWUIRvBuff::HideMe() {
  if (Engine::RectTransform* rect = PanelRect(*this)) rect->SetAnchoredPosition({0, -2000});
}

void KWUIRvBuff::Show(ItemRvBuff* item) {
  Player = Core::Ref<::Player>(::Player::Main());
  Item = Core::Ref<ItemRvBuff>(item);
  // A null item still replaces the previous one, so ShowRewardedVideo cannot act on an old offer.
  if (!Item) return;
  RvBuffOffer::SetUp(*this);
  RvBuffOffer::RecordShow(*Item);
}

void KWUIRvBuff::ShowRewardedVideo() {
  if (!Item) return;
  const std::string& key = RvBuffOffer::RvKey(Item->Type.Type());
  // The video ends later, when the panel may be gone, so each callback tests this reference first.
  const Core::Ref<KWUIRvBuff> self(this);
  const Core::Action close([self] {
    if (self) self->HideMe();
  });
  SDKUtil::ShowRewardVideo(
      key,
      [self] {
        if (self) self->UseBuff(RvBuffOffer::UnlockVideo);
      },
      close, close);
}

// Only the diamond way pays here. Take gets its own reference to the item, so the panel can hide
// without waiting for the flight.
void KWUIRvBuff::UseBuff(int unlockType) {
  if (unlockType == RvBuffOffer::UnlockDiamond) RvBuffOffer::PayDiamonds(CostDiamond);
  RvBuffOffer::Take(Item, FlyTime, unlockType);
  HideMe();
}

void KWUIRvBuff::OnCreate() {
  GameEntity::OnCreate();
  Instance = Core::Ref<KWUIRvBuff>(this);
  Save = SaveManager::Ins;
  // Read before OnEnable moves the panel away; read later, it would store the hidden position as
  // the place to show.
  if (Engine::RectTransform* rect = PanelRect(*this)) mStartPos = rect->AnchoredPosition();
}

void KWUIRvBuff::OnEnable() {
  GameEntity::OnEnable();
  HideMe();
}

// Item, Save, Player and mStartPos are set at run time and are not described.
void Describe(Core::TypeBuilder<KWUIRvBuff>& type) {
  type.Name("KWUIRvBuff")
      .Module("Game")
      .Base<GameEntity>()
      .Field("CostDiamond", &KWUIRvBuff::CostDiamond)
      .Field("Icon", &KWUIRvBuff::Icon)
      .Field("Description", &KWUIRvBuff::Description)
      .Field("BtnGet", &KWUIRvBuff::BtnGet)
      .Field("BtnRv", &KWUIRvBuff::BtnRv)
      .Field("BtnDiamond", &KWUIRvBuff::BtnDiamond)
      .Field("FreeTip", &KWUIRvBuff::FreeTip)
      .Field("CloseBtn", &KWUIRvBuff::CloseBtn)
      .Field("TextDiamond", &KWUIRvBuff::TextDiamond)
      .Field("FreeBuffDuration", &KWUIRvBuff::FreeBuffDuration)
      .Field("FlyTime", &KWUIRvBuff::FlyTime)
      .Method("ShowRewardedVideo", &KWUIRvBuff::ShowRewardedVideo)
      .Method("UseBuff", &KWUIRvBuff::UseBuff, {"unlockType"})
      .Method("HideMe", &KWUIRvBuff::HideMe);
}
