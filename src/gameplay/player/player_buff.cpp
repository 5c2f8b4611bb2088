/*
 * Puts the buff set to work on one player. Requests enter through AddBuff and StopBuff and go to
 * BuffManager, which is advanced each frame of the Gaming phase. Effects come back through the
 * BuffTarget overrides, which write to State or pass the call to Render, Move or the HUD.
 * InitComponent must bind the set to this player before a buff is added.
 */
#include "gameplay/player/player_buff.h"

#include <algorithm>

#include "game/flow/game_manager.h"
#include "gameplay/player/player_move.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"
#include "ui/hud/ui_game.h"

// Classes are compared by the address of their type object, and a null type is never disabled.
bool PlayerBuff::IsDisabled(const Core::Type* buffType) {
  const std::vector<const Core::Type*>& disabled = DisableBuffTypeList();
  return buffType && std::find(disabled.begin(), disabled.end(), buffType) != disabled.end();
}

void PlayerBuff::InitComponent() {
  BuffManager.Init(this);
  GameManager* game = GameManager::Ins.Get();
  // The set is bound first, then the carried-over buff is added with the remaining time as its
  // duration; a time of 0 or less adds nothing.
  if (game && game->SpecialSellIncomeTime > 0) AddBuff(Core::Type::Find("BuffMoreIncome"), game->SpecialSellIncomeTime);
}

void PlayerBuff::OnFrame() {
  if (IsPhaseGaming()) BuffManager.Update(DeltaTime());
}

void PlayerBuff::AddBuff(const Core::Type* buffType, float duration, const std::vector<float>& args,
                         const std::vector<Core::Ref<Engine::SceneObject>>& assets,
                         const std::vector<Core::AnimationCurve>& curves) {
  BuffManager.AddBuff(buffType, duration, args, assets, curves);
  // Counted after the add, and only entries that exist and are active. Adding a second buff beside
  // a running one gives 2 and shows the tip; renewing the only running buff leaves 1 and does not.
  const auto active = std::count_if(BuffManager.BuffList.begin(), BuffManager.BuffList.end(),
                                    [](const std::shared_ptr<BuffBase>& buff) { return buff && buff->Active; });
  if (active > 1) {
    if (UIGame* hud = UIGame::Ins.Get()) hud->ShowBoostTip();
  }
}

bool PlayerBuff::HasBuff(const Core::Type* buffType) const { return buffType && BuffManager.HasBuff(buffType); }

void PlayerBuff::StopBuff(const Core::Type* buffType) {
  if (buffType) BuffManager.StopBuff(buffType);
}

void PlayerBuff::SetInvincible(bool invincible) { State->IsInvincible = invincible; }
// The change is added to the running value, so effects stack and each must be undone by its
// opposite: +0.5 at the start needs -0.5 at the end.
void PlayerBuff::AddSpeedMultiply(float change) { State->SpeedMultiply += change; }

// Swaps the row pointer only; recalculating what depends on it is the separate call
// RefreshUpgradeRow. The class must match exactly, and one not listed changes nothing. A null row,
// or one of another class, stores null; for capacity, CapacityProgress then treats a weight that
// rounds above 0 as full.
void PlayerBuff::SetUpgradeRow(const Core::Type& rowClass, UpgradeData* row) {
  PlayerState& state = *State;
  if (&rowClass == &Core::Type::Of<CapacityData>()) state.CapacityData = dynamic_cast<CapacityData*>(row);
  if (&rowClass == &Core::Type::Of<MoveSpeedData>()) state.MoveSpeedData = dynamic_cast<MoveSpeedData*>(row);
  if (&rowClass == &Core::Type::Of<RotateSpeedData>()) state.RotateSpeedData = dynamic_cast<RotateSpeedData*>(row);
  if (&rowClass == &Core::Type::Of<BrushData>()) state.BrushData = dynamic_cast<BrushData*>(row);
  if (&rowClass == &Core::Type::Of<PickupRangeData>()) state.PickupRangeData = dynamic_cast<PickupRangeData*>(row);
  if (&rowClass == &Core::Type::Of<IncomeData>()) state.IncomeData = dynamic_cast<IncomeData*>(row);
}

void PlayerBuff::RefreshUpgradeRow(const Core::Type& rowClass) {
  PlayerState& state = *State;
  if (&rowClass == &Core::Type::Of<CapacityData>()) state.RefreshCapacityData();
  if (&rowClass == &Core::Type::Of<MoveSpeedData>()) state.RefreshMoveSpeedData();
  if (&rowClass == &Core::Type::Of<RotateSpeedData>()) state.RefreshRotateSpeedData();
  if (&rowClass == &Core::Type::Of<BrushData>()) state.RefreshBrushData();
  if (&rowClass == &Core::Type::Of<PickupRangeData>()) state.RefreshPickupRangeData();
  if (&rowClass == &Core::Type::Of<IncomeData>()) state.RefreshIncomeData();
}

void PlayerBuff::RefreshSweeper() { Render->RefreshSweeper(); }
void PlayerBuff::RefreshSpeed() { Move->RefreshActuallyMoveSpeed(); }

void PlayerBuff::ShowMaxCapacity(bool show) {
  UIGame* hud = UIGame::Ins.Get();
  // Without a HUD, or without its capacity sign, the request is dropped and not remembered.
  if (hud && hud->MaxCapacity) hud->MaxCapacity->SetActive(show);
}

void Describe(Core::TypeBuilder<PlayerBuff>& type) { type.Name("PlayerBuff").Module("Game").Base<PlayerBase>(); }
