/*
 * Runs the window that offers an item's buff. Show stores the item and lets RvBuffOffer fill the
 * window and record the showing; ShowRewardedVideo and UseBuff then act on that stored item. A
 * watched video ends in UseBuff, where the offer is paid for if needed, the window closes and
 * RvBuffOffer grants the buff.
 */
#include "ui/buff/ui_rv_buff.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "ui/buff/super_buff.h"

int UIRvBuff::GetSuperType(const std::string& typeName) { return SuperBuff::GetSuperType(typeName); }

void UIRvBuff::Show(const EventArgs& args) {
  UiWindowOf<UIRvBuff>::Show(args);
  if (!args.empty()) {
    // The item may arrive as a reference or as a raw pointer. An argument of any other type leaves
    // the previous Item in place, and the window is set up for that one.
    if (const auto* item = args[0].TryGet<Core::Ref<ItemRvBuff>>()) {
      Item = *item;
    } else if (auto* const* raw = args[0].TryGet<ItemRvBuff*>()) {
      Item = Core::Ref<ItemRvBuff>(*raw);
    }
  }
  if (!Item) return;
  RvBuffOffer::SetUp(*this);
  RvBuffOffer::RecordShow(*Item);
}

void UIRvBuff::Back() { UiWindowOf<UIRvBuff>::Back(); }

void UIRvBuff::ShowRewardedVideo() {
  if (!Item) return;
  const std::string& key = RvBuffOffer::RvKey(Item->Type.Type());
  const Core::Ref<UIRvBuff> self(this);
  // Passed for both unsuccessful outcomes, so neither leaves the window open or takes the item.
  const Core::Action close([self] {
    if (self) self->Back();
  });
  SDKUtil::ShowRewardVideo(
      key,
      [self] {
        if (self) self->UseBuff(UnlockVideo);
      },
      close, close);
}

void UIRvBuff::UseBuff(int unlockType) {
  // Only the diamond route costs anything here; a video or a gift goes straight to closing and
  // taking.
  if (unlockType == UnlockDiamond) RvBuffOffer::PayDiamonds(CostDiamond);
  Back();
  RvBuffOffer::Take(Item, FlyTime, unlockType);
}

void Describe(Core::TypeBuilder<UIRvBuff>& type) {
  type.Name("UIRvBuff")
      .Module("Game")
      .Base<UIWindow>()
      .Field("CostDiamond", &UIRvBuff::CostDiamond)
      .Field("Icon", &UIRvBuff::Icon)
      .Field("Description", &UIRvBuff::Description)
      .Field("BtnGet", &UIRvBuff::BtnGet)
      .Field("BtnRv", &UIRvBuff::BtnRv)
      .Field("BtnDiamond", &UIRvBuff::BtnDiamond)
      .Field("FreeTip", &UIRvBuff::FreeTip)
      .Field("CloseBtn", &UIRvBuff::CloseBtn)
      .Field("TextDiamond", &UIRvBuff::TextDiamond)
      .Field("FreeBuffDuration", &UIRvBuff::FreeBuffDuration)
      .Field("FlyTime", &UIRvBuff::FlyTime)
      .Method("ShowRewardedVideo", &UIRvBuff::ShowRewardedVideo)
      .Method("UseBuff", &UIRvBuff::UseBuff, {"unlockType"})
      .Method("Back", &UIRvBuff::Back);
}
