#pragma once

// The offer of a super item's buff. From the second level on it offers the buff for a rewarded video or for
// diamonds; on the first level the first offers of up to three different buff classes are a gift that is granted
// after FreeBuffDuration seconds (scaled), and later offers there show BtnGet. Taking the offer closes the window and
// marks the item as taken; under the local A/B flag NewSuperItem the item then flies to the vehicle and the buff
// starts when it lands, otherwise the buff starts at once. Each grant restarts every running buff. Main thread only.

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"
#include "gameplay/items/item_buff.h"
#include "ui/buff/rv_buff_offer.h"
#include "ui/framework/ui_window.h"

class UIRvBuff : public UiWindowOf<UIRvBuff> {
 public:
  /// Ways of taking an offer, recorded as "unlock_type".
  static constexpr int UnlockDiamond = RvBuffOffer::UnlockDiamond;
  static constexpr int UnlockVideo = RvBuffOffer::UnlockVideo;
  static constexpr int UnlockFree = RvBuffOffer::UnlockFree;

  int CostDiamond = 0;
  Core::Ref<Engine::Image> Icon;
  Core::Ref<Engine::TextMeshLabel> Description;
  Core::Ref<Engine::Button> BtnGet;
  Core::Ref<Engine::Button> BtnRv;
  Core::Ref<Engine::Button> BtnDiamond;
  Core::Ref<Engine::SceneObject> FreeTip;
  Core::Ref<Engine::SceneObject> CloseBtn;
  Core::Ref<Engine::TextMeshLabel> TextDiamond;
  /// Seconds the gift notice stays before the gift is granted.
  float FreeBuffDuration = 2;
  /// Seconds of the item's flight to the vehicle.
  float FlyTime = 1;
  /// The item offered; kept until the next Show with an item.
  Core::Ref<ItemRvBuff> Item;

  /// Takes the item from the first argument when it is one; without an item nothing more happens.
  void Show(const EventArgs& args) override;
  void Back() override;
  /// Asks for a rewarded video: success takes the offer, failure or no advertisement closes it.
  void ShowRewardedVideo();
  /// Takes the offer: 0 pays CostDiamond, 1 after a video, 2 the first-level gift.
  void UseBuff(int unlockType);
  static int GetSuperType(const std::string& typeName);

  REFLECT(UIRvBuff);
};
