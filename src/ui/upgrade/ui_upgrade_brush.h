#pragma once

// The upgrade window, opened by the level's upgrade station. Its pages hold UIUpgradeItem rows; while a car unlock is
// due (the brush, pickup-range and rotate-speed tracks have all reached their stage) the car-unlock panel shows in
// place of the vehicle page. Every upgrade plays the level-up sound, and one of the vehicle or the truck also the
// upgrade effect on the player. Back returns the game camera to the player. Main thread only.

#include <vector>

#include "engine/ui/image.h"
#include "ui/framework/ui_window.h"
#include "ui/upgrade/ui_upgrade_item.h"
#include "ui/upgrade/upgrade_group.h"
#include "ui/widgets/ui_tab.h"

class UIUpgradeBrush : public UiWindowOf<UIUpgradeBrush> {
 public:
  /// The page content shown while no car unlock is due.
  Core::Ref<Engine::SceneObject> SweeperLab;
  /// The car-unlock panel.
  Core::Ref<Engine::SceneObject> UnlockLab;
  /// Played on the player after an upgrade of the vehicle or the truck.
  Core::Ref<Engine::SceneObject> UpgradeFx;
  /// Shows the icon of the current car-unlock row.
  Core::Ref<Engine::Image> UnlockIcon;
  /// The tab control on the window's own object, found on creation; null without one. Selecting page i records it.
  Core::Ref<Zyn::UI::UITab> Tab;
  /// The rows below the window that were active on creation.
  std::vector<Core::Ref<UIUpgradeItem>> UpgradeItems;

  /// The current car-unlock row is due.
  bool NeedUnlock() const;
  /// The car-unlock track can move on.
  bool CanUnlock() const;

  void Show(const EventArgs& args) override;
  void Hide() override;
  void Refresh() override;
  void Back() override;
  void PlayFx(UpgradeGroup group);
  /// Records the page shown ("tap_show" = index + 1).
  void OnTabSelected(int index);

  void OnCreate() override;

  REFLECT(UIUpgradeBrush);
};
