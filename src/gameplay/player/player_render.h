#pragma once

// The player's visuals and the pickup. The part spawns the vehicle visual and the brush from the "Game" pool, listens
// to the brush's contacts, and flies each touched piece into the brush when the device is online and the carried
// weight of the last refresh leaves room; on arrival the piece goes on the carried stack. Weight (stack plus pieces
// in flight) is refreshed once per frame of the Gaming phase, so pieces touched within one frame are all measured
// against the same weight and may together overshoot the capacity.

#include <vector>

#include "engine/scene/transform.h"
#include "gameplay/player/player_base.h"
#include "runtime/physical/collision_listener.h"

class PlayerRenderBase;
class Rubbish;
class StackList;
class Sweeper;

class PlayerRender : public PlayerBase {
 public:
  Core::Ref<Engine::Transform> RenderTrans;
  float Weight = 0;
  Core::Ref<Engine::Transform> FullTip;
  Core::Ref<Engine::Transform> TipArrow;
  Core::Ref<PlayerRenderBase> RenderInstance;
  /// Mount of the brush and of the contact listener.
  Core::Ref<Engine::Transform> SweeperTrans;
  Core::Ref<Sweeper> SweeperInstance;
  Core::Ref<Zyn::Physical::CollisionListener> CleanerListener;
  Core::Ref<::StackList> StackList;
  /// Pieces in flight to the brush, in the order they started.
  std::vector<Core::Ref<Rubbish>> CacheRubbishList;
  bool _needRefreshWeight = true;
  float _lastSweeperTime = -1;
  float _sweeperSfxDuration = 0.5f;
  bool _playSweeperSfx = false;
  bool _stackEffect = false;

  bool HasCleaner() const;

  void InitComponent() override;
  void RefreshRender();
  void RefreshPlayerRender();
  void RefreshSweeper();
  void CacheStack();
  void CacheCleaner();
  void RequireRefreshWeight() { _needRefreshWeight = true; }
  void RefreshWeight();
  /// The pickup: the brush's contact with a piece began.
  void OnRubbishEnter(Rubbish* piece);
  void OnRubbishStay(Rubbish* piece);
  void OnRubbishExit(Rubbish* piece);
  /// A piece's flight ended: it goes on the stack.
  void StackRubbish(Rubbish& piece);
  /// Shows the guidance arrow towards the guide's target, or hides it when no target applies.
  void UpdateArrow();
  void UpdateRubbishSfx();
  void StartSweep();
  void EndSweep();

  void OnFrame() override;

  REFLECT(PlayerRender);
};
