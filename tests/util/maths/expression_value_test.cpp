/*
 * Checks that parameter names in an expression are replaced by values and that the resulting text
 * is evaluated. The stored arguments serve when a call passes none.
 */
#include "util/maths/expression_value.h"

#include <gtest/gtest.h>

#include "core/any.h"
#include "core/errors.h"
#include "util/util_types.h"

namespace Zyn::Maths {
namespace {

TEST(ExpressionValue, ReplacesParametersInOrder) {
  ExpressionValue cost{"base * 1.5 ^ level", {"base", "level"}, {100, 2}};
  // The power binds first: 100 * 2.25 = 225.
  EXPECT_EQ(cost.GetExpression(), "100 * 1.5 ^ 2");
  EXPECT_FLOAT_EQ(cost.GetValue(), 225);
  const float args[] = {10, 3};
  // Arguments passed in take the place of the stored ones: 10 * 3.375 = 33.75.
  EXPECT_EQ(cost.GetIntValue(args), 34);  // 33.75
  const float half[] = {5, 1};
  EXPECT_EQ(ExpressionValue({"x / 2", {"x"}, {}}).GetIntValue(half), 2);  // 2.5 to even

  ExpressionValue nested{"xy + x", {"x", "xy"}, {1, 5}};
  EXPECT_EQ(nested.GetExpression(), "1y + 1");  // x inside xy goes first

  const float none[] = {1};
  // Two parameters but one value is an error; surplus values, as in the halving case above, are
  // ignored.
  EXPECT_THROW(cost.GetExpression(none), Core::IndexOutOfRangeError);
  EXPECT_THROW(ExpressionValue({"1 +", {}, {}}).GetValue(), Core::FormatError);
  // The product overflows even a double, so no integer can hold it.
  EXPECT_THROW(ExpressionValue({"1e300 * 1e300", {}, {}}).GetIntValue(), Core::OverflowError);
  EXPECT_EQ(ExpressionValue({"0.1", {}, {}}).GetValue(), 0.1f);
}

TEST(ExpressionValue, IsDescribedForDesignerData) {
  // Registration has to come first, since the type is looked up by name.
  Util::RegisterTypes();
  const Core::Type* found = Core::Type::Find("Zyn.Maths.ExpressionValue");
  ASSERT_TRUE(found);
  const Core::Type& type = *found;
  ASSERT_EQ(type.Fields().size(), 3u);
  EXPECT_EQ(type.Fields()[2]->Name(), "Args");
}

}  // namespace
}  // namespace Zyn::Maths
