#pragma once

// The enumerations of the tween package. Their values are stored as 32-bit integers in authored data.

#include <cstdint>

#include "core/type_builder.h"

namespace Zyn::Movrakit {

/// The coordinate space of a tweener that supports one.
enum class SpaceMode : int32_t { World = 0, Local = 1 };
REFLECT_ENUM(SpaceMode, World, Local);

/// How authoring tools show a tweener's window.
enum class DurationMode : int32_t { DurationDelay = 0, FromTo = 1 };
REFLECT_ENUM(DurationMode, DurationDelay, FromTo);

enum class PlayMode : int32_t { Once = 0, Loop = 1, PingPong = 2 };
REFLECT_ENUM(PlayMode, Once, Loop, PingPong);

enum class PlayState : int32_t { None = 0, Playing = 1, Paused = 2, Stopped = 3, Completed = 4 };
REFLECT_ENUM(PlayState, None, Playing, Paused, Stopped, Completed);

/// Which notification of its owner starts an animation; `Trigger` is started by a trigger component only.
enum class AutoPlayMode : int32_t { None = 0, Create = 1, Activate = 2, FirstFrame = 3, Trigger = 4 };
REFLECT_ENUM(AutoPlayMode, None, Create, Activate, FirstFrame, Trigger);

/// Which notification of its owner poses an animation's start values.
enum class PreSampleMode : int32_t { None = 0, Create = 1, Activate = 2, FirstFrame = 3 };
REFLECT_ENUM(PreSampleMode, None, Create, Activate, FirstFrame);

/// The pass of the tween manager that updates an animation: every frame, late in every frame, every fixed step, right
/// after each fixed step, at the end of every frame.
enum class UpdateMode : int32_t {
  Update = 0,
  LateUpdate = 1,
  FixedUpdate = 2,
  WaitForFixedUpdate = 3,
  WaitForEndOfFrame = 4
};
REFLECT_ENUM(UpdateMode, Update, LateUpdate, FixedUpdate, WaitForFixedUpdate, WaitForEndOfFrame);

/// Which delta the manager hands an animation: scaled, unscaled or smoothed.
enum class TimeMode : int32_t { Normal = 0, UnScaled = 1, Smooth = 2 };
REFLECT_ENUM(TimeMode, Normal, UnScaled, Smooth);

/// Who takes an animation back when the manager drops it: the pool (`TweenManager`, `SubComponent`) or its player.
enum class TweenControlMode : int32_t { TweenManager = 0, Component = 1, SubComponent = 2 };
REFLECT_ENUM(TweenControlMode, TweenManager, Component, SubComponent);

/// The event that authoring tools show.
enum class EventType : int32_t {
  OnPlay = 0,
  OnStart = 1,
  OnUpdate = 2,
  OnLoopStart = 3,
  OnLoopEnd = 4,
  OnPause = 5,
  OnResume = 6,
  OnStop = 7,
  OnComplete = 8,
};
REFLECT_ENUM(EventType, OnPlay, OnStart, OnUpdate, OnLoopStart, OnLoopEnd, OnPause, OnResume, OnStop, OnComplete);

/// Bits of the independently animated axes. X is bit 1 (value 2): there is no value 1.
enum class AxisConstraint : int32_t { None = 0, X = 2, Y = 4, Z = 8, W = 16, All = 30 };
REFLECT_FLAGS(AxisConstraint, None, X, Y, Z, W, All);
constexpr AxisConstraint operator|(AxisConstraint a, AxisConstraint b) {
  return AxisConstraint(int32_t(a) | int32_t(b));
}

/// How a colour tweener samples: between From and To, or from its gradient.
enum class ColorMode : int32_t { FromTo = 0, Gradient = 1 };
REFLECT_ENUM(ColorMode, FromTo, Gradient);

}  // namespace Zyn::Movrakit
