/*
 * Pins down the edge cases of the numeric helpers for int, long, float, double and decimal.
 * Rounding to decimal places sends halves to the even neighbour, while durations round halves away
 * from zero, so the two must not share a rounding step. Unsuitable arguments raise typed errors,
 * and the tests name the error expected for each.
 */
#include "extensions/number_extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/delegate.h"
#include "core/text/decimal.h"
#include "extensions/decimal_extension.h"
#include "extensions/enumerable_extension.h"

namespace Zyn::Extension {
namespace {

TEST(NumberExtension, AbsWrapsAndClearsTheSign) {
  // The lowest int has no positive counterpart in 32 bits, so it comes back unchanged instead of
  // raising an error.
  EXPECT_EQ(IntExtension::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
  EXPECT_EQ(LongExtension::Abs(int64_t{-5}), 5);
  // -0.0 compares equal to 0.0, so only the sign bit shows that it was cleared.
  EXPECT_FALSE(std::signbit(DoubleExtension::Abs(-0.0)));
  EXPECT_TRUE(std::isnan(FloatExtension::Abs(-std::numeric_limits<float>::quiet_NaN())));
  const std::vector<int> values{-1, 2, -3};
  EXPECT_EQ(IEnumerableExtension::ToList(IntExtension::Abs(values)), (std::vector<int>{1, 2, 3}));
}

TEST(NumberExtension, Ranges) {
  // Both bounds belong to the range. NaN fails every ordered comparison and so lies in no range.
  EXPECT_TRUE(IntExtension::IsInRange(5, 5, 5));
  EXPECT_FALSE(IntExtension::IsInRange(4, 5, 9));
  EXPECT_FALSE(FloatExtension::IsInRange(std::nanf(""), -1.0f, 1.0f));
  // 10 lies outside 1 to 9, so the fallback -1 is returned.
  EXPECT_EQ(IntExtension::InRange(10, 1, 9, -1), -1.0);
  EXPECT_EQ(IntExtension::InRange(3, 1, 9, -1), 3.0);
  const std::vector<int> three(3);
  EXPECT_TRUE(IntExtension::IsIndexInArray(2, three));
  EXPECT_FALSE(IntExtension::IsIndexInArray(3, three));
  EXPECT_FALSE(IntExtension::IsIndexInArray(-1, three));
}

TEST(NumberExtension, RoundsHalvesToEven) {
  // 0.125 and 0.375 are exact in binary, so these are true ties: 12.5 goes to 12 and 37.5 to 38.
  EXPECT_DOUBLE_EQ(DoubleExtension::RoundToTwoDecimalPoints(0.125), 0.12);
  EXPECT_DOUBLE_EQ(DoubleExtension::RoundToTwoDecimalPoints(0.375), 0.38);
  EXPECT_EQ(DoubleExtension::RoundDecimalPoints(2.5, 0), 2.0);
  EXPECT_EQ(DoubleExtension::RoundDecimalPoints(3.5, 0), 4.0);
  // Doubles of this size are 16 apart and have no fraction to round, so the value must come back
  // untouched.
  EXPECT_EQ(DoubleExtension::RoundDecimalPoints(1e17 + 0.5, 2), 1e17 + 0.5);
  EXPECT_FLOAT_EQ(FloatExtension::RoundDecimalPoints(1.25f, 1), 1.2f);
  EXPECT_THROW(DoubleExtension::RoundDecimalPoints(1.0, 16), Core::ArgumentOutOfRangeError);
  EXPECT_THROW(DoubleExtension::RoundDecimalPoints(1.0, -1), Core::ArgumentOutOfRangeError);
}

TEST(NumberExtension, DurationsRoundToWholeMillisecondsAwayFromZero) {
  // 1.0005 seconds is 1000.5 milliseconds, which becomes 1001, and the negative value mirrors it.
  EXPECT_EQ(DoubleExtension::ToSeconds(1.0005).Ticks(), 1001 * Core::TimeSpan::TicksPerMillisecond);
  EXPECT_EQ(DoubleExtension::ToSeconds(-1.0005).Ticks(), -1001 * Core::TimeSpan::TicksPerMillisecond);
  EXPECT_EQ(DoubleExtension::ToMilliseconds(0.4).Ticks(), 0);
  EXPECT_EQ(FloatExtension::ToDays(1.5f).TotalHours(), 36.0);
  EXPECT_THROW(DoubleExtension::ToHours(std::nan("")), Core::ArgumentError);
  EXPECT_THROW(DoubleExtension::ToDays(1e12), Core::OverflowError);
}

TEST(DecimalExtension, AbsAndRounding) {
  EXPECT_EQ(DecimalExtension::Abs(Core::Decimal::Parse("-1.50")), Core::Decimal::Parse("1.5"));
  EXPECT_EQ(DecimalExtension::RoundToTwoDecimalPoints(Core::Decimal::Parse("0.125")), Core::Decimal::Parse("0.12"));
  EXPECT_EQ(DecimalExtension::RoundDecimalPoints(Core::Decimal::Parse("2.5"), 0), Core::Decimal(2));
  EXPECT_THROW(DecimalExtension::RoundDecimalPoints(Core::Decimal(1), 29), Core::ArgumentOutOfRangeError);
}

TEST(NumberExtension, TimesParityAndPowers) {
  std::vector<int> rounds;
  IntExtension::Times(3, [&](int i) { rounds.push_back(i); });
  IntExtension::Times(-3, [&] { rounds.push_back(9); });
  int64_t calls = 0;
  LongExtension::Times(int64_t{4}, [&] { ++calls; });
  EXPECT_EQ(rounds, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(calls, 4);
  // The empty callback matters only when there is a round to run; with a count of 0 it is
  // accepted.
  EXPECT_THROW(IntExtension::Times(1, Core::Action()), Core::NullReferenceError);
  IntExtension::Times(0, Core::Action());

  // In C++ -3 % 2 is -1, so a parity test that compares the remainder with 1 would miss negative
  // odd numbers.
  EXPECT_TRUE(IntExtension::IsOdd(-3));
  EXPECT_TRUE(IntExtension::IsEven(-4));
  EXPECT_TRUE(LongExtension::IsOdd(int64_t{-1}));

  // The result is the smallest power of two that is not below the input, and at least 2: 9 gives
  // 16, 8 stays 8, and 1, 0 and -5 give 2.
  for (auto [in, out] : {std::pair{1, 2}, {8, 8}, {9, 16}, {-5, 2}, {0, 2}, {3, 4}, {1 << 30, 1 << 30}}) {
    EXPECT_EQ(IntExtension::ToPrime(in), out) << in;
  }
  // The next power of two would be 1 << 31, which a signed int cannot hold.
  EXPECT_THROW(IntExtension::ToPrime((1 << 30) + 1), Core::OverflowError);
  EXPECT_EQ(LongExtension::ToPrime(int64_t{1} << 62), int64_t{1} << 62);
  EXPECT_THROW(LongExtension::ToPrime((int64_t{1} << 62) + 1), Core::OverflowError);
}

}  // namespace
}  // namespace Zyn::Extension
