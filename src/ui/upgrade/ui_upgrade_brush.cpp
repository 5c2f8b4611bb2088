/*
 * Runs the upgrade window around its rows: it picks the vehicle page or the car-unlock panel,
 * reports the page shown and answers upgrades with sound and effect. The rows do the upgrading and
 * dispatch GameEvent::Upgrade, to which both Refresh and PlayFx listen. OnCreate must have found
 * the tab control before Show can select the first page.
 */
#include "ui/upgrade/ui_upgrade_brush.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "engine/assets/resources.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/camera_manager.h"
#include "game/flow/game_event.h"
#include "game/flow/game_settings.h"
#include "gameplay/player/brush_data.h"
#include "gameplay/player/player.h"
#include "runtime/particle/particle_spawner.h"
#include "ui/buff/super_buff.h"
#include "ui/framework/ui_controller.h"

namespace {

CarUnlockData* CurrentCarUnlock() { return UpgradeManager::GetInfo<CarUnlockData>().Current(); }

}  // namespace

bool UIUpgradeBrush::NeedUnlock() const {
  const CarUnlockData* row = CurrentCarUnlock();
  return row && row->NeedUnlock();
}

bool UIUpgradeBrush::CanUnlock() const { return UpgradeManager::GetInfo<CarUnlockData>().CanUpgrade(); }

void UIUpgradeBrush::Show(const EventArgs& args) {
  UiWindowOf<UIUpgradeBrush>::Show(args);
  if (Tab) Tab->ActiveTab(0);
  Refresh();
  SuperBuff::PlaySound(&AudioSetting::CashRegisterFx);
  OnTabSelected(0);
}

void UIUpgradeBrush::Hide() { UiWindowOf<UIUpgradeBrush>::Hide(); }

void UIUpgradeBrush::Back() {
  UiWindowOf<UIUpgradeBrush>::Back();
  Player* player = Player::Main();
  // Without a player the camera still switches to "Game", only with no target.
  if (CameraManager::Ins) CameraManager::Ins->Switch("Game", player ? player->Trans : nullptr, nullptr);
}

void UIUpgradeBrush::Refresh() {
  const bool due = NeedUnlock();
  // The two panels take opposite values of one flag, so exactly one of them is switched on when
  // both are set.
  if (SweeperLab) SweeperLab->SetActive(!due);
  if (UnlockLab) UnlockLab->SetActive(due);
  if (due && UnlockIcon) {
    // A row without an icon path leaves the sprite that was there before.
    if (const CarUnlockData* row = CurrentCarUnlock(); row && !row->Icon.empty()) {
      UnlockIcon->SetSprite(Engine::Resources::Load<Engine::Sprite>(row->Icon));
    }
  }
}

// The group arrives with the Upgrade event that a row dispatches. Sweeper and Truck spawn the
// effect at the player when there is one; another group gets the sound alone.
void UIUpgradeBrush::PlayFx(UpgradeGroup group) {
  Player* player = Player::Main();
  if ((group == UpgradeGroup::Sweeper || group == UpgradeGroup::Truck) && player && UpgradeFx) {
    Zyn::Particle::ParticleSpawner::Spawn(UpgradeFx, player->Trans, player->Position());
  }
  SuperBuff::PlayLevelUp();
}

void UIUpgradeBrush::OnTabSelected(int index) {
  SDKUtil::Event("peripheral_system_show", {Core::Any(std::string("tap_show")), Core::Any(index + 1)});
}

void UIUpgradeBrush::OnCreate() {
  UiWindowOf<UIUpgradeBrush>::OnCreate();
  // Tab and UpgradeItems are registered fields, but whatever they held is replaced here by what is
  // found on the window.
  Tab = Core::Ref<Zyn::UI::UITab>(Owner().GetComponent<Zyn::UI::UITab>());
  if (Tab) {
    const Core::Ref<UIUpgradeBrush> self(this);
    for (size_t i = 0; i < Tab->Tabs.size(); ++i) {
      const int index = int(i);
      // The action already set on the tab is kept and run first, so the tab's own behaviour
      // survives the added report. The index is captured by value, which gives each tab its own
      // number.
      const Core::Action before = Tab->Tabs[i].OnTabSelect;
      Tab->Tabs[i].OnTabSelect = Core::Action([before, self, index] {
        if (before) before();
        if (self) self->OnTabSelected(index);
      });
    }
  }
  UpgradeItems.clear();
  for (UIUpgradeItem* item : Owner().GetComponentsInChildren<UIUpgradeItem>(false)) {
    UpgradeItems.emplace_back(item);
  }
}

void Describe(Core::TypeBuilder<UIUpgradeBrush>& type) {
  using Zyn::Events::ListenAttribute;
  // Each Mark applies to the Method just before it, so moving a Method line between the two would
  // change which one listens.
  type.Name("UIUpgradeBrush")
      .Module("Game")
      .Base<UIWindow>()
      .Field("SweeperLab", &UIUpgradeBrush::SweeperLab)
      .Field("UnlockLab", &UIUpgradeBrush::UnlockLab)
      .Field("UpgradeFx", &UIUpgradeBrush::UpgradeFx)
      .Field("UnlockIcon", &UIUpgradeBrush::UnlockIcon)
      .Field("Tab", &UIUpgradeBrush::Tab)
      .Field("UpgradeItems", &UIUpgradeBrush::UpgradeItems)
      .Method("Refresh", &UIUpgradeBrush::Refresh)
      .Mark(ListenAttribute(std::vector<Core::Any>{Core::Any(GameEvent::SwitchTab), Core::Any(GameEvent::Upgrade)}))
      .Method("PlayFx", &UIUpgradeBrush::PlayFx, {"group"})
      .Mark(ListenAttribute(GameEvent::Upgrade))
      .Method("Back", &UIUpgradeBrush::Back)
      .Method("OnTabSelected", &UIUpgradeBrush::OnTabSelected, {"index"});
}
