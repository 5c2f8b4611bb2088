#pragma once

// A scroll view: its content rectangle is dragged (or wheeled) inside the viewport, which clips it when it carries a
// RectMask2D. Released, the content glides on with its velocity (slowed by `decelerationRate` a second) and, with
// Elastic movement, springs back inside the view; Clamped never lets it out. Scrollbars follow and can drive it.
// `onValueChanged` gets the normalised position (0..1 each: x from the left, y from the bottom) whenever it moves.
// Drags that begin on a button inside the content scroll the view and cancel the button's click.

#include <cstdint>

#include "core/maths/rect.h"
#include "core/type_builder.h"
#include "engine/ui/event_data.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_event.h"

namespace Engine {

class RectTransform;
class Scrollbar;

enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };
REFLECT_ENUM(MovementType, Unrestricted, Elastic, Clamped);

class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  /// Canvas units per wheel step.
  float scrollSensitivity = 40;
  UiEventOf<Vector2> onValueChanged;

  Scrollbar* HorizontalScrollbar() const;
  void SetHorizontalScrollbar(Scrollbar* scrollbar);
  Scrollbar* VerticalScrollbar() const;
  void SetVerticalScrollbar(Scrollbar* scrollbar);

  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }

  Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  /// A scrollbar moved: the content follows.
  void OnScrollbarChanged(int axis, float value);

  REFLECT(ScrollRect);

 public:
  /// Per-frame hooks are public so that the engine can see them.
  void OnLateFrame() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  RectTransform* ViewRect() const;
  /// The view's and the content's bounds in the view's local units.
  void UpdateBounds(Core::Rect& view, Core::Rect& contentBounds) const;
  Vector2 CalculateOffset(Vector2 delta) const;
  float Normalized(int axis) const;
  void SetNormalized(float value, int axis);
  void SetContentAnchoredPosition(Vector2 position);
  void UpdateScrollbars();
  void Listen(int axis, bool on);

  Ref<Scrollbar> horizontalScrollbar_;
  Ref<Scrollbar> verticalScrollbar_;
  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 previousPosition_;
  Core::Rect previousView_;
  Core::Rect previousContent_;
  bool hasPrevious_ = false;
  bool updatingScrollbars_ = false;
};

}  // namespace Engine
