/*
 * Drives the item spawners of the user's player. InitComponent hands each one this player and
 * loads the interval timer; OnFrame then updates them and the timer while its conditions hold.
 * Empty entries in the spawner list are skipped.
 */
#include "gameplay/player/player_item.h"

#include "game/flow/game_settings.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_state.h"

void PlayerItem::InitComponent() {
  PlayerBase::InitComponent();
  for (const auto& spawner : ItemSpawnerList) {
    if (spawner) spawner->Init(*Self);
  }
  _intervalTimer = Interval;
}

bool PlayerItem::CheckInTransporterSafeRange() const {
  ::LandArea* land = ::Level::CurrentLandArea();
  // With no land area or transporter nowhere counts as within range, so this test does not hold
  // the spawners back.
  if (!land || !land->Transporter) return false;
  return Core::Vector3::Distance(Position(), land->Transporter->GetTransform().Position()) <= TransporterSafeRange;
}

void PlayerItem::OnFrame() {
  // One failed condition skips the spawners and the interval timer together, so neither is run
  // during the pause. A distance exactly equal to TransporterSafeRange still counts as inside.
  if (!IsPhaseGaming() || !State->IsPlayer || Position().z < GeneralSetting::Ins().UpgradeAreaPosZ ||
      State->FullStar() || CheckInTransporterSafeRange())
    return;
  for (const auto& spawner : ItemSpawnerList) {
    if (spawner) spawner->Update();
  }
  IntervalTimer();
}

void Describe(Core::TypeBuilder<PlayerItem>& type) {
  type.Name("PlayerItem")
      .Module("Game")
      .Base<PlayerBase>()
      .Field("Interval", &PlayerItem::Interval)
      .Field("ShowUIDelay", &PlayerItem::ShowUIDelay)
      .Field("TransporterSafeRange", &PlayerItem::TransporterSafeRange)
      .Field("ItemSpawnerList", &PlayerItem::ItemSpawnerList);
}
