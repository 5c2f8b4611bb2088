/*
 * Moves a content rectangle inside a view in answer to dragging, the wheel, scrollbars and code.
 * UpdateBounds measures both rectangles in the view's local units, and CalculateOffset turns that
 * into the correction that brings the content back to the view's edges. Input handlers set the
 * position directly; OnLateFrame then applies spring or inertia, and updates the scrollbars and
 * raises onValueChanged if something differs from the last report. The updatingScrollbars_ flag
 * keeps those scrollbar updates from scrolling the view again.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "core/maths/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace Engine {
namespace {

// Softens a pull past the edge: the result grows with the stretch but stays below the view size. A
// stretch of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5. A view without size
// returns 0, which also avoids the division.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.f : 1.f;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

bool SameRect(const Core::Rect& a, const Core::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

// Without a viewport the object's own rectangle serves as the view.
RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* view = viewport.Get()) return view;
  return GetRectTransform();
}

void ScrollRect::UpdateBounds(Core::Rect& view, Core::Rect& contentBounds) const {
  RectTransform* viewRect = ViewRect();
  RectTransform* contentRect = content.Get();
  view = viewRect ? viewRect->Rect() : Core::Rect{};
  if (!viewRect || !contentRect) {
    // Equal rectangles mean nothing is hidden, so callers find no offset and need no case of their
    // own.
    contentBounds = view;
    return;
  }
  // The content's corners in the view's local units.
  const Matrix4x4 toView = viewRect->WorldToLocalMatrix() * contentRect->LocalToWorldMatrix();
  // Starting from the infinities lets the first corner set all four limits.
  float xMin = INFINITY, yMin = INFINITY, xMax = -INFINITY, yMax = -INFINITY;
  for (const Vector3& corner : contentRect->GetLocalCorners()) {
    const Vector3 point = toView.MultiplyPoint3x4(corner);
    xMin = std::min(xMin, point.x);
    yMin = std::min(yMin, point.y);
    xMax = std::max(xMax, point.x);
    yMax = std::max(yMax, point.y);
  }
  contentBounds = Core::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
  // Content smaller than the view is treated as the view's size, grown around its pivot.
  const Vector2 pivot = contentRect->Pivot();
  // Content 120 wide in a view of 200 grows by 80: with pivot 0 its left edge stays, with 0.5 it
  // moves left by 40, with 1 by 80. After this the content is never smaller than the view.
  if (contentBounds.width < view.width) {
    const float grow = view.width - contentBounds.width;
    contentBounds.x -= grow * pivot.x;
    contentBounds.width = view.width;
  }
  if (contentBounds.height < view.height) {
    const float grow = view.height - contentBounds.height;
    contentBounds.y -= grow * pivot.y;
    contentBounds.height = view.height;
  }
}

// Gives the correction needed if the content were first moved by delta; nothing is moved here.
// With a view from -100 to 100 and content from -100 to 300, a delta of 30 puts the left edge at
// -70 and yields -30. The 0.001 margin ignores rounding noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Core::Rect view, bounds;
  UpdateBounds(view, bounds);
  if (horizontal) {
    const float min = bounds.XMin() + delta.x, max = bounds.XMax() + delta.x;
    const float maxOffset = view.XMax() - max, minOffset = view.XMin() - min;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    const float min = bounds.YMin() + delta.y, max = bounds.YMax() + delta.y;
    const float maxOffset = view.YMax() - max, minOffset = view.YMin() - min;
    // The top is tested first here and the left edge above, but the order decides nothing: content
    // at least as large as the view cannot leave a gap on both sides.
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* rect = content.Get();
  if (!rect) return;
  const Vector2 current = rect->AnchoredPosition();
  // A disabled axis keeps its current value, whatever the caller worked out for it.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  rect->SetAnchoredPosition(position);
}

// 0 means the left or bottom edges meet, 1 the right or top ones. A view starting at -100 and 200
// long over content starting at -200 and 400 long gives 100 / 200 = 0.5. The result is not
// clamped, so overstretched content reads below 0 or above 1.
float ScrollRect::Normalized(int axis) const {
  Core::Rect view, bounds;
  UpdateBounds(view, bounds);
  const float viewMin = view.Position()[axis], contentMin = bounds.Position()[axis];
  const float hidden = bounds.Size()[axis] - view.Size()[axis];
  // With nothing hidden there is no range to divide by, so the answer is one end or the other.
  if (hidden <= 0) return viewMin > contentMin ? 1.f : 0.f;
  return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* rect = content.Get();
  if (!rect) return;
  // Sizes are still being applied during a rebuild, so a position worked out now would rest on
  // unfinished bounds.
  if (LayoutRebuilder::IsRebuilding()) return;
  // Pending layout must be applied first, as the hidden length depends on the content's final
  // size.
  LayoutRebuilder::RebuildMarked();
  Core::Rect view, bounds;
  UpdateBounds(view, bounds);
  const float hidden = bounds.Size()[axis] - view.Size()[axis];
  // The inverse of Normalized: for 0.5 with a view starting at -100 and 200 hidden, the content
  // should start at -200. The local position is then shifted by the difference from its present
  // start.
  const float wantedMin = view.Position()[axis] - value * hidden;
  Vector3 local = rect->LocalPosition();
  const float moved = local[axis] + wantedMin - bounds.Position()[axis];
  if (std::fabs(local[axis] - moved) > 0.01f) {
    local[axis] = moved;
    rect->SetLocalPosition(local);
    // Stops this axis, or leftover inertia would carry the content away from the requested place.
    velocity_[axis] = 0;
  }
}

float ScrollRect::HorizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::VerticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }
void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalized(position.x, 0);
  SetNormalized(position.y, 1);
}

Scrollbar* ScrollRect::HorizontalScrollbar() const { return horizontalScrollbar_.Get(); }
Scrollbar* ScrollRect::VerticalScrollbar() const { return verticalScrollbar_.Get(); }

namespace {

/// The listener by which a scroll view follows one of its scrollbars; equal for equal arguments, so that it can be
/// removed again.
ActionOf<float> Follower(ScrollRect& view, int axis, const void* key) {
  // Held as a Ref and checked on each call, so that the follower does nothing once the view is
  // gone.
  Ref<ScrollRect> self(&view);
  return ActionOf<float>::Keyed(&view, key, [self, axis](float value) {
    if (ScrollRect* rect = self.Get()) rect->OnScrollbarChanged(axis, value);
  });
}

}  // namespace

// Removing before adding keeps one follower per axis even when it is switched on twice. The key is
// the address of the member and not the scrollbar, so the two axes stay distinct.
void ScrollRect::Listen(int axis, bool on) {
  Ref<Scrollbar>& bar = axis == 0 ? horizontalScrollbar_ : verticalScrollbar_;
  Scrollbar* scrollbar = bar.Get();
  if (!scrollbar) return;
  const ActionOf<float> follower = Follower(*this, axis, &bar);
  scrollbar->onValueChanged.RemoveListener(follower);
  if (on) scrollbar->onValueChanged.AddListener(follower);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
  // Must come before the assignment, while the member still names the old scrollbar; otherwise
  // that one would go on driving the view. On a disabled view the new one is hooked up by
  // OnEnable.
  Listen(0, false);
  horizontalScrollbar_ = scrollbar;
  Listen(0, IsActiveAndEnabled());
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
  Listen(1, false);
  verticalScrollbar_ = scrollbar;
  Listen(1, IsActiveAndEnabled());
}

void ScrollRect::OnScrollbarChanged(int axis, float value) {
  if (updatingScrollbars_) return;
  SetNormalized(value, axis);
}

void ScrollRect::UpdateScrollbars() {
  Core::Rect view, bounds;
  UpdateBounds(view, bounds);
  // Stays set across the SetSize and SetValue calls, so a value change reported back through the
  // follower is dropped.
  updatingScrollbars_ = true;
  if (Scrollbar* bar = horizontalScrollbar_.Get()) {
    // The handle shrinks while the content is pulled past its edge: a view of 200 over content of
    // 400 gives 0.5, and with an overshoot of 40 it gives 160 / 400 = 0.4.
    bar->SetSize(bounds.width > 0 ? std::clamp((view.width - std::fabs(CalculateOffset({}).x)) / bounds.width, 0.f, 1.f)
                                  : 1.f);
    bar->SetValue(HorizontalNormalizedPosition());
  }
  if (Scrollbar* bar = verticalScrollbar_.Get()) {
    bar->SetSize(bounds.height > 0
                     ? std::clamp((view.height - std::fabs(CalculateOffset({}).y)) / bounds.height, 0.f, 1.f)
                     : 1.f);
    bar->SetValue(VerticalNormalizedPosition());
  }
  updatingScrollbars_ = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  // Content still coasting comes to rest here, before a drag has begun.
  velocity_ = {};
}

// Records the pointer in the view's local units and the content's position; OnDrag measures from
// both. If the pointer cannot be mapped into the view, no drag starts.
void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsActive() || !content) return;
  RectTransform* view = ViewRect();
  if (!view || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, nullptr, pointerStart_))
    return;
  contentStart_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.button != PointerButton::Left || !IsActive() || !content) return;
  RectTransform* view = ViewRect();
  Vector2 local;
  if (!view || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, nullptr, local)) return;
  Core::Rect viewBounds, bounds;
  UpdateBounds(viewBounds, bounds);
  // Computed from the start of the drag and not from the last event, so corrections do not add up
  // and the content returns when the pointer does.
  Vector2 position = contentStart_ + (local - pointerStart_);
  const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
  // The full correction puts the content on the edge, then the elastic case gives part of it back.
  // Pulled 100 too far in a view of 200, the offset is -100 and RubberDelta about -43, so the
  // content ends about 43 past the edge.
  position = position + offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  // The velocity is left alone, so that inertia can carry on from the drag.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!IsActive() || !content) return;
  Vector2 delta = data.scrollDelta;
  // The wheel turned up means content moves down, showing what lies above.
  delta.y *= -1;
  if (vertical && !horizontal) {
    // With one free axis the stronger wheel direction drives it: a scroll of (3, 1) in a vertical
    // view becomes (3, -1) after the flip, and then y = 3.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  if (data.IsScrolling()) scrolling_ = true;
  Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
  // Clamped content is corrected at once. Elastic content may overshoot here and is brought back
  // by OnLateFrame.
  if (movementType == MovementType::Clamped)
    position = position + CalculateOffset(position - content->AnchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
  Listen(0, true);
  Listen(1, true);
  // Forces a report on the next late frame, even if nothing has moved since the view was last
  // enabled.
  hasPrevious_ = false;
}

// Clears drag and motion, so that the view does not resume an old movement when it is enabled
// again.
void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
  Listen(0, false);
  Listen(1, false);
}

void ScrollRect::OnLateFrame() {
  RectTransform* rect = content.Get();
  if (!rect) return;
  LayoutRebuilder::RebuildMarked();
  const float delta = Time::UnscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  // The delta test skips frames in which no time passed, and a drag keeps control of the position
  // until it ends.
  if (delta > 0 && !dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    Vector2 position = rect->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        // Three times the smoothing time while the wheel turns, so the spring pulls back more
        // gently against it.
        const float smooth = scrolling_ ? elasticity * 3 : elasticity;
        position[axis] =
            Mathf::SmoothDamp(rect->AnchoredPosition()[axis], rect->AnchoredPosition()[axis] + offset[axis], speed,
                              smooth, INFINITY, delta);
        // Speeds below 1 unit per second are cut to 0; without this the movement would fade
        // without quite ending.
        if (std::fabs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia) {
        // Raising the rate to the elapsed time makes the slowdown independent of the frame rate:
        // with a rate of 0.25, half a second halves the velocity, in one step or in several.
        velocity_[axis] *= std::pow(decelerationRate, delta);
        if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * delta;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped)
      position = position + CalculateOffset(position - rect->AnchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && delta > 0) {
    // Measures speed in units per second against the position of the last report. Blending by
    // delta * 10 smooths jitter: a frame of 0.02 seconds takes in 20 percent of the new value.
    const Vector2 fresh = (rect->AnchoredPosition() - previousPosition_) / delta;
    velocity_ = Vector2::Lerp(velocity_, fresh, delta * 10);
  }
  Core::Rect view, bounds;
  UpdateBounds(view, bounds);
  const Vector2 now = rect->AnchoredPosition();
  if (!hasPrevious_ || !SameRect(view, previousView_) || !SameRect(bounds, previousContent_) ||
      now.x != previousPosition_.x || now.y != previousPosition_.y) {
    // Scrollbars are brought up to date before listeners run, so a listener reads matching values.
    UpdateScrollbars();
    onValueChanged.Invoke(NormalizedPosition());
    // These were measured before the event, so content moved by a listener differs from them on
    // the next frame and is reported then.
    previousView_ = view;
    previousContent_ = bounds;
    previousPosition_ = now;
    hasPrevious_ = true;
  }
  // Holds for one late frame; further wheel input sets it again.
  scrolling_ = false;
}

// The scrollbars are exposed as properties through their setters, not as fields, because assigning
// one must also move the follower from the old scrollbar to the new.
void Describe(TypeBuilder<ScrollRect>& type) {
  type.Name("ScrollRect", "Engine")
      .Module("Engine")
      .Base<UiBehaviour>()
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Property(
          "horizontalScrollbar", [](const ScrollRect& s) { return Ref<Scrollbar>(s.HorizontalScrollbar()); },
          [](ScrollRect& s, Ref<Scrollbar> bar) { s.SetHorizontalScrollbar(bar.Get()); })
      .Property(
          "verticalScrollbar", [](const ScrollRect& s) { return Ref<Scrollbar>(s.VerticalScrollbar()); },
          [](ScrollRect& s, Ref<Scrollbar> bar) { s.SetVerticalScrollbar(bar.Get()); })
      .Property("normalizedPosition", &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition)
      .Property("horizontalNormalizedPosition", &ScrollRect::HorizontalNormalizedPosition,
                &ScrollRect::SetHorizontalNormalizedPosition)
      .Property("verticalNormalizedPosition", &ScrollRect::VerticalNormalizedPosition,
                &ScrollRect::SetVerticalNormalizedPosition)
      .Property("velocity", &ScrollRect::Velocity, &ScrollRect::SetVelocity)
      .Method("StopMovement", &ScrollRect::StopMovement);
}

}  // namespace Engine
