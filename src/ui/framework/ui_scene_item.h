#pragma once

// A UI element that hovers over a scene entity. The controller spawns it from the "UI" pool and binds it with
// Show(target, args); at every fixed step while it is active it moves to the screen point of the target's position
// plus Offset (main camera; on the overlay canvas a world position is a screen pixel). With AutoVisibleTrans set,
// that child is on only during the Gaming phase, while the target's renderer is seen by a camera and while the
// target's own object is active; the element keeps its last position while the child is off.

#include "core/maths/vector3.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "ui/framework/ui_window.h"

class UISceneItem : public UIBase {
 public:
  /// The entity followed; null when unbound.
  Core::Ref<GameEntity> Target;
  /// World-space offset from the target's position.
  Core::Vector3 Offset;
  Core::Ref<Engine::Transform> AutoVisibleTrans;
  /// The first renderer of the target's hierarchy when it was bound.
  Core::Ref<Engine::Renderer> TargetRenderer;

  using UIBase::Show;
  /// Deactivates the element and clears Target.
  void Hide() override;
  /// Activates the element and binds it to `target` and its first renderer.
  virtual void Show(GameEntity* target, const EventArgs& args);

  void OnFixedStep() override;

  REFLECT(UISceneItem);
};

/// A scene item whose target is a TTarget: binding to another entity leaves Target null.
template <class TTarget>
class UISceneItemOf : public UISceneItem {
 public:
  /// Target as a TTarget, or null.
  TTarget* TargetGeneric() const { return dynamic_cast<TTarget*>(Target.Get()); }

  using UISceneItem::Show;
  /// Activates the element and binds it when `target` is a TTarget; TargetRenderer stays as it was.
  void Show(GameEntity* target, const EventArgs& args) override {
    UIBase::Show(args);
    Target = Core::Ref<GameEntity>(dynamic_cast<TTarget*>(target));
  }
};
