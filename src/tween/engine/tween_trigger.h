#pragma once

// Triggers: components that play, pause, resume or stop an animation held by a player or by an animation asset, in
// answer to an event; `UIEventTrigger` answers the UI's pointer notifications.

#include "engine/scene/behaviour.h"
#include "tween/engine/movra_animation_asset.h"
#include "tween/engine/movra_player.h"

namespace Zyn::Movrakit {

enum class TargetAnimationMode : int32_t { Component = 0, Asset = 1 };
REFLECT_ENUM(TargetAnimationMode, Component, Asset);

enum class TriggerActionType : int32_t { Play = 0, PlayBackward = 1, Pause = 2, Resume = 3, Stop = 4 };
REFLECT_ENUM(TriggerActionType, Play, PlayBackward, Pause, Resume, Stop);

enum class UIEventType : int32_t {
  None = 0,
  Enter = 1,
  Leave = 2,
  Hover = 3,
  Down = 4,
  Up = 5,
  Click = 6,
  DoubleClick = 7
};
REFLECT_ENUM(UIEventType, None, Enter, Leave, Hover, Down, Up, Click, DoubleClick);

/// A mark on a trigger class for authoring tools; nothing reads it.
struct TweenTriggerAttribute {
  std::string DisplayName;
  std::string IconName;
};

/// The animation a trigger drives: a player's (Component) or an asset's (Asset).
class TargetAnimationData {
 public:
  virtual ~TargetAnimationData() = default;
  TargetAnimationMode Mode = TargetAnimationMode::Component;
  Ref<MovraPlayer> Component;
  Ref<MovraAnimationAsset> Asset;

  /// The chosen animation, or null when the chosen reference is empty or the mode is unknown.
  TweenAnimation* Animation() const;
  virtual void Reset();
  REFLECT(TargetAnimationData);
};

class TweenTrigger : public Behaviour {
 public:
  TargetAnimationData Target;
  TriggerActionType Action = TriggerActionType::Play;

  /// Applies `Action` to the target animation; nothing without one.
  virtual void OnTrigger();
  /// The authoring tools' reset: the first player on this object or below it, and Play.
  virtual void Reset();
  REFLECT(TweenTrigger);
};

class UIEventTrigger : public TweenTrigger {
 public:
  UIEventType Type = UIEventType::None;

  // Pointer notifications from the UI.
  virtual void OnPointerClick();
  virtual void OnPointerDown();
  virtual void OnPointerUp();
  /// Fires for Enter and for Hover.
  virtual void OnPointerEnter();
  virtual void OnPointerExit();
  REFLECT(UIEventTrigger);
};

}  // namespace Zyn::Movrakit
