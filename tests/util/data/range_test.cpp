/*
 * Checks closed intervals on one axis and boxes that apply the same rules to each axis. Resizing
 * keeps the center and recentering keeps the size, so the calls in a test build on one another and
 * their order matters. Distances are zero inside, and their sign tells which side a point lies on.
 */
#include "util/data/range.h"

#include <gtest/gtest.h>

namespace Zyn::Data {
namespace {

using Core::Vector2;
using Core::Vector3;

TEST(Range, Interval) {
  Range range(2, 8);
  EXPECT_EQ(range.Size(), 6);
  EXPECT_EQ(range.Center(), 5);
  EXPECT_EQ(range.Closest(10), 8);
  EXPECT_EQ(range.Closest(-1), 2);
  EXPECT_EQ(range.Closest(3), 3);
  EXPECT_EQ(range.SignedDistance(0), -2);
  EXPECT_EQ(range.SignedDistance(11), 3);
  EXPECT_EQ(range.Distance(0), 2);
  EXPECT_EQ(range.Distance(5), 0);
  // The center stays at 5, so a size of 2 leaves 1 on each side.
  range.SetSize(2);
  EXPECT_EQ(range, Range(4, 6));
  range.SetCenter(0);
  EXPECT_EQ(range, Range(-1, 1));
  range.Encapsulate(3);
  EXPECT_EQ(range, Range(-1, 3));
  range.Encapsulate(Range(-2, 0));
  EXPECT_EQ(range, Range(-2, 3));
  // Expand moves both ends outwards, from -2..3 to -3..4, so the size grows by twice the amount;
  // Offset then shifts both ends by 10.
  range.Expand(1);
  range.Offset(10);
  EXPECT_EQ(range, Range(7, 14));

  Range reversed(5, 1);
  EXPECT_FALSE(reversed.Contains(3));
  reversed.SortMinMax();
  EXPECT_TRUE(reversed.Contains(3));

  // Disjoint ranges give the larger minimum and the smaller maximum, which is a reversed range and
  // not an error.
  EXPECT_EQ(Range(0, 1).GetIntersection(Range(2, 3)), Range(2, 1));
  EXPECT_FALSE(Range(0, 1).Intersects(Range(2, 3)));
  // Touching at a single end point counts as intersecting.
  EXPECT_TRUE(Range(0, 2).Intersects(Range(2, 3)));
}

TEST(Range, BoxesWorkPerAxis) {
  Range2 box(Vector2(0, 0), Vector2(4, 2));
  EXPECT_EQ(box.Size(), Vector2(4, 2));
  EXPECT_EQ(box.center(), Vector2(2, 1));
  EXPECT_TRUE(box.Contains(Vector2(1, 1)));
  EXPECT_FALSE(box.Contains(Vector2(1, 3)));
  EXPECT_EQ(box.Closest(Vector2(-1, 5)), Vector2(0, 2));
  EXPECT_EQ(box.SignedDistance2(Vector2(-3, 6)), Vector2(-3, 4));
  // The axis distances -3 and 4 combine to the length 5.
  EXPECT_EQ(box.Distance(Vector2(-3, 6)), 5);
  EXPECT_EQ(box.SqrDistance(Vector2(-3, 6)), 25);
  box.Setcenter(Vector2(0, 0));
  EXPECT_EQ(box.Min(), Vector2(-2, -1));
  box.Expand(1);
  EXPECT_EQ(box.Max(), Vector2(3, 2));

  Range3 cube(Vector3(0, 0, 0), Vector3(1, 1, 1));
  EXPECT_EQ(cube.Center(), Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(cube.Distance3(Vector3(2, 0.5f, -1)), Vector3(1, 0, 1));
  EXPECT_FALSE(cube.Intersects(Range3(Vector3(0, 0, 2), Vector3(1, 1, 3))));
  cube.Encapsulate(Vector3(0, 0, 3));
  EXPECT_TRUE(cube.Intersects(Range3(Vector3(0, 0, 2), Vector3(1, 1, 3))));
  // The box reached up to z = 3 before, so its center is (0.5, 0.5, 1.5) and the new minimum lies
  // 1 below that on each axis.
  cube.SetSize(Vector3(2, 2, 2));
  EXPECT_EQ(cube.Min(), Vector3(-0.5f, -0.5f, 0.5f));
}

}  // namespace
}  // namespace Zyn::Data
