/*
 * Converts between numbers, decimals, booleans and texts, covering rounding, formatting and
 * failures. To throws when a value does not fit or a text cannot be read, whereas CastType catches
 * such failures, logs a message and returns the zero value.
 */
#include "util/scalar_convert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/any.h"
#include "core/errors.h"
#include "support/engine_fixture.h"

namespace Zyn::Util {
namespace {

using ScalarConvert::CastType;
using ScalarConvert::To;

TEST(ScalarConvert, ConvertsBetweenTheScalarKinds) {
  // Halves round to the even neighbour instead of being cut off: 2.5 gives 2, -3.5 gives -4 and
  // -7.5 gives -8.
  EXPECT_EQ(To<int32_t>(2.5), 2);
  EXPECT_EQ(To<int32_t>(-3.5f), -4);
  EXPECT_EQ(To<uint8_t>(uint64_t{255}), 255);
  EXPECT_EQ(To<int64_t>(Core::Decimal::Parse("-7.5")), -8);
  EXPECT_EQ(To<double>(Core::Decimal::Parse("0.25")), 0.25);
  // The short decimal form of the float is used, not its exact binary value of about 0.1000000015.
  EXPECT_EQ(To<Core::Decimal>(0.1f), Core::Decimal::Parse("0.1"));
  // NaN is not equal to zero, so it counts as true.
  EXPECT_EQ(To<bool>(std::numeric_limits<double>::quiet_NaN()), true);
  EXPECT_EQ(To<float>(true), 1.0f);
  EXPECT_EQ(To<std::string>(false), "False");
  // Floats are written with seven significant digits.
  EXPECT_EQ(To<std::string>(12345678.0f), "1.234568E+07");
  EXPECT_EQ(To<std::string>(Core::Decimal::Parse("1.50")), "1.50");
  EXPECT_EQ(To<std::optional<std::string>>(std::optional<std::string>()), std::nullopt);
  EXPECT_EQ(To<int16_t>(std::string(" -12 ")), -12);
  // Group separators are accepted for floating-point targets but refused for integers below.
  EXPECT_EQ(To<double>(std::string("1,000.5")), 1000.5);
  EXPECT_EQ(To<Core::Decimal>(std::string("2.50-")), Core::Decimal::Parse("-2.50"));

  EXPECT_THROW(To<uint8_t>(256), Core::OverflowError);
  EXPECT_THROW(To<uint64_t>(-1.0), Core::OverflowError);
  // The largest int64_t is about 9.22e18.
  EXPECT_THROW(To<int64_t>(9.3e18), Core::OverflowError);
  EXPECT_THROW(To<int32_t>(std::numeric_limits<float>::infinity()), Core::OverflowError);
  EXPECT_THROW(To<int32_t>(std::string("1,000")), Core::FormatError);
  EXPECT_THROW(To<int32_t>(std::optional<std::string>()), Core::FormatError);
  EXPECT_THROW(To<bool>(std::string("yes")), Core::FormatError);
}

TEST(ScalarConvert, CastTypeLogsAndGivesTheZeroValue) {
  Testing::TestEngine engine;
  EXPECT_EQ(CastType<int>(std::string("12")), 12);
  EXPECT_EQ(CastType<int>(Core::Any(3.0f)), 3);
  // An empty Any is a valid empty text and logs nothing, while the same value cast to int further
  // down is a failure.
  EXPECT_EQ(CastType<std::string>(Core::Any()), "");
  EXPECT_TRUE(engine.Log().empty());

  EXPECT_EQ(CastType<int>(std::string("twelve")), 0);
  EXPECT_EQ(CastType<int>(Core::Any()), 0);
  EXPECT_EQ(CastType<uint8_t>(Core::Any(int64_t{-1})), 0);
  EXPECT_EQ(CastType<int>(Core::Any(std::vector<int>{1})), 0);
  // One entry for each of the four failed casts above; the successful ones added none.
  ASSERT_EQ(engine.Log().size(), 4u);
  EXPECT_EQ(engine.Errors(), 0);  // messages, not errors
  EXPECT_NE(engine.Log()[0].message.find("FormatError"), std::string::npos) << engine.LogText();
}

}  // namespace
}  // namespace Zyn::Util
