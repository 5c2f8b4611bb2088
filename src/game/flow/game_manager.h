#pragma once

// The root of the game scene. On creation it sets up the advertising facade, resets the engine's time scale and builds
// its phase table from the GamePhaseHandler components of the PhaseHandler object (in component order; two handlers of
// one phase or one class raise DuplicateKeyError). Afterwards it runs the current phase every frame and switches
// phases only through Enter.
//
// With UseABTestChoose set, creation stops after showing the A/B choice panel; once IsChooseAB is set, the whole
// creation runs again and goes on to the start step.

#include <memory>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"
#include "game/entity/game_entity.h"
#include "game/flow/game_phase_handler.h"
#include "game/flow/game_state.h"

class Player;

class GameManager : public GameEntityOf<GameManager> {
 public:
  /// The object that carries the phase components (a designer value).
  Core::Ref<Engine::Transform> PhaseHandler;
  /// Number of the last completed tutorial step.
  int NoobIndex = 0;
  /// Type of the current phase; None until one was entered.
  GamePhaseType GamePhase = GamePhaseType::None;
  Core::Ref<GamePhaseHandler> CurrentPhase;
  /// The handlers in component order.
  std::vector<Core::Ref<GamePhaseHandler>> PhaseList;
  /// The GameState on the manager's own object.
  Core::Ref<::GameState> State;
  /// The player the user drives, one of PlayerList; set by the level.
  Core::Ref<::Player> Player;
  /// Every vehicle of the running level, in spawn order; filled anew by each level start.
  std::vector<Core::Ref<::Player>> PlayerList;
  /// Seconds left of the more-income buff when the last level was won.
  float SpecialSellIncomeTime = 0;
  /// The A/B choice panel's object; its components get "Show" when start-up waits for it (a designer value).
  Core::Ref<Engine::SceneObject> TestManager;
  /// Start-up waits for the A/B choice panel (a designer value).
  bool UseABTestChoose = false;
  /// Set by the panel's enter button.
  bool IsChooseAB = false;

  /// Exits the current phase (even when it is the one entered), then enters the handler with the arguments. A handler
  /// may enter another phase from its Enter; the inner switch completes first. A phase without a handler raises
  /// KeyNotFoundError.
  template <class T>
  void Enter(const EventArgs& args = {}) {
    Enter(Core::Type::Of<T>(), args);
  }
  void Enter(const Core::Type& phaseClass, const EventArgs& args = {});
  void Enter(GamePhaseType type, const EventArgs& args = {});
  void Enter(GamePhaseHandler& handler, const EventArgs& args = {});

  /// The handler of class T; KeyNotFoundError when there is none.
  template <class T>
  T& Get() {
    return dynamic_cast<T&>(Handler(Core::Type::Of<T>()));
  }
  GamePhaseHandler& Handler(const Core::Type& phaseClass) const;
  GamePhaseHandler& Handler(GamePhaseType type) const;

  /// Clears the level clock (before the Ready phase).
  void Init();
  /// On each star, with the A/B flag LevelSave on: starts writing the level snapshot, without waiting for it.
  void AutoSave();
  /// On a win, with LevelSave on: deletes the snapshot.
  void ClearSave();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  REFLECT(GameManager);

 private:
  void Create();
  void BuildPhaseTable();
  /// Warms the game pool with money (500) and money icons (200), five a frame, and the tween pool with 2,750
  /// tweeners of the kinds that flights use.
  void PreLoad();
  static Engine::Routine WaitForChoice(Core::Ref<GameManager> manager);
};
