/*
 * Runs the gift button and the daily-box prompt from the level-start event: CheckShowPack waits
 * out the delay and then any steering, and RealCheckShowPack refreshes the button before it
 * decides on the daily box. The buttons enter separately through OpenGift and OpenDailyBox. Each
 * GiftShop hook is tested before it is called, with a fallback where the display has one of its
 * own.
 */
#include "ui/hud/ui_game_gift.h"

#include "core/type_builder.h"
#include "engine/scene/transform.h"
#include "extensions/schedule_extension.h"
#include "game/flow/game_event.h"
#include "game/flow/level_manager.h"
#include "game/level/upgrade_area.h"
#include "game/save/save_manager.h"
#include "gameplay/items/item_show_ui.h"
#include "runtime/events/listen_attribute.h"
#include "ui/framework/ui_controller.h"
#include "ui/hud/hud_util.h"

void UIGameGift::CheckShowPack() {
  const Core::Ref<UIGameGift> self(this);
  Zyn::Extension::ScheduleExtension::ExecuteDelay(
      this,
      [self] {
        // The object may be gone after the delay, and again after the wait for steering to end, so
        // the reference is tested at both points.
        if (!self) return;
        HudUtil::WhenNotSteering([self] {
          if (self) self->RealCheckShowPack();
        });
      },
      CheckDelay, true);
}

void UIGameGift::RealCheckShowPack() {
  // Comes first so that the button is refreshed even on the level where the daily box is held back
  // below.
  ShowGift();
  SaveManager& save = Save();
  ::UpgradeArea* area = LevelManager::Ins ? UpgradeArea() : nullptr;
  // Any missing link, from the level manager to the component, leaves `store` null, and the daily
  // box is then asked for as on an ordinary level.
  Engine::SceneObject* storeObject = area ? area->ItemStoreBox.Get() : nullptr;
  ItemStoreBox* store = storeObject ? storeObject->GetComponent<ItemStoreBox>() : nullptr;
  // The store box's own level shows the store's unlocking; the daily box would cover it.
  if (store && save.LevelIndex.Value() == store->UnlockLevel && !save.UnlockStore.Value()) return;
  ShowDailyBox();
}

namespace {

Engine::Transform* GiftChild(Engine::Transform& trans) {
  // Looks at direct children only and takes the first match; a button nested deeper is not found.
  for (int i = 0; i < trans.ChildCount(); ++i) {
    if (trans.GetChild(i).Owner().name == "GiftBtn") return &trans.GetChild(i);
  }
  return nullptr;
}

void ShowWindowNamed(const char* className) {
  UIController* controller = UIController::Ins.Get();
  const Core::Type* window = Core::Type::Find(className);
  // A class name that is not registered, or a missing controller, makes this do nothing.
  if (controller && window) controller->ShowWindow(*window);
}

}  // namespace

void UIGameGift::ShowGift() {
  Engine::Transform* child = GiftChild(Owner().GetTransform());
  if (!child) return;
  UIGiftButton* button = child->Owner().GetComponent<UIGiftButton>();
  // Returning here or just below leaves the button's visibility untouched, since nothing is known
  // about its package.
  if (!button || button->key.empty() || !GiftShop::FindPackage) return;
  const std::optional<GiftPackage> package = GiftShop::FindPackage(button->key);
  if (!package) return;
  if (package->check) package->check();
  SaveManager& save = Save();
  const bool offered = package->canBuy && !package->bought;
  // The offer opens by itself only when everything holds: a package limited to level 5 opens on
  // level 5, not on 4 or 6, and not once it is bought. The button below needs just `offered`,
  // whatever the level.
  if (package->limitedTime && package->levelIndex == save.LevelIndex.Value() && offered && save.UnlockDaily.Value() &&
      button->autoOpen && GiftShop::OpenOffer) {
    GiftShop::OpenOffer(button->key, 2);
  }
  child->Owner().SetActive(offered);
}

void UIGameGift::ShowDailyBox() {
  if (GiftShop::ShowDailyBox) {
    // The hook takes over entirely: neither the once-a-run flag nor the unlock is looked at here.
    GiftShop::ShowDailyBox();
    return;
  }
  // While the daily box is locked the flag stays false, so a later level start can still show the
  // prompt. The flag is static and therefore holds across display objects.
  if (DailyBoxShown || !DailyBox || !Save().UnlockDaily.Value()) return;
  DailyBoxShown = true;
  DailyBox->SetActive(true);
}

void UIGameGift::HideDailyBox() {
  // The shown flag is kept, so a hidden prompt does not come back in this run.
  if (DailyBox) DailyBox->SetActive(false);
}

void UIGameGift::OpenGift() {
  Engine::Transform* child = GiftChild(Owner().GetTransform());
  UIGiftButton* button = child ? child->Owner().GetComponent<UIGiftButton>() : nullptr;
  // Needs both the button component and the hook; if either is missing, the purchase box opens
  // instead.
  if (button && GiftShop::OpenOffer) {
    GiftShop::OpenOffer(button->key, 1);
    return;
  }
  ShowWindowNamed("UIIAPBox");
}

void UIGameGift::OpenDailyBox() {
  // The prompt goes even when no sign-in window is found to replace it.
  HideDailyBox();
  // Found by class name, so that the display does not depend on the sign-in screens.
  ShowWindowNamed("UIDailyBox");
}

void Describe(Core::TypeBuilder<UIGiftButton>& type) {
  type.Name("UIGiftButton")
      .Module("Game")
      .Base<GameEntity>()
      .Field("key", &UIGiftButton::key)
      .Field("autoOpen", &UIGiftButton::autoOpen);
}

void Describe(Core::TypeBuilder<UIGameGift>& type) {
  using Zyn::Events::ListenAttribute;
  // Only CheckShowPack listens to an event; RealCheckShowPack is registered without a mark, so the
  // level start reaches it through the delay alone.
  type.Name("UIGameGift")
      .Module("Game")
      .Base<GameEntity>()
      .Field("DailyBox", &UIGameGift::DailyBox)
      .Field("CheckDelay", &UIGameGift::CheckDelay)
      .Method("CheckShowPack", &UIGameGift::CheckShowPack)
      .Mark(ListenAttribute(GameEvent::Start))
      .Method("RealCheckShowPack", &UIGameGift::RealCheckShowPack)
      .Method("ShowGift", &UIGameGift::ShowGift)
      .Method("ShowDailyBox", &UIGameGift::ShowDailyBox)
      .Method("HideDailyBox", &UIGameGift::HideDailyBox)
      .Method("OpenGift", &UIGameGift::OpenGift)
      .Method("OpenDailyBox", &UIGameGift::OpenDailyBox);
}
