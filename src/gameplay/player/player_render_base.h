#pragma once

// The vehicle visual under the player's render mount: where the stack and the brush sit on it, the low-speed look,
// and whether it is being driven. Forklift turns its wheels and scrolls its tracks while driven; SweeperMan is a
// walking figure driven by its animator.

#include <vector>

#include "core/maths/vector2.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "game/entity/game_entity.h"
#include "tween/engine/movra_player.h"
#include "ui/widgets/scroll.h"

class PlayerRenderBase : public GameEntity {
 public:
  /// Its local position is copied to the stack and to the brush mount.
  Core::Ref<Engine::Transform> StackListPos;
  Core::Ref<Engine::Transform> SweeperPos;
  std::vector<Core::Ref<Engine::SceneObject>> LowSpeedState;
  std::vector<Core::Ref<Engine::SceneObject>> NormalSpeedState;
  /// Played in the low-speed look.
  std::vector<Core::Ref<Zyn::Movrakit::MovraPlayer>> LowSpeedAnimation;
  bool ActiveWheel = false;

  virtual void Init() { DisableMove(); }
  virtual void EnableMove() { ActiveWheel = true; }
  virtual void DisableMove() { ActiveWheel = false; }
  void StartLowSpeed();
  /// Also puts the visual back at its local origin.
  void EndLowSpeed();

  REFLECT(PlayerRenderBase);
};

/// The driver figure: its paint, hat and glasses.
class Driver : public GameEntity {
 public:
  Core::Ref<Engine::Renderer> ChangeMatRenderer;
  Core::Ref<Engine::Material> DefaultMaterial;
  Core::Ref<Engine::Transform> HatTrans;
  Core::Ref<Engine::Transform> GlassTrans;
  Core::Ref<Engine::SceneObject> HatInstance;
  Core::Ref<Engine::SceneObject> GlassInstance;

  bool SupportSubPoolInstance() const override { return true; }
  void Init();
  /// Shows the selected cosmetics; the default paint while nothing else is selected.
  void RefreshRender();

  REFLECT(Driver);
};

class Forklift : public PlayerRenderBase {
 public:
  /// Degrees a second.
  float WheelSpeed = 360;
  std::vector<Core::Ref<Engine::Transform>> Wheels;
  /// Texture scroll speed of the tracks while driven; they stand still otherwise.
  Core::Vector2 TrackSpeed;
  std::vector<Core::Ref<Scroll>> Tracks;
  Core::Ref<Engine::Renderer> ChangeMatRenderer;
  Core::Ref<Engine::Material> DefaultMaterial;
  Core::Ref<Engine::Transform> DriverTrans;
  Core::Ref<Driver> DriverInstance;

  bool SupportSubPoolInstance() const override { return true; }
  void Init() override;
  void RefreshRender();
  void OnFrame() override;

  REFLECT(Forklift);
};

class SweeperMan : public PlayerRenderBase {
 public:
  void EnableMove() override;
  void DisableMove() override;
  REFLECT(SweeperMan);
};
