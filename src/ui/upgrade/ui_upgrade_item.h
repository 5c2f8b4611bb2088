#pragma once

// One row of the upgrade window: an upgrade track's level, progress, prices and the buttons that buy its next level
// with coins or diamonds, or take it free for a rewarded video. Nothing is cached: every refresh reads the track.
// A row refreshes when it becomes active (with an upgrade manager in the scene), on GameEvent::SwitchTab and on
// GameEvent::Upgrade, and while it is active also when the profile's coins or diamonds change (coins that land while
// the window is open can make a level affordable). A track with an UnlockType is cut into stages by that track's row
// values: it is open only up to the end of the stage reached, and its bar counts within the stage. Main thread only.

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"
#include "game/config/upgrade_data.h"
#include "game/config/upgrade_info.h"
#include "game/entity/game_entity.h"
#include "runtime/types/type_reference.h"
#include "ui/upgrade/upgrade_group.h"

class UIUpgradeItem : public GameEntity {
 public:
  /// The priced row class of the track shown.
  Zyn::Types::TypeReference Type;
  /// The track whose rows cut this one into stages; may be empty.
  Zyn::Types::TypeReference UnlockType;
  /// The buff that an upgrade of this track ends; may be empty.
  Zyn::Types::TypeReference BuffType;
  UpgradeGroup Group = UpgradeGroup::Sweeper;
  Core::Ref<Engine::TextMeshLabel> LevelText;
  Core::Ref<Engine::Image> LevelProgress;
  Core::Ref<Engine::TextMeshLabel> CostText;
  Core::Ref<Engine::Button> UpgradeBtn;
  Core::Ref<Engine::TextMeshLabel> CostDiamondText;
  Core::Ref<Engine::Button> UpgradeDiamondBtn;
  Core::Ref<Engine::Button> RvUpgradeBtn;
  std::string RvKey;
  /// "system_type" of the click record.
  int EventType = 0;

  /// The track of Type; null when Type names no priced row class.
  UpgradeInfo* Info();
  /// The track's current row, or null.
  CostUpgradeData* Data();
  int LevelIndex();
  bool IsMaxLevel();
  bool CanUpgrade();
  int MaxLevel();

  virtual void Refresh();
  /// Buys the next level with the row's prices (both of them), announces the upgrade and offers an interstitial.
  virtual void OnUpgradeClick();
  /// Takes the next level without a price, after a rewarded video.
  void OnRewardedUpgrade();
  /// Ends BuffType's buff on the player, when it runs.
  void StopBuff();

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  REFLECT(UIUpgradeItem);

 private:
  void Announce(int unlockType);
  /// The sign of a level gained: a sound and a pop of the level shown.
  void Celebrate();

  /// The wallet as the last refresh saw it.
  int seenCoin_ = -1;
  int seenDiamond_ = -1;
};
