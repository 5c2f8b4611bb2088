/*
 * Holds the ease formulas, the one table that describes them and the lookups by id. Find turns an
 * id into a table index; the EaseFunction found there passes start, end, time and strength to its
 * formula. The formulas keep no state, so one constant table serves all callers. Punch, Sin and
 * Cos return a swing around 0 without adding the start, and Flash and Step return a bare factor
 * whatever the ends are.
 */
#include "tween/engine/ease_type.h"

#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/maths/mathf.h"

namespace Zyn::Movrakit::EaseType {
namespace {

// b is the start, c the change (to - from), t the time. Powers, roots and waves are taken in double precision and
// every ease returns a float, as the eases were first written.
constexpr double Pi = 3.14159265358979323846;
using F = float;

F Pow(double x, double p) { return F(std::pow(x, p)); }
// The circle eases meet radicands below 0 only outside -1..1, which a single tweener with a delay reaches; they
// clamp the radicand there rather than return NaN.
F Root(double x) { return F(std::sqrt(x > 0 ? x : 0)); }

F EaseCustom(F from, F to, F t, F) { return from + (to - from) * t; }
F EaseLinear(F from, F to, F t, F) { return from + (to - from) * t; }
// Treats the ends as degrees and goes the short way round when they lie more than 180 apart. The
// result is not wrapped: 350 to 10 has c = -340 and runs up to 370, while 10 to 350 runs down to
// -10.
F EaseCircular(F b, F to, F t, F) {
  const F c = to - b;
  if (c < -180) return b + (360 - b + to) * t;
  if (c > 180) return b - (360 - to + b) * t;
  return b + c * t;
}
F EaseInQuad(F b, F to, F t, F) { return b + (to - b) * t * t; }
F EaseOutQuad(F b, F to, F t, F) { return b - (to - b) * t * (t - 2); }
// As in the other in-out eases, u doubles the time so that each half covers c / 2. The halves must
// meet at t = 0.5: with u = 1 both formulas give b + c / 2.
F EaseInOutQuad(F b, F to, F t, F) {
  const F c = to - b, u = 2 * t;
  if (u < 1) return b + c / 2 * u * u;
  return b - c / 2 * ((u - 1) * (u - 3) - 1);
}
F EaseInCubic(F b, F to, F t, F) { return b + (to - b) * Pow(t, 3); }
F EaseOutCubic(F b, F to, F t, F) { return b + (to - b) * (Pow(t - 1, 3) + 1); }
F EaseInOutCubic(F b, F to, F t, F) {
  const F c = to - b, u = 2 * t;
  if (u < 1) return b + c / 2 * Pow(u, 3);
  return b + c / 2 * (Pow(u - 2, 3) + 2);
}
F EaseInQuart(F b, F to, F t, F) { return b + (to - b) * Pow(t, 4); }
// An even power loses the sign of t - 1, so the quart is subtracted where the cubic and quint are
// added.
F EaseOutQuart(F b, F to, F t, F) { return b - (to - b) * (Pow(t - 1, 4) - 1); }
F EaseInOutQuart(F b, F to, F t, F) {
  const F c = to - b, u = 2 * t;
  if (u < 1) return b + c / 2 * Pow(u, 4);
  return b - c / 2 * (Pow(u - 2, 4) - 2);
}
F EaseInQuint(F b, F to, F t, F) { return b + (to - b) * Pow(t, 5); }
F EaseOutQuint(F b, F to, F t, F) { return b + (to - b) * (Pow(t - 1, 5) + 1); }
F EaseInOutQuint(F b, F to, F t, F) {
  const F c = to - b, u = 2 * t;
  if (u < 1) return b + c / 2 * Pow(u, 5);
  return b + c / 2 * (Pow(u - 2, 5) + 2);
}
F EaseInSine(F b, F to, F t, F) {
  const F c = to - b;
  return b + c - c * F(std::cos(t * Pi / 2));
}
F EaseOutSine(F b, F to, F t, F) { return b + (to - b) * F(std::sin(t * Pi / 2)); }
F EaseInOutSine(F b, F to, F t, F) { return b - (to - b) / 2 * F(std::cos(Pi * t) - 1); }
// The power never reaches 0, so the curve starts at b + c / 1024 instead of b; EaseOutExpo
// likewise ends c / 1024 short of the end.
F EaseInExpo(F b, F to, F t, F) { return b + (to - b) * Pow(2, 10 * (t - 1)); }
F EaseOutExpo(F b, F to, F t, F) { return b + (to - b) * (1 - Pow(2, -10 * t)); }
F EaseInOutExpo(F b, F to, F t, F) {
  const F c = to - b, a = 2 * t - 1;
  if (2 * t < 1) return b + c / 2 * Pow(2, 10 * a);
  return b + c / 2 * (2 - Pow(2, -10 * a));
}
F EaseInCirc(F b, F to, F t, F) { return b - (to - b) * (Root(1.0 - double(t) * t) - 1); }
F EaseOutCirc(F b, F to, F t, F) {
  const double s = double(t) - 1;
  return b + (to - b) * Root(1 - s * s);
}
F EaseInOutCirc(F b, F to, F t, F) {
  const F c = to - b;
  const double u = 2.0 * t;
  if (u < 1) return b - c / 2 * (Root(1 - u * u) - 1);
  return b + c / 2 * (Root(1 - (u - 2) * (u - 2)) + 1);
}
F EaseSpring(F b, F to, F t, F) {
  const double k = (1 + 1.2 * (1 - t)) * (t + std::sin(Pi * t * (0.2 + 2.5 * std::pow(t, 3))) * std::pow(1 - t, 2.2));
  return b + (to - b) * F(k);
}
// The factor is negative until t is about 0.63, so the value first backs away from the start, by
// about a tenth of the change at most, and ends at factor 1.
F EaseInBack(F b, F to, F t, F) { return b + (to - b) * t * t * (2.70158f * t - 1.70158f); }
F EaseOutBack(F b, F to, F t, F) {
  const F s = t - 1;
  return b + (to - b) * (1 + s * s * (1.70158f + 2.70158f * s));
}
F EaseInOutBack(F b, F to, F t, F) {
  const F c = to - b, u = 2 * t;
  if (u < 1) return b + c / 2 * u * u * (3.5949094f * u - 2.5949094f);
  const F a = u - 2;
  return b + c / 2 * (2 + a * a * (2.5949094f + 3.5949094f * a));
}
F EasePunch(F b, F to, F t, F) {
  const F c = to - b;
  // Makes both ends exactly 0. Without the test the sine would leave about 0.0008 * c at t = 1.
  if (std::abs(double(t)) < 1e-6 || std::abs(double(t) - 1) < 1e-6) return 0;
  return F(std::pow(2, -10.0 * t) * c * std::sin(2 * Pi * t / double(0.3f)));
}
// Four arcs of one parabola. As 7.5625 is 2.75 squared, the first reaches 1 at t = 4/11; the next
// ones dip to 0.75, 0.9375 and 0.984375 and return to 1 at their borders. At 8/11, for example, s
// = 2/11 gives 0.25 + 0.75. Changing one constant alone breaks the joins.
F EaseOutBounce(F b, F to, F t, F) {
  F k;
  if (t < 4.f / 11) {
    k = 7.5625f * t * t;
  } else if (t < 8.f / 11) {
    const F s = t - 6.f / 11;
    k = 7.5625f * s * s + 0.75f;
  } else if (t < 10.f / 11) {
    const F s = t - 9.f / 11;
    k = 7.5625f * s * s + 0.9375f;
  } else {
    const F s = t - 21.f / 22;
    k = 7.5625f * s * s + 0.984375f;
  }
  return b + (to - b) * k;
}
// The out bounce played backwards and upside down: t = 0 reads its end, c, and so gives c - c + b
// = b.
F EaseInBounce(F b, F to, F t, F s) {
  const F c = to - b;
  return c - EaseOutBounce(0, c, 1 - t, s) + b;
}
// Both halves run from 0 so that the factor 0.5 scales only the change; b is added afterwards. At
// t = 0.5 either half gives b + c / 2.
F EaseInOutBounce(F b, F to, F t, F s) {
  const F c = to - b;
  if (t < 0.5f) return EaseInBounce(0, c, 2 * t, s) * 0.5f + b;
  return EaseOutBounce(0, c, 2 * t - 1, s) * 0.5f + c * 0.5f + b;
}
// The shift 0.075 is a quarter of the 0.3 period, which makes the sine -1 at t = 1 and the value b
// + c. At t = 0 the wave would still be off by about c / 2048, so the start is returned exactly.
F EaseInElastic(F b, F to, F t, F) {
  const F c = to - b;
  if (std::abs(double(t)) < 1e-6) return b;
  const double s = double(t) - 1;
  if (std::abs(s) < 1e-6) return b + c;
  return F(b - std::pow(2, 10 * s) * c * std::sin((s - 0.075) * 2 * Pi / 0.3));
}
F EaseOutElastic(F b, F to, F t, F) {
  const F c = to - b;
  if (std::abs(double(t)) < 1e-6) return b;
  if (std::abs(double(t) - 1) < 1e-6) return b + c;
  return F(b + c + std::pow(2, -10.0 * t) * c * std::sin((t - 0.075) * 2 * Pi / 0.3));
}
F EaseInOutElastic(F b, F to, F t, F) {
  const F c = to - b;
  if (std::abs(double(t)) < 1e-6) return b;
  if (std::abs(2.0 * t - 2) < 1e-6) return b + c;
  const double a = 2.0 * t - 1;
  if (2 * t < 1) return F(b - 0.5 * std::pow(2, 10 * a) * c * std::sin((a - 0.075) * 2 * Pi / 0.3));
  return F(b + c + 0.5 * std::pow(2, -10 * a) * c * std::sin((a - 0.075) * 2 * Pi / 0.3));
}
// Rounding n to a whole number of half waves, 1 at strength 0 and 20 at strength 1, brings the
// wave back to 0 at t = 1.
F EaseSin(F b, F to, F t, F strength) {
  const int n = Mathf::RoundToInt(Mathf::Lerp(1, 20, strength));
  return F((to - b) * std::sin(Pi * t * n));
}
// The quarter-turn offset makes this the negative of EaseSin: at strength 0 and t = 0.5 it gives
// -c where EaseSin gives c.
F EaseCos(F b, F to, F t, F strength) {
  const int n = Mathf::RoundToInt(Mathf::Lerp(1, 20, strength));
  return F((to - b) * std::cos(Pi * (0.5 + double(n) * t)));
}
// Splits the time into 2n + 1 equal segments and returns 1 in the odd ones. At strength 0 there
// are three, so t = 0.5 falls in segment 1 and gives 1, while t = 0.2 gives 0.
F EaseFlash(F, F, F t, F strength) {
  const int n = Mathf::RoundToInt(Mathf::Lerp(1, 5, strength));
  const F segment = 1.f / F(2 * n + 1);
  // The segment index, truncated toward zero, in floating point so that no time is too large for an int.
  const double index = std::trunc(double(t / segment));
  return std::fmod(std::abs(index), 2.0) == 1.0 ? 1.f : 0.f;
}
// Rounds the time down to a multiple of 1 / a. At strength 0, a is 2, so t = 0.7 gives 0.5;
// strength 1 makes ten steps.
F EaseStep(F, F, F t, F strength) {
  const int a = Mathf::RoundToInt(Mathf::Lerp(2, 10, strength));
  const F w = 1.f / F(a);
  return w * F(std::trunc(double(t / w)));
}
F EaseParabola(F b, F to, F t, F) {
  const F c = to - b;
  const F k = 2 * c * (t - c / 2);
  return c - k * k;
}

// Lookup goes by position and does not compare the id in the row, so the rows must stay in id
// order without gaps inside either range. The last column also decides the default strength.
const EaseFunction Functions[] = {
    {Custom, "EaseCustom", "Custom", "Custom", &EaseCustom, false},
    {Linear, "EaseLinear", "Linear", "Linear", &EaseLinear, false},
    {Circular, "EaseCircular", "Circular", "Circular", &EaseCircular, false},
    {InQuad, "EaseInQuad", "In Quad", "Quad/In Quad", &EaseInQuad, false},
    {OutQuad, "EaseOutQuad", "Out Quad", "Quad/Out Quad", &EaseOutQuad, false},
    {InOutQuad, "EaseInOutQuad", "In Out Quad", "Quad/In Out Quad", &EaseInOutQuad, false},
    {InCubic, "EaseInCubic", "In Cubic", "Cubic/In Cubic", &EaseInCubic, false},
    {OutCubic, "EaseOutCubic", "Out Cubic", "Cubic/Out Cubic", &EaseOutCubic, false},
    {InOutCubic, "EaseInOutCubic", "In Out Cubic", "Cubic/In Out Cubic", &EaseInOutCubic, false},
    {InQuart, "EaseInQuart", "In Quart", "Quart/In Quart", &EaseInQuart, false},
    {OutQuart, "EaseOutQuart", "Out Quart", "Quart/Out Quart", &EaseOutQuart, false},
    {InOutQuart, "EaseInOutQuart", "In Out Quart", "Quart/In Out Quart", &EaseInOutQuart, false},
    {InQuint, "EaseInQuint", "In Quint", "Quint/In Quint", &EaseInQuint, false},
    {OutQuint, "EaseOutQuint", "Out Quint", "Quint/Out Quint", &EaseOutQuint, false},
    {InOutQuint, "EaseInOutQuint", "In Out Quint", "Quint/In Out Quint", &EaseInOutQuint, false},
    {InSine, "EaseInSine", "In Sine", "Sine/In Sine", &EaseInSine, false},
    {OutSine, "EaseOutSine", "Out Sine", "Sine/Out Sine", &EaseOutSine, false},
    {InOutSine, "EaseInOutSine", "In Out Sine", "Sine/In Out Sine", &EaseInOutSine, false},
    {InExpo, "EaseInExpo", "In Expo", "Expo/In Expo", &EaseInExpo, false},
    {OutExpo, "EaseOutExpo", "Out Expo", "Expo/Out Expo", &EaseOutExpo, false},
    {InOutExpo, "EaseInOutExpo", "In Out Expo", "Expo/In Out Expo", &EaseInOutExpo, false},
    {InCirc, "EaseInCirc", "In Circ", "Circ/In Circ", &EaseInCirc, false},
    {OutCirc, "EaseOutCirc", "Out Circ", "Circ/Out Circ", &EaseOutCirc, false},
    {InOutCirc, "EaseInOutCirc", "In Out Circ", "Circ/In Out Circ", &EaseInOutCirc, false},
    {Spring, "EaseSpring", "Spring", "Spring", &EaseSpring, false},
    {InBack, "EaseInBack", "In Back", "Back/In Back", &EaseInBack, false},
    {OutBack, "EaseOutBack", "Out Back", "Back/Out Back", &EaseOutBack, false},
    {InOutBack, "EaseInOutBack", "In Out Back", "Back/In Out Back", &EaseInOutBack, false},
    {Punch, "EasePunch", "Punch", "Punch", &EasePunch, false},
    {InBounce, "EaseInBounce", "In Bounce", "Bounce/In Bounce", &EaseInBounce, false},
    {OutBounce, "EaseOutBounce", "Out Bounce", "Bounce/Out Bounce", &EaseOutBounce, false},
    {InOutBounce, "EaseInOutBounce", "In Out Bounce", "Bounce/In Out Bounce", &EaseInOutBounce, false},
    {InElastic, "EaseInElastic", "In Elastic", "Elastic/In Elastic", &EaseInElastic, false},
    {OutElastic, "EaseOutElastic", "Out Elastic", "Elastic/Out Elastic", &EaseOutElastic, false},
    {InOutElastic, "EaseInOutElastic", "In Out Elastic", "Elastic/In Out Elastic", &EaseInOutElastic, false},
    {Sin, "EaseSin", "Sin", "Misc/Sin", &EaseSin, true},
    {Cos, "EaseCos", "Cos", "Misc/Cos", &EaseCos, true},
    {Flash, "EaseFlash", "Flash", "Misc/Flash", &EaseFlash, true},
    {Step, "EaseStep", "Step", "Misc/Step", &EaseStep, true},
    {Parabola, "EaseParabola", "Parabola", "Misc/Parabola", &EaseParabola, false},
};

// Ids -1..33 sit at index id + 1; 101..105 follow them.
constexpr int ClassicCount = InOutElastic + 2;

}  // namespace

// Maps the two id ranges onto one table: -1 gives index 0, 33 gives 34, 101 gives 35 and 105 gives
// 39. Ids between or outside the ranges give null.
const EaseFunction* Find(int id) {
  if (id >= Custom && id <= InOutElastic) return &Functions[id + 1];
  if (id >= Sin && id <= Parabola) return &Functions[ClassicCount + (id - Sin)];
  return nullptr;
}

// For callers that need an ease to exist: an unknown id throws instead of giving null. The
// reference points into the static table and is not owned by the caller.
const EaseFunction& Function(int id) {
  const EaseFunction* found = Find(id);
  if (!found) throw KeyNotFoundError("no ease function has the id " + std::to_string(id));
  return *found;
}

// A view of the table in row order; an index into it is not an ease id.
std::span<const EaseFunction> All() { return Functions; }

}  // namespace Zyn::Movrakit::EaseType
