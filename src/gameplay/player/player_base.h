#pragma once

// The common base of the player's parts. A player is one scene object carrying one component of each part class;
// the marked fields below are filled on creation with those components, so every part reaches every other one
// (see ComponentBase). Part set-up runs through InitComponent, in field order, when the level calls Player::Init.

#include "core/type_builder.h"
#include "game/entity/component_base.h"

class Player;
class PlayerState;
class PlayerControl;
class PlayerMove;
class PlayerBuff;
class PlayerAi;
class PlayerItem;
class PlayerHealth;
class PlayerRender;

class PlayerBase : public ComponentBase<PlayerBase> {
 public:
  Core::Ref<Player> Self;
  Core::Ref<PlayerState> State;
  Core::Ref<PlayerControl> Control;
  Core::Ref<PlayerMove> Move;
  Core::Ref<PlayerBuff> Buff;
  Core::Ref<PlayerAi> Ai;
  Core::Ref<PlayerItem> Item;
  Core::Ref<PlayerHealth> Health;
  Core::Ref<PlayerRender> Render;

  /// The game phase is Gaming or World.
  static bool IsGaming();
  /// The game phase is Gaming.
  static bool IsPhaseGaming();
  int Index() const;
  bool IsPlayer() const;
  bool IsAi() const { return !IsPlayer(); }
  bool IsAlive() const;
  bool IsDie() const;
  /// Finds this part's rigid body, renderer and animator again (after the visual changed).
  void RecacheRenderer() { CacheRendererComponent(); }

  REFLECT(PlayerBase);
};

/// No behaviour of its own.
class PlayerAi : public PlayerBase {
 public:
  REFLECT(PlayerAi);
};

/// The health record.
class PlayerHealth : public PlayerBase {
 public:
  int MaxHp = 100;
  REFLECT(PlayerHealth);
};
