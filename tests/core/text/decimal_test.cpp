/*
 * Checks Decimal, a signed integer of up to 96 bits with a scale of 0 to 28 decimal places. The
 * scale is part of the text but not of the value: 1.5 and 1.50 print differently yet compare and
 * hash as equal. That is why the tables compare ToString results, which also pin down the scale an
 * operation yields. Results with too many places are rounded half to even, and values too large
 * for 96 bits raise OverflowError.
 */
#include "core/text/decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <unordered_set>

#include "core/errors.h"

namespace Core {
namespace {

// Throws on bad text, so a mistyped operand fails the test instead of slipping through as some
// other value.
Decimal D(const char* text) { return Decimal::Parse(text); }

TEST(Decimal, Text) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"1.50", "1.50"},
      {"100", "100"},
      {"-0.001", "-0.001"},
      {"0.00", "0.00"},
      {"-0", "0"},
      {" 1,234.5 ", "1234.5"},
      {"12-", "-12"},
      {"79228162514264337593543950335", "79228162514264337593543950335"},
      {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
      {"0.00000000000000000000000000005", "0.0000000000000000000000000000"},  // half to even at 28 places
      {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
      {"1.00000000000000000000000000005", "1.0000000000000000000000000000"},
      {"7.9228162514264337593543950335", "7.9228162514264337593543950335"},
      {"7.92281625142643375935439503355", "7.922816251426433759354395034"},  // the carry needs a place
  };
  // Trailing zeros survive, but the sign of -0 does not. In the last row 28 places would round the
  // digits up to 79228162514264337593543950336, which is 2^96 and one too many. With 27 places
  // they become 7922816251426433759354395034 and fit.
  for (const auto& c : cases) EXPECT_EQ(D(c.in).ToString(), c.out) << c.in;
  for (const char* bad : {"", "1e5", "abc", "1.2.3", "--1"}) EXPECT_EQ(Decimal::TryParse(bad), std::nullopt) << bad;
  // One above the largest value. The text is well formed, so this is an overflow and not a format
  // error.
  EXPECT_THROW(D("79228162514264337593543950336"), OverflowError);
  EXPECT_THROW(D("x"), FormatError);
}

TEST(Decimal, Arithmetic) {
  const struct {
    const char* a;
    char op;
    const char* b;
    const char* result;
  } cases[] = {
      {"0.1", '+', "0.2", "0.3"},
      {"1.50", '+', "1", "2.50"},
      {"1.5", '-', "1.50", "0.00"},
      {"-2.5", '+', "1", "-1.5"},
      {"1.5", '*', "2.00", "3.000"},
      {"-1.1", '*', "1.1", "-1.21"},
      {"1", '/', "3", "0.3333333333333333333333333333"},
      {"2", '/', "3", "0.6666666666666666666666666667"},
      {"10", '/', "3", "3.3333333333333333333333333333"},
      {"100", '/', "3", "33.333333333333333333333333333"},
      {"1", '/', "8", "0.125"},
      {"1.00", '/', "1", "1.00"},
      {"10", '/', "4", "2.5"},
      {"1", '/', "0.5", "2"},
      {"-7", '/', "2", "-3.5"},
      {"5.5", '%', "2", "1.5"},
      {"-5.5", '%', "2", "-1.5"},
      {"7", '%', "-3", "1"},
      {"0.0000000000000000000000000001", '*', "0.5", "0.0000000000000000000000000000"},
      {"0.0000000000000000000000000003", '*', "0.5", "0.0000000000000000000000000002"},
      {"79228162514264337593543950335", '-', "0.5", "79228162514264337593543950334"},  // half to even
      {"79228162514264337593543950334", '+', "0.5", "79228162514264337593543950334"},
      {"39614081257132168796771975168", '*', "2", "79228162514264337593543950336"},
  };
  // Sums take the larger scale of the two operands (1.50 + 1 = 2.50), products add the scales (1.5
  // * 2.00 = 3.000). Remainders take the sign of the dividend, so 7 % -3 is 1.
  for (const auto& c : cases) {
    const Decimal a = D(c.a);
    const Decimal b = D(c.b);
    // Stays empty when the operation overflows, which lets one loop handle both kinds of row.
    std::optional<Decimal> result;
    try {
      switch (c.op) {
        case '+': result = a + b; break;
        case '-': result = a - b; break;
        case '*': result = a * b; break;
        case '/': result = a / b; break;
        case '%': result = a % b; break;
      }
    } catch (const OverflowError&) {
    }
    // This number is 2^96, one above the largest Decimal. It can never be a real result, so the
    // table uses it to mark an expected overflow.
    const bool overflows = std::string_view(c.result) == "79228162514264337593543950336";
    if (overflows) {
      EXPECT_FALSE(result) << c.a << c.op << c.b;
    } else {
      // Has to stop the test on failure, since the next check dereferences result.
      ASSERT_TRUE(result) << c.a << c.op << c.b;
      EXPECT_EQ(result->ToString(), c.result) << c.a << c.op << c.b;
    }
  }
  EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
  EXPECT_THROW(Decimal::MaxValue() + 1, OverflowError);
  EXPECT_THROW(Decimal::MaxValue() * D("1.5"), OverflowError);
  EXPECT_THROW(Decimal::MaxValue() / D("0.1"), OverflowError);
  EXPECT_THROW(D("1") / Decimal(), DivideByZeroError);
  // A zero with decimal places is still zero as a divisor.
  EXPECT_THROW(D("1") % D("0.00"), DivideByZeroError);
}

TEST(Decimal, ComparisonAndHash) {
  EXPECT_EQ(D("1.5"), D("1.50"));
  EXPECT_LT(D("-2"), D("-1.99"));
  EXPECT_GT(D("0.001"), D("-0.001"));
  EXPECT_EQ(D("0.00"), D("-0"));
  // Equal values need equal hashes, or the set below could hold 2.0, 2.00 and 2 as separate
  // entries.
  EXPECT_EQ(D("1.5").Hash(), D("1.500").Hash());
  EXPECT_EQ(D("0").Hash(), D("-0.000").Hash());
  // Both values have the digits 15, so hashing the digits without regard to the scale would fail
  // here.
  EXPECT_NE(D("1.5").Hash(), D("15").Hash());
  const std::unordered_set<Decimal> set{D("2.0"), D("2.00"), D("2")};
  EXPECT_EQ(set.size(), 1u);
}

TEST(Decimal, Conversions) {
  // A float contributes 7 significant digits and a double 15, which hides binary noise.
  // 123456789.0f is really stored as 123456792 and comes out as 123456800.
  EXPECT_EQ(Decimal(0.1f).ToString(), "0.1");
  EXPECT_EQ(Decimal(1.0f / 3).ToString(), "0.3333333");
  EXPECT_EQ(Decimal(1.0 / 3).ToString(), "0.333333333333333");
  EXPECT_EQ(Decimal(1.50).ToString(), "1.5");
  EXPECT_EQ(Decimal(123456789.0f).ToString(), "123456800");
  // Too small for 28 places, so it rounds to a zero that keeps all its places; too large a value
  // throws instead.
  EXPECT_EQ(Decimal(1e-30).ToString(), "0.0000000000000000000000000000");
  EXPECT_THROW(Decimal(std::numeric_limits<double>::quiet_NaN()), OverflowError);
  EXPECT_THROW(Decimal(1e29), OverflowError);
  EXPECT_EQ(Decimal(-42).ToString(), "-42");
  // The magnitude 2^63 is one more than the largest int64_t, so the limit depends on the sign: the
  // same digits without the minus are refused below.
  EXPECT_EQ(Decimal(std::numeric_limits<int64_t>::min()).ToInt64(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Decimal(std::numeric_limits<uint64_t>::max()).ToUInt64(), std::numeric_limits<uint64_t>::max());
  // The fraction is cut off toward zero, not rounded.
  EXPECT_EQ(D("-2.9").ToInt64(), -2);
  EXPECT_THROW(D("9223372036854775808").ToInt64(), OverflowError);
  EXPECT_THROW(D("-1").ToUInt64(), OverflowError);
  EXPECT_THROW(D("2147483648").ToInt32(), OverflowError);
  EXPECT_EQ(D("0.1").ToDouble(), 0.1);
  EXPECT_EQ(D("-1.25").ToFloat(), -1.25f);
  // The 53 significant bits of a double cannot hold 2^96 - 1; the nearest double is 2^96.
  EXPECT_EQ(Decimal::MaxValue().ToDouble(), 7.922816251426434e28);
}

TEST(Decimal, RoundAndFormat) {
  EXPECT_EQ(D("2.5").Round().ToString(), "2");
  EXPECT_EQ(D("3.5").Round().ToString(), "4");
  EXPECT_EQ(D("-2.5").Round().ToString(), "-2");
  EXPECT_EQ(D("0.125").Round(2).ToString(), "0.12");
  EXPECT_EQ(D("0.375").Round(2).ToString(), "0.38");
  // Rounding only removes places and does not pad with zeros, unlike F3 below.
  EXPECT_EQ(D("1.5").Round(3).ToString(), "1.5");
  EXPECT_EQ(D("-1.99").Truncate().ToString(), "-1");
  EXPECT_THROW(D("1").Round(29), ArgumentOutOfRangeError);
  EXPECT_EQ(D("1234.565").ToString("N2"), "1,234.56");
  EXPECT_EQ(D("1.50").ToString("G"), "1.50");
  EXPECT_EQ(D("1.50").ToString("F3"), "1.500");
  EXPECT_EQ(D("0.5").ToString("P0"), "50 %");
  EXPECT_EQ(D("-3.75").ToString("0.0"), "-3.8");
}

TEST(Decimal, Bits) {
  const Decimal value = D("-1.50");
  const std::array<uint32_t, 4> bits = value.GetBits();
  // The integer 150 comes first, lowest word in front. The last word holds the sign in its top bit
  // and the scale from bit 16 up: 0x80000000 plus 2 << 16, so the value is -150 / 100.
  EXPECT_EQ(bits, (std::array<uint32_t, 4>{150, 0, 0, 0x80020000u}));
  EXPECT_EQ(Decimal::FromBits(bits).ToString(), "-1.50");
  EXPECT_EQ(Decimal::MaxValue().GetBits(), (std::array<uint32_t, 4>{~0u, ~0u, ~0u, 0}));
  // The first three arguments are the low, middle and high 32 bits, so a 1 in the third stands for
  // 2^64.
  EXPECT_EQ(Decimal(0u, 0u, 1u, false, 0).ToString(), "18446744073709551616");
  EXPECT_THROW(Decimal::FromBits({1, 0, 0, 29u << 16}), ArgumentError);
  // A stray bit below the scale is refused, not ignored.
  EXPECT_THROW(Decimal::FromBits({1, 0, 0, 1}), ArgumentError);
  EXPECT_THROW(Decimal(1u, 0u, 0u, false, 29), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Core
