/*
 * Holds the shared arithmetic behind the float and double helpers: decimal rounding and conversion
 * to time spans.
 */
#include "extensions/number_extension.h"

namespace Zyn::Extension {

double Detail::RoundDecimalPoints(double value, int decimalPoints) {
  if (decimalPoints < 0 || decimalPoints > 15) {
    throw Core::ArgumentOutOfRangeError("Rounding digits must be between 0 and 15, inclusive.", "decimalPoints");
  }
  // Written as a negated test so that NaN, which fails every comparison, is returned here too.
  if (!(std::fabs(value) < 1e16)) return value;
  // Every power of ten up to 1e15 is exact in a double, so only the product rounds.
  static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double scale = powers[decimalPoints];
  // With two digits, 0.125 becomes 12.5, rounds to the even 12 and gives 0.12.
  return std::nearbyint(value * scale) / scale;
}

Core::TimeSpan Detail::Duration(double value, double millisecondsPerUnit) {
  if (std::isnan(value)) throw Core::ArgumentError("The duration is not a number.", "value");
  // Adding a half away from zero and cutting the fraction rounds: 2.5 becomes 3, -2.5 becomes -3.
  const double milliseconds = std::trunc(value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5));
  constexpr double limit = 922'337'203'685'477.0;
  // Must precede the cast, because converting a double outside int64_t's range is undefined;
  // infinities stop here as well.
  if (milliseconds > limit || milliseconds < -limit) throw Core::OverflowError("The duration is too long.");
  return Core::TimeSpan(static_cast<int64_t>(milliseconds) * Core::TimeSpan::TicksPerMillisecond);
}

}  // namespace Zyn::Extension
