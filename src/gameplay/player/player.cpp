/*
 * Runs a player's life in a level: set-up at the spawn place, the ways play can end, and the
 * measure of how full the load is. Win, Lose and Die act only in the Gaming phase; each stops
 * movement and plays a clip, and the user's player alone changes the game phase. Win and Lose do
 * so through a delayed call, Die directly. The parts must be filled in before these methods are
 * used, because most of them reach State, Move or Render without a check.
 */
#include "gameplay/player/player.h"

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "extensions/schedule_extension.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "gameplay/player/player_move.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"
#include "ui/debug/test_manager.h"

Player* Player::Main() {
  GameManager* game = GameManager::Ins.Get();
  return game ? game->Player.Get() : nullptr;
}

namespace {

void EnterLater(GamePhaseType phase, float seconds) {
  GameManager* game = GameManager::Ins.Get();
  if (!game) return;
  // The callback carries only the phase and looks the manager up again when it fires, since the
  // manager may be gone by the end of the wait.
  Zyn::Extension::ScheduleExtension::ExecuteDelay(
      game,
      [phase] {
        if (GameManager::Ins) GameManager::Ins->Enter(phase);
      },
      seconds);
}

}  // namespace

void Player::Init() {
  InitAllComponent();
  Play("Idle", true);
  ResetPos();
  // Setting the position does not clear a rigid body's velocities; left over, they would carry the
  // player away from the spawn place.
  if (auto* body = Owner().GetComponent<Engine::Rigidbody>()) {
    body->SetVelocity(Core::Vector3::zero);
    body->SetAngularVelocity(Core::Vector3::zero);
  }
}

void Player::ResetPos() {
  SetPosition(GeneralSetting::Ins().PlayerSpawnPos);
  SetForward({0, 0, 1});
}

void Player::Win() {
  if (!IsPhaseGaming() || TestManager::FlowerTesting()) return;
  Move->DisableMove();
  Play("Win");
  if (State->IsPlayer) EnterLater(GamePhaseType::Win, GeneralSetting::Ins().WinWaitDuration);
}

void Player::Lose() {
  if (!IsPhaseGaming()) return;
  Stop(false);
  Play("Lose");
  if (State->IsPlayer) EnterLater(GamePhaseType::Lose, GeneralSetting::Ins().LoseWaitDuration);
}

void Player::Die() {
  if (!IsPhaseGaming()) return;
  State->Hp = 0;
  Stop(false);
  Play("Lose");
  // The manager is used without a null check because IsPhaseGaming has already returned true,
  // which it cannot do without one.
  if (State->IsPlayer) GameManager::Ins->Enter(GamePhaseType::Lose);
}

void Player::Stop(bool win) {
  Move->DisableMove();
  if (!win) State->RestoreSave();
}

// Rounding comes before the division: with capacity 10, a weight of 9.4 becomes 9 and gives 0.9,
// while 9.5 becomes 10 and gives 1. An overload such as 14 is held at 1, so IsFull stays true
// above capacity. With no capacity row, or a value of 0 or less, a rounded weight above 0 counts
// as full and 0 as empty.
float Player::CapacityProgress() const {
  const float weight = std::nearbyint(Render->Weight);  // the default rounding mode sends halves to even
  const float capacity = State->CapacityData ? State->CapacityData->Value : 0;
  if (capacity <= 0) return weight > 0 ? 1.0f : 0.0f;
  return std::clamp(weight / capacity, 0.0f, 1.0f);
}

bool Player::IsFull() const { return std::fabs(CapacityProgress() - 1) < 1e-6f; }

// The null check lets the course follower ask before State is filled in; the answer is then no
// limit.
bool Player::LimitTurnRange() const { return State && State->LimitTurnRange; }

void Player::SetTurnRange(Core::Vector2 range) {
  if (State) State->TurnRange = range;
}

void Describe(Core::TypeBuilder<PlayerData>& type) {
  type.Name("PlayerData")
      .Module("Game")
      .Field("Point", &PlayerData::Point)
      .Field("ChangeFx", &PlayerData::ChangeFx)
      .Field("Color", &PlayerData::Color);
}
void Describe(Core::TypeBuilder<Player>& type) {
  type.Name("Player")
      .Module("Game")
      .Base<PlayerBase>()
      .Field("Data", &Player::Data)
      .Method("Init", &Player::Init)
      .Method("ResetPos", &Player::ResetPos)
      .Method("Win", &Player::Win)
      .Method("Lose", &Player::Lose)
      .Method("Die", &Player::Die);
}
