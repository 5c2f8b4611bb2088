#include "gameplay/player/player_item.h"

#include "gameplay/player/player.h"
#include "gameplay/player/player_state.h"

void PlayerItem::InitComponent() {
  PlayerBase::InitComponent();
  for (const auto& spawner : ItemSpawnerList) {
    if (spawner) spawner->Init(*Self);
  }
  _intervalTimer = Interval;
}

// The land area's truck comes with the level; without one nobody is near it.
bool PlayerItem::CheckInTransporterSafeRange() const { return false; }

void PlayerItem::OnFrame() {
  if (!IsPhaseGaming() || !State->IsPlayer || State->InUpgradeArea || State->FullStar() ||
      CheckInTransporterSafeRange())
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
