#pragma once

// The phase handlers of a level: Ready while the level loads, Start (which enters Gaming from its Enter), Gaming, then
// Win or Lose, World for the world map; Pause, Endless and Reward do little. Each raises its phase's event; Start, Win
// and Lose keep the level clock of the game manager's GameState.

#include "core/delegate.h"
#include "engine/routines/routine.h"
#include "game/flow/game_phase_handler.h"
#include "game/flow/game_result.h"

class GameReady : public GamePhaseHandler {
 public:
  /// Rubbish pieces created per loading step (a designer value).
  int FrameLoadCount = 50;
  GamePhaseType Type() const override { return GamePhaseType::Ready; }
  void Enter(const EventArgs& args) override;
  /// Registers, for every spawn area of the running level with an InitCount above 0, a loading job of
  /// InitCount / FrameLoadCount steps that each create FrameLoadCount pieces in that area.
  void RegisterGameLoading();
  REFLECT(GameReady);
};

class GameStart : public GamePhaseHandler {
 public:
  GamePhaseType Type() const override { return GamePhaseType::Start; }
  /// Starts the level clock, enters Gaming, then raises Start, runs game time and records "home_page_show".
  void Enter(const EventArgs& args) override;
  REFLECT(GameStart);
};

class GamePlay : public GamePhaseHandler {
 public:
  GamePhaseType Type() const override { return GamePhaseType::Gaming; }
  void Enter(const EventArgs& args) override;
  /// Until the result was acted on, asks CheckGameResult every frame; a Win runs the player's Win, a Lose its Die.
  void UpdateImpl() override;
  /// The level's result so far; None here (levels end through the finish gate).
  virtual GameResult CheckGameResult() { return GameResult::None; }
  bool IsOver() const { return isOver_; }
  REFLECT(GamePlay);

 private:
  bool isOver_ = false;
};

class GamePause : public GamePhaseHandler {
 public:
  GamePhaseType Type() const override { return GamePhaseType::Pause; }
  void Enter(const EventArgs& args) override;
  REFLECT(GamePause);
};

class GameWin : public GamePhaseHandler {
 public:
  GamePhaseType Type() const override { return GamePhaseType::Win; }
  /// Stops the level clock, raises Win and records the settlement.
  void Enter(const EventArgs& args) override;
  /// The end-of-level collection, run by the gate that finishes the level: the player's stack goes into the current
  /// recycle bin and the current money pile is paid out, one step a frame, then onDone runs.
  static Engine::Routine FinishGameCo(Core::Action onDone);
  REFLECT(GameWin);
};

class GameLose : public GamePhaseHandler {
 public:
  GamePhaseType Type() const override { return GamePhaseType::Lose; }
  void Enter(const EventArgs& args) override;
  REFLECT(GameLose);
};

class GameEndless : public GamePhaseHandler {
 public:
  GamePhaseType Type() const override { return GamePhaseType::Endless; }
  REFLECT(GameEndless);
};

class GameReward : public GamePhaseHandler {
 public:
  GamePhaseType Type() const override { return GamePhaseType::Reward; }
  REFLECT(GameReward);
};

/// The world map: sets the map up anew, looks at it, and half a second later puts the vehicle back at its start.
class GameWorld : public GamePhaseHandler {
 public:
  GamePhaseType Type() const override { return GamePhaseType::World; }
  void Enter(const EventArgs& args) override;
  REFLECT(GameWorld);
};
