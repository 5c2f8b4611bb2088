#pragma once

// The flight of coin, diamond and ball icons from a point to their counter on the heads-up display, one service per
// scene. Points are canvas world positions (screen pixels on the overlay canvas). Icons come from the pool "UIFlyCoin",
// are spawned below the service's object, at most PerFrameLimit a batch and Interval seconds between batches, and wait
// while MaxCount icons of the template are out; each flies FlyDuration seconds of game time, and onEach runs as it
// arrives. onDone runs FlyDuration after the last batch. Every flight starts a routine on the service and returns at
// once; two flights may run together and share the limit. Main thread only.

#include <string>
#include <vector>

#include "core/delegate.h"
#include "core/maths/curve.h"
#include "core/maths/vector3.h"
#include "engine/routines/routine.h"
#include "game/entity/game_entity.h"

/// One kind of icon: its counter and its template.
struct UIFlyCoinData {
  std::string Name;
  /// The counter icon that the icons fly to and that pulses as each arrives.
  Core::Ref<Engine::Transform> Target;
  Core::Ref<Engine::SceneObject> Template;
  REFLECT(UIFlyCoinData);
};

class UIFlyCoin : public GameEntityOf<UIFlyCoin> {
 public:
  /// Kinds, as indexes into TargetList.
  static constexpr int Coin = 0;
  static constexpr int Diamond = 1;
  static constexpr int Ball = 2;

  float FlyDuration = 1;
  float Interval = 0.05f;
  /// Half the side of the square (canvas units) in which icons start around the start point.
  float RandomStartPos = 100;
  int PerFrameLimit = 5;
  int MaxCount = 100;
  /// Progress along x and y of the way, and the icon's scale, over the flight's 0..1.
  Core::AnimationCurve CurveX;
  Core::AnimationCurve CurveY;
  Core::AnimationCurve CurveScaleCoin;
  float ScaleTargetDuration = 0.2f;
  Core::AnimationCurve CurveScaleTarget;
  std::vector<UIFlyCoinData> TargetList;

  UIFlyCoin();

  void Fly(int index, Core::Vector3 startPos, int count, Core::Action onEach = {}, Core::Action onDone = {});
  void Fly(int index, Core::Vector3 startPos, int count, float interval, Core::Action onEach, Core::Action onDone);
  void Fly(int index, Core::Vector3 startPos, Core::Vector3 endPos, Engine::Transform* scaleTargetTrans, int count,
           Core::Action onEach, Core::Action onDone);
  void Fly(int index, Core::Vector3 startPos, Core::Vector3 endPos, Engine::Transform* scaleTargetTrans, int count,
           float interval, Core::Action onEach, Core::Action onDone);
  void Fly(const Core::Ref<Engine::SceneObject>& iconTemplate, Core::Vector3 startPos, Core::Vector3 endPos,
           Engine::Transform* scaleTargetTrans, int count, float interval, Core::Action onEach, Core::Action onDone);

  /// The pool "UIFlyCoin"; null without the pool manager.
  static Zyn::Pool::EntityPool* CoinPool();

  /// What game code calls: flies through the scene's service when there is one with that kind, else every icon
  /// arrives at once (onEach `count` times).
  static void FlyTo(int index, Core::Vector3 startPos, int count, Core::Action onEach);

  /// `point` moved the least way that keeps a square of half side `halfSide` round it inside a screen of `width` x
  /// `height` pixels (origin bottom left); a screen smaller than the square puts it at the screen's middle on that
  /// axis.
  static Core::Vector3 KeepOnScreen(Core::Vector3 point, float halfSide, float width, float height);

  REFLECT(UIFlyCoin);

 private:
  static Engine::Routine FlyCo(Core::Ref<UIFlyCoin> self, Core::Ref<Engine::SceneObject> iconTemplate,
                               Core::Vector3 startPos, Core::Vector3 endPos, Core::Ref<Engine::Transform> scaleTarget,
                               int count, float interval, Core::Action onEach, Core::Action onDone);
  void Launch(const Core::Ref<Engine::SceneObject>& iconTemplate, Core::Vector3 start, Core::Vector3 end,
              const Core::Ref<Engine::Transform>& scaleTarget, const Core::Action& onEach);
};
