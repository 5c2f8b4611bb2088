#pragma once

// One piece of rubbish: its look (an instance from the "Rubbish" pool under the renderer mount), the weight that
// counts against the capacity, the cost that turns into money at the bin, and the values of the speed rule. A lying
// piece has its collider on and, while RecycleImmediately holds, can be picked up.
//
// Pieces are pooled, so a callback that outlives the piece's current use compares UseCount with the value it took.

#include <cstdint>

#include "engine/physics/collider.h"
#include "game/entity/game_entity.h"

class Rubbish : public GameEntity {
 public:
  /// Uniform local scale of the look instance.
  float Scale = 1;
  bool RecycleImmediately = true;
  int AreaIndex = 0;
  int TemplateIndex = 0;
  bool IsStepRubbish = false;
  bool IsSpawnRubbish = false;
  float Weight = 0;
  float Cost = 0;
  float MoveSpeed = 0;
  float RequireSpeed = 0;
  float LimitedSpeed = 0;
  Core::Ref<Engine::SceneObject> RenderInstance;
  Core::Ref<Engine::SceneObject> StackRenderTemplate;
  int LayerMask = 0;
  Core::Ref<Engine::Collider> Collider;
  /// The look template last shown.
  Core::Ref<Engine::SceneObject> RecycleType;
  /// The piece went onto a carried stack since its Init; it stays out of the snapshot from then on.
  bool IsStacked = false;

  /// Changes whenever the piece goes back to its pool.
  uint32_t UseCount() const { return Owner().DeactivationCount(); }

  virtual void Init() { Init(nullptr); }
  virtual void Init(const Core::Ref<Engine::SceneObject>& look);
  /// Activates the piece and, given a look, spawns it on the highest layer of LayerMask.
  void Show(const Core::Ref<Engine::SceneObject>& look);
  /// The look and then the piece go back to the "Rubbish" pool.
  virtual void DeSpawn();
  virtual void OnEnter() {}
  virtual void OnStay() {}
  virtual void OnExit() {}
  void EnablePhysics();
  void DisablePhysics();

  REFLECT(Rubbish);

 protected:
  void CacheSubPoolInstance() override {}
};
