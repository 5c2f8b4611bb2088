#pragma once

// Event tweeners: every sample of a value is published through an event whose calls are authored in content (a
// component's setter or method) or added by code. No target. A sample raises the event once, after the value is
// stored, unless a value setter takes the samples instead.

#include "tween/engine/fluent.h"
#include "tween/engine/persistent_event.h"
#include "tween/engine/tween_value_string.h"
#include "tween/engine/value_kinds.h"

namespace Zyn::Movrakit {

// One event class per value type; the long, double and rect-offset ones have no tweener.
using OnValueBooleanEvent = PersistentEventOf<bool>;
using OnValueIntegerEvent = PersistentEventOf<int32_t>;
using OnValueLongEvent = PersistentEventOf<int64_t>;
using OnValueFloatEvent = PersistentEventOf<float>;
using OnValueDoubleEvent = PersistentEventOf<double>;
using OnValueStringEvent = PersistentEventOf<std::string>;
using OnValueVector2Event = PersistentEventOf<Vector2>;
using OnValueVector2IntEvent = PersistentEventOf<Vector2Int>;
using OnValueVector3Event = PersistentEventOf<Vector3>;
using OnValueVector3IntEvent = PersistentEventOf<Vector3Int>;
using OnValueVector4Event = PersistentEventOf<Vector4>;
using OnValueColorEvent = PersistentEventOf<Color>;
using OnValueQuaternionEvent = PersistentEventOf<Quaternion>;
using OnValueRectEvent = PersistentEventOf<Rect>;
using OnValueRectIntEvent = PersistentEventOf<RectInt>;
using OnValueRectOffsetEvent = PersistentEventOf<std::shared_ptr<RectOffset>>;
using OnValueBoundsEvent = PersistentEventOf<Bounds>;
using OnValueBoundsIntEvent = PersistentEventOf<BoundsInt>;

template <class Self, class Kind>
class EventTweener : public Fluent<Self, Kind> {
 public:
  using ValueType = typename Kind::ValueType;
  PersistentEventOf<ValueType> Event;
  ValueType StoredValue{};

  bool SupportTarget() const override { return false; }
  ValueType Value() const override { return StoredValue; }
  void SetValue(const ValueType& value) override {
    StoredValue = value;
    Event.Invoke(value);
  }
  /// The kind's reset, then the listeners added by code are removed; authored calls stay.
  void Reset() override {
    Kind::Reset();
    Event.RemoveAllListeners();
  }
};

#define MOVRA_EVENT_TWEENER(Name, Kind)                \
  class Name final : public EventTweener<Name, Kind> { \
    REFLECT(Name);                                     \
  }
MOVRA_EVENT_TWEENER(TweenVessaEventBoolean, TweenValueBoolean);
MOVRA_EVENT_TWEENER(TweenVessaEventInteger, TweenValueInteger);
MOVRA_EVENT_TWEENER(TweenVessaEventFloat, TweenValueFloat);
MOVRA_EVENT_TWEENER(TweenVessaEventString, TweenValueString);
MOVRA_EVENT_TWEENER(TweenVessaEventVector2, TweenValueVector2);
MOVRA_EVENT_TWEENER(TweenVessaEventVector2Int, TweenValueVector2Int);
MOVRA_EVENT_TWEENER(TweenVessaEventVector3, TweenValueVector3);
MOVRA_EVENT_TWEENER(TweenVessaEventVector3Int, TweenValueVector3Int);
MOVRA_EVENT_TWEENER(TweenVessaEventVector4, TweenValueVector4);
MOVRA_EVENT_TWEENER(TweenVessaEventColor, TweenValueColor);
MOVRA_EVENT_TWEENER(TweenVessaEventQuaternion, TweenValueQuaternion);
MOVRA_EVENT_TWEENER(TweenVessaEventRect, TweenValueRect);
MOVRA_EVENT_TWEENER(TweenVessaEventRectInt, TweenValueRectInt);
MOVRA_EVENT_TWEENER(TweenVessaEventBounds, TweenValueBounds);
MOVRA_EVENT_TWEENER(TweenVessaEventBoundsInt, TweenValueBoundsInt);
#undef MOVRA_EVENT_TWEENER

}  // namespace Zyn::Movrakit
