/*
 * Checks the text that errors turn into, and the two guards that raise an error for a bad index or
 * a null pointer where plain C++ would give undefined behaviour.
 */
#include "core/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(Errors, ToStringGivesKindMessageAndParameter) {
  struct Case {
    std::function<std::string()> text;
    std::string expected;
  };
  // An error without a message prints no colon, a parameter name follows in brackets, and a
  // standard library exception goes by the plain kind "Error".
  const std::vector<Case> cases = {
      {[] { return Core::ToString(Core::FormatError("bad digit")); }, "FormatError: bad digit"},
      {[] { return Core::ToString(Core::InvalidOperationError()); }, "InvalidOperationError"},
      {[] { return Core::ToString(Core::FileNotFoundError("a.txt")); }, "FileNotFoundError: a.txt"},
      {[] { return Core::ToString(Core::ArgumentError("too long", "name")); },
       "ArgumentError: too long (parameter 'name')"},
      {[] { return Core::ToString(Core::ArgumentNullError("missing", "scene")); },
       "ArgumentNullError: missing (parameter 'scene')"},
      {[] { return Core::ToString(Core::ArgumentError("empty")); }, "ArgumentError: empty"},
      {[] { return Core::ToString(std::runtime_error("disk full")); }, "Error: disk full"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text(), c.expected);
}

TEST(Errors, AtReachesEveryIndexAndRejectsTheRest) {
  std::vector<int> list = {10, 20, 30};
  // At gives a reference into the list, so this assignment has to show in list[2].
  Core::At(list, 2) = 33;
  EXPECT_EQ(Core::At(list, 0), 10);
  EXPECT_EQ(list[2], 33);

  // One below the range, one past its end, and 2^40, which would turn into a valid 0 if the index
  // were cut to 32 bits.
  for (long long index : {-1LL, 3LL, 1LL << 40}) {
    try {
      Core::At(list, index);
      // Reached only when At did not throw; without it an accepted index would pass unnoticed.
      ADD_FAILURE() << "index " << index << " was accepted";
    } catch (const Core::IndexOutOfRangeError& error) {
      EXPECT_EQ(error.Message(), "index " + std::to_string(index) + " of 3 elements");
    }
  }
  EXPECT_THROW(Core::At(std::vector<int>{}, 0), Core::IndexOutOfRangeError);
}

TEST(Errors, RequireFollowsOnlyPresentObjects) {
  int value = 5;
  Core::Require(&value) = 6;
  EXPECT_EQ(value, 6);
  int* missing = nullptr;
  EXPECT_THROW(Core::Require(missing), Core::NullReferenceError);
}

}  // namespace
