/*
 * Checks a value that carries its kind at run time beside a raw payload and an optional text. The
 * type stored picks the kind, a typed Get converts the value, and Get with a VariantType rereads
 * the payload's bytes as another kind instead. Arithmetic follows the kind of the left operand.
 * Comparing two variants looks at kind and value, while comparing their payloads is stricter,
 * since it also sees bytes left by earlier writes and the identity of texts.
 */
#include "util/data/variant_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>

#include "core/errors.h"

namespace Zyn::Data {
namespace {

using Core::Decimal;

// Makes a new string on each call, so two calls with the same letters give texts that are equal
// but not identical. The payload comparisons further down depend on that.
VariantValue Text(const char* text) { return VariantValue(std::string(text)); }

TEST(VariantValue, ChoosesTheKindFromTheType) {
  struct Case {
    VariantValue value;
    VariantType type;
    const char* text;
  };
  // The text forms follow fixed rules: booleans are capitalized, a double shows 15 digits, a
  // decimal keeps its trailing zero, and null pointers or empty optionals become Null with an
  // empty text.
  const Case cases[] = {
      {VariantValue(), VariantType::Null, ""},
      {true, VariantType::Boolean, "True"},
      {uint8_t{200}, VariantType::Byte, "200"},
      {uint16_t{65535}, VariantType::UInt16, "65535"},
      {int16_t{-5}, VariantType::Int16, "-5"},
      {uint32_t{7}, VariantType::UInt32, "7"},
      {-7, VariantType::Int32, "-7"},
      {uint64_t{1} << 63, VariantType::UInt64, "9223372036854775808"},
      {int64_t{-1} << 40, VariantType::Int64, "-1099511627776"},
      {0.1f, VariantType::Float32, "0.1"},
      {1.0 / 3, VariantType::Float64, "0.333333333333333"},
      {Decimal::Parse("1.50"), VariantType::Float128, "1.50"},
      {"扫地", VariantType::String, "扫地"},
      {std::optional<std::string>(), VariantType::Null, ""},
      {static_cast<const char*>(nullptr), VariantType::Null, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.Type, c.type) << c.text;
    EXPECT_EQ(c.value.ToString(), c.text);
  }
  VariantValue unchanged = 5;
  unchanged.Set('x');  // not one of the twelve types
  EXPECT_EQ(unchanged.Type, VariantType::Int32);
  // Null has no entry in the table, so the twelve are the kinds that hold a value.
  EXPECT_EQ(VariantValue::VariantTypeDic().Size(), 12u);
  EXPECT_EQ(*VariantValue::TypeVariantDic().Find(&Core::Type::Of<Decimal>()), VariantType::Float128);
}

TEST(VariantValue, ConvertsOnRequest) {
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  EXPECT_EQ(VariantValue(2.5f).Get<int32_t>(), 2);
  EXPECT_EQ(VariantValue(3.5f).Get<int32_t>(), 4);
  EXPECT_EQ(VariantValue(-2.5).Get<int64_t>(), -2);
  EXPECT_EQ(VariantValue(Decimal::Parse("2.5")).Get<int32_t>(), 2);
  // Blanks around a number are accepted, but trailing letters as in "12x" below are a format
  // error.
  EXPECT_EQ(Text(" 42 ").Get<int32_t>(), 42);
  EXPECT_EQ(Text("tRuE").Get<bool>(), true);
  EXPECT_EQ(VariantValue(0.0).Get<bool>(), false);
  EXPECT_EQ(VariantValue(true).Get<double>(), 1.0);
  EXPECT_EQ(VariantValue(7).Get<Decimal>(), Decimal(7));
  EXPECT_EQ(static_cast<std::string>(VariantValue(12)), "12");
  // Null converts to zero for a number and to an empty optional for text, without throwing.
  EXPECT_EQ(VariantValue().Get<int32_t>(), 0);
  EXPECT_EQ(VariantValue().Get<std::optional<std::string>>(), std::nullopt);
  EXPECT_THROW(VariantValue(300).Get<uint8_t>(), Core::OverflowError);
  EXPECT_THROW(VariantValue(-1).Get<uint32_t>(), Core::OverflowError);
  // NaN has no integer value and is reported as an overflow, like a number out of range.
  EXPECT_THROW(VariantValue(std::nan("")).Get<int32_t>(), Core::OverflowError);
  EXPECT_THROW(Text("12x").Get<int32_t>(), Core::FormatError);
  EXPECT_THROW(Text("yes").Get<bool>(), Core::FormatError);

  EXPECT_EQ(VariantValue(9).Get(Core::Type::Of<double>()).Get<double>(), 9.0);
  EXPECT_EQ(VariantValue(9).Get(Core::Type::Of<std::string>()).Get<std::string>(), "9");
  // Null stays null whatever type is asked for, whereas a type outside the supported kinds throws,
  // as the next line shows.
  EXPECT_FALSE(VariantValue().Get(Core::Type::Of<int32_t>()).HasValue());
  EXPECT_THROW(VariantValue(9).Get(Core::Type::Of<char>()), Core::InvalidCastError);
  EXPECT_EQ(VariantValue(9).Get().Get<int32_t>(), 9);
}

TEST(VariantValue, ReadsThePayloadAsAnotherKind) {
  const VariantValue one = 1.0f;
  // These are the bits of 1.0f and not a conversion, which would give 1.
  EXPECT_EQ(one.Get(VariantType::Int32).Get<int32_t>(), 0x3f800000);
  // The lowest byte of 0x3f800000 comes first in the payload, and it is 0.
  EXPECT_EQ(one.Get(VariantType::Byte).Get<uint8_t>(), 0);
  EXPECT_FALSE(one.Get(VariantType::Null).HasValue());
  EXPECT_FALSE(one.Get(static_cast<VariantType>(40)).HasValue());
  EXPECT_FALSE(one.Get(VariantType::String).HasValue());  // no text in the payload

  const VariantValue money = Decimal::Parse("-12.345");
  EXPECT_EQ(money.Get(VariantType::Float128).Get<Decimal>(), Decimal::Parse("-12.345"));
  // flags first: scale 3 in bits 16-23 and the sign in bit 31, then high, low and middle.
  EXPECT_EQ(money.Get(VariantType::UInt32).Get<uint32_t>(), 0x80030000u);
  // The eight bytes hold the flags and then the high word, which is 0 for a number as small as
  // 12345.
  EXPECT_EQ(money.Get(VariantType::UInt64).Get<uint64_t>(), 0x80030000u);
  // The low word follows the flags and the high word, four bytes each, so it starts at byte 8.
  EXPECT_EQ(money.Value().Bytes()[8], 12345 & 0xff);

  // Writing one kind keeps the other bytes, and drops the text.
  VariantValue mixed = Text("text");
  mixed.Set(uint8_t{1});
  EXPECT_FALSE(mixed.Get(VariantType::String).HasValue());
  // Type can be changed without touching the payload. No text is left at this point, so the value
  // claims to be a string but reads as an empty optional.
  mixed.Type = VariantType::String;
  EXPECT_EQ(mixed.Get<std::optional<std::string>>(), std::nullopt);
  EXPECT_EQ(mixed.ToString(), "");
}

TEST(VariantValue, ArithmeticTakesTheLeftKind) {
  struct Case {
    VariantValue result;
    VariantValue expected;
  };
  // Results of the small kinds widen: the bytes 200 + 100 give an Int32 of 300. A null on the
  // right counts as zero, while a null on the left keeps the result null. Taking a text away
  // removes each place it occurs, so "banana" without "an" is "ba", and multiplying a text leaves
  // it as it is. Integers wrap around, and even the smallest int divided by -1 gives itself.
  const Case cases[] = {
      {VariantValue(5) + VariantValue(), 5},
      {VariantValue() + 5, VariantValue()},
      {Text("ab") + 3, "ab3"},
      {VariantValue(3) + Text("4"), 7},
      {VariantValue(true) + true, 2},
      {Text("banana") - Text("an"), "ba"},
      {Text("banana") - Text(""), "banana"},
      {Text("ab") * 3, "ab"},
      {VariantValue(std::optional<std::string>()) + Text("x"), VariantValue()},
      {VariantValue(uint8_t{200}) + uint8_t{100}, 300},
      {VariantValue(int16_t{-3}) * int16_t{4}, -12},
      {VariantValue(7) / 2, 3},
      {VariantValue(-7) / 2, -3},
      {VariantValue(std::numeric_limits<int32_t>::max()) + 1, std::numeric_limits<int32_t>::min()},
      {VariantValue(std::numeric_limits<int32_t>::min()) / -1, std::numeric_limits<int32_t>::min()},
      {VariantValue(uint32_t{0}) - 1u, std::numeric_limits<uint32_t>::max()},
      {VariantValue(uint64_t{3}) * 2.0, uint64_t{6}},
      {VariantValue(int64_t{1} << 62) * int64_t{4}, int64_t{0}},
      {VariantValue(1.5f) + 1, 2.5f},
      {VariantValue(1.0) / 0.0, std::numeric_limits<double>::infinity()},
      {VariantValue(Decimal::Parse("0.1")) + 0.2, Decimal::Parse("0.3")},
      {VariantValue(Decimal(1)) / 3, Decimal(1) / Decimal(3)},
  };
  // The comparison includes the kind, so these cases check the type of each result as well as its
  // number.
  for (const Case& c : cases) {
    EXPECT_EQ(c.result, c.expected) << c.result.ToString() << " vs " << c.expected.ToString();
  }
  // NaN is unequal to itself and so cannot stand in the table above.
  EXPECT_TRUE(std::isnan((VariantValue(0.0f) / 0.0f).Get<float>()));
  EXPECT_THROW(VariantValue(7) / 0, Core::DivideByZeroError);
  // The null divisor is converted to 0 first, so it fails like a plain zero.
  EXPECT_THROW(VariantValue(uint64_t{7}) / VariantValue(), Core::DivideByZeroError);
  EXPECT_THROW(VariantValue(true) / false, Core::DivideByZeroError);
  EXPECT_THROW(VariantValue(Decimal(1)) / 0, Core::DivideByZeroError);
  EXPECT_THROW(VariantValue(1) + Text("one"), Core::FormatError);
  // The right side must fit the left kind before anything is added, so 256 fails as a byte
  // although the sum 257 would fit the Int32 result.
  EXPECT_THROW(VariantValue(uint8_t{1}) + 256, Core::OverflowError);
}

TEST(VariantValue, StepsByKind) {
  VariantValue byte = uint8_t{255};
  ++byte;
  // Stepping past the end of a byte widens to Int32 instead of wrapping to 0, and the 16-bit case
  // below does likewise.
  EXPECT_EQ(byte, VariantValue(256));
  VariantValue small = int16_t{-32768};
  --small;
  EXPECT_EQ(small, VariantValue(-32769));
  VariantValue wide = std::numeric_limits<uint64_t>::max();
  const VariantValue before = wide++;
  EXPECT_EQ(before, VariantValue(std::numeric_limits<uint64_t>::max()));
  // The widest kind has nothing to widen to, so it wraps to 0.
  EXPECT_EQ(wide, VariantValue(uint64_t{0}));
  VariantValue flag = true;
  ++flag;
  // Booleans, texts and nulls ignore a step and keep their kind.
  EXPECT_EQ(flag, VariantValue(true));
  VariantValue text = Text("t");
  --text;
  EXPECT_EQ(text, Text("t"));
  VariantValue nothing;
  ++nothing;
  EXPECT_EQ(nothing.Type, VariantType::Null);
  VariantValue money = Decimal::Parse("1.25");
  --money;
  EXPECT_EQ(money, VariantValue(Decimal::Parse("0.25")));
  VariantValue real = 0.5;
  real--;
  EXPECT_EQ(real, VariantValue(-0.5));
}

TEST(VariantValue, EqualityGoesByKindAndValue) {
  EXPECT_EQ(Text("same"), Text("same"));  // texts built apart compare by their characters
  EXPECT_NE(Text("same"), Text("Same"));
  EXPECT_NE(VariantValue(Decimal(1)), VariantValue(Decimal(2)));
  EXPECT_EQ(VariantValue(Decimal::Parse("1.5")), VariantValue(Decimal::Parse("1.50")));
  EXPECT_NE(VariantValue(1), VariantValue(int64_t{1}));
  // The bit patterns of the two zeros differ, so this compares numbers and not bytes.
  EXPECT_EQ(VariantValue(0.0), VariantValue(-0.0));
  EXPECT_EQ(VariantValue(), VariantValue(std::optional<std::string>()));

  VariantValue reused = int64_t{1} << 32;
  // Writing an Int32 replaces only the lower four bytes, and the 1 from the earlier write stays in
  // the upper half.
  reused.Set(0);
  EXPECT_EQ(reused, VariantValue(0));
  EXPECT_FALSE(reused.Value() == VariantValue(0).Value());  // the payload keeps its upper bytes
  EXPECT_EQ(reused.Value().Hash(), 1u);
  EXPECT_FALSE(Text("same").Value() == Text("same").Value());  // payloads compare texts by identity
  const VariantValue copy = Text("same");
  // A copy shares the text of its source, so even the stricter payload comparison holds.
  EXPECT_TRUE(VariantValue(copy).Value() == copy.Value());

  const std::unordered_set<VariantValue> set = {
      Text("a"), Text("a"), VariantValue(Decimal::Parse("2.0")), VariantValue(Decimal(2)), 1, 1.0, VariantValue()};
  // The equal texts merge and so do 2.0 and 2, while 1 and 1.0 stay apart by kind; with the null
  // that makes five. This works only while equal values also hash alike.
  EXPECT_EQ(set.size(), 5u);
}

}  // namespace
}  // namespace Zyn::Data
