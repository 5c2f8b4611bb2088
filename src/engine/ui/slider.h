#pragma once

// Sliders and scrollbars: a value set by dragging a handle (or pressing on the track).
//
// A slider's value runs from minValue to maxValue (whole numbers with `wholeNumbers`); its fill rectangle is anchored
// to cover the value's part of its parent (or, when the fill is a filled image, its fill amount is set) and the handle
// is anchored at the value. A scrollbar's value runs from 0 to 1, its handle covers `size` of the track, and with
// `numberOfSteps` above 1 the value snaps to as many steps. Setting the value clamps it and calls onValueChanged only
// when it changes (`SetValueWithoutNotify` calls nothing).

#include <cstdint>

#include "core/type_builder.h"
#include "engine/ui/selectable.h"

namespace Engine {

class RectTransform;

enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
REFLECT_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEventOf<float> onValueChanged;

  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection direction);
  float MinValue() const { return minValue_; }
  void SetMinValue(float value);
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The value as 0..1 of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float value);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;

  /// Re-anchors the fill and the handle (the toolkit calls it when something moves them).
  void UpdateVisuals();

  REFLECT(Slider);

 protected:
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void Set(float value, bool notify);
  void UpdateDrag(const PointerEventData& data);
  float Clamp(float value) const;
  int Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
  }
  bool Reverse() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  }
  SliderDirection direction_ = SliderDirection::LeftToRight;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

class Scrollbar : public Selectable,
                  public IDragHandler,
                  public IBeginDragHandler,
                  public IInitializePotentialDragHandler {
 public:
  Ref<RectTransform> handleRect;
  UiEventOf<float> onValueChanged;

  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection direction);
  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float Size() const { return size_; }
  void SetSize(float size);
  int NumberOfSteps() const { return steps_; }
  void SetNumberOfSteps(int steps);

  void OnPointerDown(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void UpdateVisuals();

  REFLECT(Scrollbar);

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  void UpdateDrag(const PointerEventData& data);
  int Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
  }
  bool Reverse() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  }
  SliderDirection direction_ = SliderDirection::LeftToRight;
  float value_ = 0;
  float size_ = 0.2f;
  int steps_ = 0;
  Vector2 offset_;
};

}  // namespace Engine
