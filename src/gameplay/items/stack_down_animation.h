#pragma once

// End-of-level show pieces that level templates may carry. StackDownAnimation stacks one chip per item at the
// rainbow's start, then lays the chips out in a row along +z, the last one lighting the rainbow's markers as it
// passes them. EndlessRainbow is that track: each marker flashes a float property of its material.

#include <functional>
#include <string>
#include <vector>

#include "core/maths/curve.h"
#include "core/maths/vector2.h"
#include "engine/render/renderer.h"
#include "engine/routines/routine.h"
#include "game/entity/game_entity.h"

/// One marker of the track.
struct RainbowData {
  int Index = 0;
  Core::Ref<Engine::Renderer> Renderer;
  float Value = 0;
  REFLECT(RainbowData);
};

class EndlessRainbow : public GameEntity {
 public:
  Core::Ref<Engine::Transform> StartPos;
  /// Moved along with the last chip.
  Core::Ref<Engine::Transform> FollowDummy;
  /// Its renderers are the markers.
  Core::Ref<Engine::Transform> MarkerTrans;
  int MaterialIndex = 0;
  std::string MaterialProperty;
  /// Rest value x, lit value y.
  Core::Vector2 MaterialValue{0, 1};
  float Duration = 0.5f;
  float StartValue = 1;
  float IntervalValue = 0.2f;
  std::vector<RainbowData> RainbowList;
  std::vector<std::function<void(const RainbowData&)>> OnRainbow;

  void OnCreate() override;
  /// Flashes the marker (index clamped to the list) and tells the listeners.
  void Animation(int index);
  /// Rebuilds the markers from the renderers under MarkerTrans.
  void Cache();

  REFLECT(EndlessRainbow);
};

class StackDownAnimation : public GameEntity {
 public:
  std::string PlayerAnimation;
  float PlayerAnimationDuration = 0;
  float Height = 0.5f;
  float Scale = 1;
  float SpawnInterval = 0;
  float DumpDistance = 1;
  float RandPos = 0;
  Core::AnimationCurve DumpCurve;
  Core::AnimationCurve OffsetCurve;
  float DumpSpeed = 1;
  float Delay = 0;
  /// Spawned where the last chip lands.
  Core::Ref<Engine::SceneObject> WinFx;
  float WaitForWin = 0;
  bool WithRainbow = true;
  Core::Ref<EndlessRainbow> Rainbow;

  /// Finds the rainbow under `level` (the current level's root) and puts its follower at its start.
  void Init(Engine::Transform* level = nullptr);
  /// Lays out one chip of `chipTemplate` per item; onOverlay gets each item as its chip is placed.
  void StartAnimation(Core::Ref<Engine::SceneObject> chipTemplate, std::vector<Core::Ref<Core::Object>> list,
                      std::function<void(Core::Object*)> onOverlay, Core::Action onDone);

  REFLECT(StackDownAnimation);

 private:
  static Engine::Routine Run(Core::Ref<StackDownAnimation> self, Core::Ref<Engine::SceneObject> chipTemplate,
                             std::vector<Core::Ref<Core::Object>> list, std::function<void(Core::Object*)> onOverlay,
                             Core::Action onDone);
  int litIndex_ = -1;
};
