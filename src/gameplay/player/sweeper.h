#pragma once

// The brush in front of the vehicle: its heads spin at the rotate-speed row's rate while the level plays, its heads
// and its contact volume scale with the pickup-range and brush rows, its effects run for 0.25 s after the latest
// pickup, and it tints red in the low-speed look. Its collider is solid.

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/entity/game_entity.h"

class Player;

/// One brush head.
struct SweeperData {
  /// Spin the other way.
  bool RotateDirection = false;
  /// Scaled by the pickup range.
  Core::Ref<Engine::Transform> Root;
  /// The spinning parts.
  std::vector<Core::Ref<Engine::Renderer>> BrushList;
  REFLECT(SweeperData);
};

class Sweeper : public GameEntity {
 public:
  Core::Ref<Engine::Collider> Collider;
  std::vector<SweeperData> SweeperList;
  std::vector<Core::Ref<Engine::Renderer>> RendererList;
  std::vector<Core::Ref<Engine::ParticleSystem>> ParticleSystems;
  /// The player it belongs to (Owner is the scene object's).
  Core::Ref<::Player> OwnerPlayer;
  bool _enableFx = false;
  /// Seconds of effect left.
  float _fxTimer = 0;

  void OnCreate() override;
  void Init(::Player& player);
  void InitRender();
  void OnFrame() override;
  void TriggerFx() { _fxTimer = std::min(_fxTimer + 0.25f, 0.25f); }
  void EnableFx();
  void DisableFx();
  void StartLowSpeed();
  void EndLowSpeed();
  /// Rebuilds the heads from the direct children named "Frames..." and takes the first collider below.
  void AutoCache();

  REFLECT(Sweeper);
};
