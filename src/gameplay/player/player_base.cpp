/*
 * Answers the questions the player's parts share: which phase the game is in, and who and how
 * alive this player is. The phase tests are static and read the game manager, giving false without
 * one, while the others read the State part. The type description marks the references through
 * which the parts reach one another.
 */
#include "gameplay/player/player_base.h"

#include "game/entity/sub_component_attribute.h"
#include "game/flow/game_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_buff.h"
#include "gameplay/player/player_control.h"
#include "gameplay/player/player_item.h"
#include "gameplay/player/player_move.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"

bool PlayerBase::IsGaming() {
  GameManager* game = GameManager::Ins.Get();
  return game && (game->GamePhase == GamePhaseType::Gaming || game->GamePhase == GamePhaseType::World);
}

bool PlayerBase::IsPhaseGaming() {
  GameManager* game = GameManager::Ins.Get();
  return game && game->GamePhase == GamePhaseType::Gaming;
}

// These four go through State unchecked, so they are valid only once the part references are
// filled in. With Hp 1 only IsAlive holds; with Hp 0, as Player::Die leaves it, only IsDie does.
int PlayerBase::Index() const { return State->Index; }
bool PlayerBase::IsPlayer() const { return State->IsPlayer; }
bool PlayerBase::IsAlive() const { return State->Hp > 0; }
bool PlayerBase::IsDie() const { return State->Hp < 1; }

// Each Mark belongs to the Field just before it, so a new part needs both entries. Keep the
// entries in the order of the class, since part set-up follows field order.
void Describe(Core::TypeBuilder<PlayerBase>& type) {
  type.Name("PlayerBase")
      .Module("Game")
      .Base<GameEntity>()
      .Field("Self", &PlayerBase::Self)
      .Mark(SubComponentAttribute{})
      .Field("State", &PlayerBase::State)
      .Mark(SubComponentAttribute{})
      .Field("Control", &PlayerBase::Control)
      .Mark(SubComponentAttribute{})
      .Field("Move", &PlayerBase::Move)
      .Mark(SubComponentAttribute{})
      .Field("Buff", &PlayerBase::Buff)
      .Mark(SubComponentAttribute{})
      .Field("Ai", &PlayerBase::Ai)
      .Mark(SubComponentAttribute{})
      .Field("Item", &PlayerBase::Item)
      .Mark(SubComponentAttribute{})
      .Field("Health", &PlayerBase::Health)
      .Mark(SubComponentAttribute{})
      .Field("Render", &PlayerBase::Render)
      .Mark(SubComponentAttribute{});
}
void Describe(Core::TypeBuilder<PlayerAi>& type) { type.Name("PlayerAi").Module("Game").Base<PlayerBase>(); }
void Describe(Core::TypeBuilder<PlayerHealth>& type) {
  type.Name("PlayerHealth").Module("Game").Base<PlayerBase>().Field("MaxHp", &PlayerHealth::MaxHp);
}
