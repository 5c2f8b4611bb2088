/*
 * Runs a tween between two plain values, or two getters, and hands each sample to a callback
 * instead of a target object. `ValueOf` picks the tweener for the value type, `Start` creates it
 * and fills in its ends and callback, and `Finish` sets the duration and plays it. Types without a
 * tweener of their own are widened on the way in and narrowed just before the callback. The list
 * at the end fixes which types callers can use.
 */
#include "tween/api/movra_values.h"

#include <limits>

namespace Zyn::Movrakit::Movra {
namespace {

template <class T, class V>
T& Start(V from, V to, ActionOf<V> onValue) {
  T& tweener = Create<T>();
  tweener.SetFrom(std::move(from)).SetTo(std::move(to)).SetValueSetter(std::move(onValue));
  return tweener;
}

// The getters are stored, not called here, so the tweener decides when the ends are read.
template <class T, class V>
T& Start(Func<V> fromGetter, Func<V> toGetter, ActionOf<V> onValue) {
  T& tweener = Create<T>();
  tweener.SetFromGetter(std::move(fromGetter)).SetToGetter(std::move(toGetter)).SetValueSetter(std::move(onValue));
  return tweener;
}

// Playing comes last, so the tweener starts with its ends, callback and duration in place.
template <class T>
T& Finish(T& tweener, float duration) {
  tweener.SetDuration(duration);
  tweener.Play(true);
  return tweener;
}

// How a caller's type without a tweener of its own rides on a wider one: its values widen, samples narrow.
template <class V, class W>
struct Conversion;
template <>
struct Conversion<Color32, Color> {
  static Color Widen(Color32 value) { return value; }
  static Color32 Narrow(const Color& value) { return static_cast<Color32>(value); }
};
// The wider signed type holds every `uint8_t` and also their differences: a run from 200 to 10
// spans -190.
template <>
struct Conversion<uint8_t, int32_t> {
  static int32_t Widen(uint8_t value) { return value; }
  static uint8_t Narrow(int32_t value) { return static_cast<uint8_t>(value); }
};
template <>
struct Conversion<uint16_t, int32_t> {
  static int32_t Widen(uint16_t value) { return value; }
  static uint16_t Narrow(int32_t value) { return static_cast<uint16_t>(value); }
};
template <>
struct Conversion<int16_t, int32_t> {
  static int32_t Widen(int16_t value) { return value; }
  static int16_t Narrow(int32_t value) { return static_cast<int16_t>(value); }
};
template <>
struct Conversion<uint32_t, int64_t> {
  static int64_t Widen(uint32_t value) { return value; }
  // An overshooting ease stops at the ends of the range rather than wrap.
  static uint32_t Narrow(int64_t value) {
    // The range is tested while the value is still 64 bits wide: -5 gives 0 and 4294967300 gives
    // 4294967295, where a bare cast would give 4294967291 and 4.
    return value < 0                                               ? 0
           : value > int64_t(std::numeric_limits<uint32_t>::max()) ? std::numeric_limits<uint32_t>::max()
                                                                   : static_cast<uint32_t>(value);
  }
};
template <>
struct Conversion<uint64_t, int64_t> {
  static int64_t Widen(uint64_t value) { return static_cast<int64_t>(value); }
  static uint64_t Narrow(int64_t value) { return static_cast<uint64_t>(value); }
};

// Has to match the `Conversion` specialisations. A new narrow type needs one of those, an entry
// here and a line in the list at the end; without the entry it would take the direct branch, whose
// callback takes `V` rather than the tweener's own value type.
template <class V>
constexpr bool Converted = std::is_same_v<V, Color32> || std::is_same_v<V, uint8_t> || std::is_same_v<V, uint16_t> ||
                           std::is_same_v<V, int16_t> || std::is_same_v<V, uint32_t> || std::is_same_v<V, uint64_t>;

}  // namespace

template <class V>
Detail::ValueTweenerOf<V>& ValueOf(V from, V to, float duration, ActionOf<V> onValue) {
  using T = Detail::ValueTweenerOf<V>;
  if constexpr (Converted<V>) {
    using W = typename T::ValueType;
    using C = Conversion<V, W>;
    // Captures the callback by copy, because the parameter is gone once this function returns
    // while the tween goes on calling it.
    ActionOf<W> narrow = [onValue](W value) { onValue(C::Narrow(value)); };
    return Finish(Start<T, W>(C::Widen(from), C::Widen(to), std::move(narrow)), duration);
  } else {
    return Finish(Start<T, V>(std::move(from), std::move(to), std::move(onValue)), duration);
  }
}

template <class V>
Detail::ValueTweenerOf<V>& ValueOf(Func<V> fromGetter, Func<V> toGetter, float duration, ActionOf<V> onValue) {
  using T = Detail::ValueTweenerOf<V>;
  if constexpr (Converted<V>) {
    using W = typename T::ValueType;
    using C = Conversion<V, W>;
    // Widening happens inside the wrapper, each time the getter is called, so a getter whose
    // result changes is not frozen at its value at the call.
    Func<W> from = [fromGetter] { return C::Widen(fromGetter()); };
    Func<W> to = [toGetter] { return C::Widen(toGetter()); };
    ActionOf<W> narrow = [onValue](W value) { onValue(C::Narrow(value)); };
    return Finish(Start<T, W>(std::move(from), std::move(to), std::move(narrow)), duration);
  } else {
    return Finish(Start<T, V>(std::move(fromGetter), std::move(toGetter), std::move(onValue)), duration);
  }
}

// The template bodies are visible only in this source, so other sources can link only to the types
// instantiated here. Each line produces both the value form and the getter form.
#define MOVRA_VALUE_FORMS(V)                                                \
  template Detail::ValueTweenerOf<V>& ValueOf<V>(V, V, float, ActionOf<V>); \
  template Detail::ValueTweenerOf<V>& ValueOf<V>(Func<V>, Func<V>, float, ActionOf<V>);
MOVRA_VALUE_FORMS(bool)
MOVRA_VALUE_FORMS(int32_t)
MOVRA_VALUE_FORMS(int64_t)
MOVRA_VALUE_FORMS(float)
MOVRA_VALUE_FORMS(double)
MOVRA_VALUE_FORMS(std::string)
MOVRA_VALUE_FORMS(Vector2)
MOVRA_VALUE_FORMS(Vector2Int)
MOVRA_VALUE_FORMS(Vector3)
MOVRA_VALUE_FORMS(Vector3Int)
MOVRA_VALUE_FORMS(Vector4)
MOVRA_VALUE_FORMS(Color)
MOVRA_VALUE_FORMS(Quaternion)
MOVRA_VALUE_FORMS(Rect)
MOVRA_VALUE_FORMS(RectInt)
MOVRA_VALUE_FORMS(std::shared_ptr<RectOffset>)
MOVRA_VALUE_FORMS(Bounds)
MOVRA_VALUE_FORMS(BoundsInt)
MOVRA_VALUE_FORMS(Color32)
MOVRA_VALUE_FORMS(uint8_t)
MOVRA_VALUE_FORMS(uint16_t)
MOVRA_VALUE_FORMS(int16_t)
MOVRA_VALUE_FORMS(uint32_t)
MOVRA_VALUE_FORMS(uint64_t)
#undef MOVRA_VALUE_FORMS

}  // namespace Zyn::Movrakit::Movra
