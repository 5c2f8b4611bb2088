/*
 * Offers the truck free, for a video or for diamonds, and brings all three ways together in
 * GetTrashTruck. Refresh decides by the profile's level which buttons are seen and by the balance
 * whether the diamond button can be pressed. Each way records its own click; the diamond way
 * deducts the price before it goes on, while the video way goes on only from the success callback.
 * GetTrashTruck then walks from the level manager to the land area's transporter, starts it and
 * closes the window.
 */
#include "ui/hud/ui_trash_truck.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/flow/level_manager.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/save/save_manager.h"
#include "gameplay/items/item_transporter.h"
#include "gameplay/player/player_state.h"
#include "ui/hud/hud_util.h"

namespace {

// The unlock type is 0 for diamonds, 1 for the video and 2 for the free truck; a new way of
// unlocking needs a number of its own.
void Click(int unlockType) {
  SDKUtil::Event("hauler_page_click", {Core::Any(std::string("unlock_type")), Core::Any(unlockType)});
}

}  // namespace

void UITrashTruck::Show(const EventArgs& args) {
  UiWindowOf<UITrashTruck>::Show(args);
  SDKUtil::Event("hauler_page_show");
  Refresh();
}

void UITrashTruck::Refresh() {
  const int level = HudUtil::ProfileLevelIndex();
  // The tests below 3 and above 2 complement each other for whole numbers: level 2 shows only the
  // free button, level 3 only the video and diamond buttons.
  if (BtnGet) BtnGet->Owner().SetActive(level < 3);
  if (BtnRv) BtnRv->Owner().SetActive(level > 2);
  if (BtnDiamond) {
    BtnDiamond->Owner().SetActive(level > 2);
    // The price itself is enough: at a cost of 20 a balance of 20 enables the button and 19 does
    // not. The test of Ins comes first so that Save() is not called without a save manager.
    BtnDiamond->SetInteractable(SaveManager::Ins && Save().Diamond.Value() >= CostDiamond);
  }
  if (TextDiamond) TextDiamond->SetText(std::to_string(CostDiamond));
}

void UITrashTruck::RvGetTrashTruck() {
  Core::Ref<UITrashTruck> self(this);
  // Only the first callback does anything, so a video that does not succeed leaves the window open
  // for another choice.
  SDKUtil::ShowRewardVideo(RvKey,
                           [self] {
                             if (self) self->GetTrashTruck();
                           },
                           {}, {});
  // Records the press, whatever becomes of the video.
  Click(1);
}

void UITrashTruck::GetTrashTruckFree() {
  Click(2);
  GetTrashTruck();
}

void UITrashTruck::GetTrashTruckWithDiamond() {
  SaveManager* save = SaveManager::Ins.Get();
  // The balance is tested again here, apart from the button's state, so that the deduction below
  // cannot take it under zero.
  if (!save || save->Diamond.Value() < CostDiamond) return;
  save->Diamond.SetValue(save->Diamond.Value() - CostDiamond);
  if (PlayerState* state = HudUtil::MainState()) state->CostDiamond += CostDiamond;
  Click(0);
  GetTrashTruck();
}

void UITrashTruck::GetTrashTruck() {
  const PlayerState* state = HudUtil::MainState();
  if (state && state->EnableTransporter) return;
  LevelManager* levels = LevelManager::Ins.Get();
  ::Level* level = levels ? levels->Level.Get() : nullptr;
  ::LandArea* land = level ? level->LandArea.Get() : nullptr;
  // Any link from the manager to the truck may be missing; the null is handed down and the
  // transporter is then not started.
  Engine::SceneObject* truck = land ? land->Transporter.Get() : nullptr;
  if (ItemTransporter* item = truck ? truck->GetComponentInChildren<ItemTransporter>(true) : nullptr) {
    item->ActiveTransporter();
  }
  Back();
}

void Describe(Core::TypeBuilder<UITrashTruck>& type) {
  type.Name("UITrashTruck")
      .Module("Game")
      .Base<UIWindow>()
      .Field("BtnGet", &UITrashTruck::BtnGet)
      .Field("BtnRv", &UITrashTruck::BtnRv)
      .Field("BtnDiamond", &UITrashTruck::BtnDiamond)
      .Field("TextDiamond", &UITrashTruck::TextDiamond)
      .Field("CostDiamond", &UITrashTruck::CostDiamond)
      .Field("RvKey", &UITrashTruck::RvKey)
      .Method("RvGetTrashTruck", &UITrashTruck::RvGetTrashTruck)
      .Method("GetTrashTruckFree", &UITrashTruck::GetTrashTruckFree)
      .Method("GetTrashTruckWithDiamond", &UITrashTruck::GetTrashTruckWithDiamond)
      .Method("GetTrashTruck", &UITrashTruck::GetTrashTruck)
      .Method("Back", &UITrashTruck::Back);
}
