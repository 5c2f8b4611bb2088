#pragma once

// The truck row of the upgrade window: while the player has no truck in this level, a rewarded video hires the
// level's truck; once it works, the row shows it as hired. Refreshes on activation, page switches, upgrades and the
// truck's unlock. Main thread only.

#include <string>

#include "engine/ui/selectable.h"
#include "game/entity/game_entity.h"

class UITransporterHire : public GameEntity {
 public:
  Core::Ref<Engine::Button> HireBtn;
  /// Shown once the truck works.
  Core::Ref<Engine::SceneObject> HiredMark;
  std::string RvKey;

  /// The player has the truck in this level.
  bool IsHired() const;
  /// The running level's land has a truck route, and so a truck to hire.
  bool LevelHasTruck();
  void Refresh();
  /// Puts the level's truck to work.
  void Hire();

  void OnCreate() override;
  void OnEnable() override;

  REFLECT(UITransporterHire);
};
