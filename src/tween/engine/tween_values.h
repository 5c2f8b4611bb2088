#pragma once

// Value tweeners: a bare value that belongs to no scene object. Each keeps the last sample in `StoredValue`, unless a
// value setter receives the samples instead (the `Movra::Value` factories give one). Any object may be set as target;
// nothing reads it.

#include <string>

#include "tween/engine/fluent.h"
#include "tween/engine/tween_value_string.h"
#include "tween/engine/value_kinds.h"

namespace Zyn::Movrakit {

/// A tweener whose `Value` is a plain field of its own.
template <class Self, class Kind>
class Stored : public Fluent<Self, Kind, Object> {
 public:
  using ValueType = typename Kind::ValueType;
  ValueType StoredValue{};
  ValueType Value() const override { return StoredValue; }
  void SetValue(const ValueType& value) override { StoredValue = value; }
};

class TweenBoolean final : public Stored<TweenBoolean, TweenValueBoolean> {
  REFLECT(TweenBoolean);
};
class TweenInteger final : public Stored<TweenInteger, TweenValueInteger> {
  REFLECT(TweenInteger);
};
class TweenLong final : public Stored<TweenLong, TweenValueLong> {
  REFLECT(TweenLong);
};
class TweenFloat final : public Stored<TweenFloat, TweenValueFloat> {
  REFLECT(TweenFloat);
};
class TweenDouble final : public Stored<TweenDouble, TweenValueDouble> {
  REFLECT(TweenDouble);
};
class TweenString final : public Stored<TweenString, TweenValueString> {
  REFLECT(TweenString);
};
class TweenVector2 final : public Stored<TweenVector2, TweenValueVector2> {
  REFLECT(TweenVector2);
};
class TweenVector2Int final : public Stored<TweenVector2Int, TweenValueVector2Int> {
  REFLECT(TweenVector2Int);
};
class TweenVector3 final : public Stored<TweenVector3, TweenValueVector3> {
  REFLECT(TweenVector3);
};
class TweenVector3Int final : public Stored<TweenVector3Int, TweenValueVector3Int> {
  REFLECT(TweenVector3Int);
};
class TweenVector4 final : public Stored<TweenVector4, TweenValueVector4> {
  REFLECT(TweenVector4);
};
class TweenColor final : public Stored<TweenColor, TweenValueColor> {
  REFLECT(TweenColor);
};
class TweenQuaternion final : public Stored<TweenQuaternion, TweenValueQuaternion> {
  REFLECT(TweenQuaternion);
};
class TweenRect final : public Stored<TweenRect, TweenValueRect> {
  REFLECT(TweenRect);
};
class TweenRectInt final : public Stored<TweenRectInt, TweenValueRectInt> {
  REFLECT(TweenRectInt);
};
class TweenRectOffset final : public Stored<TweenRectOffset, TweenValueRectOffset> {
  REFLECT(TweenRectOffset);
};
class TweenBounds final : public Stored<TweenBounds, TweenValueBounds> {
  REFLECT(TweenBounds);
};
class TweenBoundsInt final : public Stored<TweenBoundsInt, TweenValueBoundsInt> {
  REFLECT(TweenBoundsInt);
};

/// Moves its target transform between the poses of `From` and `To` (see TweenValueTransform); `Value` is the target.
class TweenTransform final : public Fluent<TweenTransform, TweenValueTransform, Transform> {
 public:
  Ref<Transform> Value() const override { return Ref<Transform>(static_cast<Transform*>(TargetObject())); }
  void SetValue(const Ref<Transform>& value) override { SetTarget(value.Get()); }
  REFLECT(TweenTransform);
};

}  // namespace Zyn::Movrakit
