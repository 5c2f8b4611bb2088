#pragma once

// The value kinds: how each value type is interpolated between start and end at an eased factor (not clamped unless
// a kind says so). Each concrete tweener derives from exactly one kind and binds `Value()` to its target.
//
//   kind                    value                   sample                                     axes        reset
//   TweenValueBoolean       bool                    lerp of 0/1 above 0.5                       -           false ->
//   true TweenValueInteger       int                     nearest (ties to even) of the float lerp     -           0 ->
//   1 TweenValueLong          int64                   nearest of start + (end - start) f, in float -           0 -> 1
//   TweenValueFloat         float                   lerp                                         -           0 -> 1
//   TweenValueDouble        double                  lerp in double                               -           0 -> 1
//   TweenValueVector2/3/4   vectors                 lerp per component                           x y (z w)   0 -> 1
//   TweenValueVector2Int/3Int                       nearest of the lerp per component            x y (z)     0 -> 1
//   TweenValueColor         Color                   lerp per channel, or the gradient at f       r g b a     black ->
//   white TweenValueQuaternion    Quaternion              linear along the short arc, normalised       x y z w identity
//   TweenValueRect/RectInt  rectangles              lerp of position and size (nearest: Int)     x y w h     zero
//   TweenValueBounds/BoundsInt                      lerp of centre and size (nearest: Int)       centre size zero ->
//   size 1 TweenValueRectOffset    shared RectOffset       nearest of each edge, a new object a sample  l r t b     0
//   -> 1 TweenValueTransform     a transform             see TweenValueTransform                       pos rot scl none
//   TweenValueString        text                    typing, see "tween/engine/tween_value_string.h"
//
// With the axis mask on, a masked sample starts from the current value and replaces the parts whose axis is on. The
// kinds are compiled once each; nothing here allocates while sampling except the rect-offset kind.

#include <cstdint>
#include <memory>
#include <utility>

#include "core/maths/bounds.h"
#include "core/maths/bounds_int.h"
#include "core/maths/color.h"
#include "core/maths/gradient.h"
#include "core/maths/quaternion.h"
#include "core/maths/rect.h"
#include "core/maths/rect_int.h"
#include "core/maths/vector2.h"
#include "core/maths/vector2_int.h"
#include "core/maths/vector3.h"
#include "core/maths/vector3_int.h"
#include "core/maths/vector4.h"
#include "engine/scene/transform.h"
#include "tween/engine/rect_offset.h"
#include "tween/engine/tweener_of.h"

namespace Zyn::Movrakit {

#define MOVRA_VALUE_NAME(V, name) \
  template <>                     \
  inline constexpr const char* ValueTypeName<V> = name;
MOVRA_VALUE_NAME(bool, "Boolean")
MOVRA_VALUE_NAME(int32_t, "Int32")
MOVRA_VALUE_NAME(int64_t, "Int64")
MOVRA_VALUE_NAME(float, "Single")
MOVRA_VALUE_NAME(double, "Double")
MOVRA_VALUE_NAME(std::string, "String")
MOVRA_VALUE_NAME(Vector2, "Vector2")
MOVRA_VALUE_NAME(Vector3, "Vector3")
MOVRA_VALUE_NAME(Vector4, "Vector4")
MOVRA_VALUE_NAME(Vector2Int, "Vector2Int")
MOVRA_VALUE_NAME(Vector3Int, "Vector3Int")
MOVRA_VALUE_NAME(Color, "Color")
MOVRA_VALUE_NAME(Quaternion, "Quaternion")
MOVRA_VALUE_NAME(Rect, "Rect")
MOVRA_VALUE_NAME(RectInt, "RectInt")
MOVRA_VALUE_NAME(Bounds, "Bounds")
MOVRA_VALUE_NAME(BoundsInt, "BoundsInt")
MOVRA_VALUE_NAME(std::shared_ptr<RectOffset>, "RectOffset")
MOVRA_VALUE_NAME(Ref<Transform>, "Transform")
#undef MOVRA_VALUE_NAME

extern template class TweenerOf<bool>;
extern template class TweenerOf<int32_t>;
extern template class TweenerOf<int64_t>;
extern template class TweenerOf<float>;
extern template class TweenerOf<double>;
extern template class TweenerOf<std::string>;
extern template class TweenerOf<Vector2>;
extern template class TweenerOf<Vector3>;
extern template class TweenerOf<Vector4>;
extern template class TweenerOf<Vector2Int>;
extern template class TweenerOf<Vector3Int>;
extern template class TweenerOf<Color>;
extern template class TweenerOf<Quaternion>;
extern template class TweenerOf<Rect>;
extern template class TweenerOf<RectInt>;
extern template class TweenerOf<Bounds>;
extern template class TweenerOf<BoundsInt>;
extern template class TweenerOf<std::shared_ptr<RectOffset>>;
extern template class TweenerOf<Ref<Transform>>;

/// Declares a kind with its sample and reset; `Axes` is its number of independent axes (0 for none).
#define MOVRA_VALUE_KIND(Name, V, Axes)                                 \
  class Name : public TweenerOf<V> {                                    \
   public:                                                              \
    void Sample(float factor) override;                                 \
    void Reset() override;                                              \
    bool SupportIndependentAxis() const override { return (Axes) > 0; } \
    int AxisCount() const override { return (Axes) > 0 ? (Axes) : 1; }  \
    REFLECT(Name);                                                      \
  }

MOVRA_VALUE_KIND(TweenValueBoolean, bool, 0);
MOVRA_VALUE_KIND(TweenValueInteger, int32_t, 0);
MOVRA_VALUE_KIND(TweenValueLong, int64_t, 0);
MOVRA_VALUE_KIND(TweenValueFloat, float, 0);
MOVRA_VALUE_KIND(TweenValueDouble, double, 0);
MOVRA_VALUE_KIND(TweenValueVector2, Vector2, 2);
MOVRA_VALUE_KIND(TweenValueVector3, Vector3, 3);
MOVRA_VALUE_KIND(TweenValueVector4, Vector4, 4);
MOVRA_VALUE_KIND(TweenValueVector2Int, Vector2Int, 2);
MOVRA_VALUE_KIND(TweenValueVector3Int, Vector3Int, 3);
MOVRA_VALUE_KIND(TweenValueQuaternion, Quaternion, 4);
MOVRA_VALUE_KIND(TweenValueRect, Rect, 4);
MOVRA_VALUE_KIND(TweenValueRectInt, RectInt, 4);
MOVRA_VALUE_KIND(TweenValueBounds, Bounds, 2);
MOVRA_VALUE_KIND(TweenValueBoundsInt, BoundsInt, 2);
MOVRA_VALUE_KIND(TweenValueRectOffset, std::shared_ptr<RectOffset>, 4);
#undef MOVRA_VALUE_KIND

/// Colours: between From and To per channel, or, in Gradient mode, from the gradient alone (the channel mask still
/// applies). Reset makes a new black-to-white gradient; `SetGradient` shares the caller's.
class TweenValueColor : public TweenerOf<Color> {
 public:
  Movrakit::ColorMode ColorMode = Movrakit::ColorMode::FromTo;
  std::shared_ptr<Core::Gradient> Gradient;

  TweenValueColor& SetColorMode(Movrakit::ColorMode mode) {
    ColorMode = mode;
    return *this;
  }
  TweenValueColor& SetGradient(std::shared_ptr<Core::Gradient> gradient) {
    Gradient = std::move(gradient);
    return *this;
  }
  void Sample(float factor) override;
  void Reset() override;
  /// Swaps From and To and mirrors the gradient in time, for every tweener that shares it.
  void ReverseFromTo() override;
  bool SupportIndependentAxis() const override { return true; }
  int AxisCount() const override { return 4; }
  REFLECT(TweenValueColor);
};

/// Moves the target transform between the poses of two reference transforms, read at every sample: in World space
/// their world positions and Euler angles (unclamped) and local scales; in Local space the local ones, with the factor
/// clamped to 0..1. Axis X switches position, Y rotation, Z scale; a part switched off keeps its value. Nothing is
/// delivered to the value setter or the listeners.
class TweenValueTransform : public TweenerOf<Ref<Transform>> {
 public:
  void Sample(float factor) override;
  void Reset() override;
  bool SupportSpace() const override { return true; }
  bool SupportIndependentAxis() const override { return true; }
  int AxisCount() const override { return 3; }
  REFLECT(TweenValueTransform);
};

}  // namespace Zyn::Movrakit
