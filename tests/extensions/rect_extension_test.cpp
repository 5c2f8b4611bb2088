// Rectangles derived from rectangles.
#include "extensions/rect_extension.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <vector>

#include "core/errors.h"

namespace Zyn::Extension {
namespace {

using namespace RectExtension;

// Checks functions that compute a new rectangle from a given one. The first test compares each
// setter and each growing or shrinking function with a hand-worked result, then confirms the
// source is unchanged. The second treats a rectangle as rows, columns or a grid and asks for one
// cell by its zero-based index, including degenerate sizes and counts.
TEST(RectExtension, DerivedRectanglesLeaveTheArgumentAlone) {
  const Rect r{10, 20, 100, 50};
  struct Case {
    const char* name;
    Rect result;
    Rect expected;
  };
  // Centring moves the corner by half the size: centre x 0 with width 100 gives x = -50. The point
  // (60, 45) is already the centre of r, so r comes back. Expanding by a rectangle subtracts its
  // position and adds its size: 10 - 1 = 9 and 100 + 3 = 103.
  const std::vector<Case> cases = {
      {"SetWidth", SetWidth(r, 4), {10, 20, 4, 50}},
      {"SetHeight", SetHeight(r, 4), {10, 20, 100, 4}},
      {"SetSize", SetSize(r, 4, 6), {10, 20, 4, 6}},
      {"SetSize(v)", SetSize(r, Vector2(4, 6)), {10, 20, 4, 6}},
      {"SetCenterX", SetCenterX(r, 0), {-50, 20, 100, 50}},
      {"SetCenterY", SetCenterY(r, 0), {10, -25, 100, 50}},
      {"SetCenter", SetCenter(r, 0, 0), {-50, -25, 100, 50}},
      {"SetCenter(v)", SetCenter(r, Vector2(60, 45)), r},
      {"SetX", SetX(r, 1), {1, 20, 100, 50}},
      {"SetY", SetY(r, 1), {10, 1, 100, 50}},
      {"SetPosition", SetPosition(r, Vector2(1, 2)), {1, 2, 100, 50}},
      {"Expand", Expand(Rect{0, 0, 10, 10}, 1), {-1, -1, 12, 12}},
      {"Reduce", Reduce(Rect{0, 0, 10, 10}, 1), {1, 1, 8, 8}},
      {"Expand(rect)", Expand(r, Rect{1, 2, 3, 4}), {9, 18, 103, 54}},
      {"Reduce(rect)", Reduce(r, Rect{1, 2, 3, 4}), {11, 22, 97, 46}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
  EXPECT_EQ(r, (Rect{10, 20, 100, 50}));
}

TEST(RectExtension, SplitsGiveTheIndexedCell) {
  struct Case {
    const char* name;
    std::function<Rect()> split;
    Rect expected;
  };
  const std::vector<Case> cases = {
      {"horizontal",
       [] {
         return SplitHorizontal({0, 0, 90, 10}, 2, 3);
       },
       {60, 0, 30, 10}},
      {"vertical",
       [] {
         return SplitVertical({5, 0, 10, 90}, 1, 3);
       },
       {5, 30, 10, 30}},
      {"grid of 3 columns",
       [] {
         // Three whole cells of 30 fit in 100, so index 4 is row 1, column 1.
         return SplitGrid({0, 0, 100, 100}, 30, 20, 4);
       },
       {30, 20, 30, 20}},
      {"grid, first of a row",
       [] {
         return SplitGrid({0, 0, 100, 100}, 30, 20, 3);
       },
       {0, 20, 30, 20}},
      {"grid cell wider than the rect",
       [] {
         // No whole cell fits, yet one column is still used, so index 2 lands on row 2 at y = 40.
         return SplitGrid({0, 0, 10, 100}, 30, 20, 2);
       },
       {0, 40, 30, 20}},
      {"grid of zero-width cells",
       [] {
         return SplitGrid({0, 0, 0, 100}, 0, 20, 2);
       },
       {0, 40, 0, 20}},
      {"table",
       [] {
         // Here the column count is given: each is 100 / 4 = 25 wide, and index 5 is row 1, column
         // 1.
         return SplitTableGrid({0, 0, 100, 50}, 4, 10, 5);
       },
       {25, 10, 25, 10}},
      {"table, first cell",
       [] {
         return SplitTableGrid({3, 4, 100, 50}, 4, 10, 0);
       },
       {3, 4, 25, 10}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.split(), c.expected) << c.name;

  EXPECT_TRUE(std::isinf(SplitHorizontal({0, 0, 90, 10}, 0, 0).width)) << "float division";
  EXPECT_THROW(SplitTableGrid({0, 0, 100, 50}, 0, 10, 5), DivideByZeroError);
  // Dividing INT_MIN by -1 gives 2147483648, one more than an int can hold.
  EXPECT_THROW(SplitTableGrid({0, 0, 100, 50}, -1, 10, INT_MIN), OverflowError);
}

}  // namespace
}  // namespace Zyn::Extension
