#pragma once

// The root part of a player: set-up at every level start, the end of play, and the capacity rule. The level creates
// the players, sets each one's Index and IsPlayer and calls Init; the game manager holds the user's one as Player.

#include "core/maths/color.h"
#include "game/level/path_follower.h"
#include "gameplay/player/player_base.h"

/// A plain record of the player settings; only the settings' InitPoint is read.
struct PlayerData {
  int Point = 0;
  Core::Ref<Engine::SceneObject> ChangeFx;
  Core::Color Color;
  REFLECT(PlayerData);
};

class Player : public PlayerBase, public TurnRangeTarget {
 public:
  PlayerData Data;

  /// The game manager's player, the one the user drives; null without a manager or player.
  static Player* Main();

  /// Every part's InitComponent in field order, the animator, "Idle", the spawn place, no momentum.
  void Init();
  /// To the general settings' spawn place, facing +z.
  void ResetPos();
  /// Only in Gaming (Win also not in the developer's flower test): stop, play the clip, and for the user's player
  /// enter Win or Lose after the general settings' wait. Die enters Lose at once. A loss gives back the level's coins.
  void Win();
  void Lose();
  void Die();
  void Stop(bool win);

  /// The carried weight, rounded halves to even, over the capacity row's value, within 0..1.
  float CapacityProgress() const;
  bool IsFull() const;

  // The course follower steers the state's turn range.
  bool LimitTurnRange() const override;
  void SetTurnRange(Core::Vector2 range) override;

  REFLECT(Player);
};
