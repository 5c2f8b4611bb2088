#pragma once

// Movra::Value: a plain value runs from a start to an end, and every sample goes to the caller's `onValue` (nothing
// is written anywhere else). The value form takes the start and end once; the getter form calls its getters at every
// sample, so that the ends may move.
//
//   Movra::Value(0, 100, 1, [](float coins) { ... });                 // the callback's type picks the tween: float
//   Movra::Value([&] { return a.Position(); }, [&] { return b.Position(); }, 1, [](Vector3 p) { ... });
//
// The value type is the callback's parameter type, so `0, 1` never pick an integer tween for a float callback. Types
// without a tweener of their own run on a wider one and convert at the edge: 32-bit colours on a float colour, 8- and
// 16-bit integers on an int (the samples wrap to their width), 32- and 64-bit unsigned integers on a 64-bit one
// (32-bit samples are clamped to their range; 64-bit values keep their bits). Those need an `onValue`; the others keep
// the samples in the tweener's own value without one.

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "core/maths/color32.h"
#include "tween/api/movra.h"
#include "tween/engine/tween_values.h"

namespace Zyn::Movrakit::Movra {

namespace Detail {

template <class V>
struct ValueTweener;
#define MOVRA_VALUE_TWEENER(V, T) \
  template <>                     \
  struct ValueTweener<V> {        \
    using Type = T;               \
  };
MOVRA_VALUE_TWEENER(bool, TweenBoolean)
MOVRA_VALUE_TWEENER(int32_t, TweenInteger)
MOVRA_VALUE_TWEENER(int64_t, TweenLong)
MOVRA_VALUE_TWEENER(float, TweenFloat)
MOVRA_VALUE_TWEENER(double, TweenDouble)
MOVRA_VALUE_TWEENER(std::string, TweenString)
MOVRA_VALUE_TWEENER(Vector2, TweenVector2)
MOVRA_VALUE_TWEENER(Vector2Int, TweenVector2Int)
MOVRA_VALUE_TWEENER(Vector3, TweenVector3)
MOVRA_VALUE_TWEENER(Vector3Int, TweenVector3Int)
// Qualified: the shader-property factories Movra::Vector4 and Movra::Color would hide the types here.
MOVRA_VALUE_TWEENER(::Core::Vector4, TweenVector4)
MOVRA_VALUE_TWEENER(::Core::Color, TweenColor)
MOVRA_VALUE_TWEENER(Quaternion, TweenQuaternion)
MOVRA_VALUE_TWEENER(Rect, TweenRect)
MOVRA_VALUE_TWEENER(RectInt, TweenRectInt)
MOVRA_VALUE_TWEENER(std::shared_ptr<RectOffset>, TweenRectOffset)
MOVRA_VALUE_TWEENER(Bounds, TweenBounds)
MOVRA_VALUE_TWEENER(BoundsInt, TweenBoundsInt)
MOVRA_VALUE_TWEENER(Color32, TweenColor)
MOVRA_VALUE_TWEENER(uint8_t, TweenInteger)
MOVRA_VALUE_TWEENER(uint16_t, TweenInteger)
MOVRA_VALUE_TWEENER(int16_t, TweenInteger)
MOVRA_VALUE_TWEENER(uint32_t, TweenLong)
MOVRA_VALUE_TWEENER(uint64_t, TweenLong)
#undef MOVRA_VALUE_TWEENER

template <class V>
using ValueTweenerOf = typename ValueTweener<V>::Type;

/// The parameter type of a one-argument callback: a delegate, a function, or a callable with one call operator.
template <class F>
struct Argument : Argument<decltype(&F::operator())> {};
template <class V>
struct Argument<Delegate<void(V)>> {
  using Type = std::remove_cvref_t<V>;
};
template <class V>
struct Argument<void (*)(V)> {
  using Type = std::remove_cvref_t<V>;
};
template <class C, class R, class V>
struct Argument<R (C::*)(V) const> {
  using Type = std::remove_cvref_t<V>;
};
template <class C, class R, class V>
struct Argument<R (C::*)(V)> {
  using Type = std::remove_cvref_t<V>;
};

}  // namespace Detail

// One function per value type and form; `Value` below picks among them by the callback.
template <class V>
Detail::ValueTweenerOf<V>& ValueOf(V from, V to, float duration, ActionOf<V> onValue);
template <class V>
Detail::ValueTweenerOf<V>& ValueOf(Func<V> fromGetter, Func<V> toGetter, float duration, ActionOf<V> onValue);

/// The value form, or the getter form when `from` and `to` are callables without arguments.
template <class From, class To, class Callback>
  requires(!std::is_arithmetic_v<std::decay_t<Callback>>)
auto& Value(From&& from, To&& to, float duration, Callback&& onValue) {
  using V = typename Detail::Argument<std::decay_t<Callback>>::Type;
  if constexpr (std::is_invocable_v<From&> && std::is_invocable_v<To&>) {
    return ValueOf<V>(Func<V>(std::forward<From>(from)), Func<V>(std::forward<To>(to)), duration,
                      ActionOf<V>(std::forward<Callback>(onValue)));
  } else {
    return ValueOf<V>(static_cast<V>(from), static_cast<V>(to), duration, ActionOf<V>(std::forward<Callback>(onValue)));
  }
}

/// Without a callback the value type is that of the ends; the samples stay in the tweener's own value.
template <class V>
  requires(!std::is_invocable_v<V&>)
Detail::ValueTweenerOf<V>& Value(V from, V to, float duration, std::nullptr_t) {
  return ValueOf<V>(std::move(from), std::move(to), duration, nullptr);
}

}  // namespace Zyn::Movrakit::Movra
