#pragma once

// The truck row of the upgrade window: while the player has no truck in this level, a rewarded video hires the
// level's truck; once it works, the row shows it as hired. In a level without a truck the row says so and offers
// nothing. Refreshes on activation, page switches, upgrades and the
// truck's unlock. Main thread only.

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"
#include "game/entity/game_entity.h"

class UITransporterHire : public GameEntity {
 public:
  Core::Ref<Engine::Button> HireBtn;
  /// Shown once the truck works.
  Core::Ref<Engine::SceneObject> HiredMark;
  std::string RvKey;
  /// The row's note: `TruckNote` where the level has a truck, `NoTruckNote` where it has none.
  Core::Ref<Engine::TextMeshLabel> Note;
  std::string TruckNote;
  std::string NoTruckNote;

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
