/*
 * Maps a pointer position to a value and the value back to anchors, for a slider with a free range
 * and a scrollbar limited to 0..1. Presses and drags go through UpdateDrag, and the value setters
 * of both controls end in Set, which limits, stores, redraws and then notifies. Drawing mostly
 * means anchoring a handle or fill to fractions of its parent, which is why drags are measured
 * against that parent too. Selectable supplies the pressed look and the interactable check.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

/// The pointer's place along `axis` of `rect`, as 0..1 of its length; false when it cannot be mapped.
bool Along(const RectTransform& rect, Vector2 screen, int axis, Vector2 offset, float& fraction) {
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, nullptr, local)) return false;
  const Core::Rect area = rect.Rect();
  const float length = area.Size()[axis];
  // An area with no length has no fractions, and dividing by it would be meaningless.
  if (length <= 0) return false;
  // For an area starting at -100 and 200 long, a local position of 50 gives (50 + 100) / 200 =
  // 0.75. Positions beyond the ends stick to 0 or 1.
  fraction = std::clamp((local[axis] - offset[axis] - area.Position()[axis]) / length, 0.f, 1.f);
  return true;
}

}  // namespace

// Slider.

float Slider::Clamp(float value) const {
  // The limits are sorted first because std::clamp needs low <= high, while a slider may have its
  // minimum above its maximum.
  float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (wholeNumbers_) clamped = std::round(clamped);
  return clamped;
}

void Slider::Set(float value, bool notify) {
  const float clamped = Clamp(value);
  // Stops repeated values, including a listener that writes the same value back, from notifying
  // again.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  // Listeners run last, so they see the stored value and the updated visuals.
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetDirection(SliderDirection direction) {
  if (direction == direction_) return;
  direction_ = direction;
  UpdateVisuals();
}
void Slider::SetMinValue(float value) {
  if (value == minValue_) return;
  minValue_ = value;
  Set(value_, true);
  // Needed even when Set returns early: the value may be unchanged while its share of the range is
  // not. With value 5, widening 0..10 to 0..20 moves the handle from 0.5 to 0.25.
  UpdateVisuals();
}
void Slider::SetMaxValue(float value) {
  if (value == maxValue_) return;
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool on) {
  if (on == wholeNumbers_) return;
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero, so it counts as 0.
  if (minValue_ == maxValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.f, 1.f);
}

// Works for a descending range as well: from 10 down to 0, 0.25 gives 10 + (0 - 10) * 0.25 = 7.5.
// Set then clamps and, with whole numbers, rounds the result.
void Slider::SetNormalizedValue(float value) { SetValue(minValue_ + (maxValue_ - minValue_) * value); }

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float value = NormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    Image* image = fill->Owner().GetComponent<Image>();
    // A filled image shows the value by its fill amount and keeps its anchors; other fills are
    // stretched. At 0.3 the fill spans 0..0.3 of its parent, or 0.7..1 when reversed.
    if (image && image->Type() == ImageType::Filled) {
      image->SetFillAmount(value);
    } else {
      Vector2 min{0, 0}, max{1, 1};
      if (Reverse()) {
        min[axis] = 1 - value;
      } else {
        max[axis] = value;
      }
      fill->SetAnchors(min, max);
    }
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 min{0, 0}, max{1, 1};
    // Both anchors meet at one point on the axis, so the handle keeps its own length there and
    // only moves.
    min[axis] = max[axis] = Reverse() ? 1 - value : value;
    handle->SetAnchors(min, max);
  }
}

void Slider::UpdateDrag(const PointerEventData& data) {
  RectTransform* area = nullptr;
  // The parent of the handle is preferred, then that of the fill, because their anchors are
  // fractions of it; the slider's own rectangle is the last resort.
  if (RectTransform* handle = handleRect.Get()) area = handle->ParentRect();
  if (!area)
    if (RectTransform* fill = fillRect.Get()) area = fill->ParentRect();
  if (!area) area = GetRectTransform();
  float fraction = 0;
  if (!area || !Along(*area, data.position, Axis(), {}, fraction)) return;
  SetNormalizedValue(Reverse() ? 1 - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  // The base call selects the widget and shows it pressed; the value then jumps to the pointer
  // without waiting for a drag.
  Selectable::OnPointerDown(data);
  UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Assigned directly rather than through Set, so bringing a stored value into range does not
  // notify listeners.
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() { UpdateVisuals(); }

// Scrollbar.

void Scrollbar::Set(float value, bool notify) {
  float clamped = std::clamp(value, 0.f, 1.f);
  // Snaps to evenly spaced stops: with 5 steps, 0.3 * 4 = 1.2 rounds to 1 and gives 0.25. Counts
  // of 0 and 1 mean a continuous value, which also avoids dividing by zero.
  if (steps_ > 1) clamped = std::round(clamped * float(steps_ - 1)) / float(steps_ - 1);
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::SetDirection(SliderDirection direction) {
  if (direction == direction_) return;
  direction_ = direction;
  UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
  size = std::clamp(size, 0.f, 1.f);
  if (size == size_) return;
  size_ = size;
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  steps = std::clamp(steps, 0, 11);
  if (steps == steps_) return;
  steps_ = steps;
  // Snaps the current value to the new stops and notifies if that moves it.
  Set(value_, true);
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.Get();
  if (!handle) return;
  const int axis = Axis();
  Vector2 min{0, 0}, max{1, 1};
  // The handle covers `size_` of the track, so its near edge can travel only the rest. With value
  // 0.25 and size 0.2 the movement is 0.2: the handle spans 0.2..0.4, or 0.6..0.8 when reversed.
  const float movement = value_ * (1 - size_);
  if (Reverse()) {
    min[axis] = 1 - movement - size_;
    max[axis] = 1 - movement;
  } else {
    min[axis] = movement;
    max[axis] = movement + size_;
  }
  handle->SetAnchors(min, max);
}

void Scrollbar::UpdateDrag(const PointerEventData& data) {
  RectTransform* handle = handleRect.Get();
  RectTransform* area = handle ? handle->ParentRect() : nullptr;
  if (!area) return;
  const int axis = Axis();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, nullptr, local)) return;
  const Core::Rect rect = area->Rect();
  const float handleLength = rect.Size()[axis] * size_;
  const float remaining = rect.Size()[axis] - handleLength;
  // A handle as long as the track cannot move, so no value can be read from the pointer.
  if (remaining <= 0) return;
  // The near edge of the handle, measured from the start of the track, once its centre is placed
  // under the pointer less the grab offset. On a track of 200 with size 0.25, a pointer at 100
  // with no offset gives 100 - 25 = 75, and 75 / 150 = 0.5.
  const float corner = local[axis] - offset_[axis] - rect.Position()[axis] - handleLength / 2;
  const float fraction = std::clamp(corner / remaining, 0.f, 1.f);
  SetValue(Reverse() ? 1 - fraction : fraction);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  Selectable::OnPointerDown(data);
  // Cleared on each accepted press, so an earlier grab does not shift this one.
  offset_ = {};
  // Pressing the handle only remembers how far from its centre it was grabbed, so it does not jump
  // when dragged. Pressing elsewhere centres it on the pointer, as far as the track's ends allow.
  if (RectTransform* handle = handleRect.Get();
      handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, data.position)) {
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, data.position, nullptr, local))
      offset_ = local - handle->Rect().Center();
  } else {
    UpdateDrag(data);
  }
}

// Nothing to do: the grab offset was already taken on the press.
void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(data);
}

// With the threshold off, even a small movement can drag the handle.
void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Describe(TypeBuilder<Slider>& type) {
  type.Name("Slider", "Engine")
      .Module("Engine")
      .Base<Selectable>()
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Property("direction", &Slider::Direction, &Slider::SetDirection)
      .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
      .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
      .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
      .Property("value", &Slider::Value, &Slider::SetValue)
      .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue)
      .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

// `value` and `normalizedValue` of the slider share one stored number, but a scrollbar needs only
// `value`, which is already 0..1.
void Describe(TypeBuilder<Scrollbar>& type) {
  type.Name("Scrollbar", "Engine")
      .Module("Engine")
      .Base<Selectable>()
      .Field("handleRect", &Scrollbar::handleRect)
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Property("direction", &Scrollbar::Direction, &Scrollbar::SetDirection)
      .Property("value", &Scrollbar::Value, &Scrollbar::SetValue)
      .Property("size", &Scrollbar::Size, &Scrollbar::SetSize)
      .Property("numberOfSteps", &Scrollbar::NumberOfSteps, &Scrollbar::SetNumberOfSteps)
      .Method("SetValueWithoutNotify", &Scrollbar::SetValueWithoutNotify);
}

}  // namespace Engine
