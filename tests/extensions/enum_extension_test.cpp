/*
 * Checks flag arithmetic, name lookup and positions of enum values, along with boolean helpers
 * that take their second operand as a value or a function. The sample enums are registered through
 * the REFLECT macros, which supply the names and value lists that parsing and EnumIndex rely on.
 * Their values have gaps, a negative, a mixed order or a narrow type, so that position, value and
 * type cannot be confused. The boolean helpers must leave a condition uncalled when the first
 * operand already decides.
 */
#include "extensions/enum_extension.h"

#include <gtest/gtest.h>

#include "core/delegate.h"
#include "extensions/boolean_extensions.h"

namespace Sample {
enum class Bits { None = 0, One = 1, Two = 2, Four = 4 };
REFLECT_FLAGS(Bits, None, One, Two, Four);
enum class Sparse { Zero = 0, Five = 5, Nine = 9, Minus = -1 };
REFLECT_ENUM(Sparse, Zero, Five, Nine, Minus);
enum class Small : uint8_t { A = 3, B = 1 };
REFLECT_ENUM(Small, A, B);
// The value 2^40 does not fit in 32 bits.
enum class Wide : int64_t { Big = int64_t{1} << 40 };
}  // namespace Sample

namespace Zyn::Extension {
namespace {

using Sample::Bits;

TEST(EnumExtension, FlagArithmetic) {
  EXPECT_EQ(EnumExtension::SetFlags(Bits::One, {Bits::Two, Bits::Four}), Bits(7));
  EXPECT_EQ(EnumExtension::ClearFlags(Bits(7), {Bits::Two}), Bits(5));
  // Clearing a flag that is not set changes nothing.
  EXPECT_EQ(EnumExtension::ClearFlag(Bits::None, Bits::Four), Bits::None);
  EXPECT_EQ(EnumExtension::SetFlag(Bits::One, Bits::Two), Bits(3));
  // 6 is 4 + 2 and holds Two; 5 is 4 + 1 and does not.
  EXPECT_TRUE(EnumExtension::ContainsFlag(Bits(6), Bits::Two));
  EXPECT_FALSE(EnumExtension::ContainsFlag(Bits(5), Bits::Two));
  EXPECT_TRUE(EnumExtension::ContainsFlag(Bits(5), Bits(5)));
  // A value too large for the flag arithmetic raises an error instead of losing its high bits.
  EXPECT_THROW(EnumExtension::SetFlag(Sample::Wide::Big, Sample::Wide::Big), Core::OverflowError);
}

TEST(EnumExtension, NamesAndPositions) {
  EXPECT_EQ(EnumExtension::FromString(Bits::None, "Four"), Bits::Four);
  EXPECT_EQ(EnumExtension::FromString(Bits::None, "four"), Bits::None);
  // Starting from Two makes it visible that a failed parse resets the output to None. Text with a
  // number is refused, although Four has the value 4.
  Bits parsed = Bits::Two;
  EXPECT_FALSE(EnumExtension::TryParse(Bits::None, "4", parsed));
  EXPECT_EQ(parsed, Bits::None);
  EXPECT_TRUE(EnumExtension::TryParse(Bits::None, "One", parsed));
  EXPECT_EQ(parsed, Bits::One);

  // The second argument is a value and the result its position: Zero 0, Five 1, Nine 2, Minus 3. A
  // value that is not in the enum gives -1.
  EXPECT_EQ(EnumExtension::EnumIndex(Sample::Sparse::Zero, 5), 1);
  EXPECT_EQ(EnumExtension::EnumIndex(Sample::Sparse::Zero, 7), -1);
  EXPECT_EQ(EnumExtension::EnumIndex(Sample::Sparse::Zero, -1), 3);  // negative values list last
  // Positions follow the values, not the declaration: B = 1 comes first, so A = 3 is at 1.
  EXPECT_EQ(EnumExtension::EnumIndex(Sample::Small::A, uint8_t{3}), 1);
  // The number must have the enum's underlying type; a plain int is not converted to uint8_t.
  EXPECT_THROW(EnumExtension::EnumIndex(Sample::Small::A, 3), Core::InvalidCastError);
}

TEST(BooleanExtensions, ConditionsAreCalledOnlyWhenNeeded) {
  using namespace BooleanExtensions;
  int calls = 0;
  auto yes = [&] {
    ++calls;
    return true;
  };
  EXPECT_TRUE(And(true, yes));
  EXPECT_FALSE(And(false, yes));
  EXPECT_TRUE(Or(true, yes));
  EXPECT_FALSE(OrNot(false, yes));
  // Only And(true, ...) and OrNot(false, ...) had to ask the function.
  EXPECT_EQ(calls, 2);
  const Core::Func<bool> missing;
  EXPECT_FALSE(And(true, missing));
  EXPECT_TRUE(Or(true, missing));
  // A missing function counts as not fulfilled in the negated forms too, so OrNot and AndNot give
  // false here and do not turn it into true.
  EXPECT_FALSE(OrNot(false, missing));
  EXPECT_FALSE(AndNot(true, missing));
  // The values after the condition are passed on to it: 1 + 2 == 3.
  EXPECT_TRUE(And(
      true, [](int a, int b, int c) { return a + b == c; }, 1, 2, 3));
  EXPECT_TRUE(AndNot(true, false));
  EXPECT_EQ(ToYesNoString(false), "No");
  EXPECT_EQ(ToBinaryNumber(true), 1);
}

}  // namespace
}  // namespace Zyn::Extension
