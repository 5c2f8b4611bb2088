#pragma once

// The registry of the 40 ease functions by id. Ids -1 (Custom: the tweener's own curve) and 0 to 33 are the classic
// eases, 101 to 105 the wave and step shapes. The registry is built before first use and only read afterwards.

#include <span>

#include "tween/engine/ease_function.h"

namespace Zyn::Movrakit::EaseType {

inline constexpr int Custom = -1;
inline constexpr int Linear = 0;
inline constexpr int Circular = 1;
inline constexpr int InQuad = 2;
inline constexpr int OutQuad = 3;
inline constexpr int InOutQuad = 4;
inline constexpr int InCubic = 5;
inline constexpr int OutCubic = 6;
inline constexpr int InOutCubic = 7;
inline constexpr int InQuart = 8;
inline constexpr int OutQuart = 9;
inline constexpr int InOutQuart = 10;
inline constexpr int InQuint = 11;
inline constexpr int OutQuint = 12;
inline constexpr int InOutQuint = 13;
inline constexpr int InSine = 14;
inline constexpr int OutSine = 15;
inline constexpr int InOutSine = 16;
inline constexpr int InExpo = 17;
inline constexpr int OutExpo = 18;
inline constexpr int InOutExpo = 19;
inline constexpr int InCirc = 20;
inline constexpr int OutCirc = 21;
inline constexpr int InOutCirc = 22;
inline constexpr int Spring = 23;
inline constexpr int InBack = 24;
inline constexpr int OutBack = 25;
inline constexpr int InOutBack = 26;
inline constexpr int Punch = 27;
inline constexpr int InBounce = 28;
inline constexpr int OutBounce = 29;
inline constexpr int InOutBounce = 30;
inline constexpr int InElastic = 31;
inline constexpr int OutElastic = 32;
inline constexpr int InOutElastic = 33;
inline constexpr int Sin = 101;
inline constexpr int Cos = 102;
inline constexpr int Flash = 103;
inline constexpr int Step = 104;
inline constexpr int Parabola = 105;

/// The function of an id; KeyNotFoundError for an id that is not registered.
const EaseFunction& Function(int id);
/// The function of an id, or null.
const EaseFunction* Find(int id);
/// Every function, in declaration order (Custom first).
std::span<const EaseFunction> All();

}  // namespace Zyn::Movrakit::EaseType
