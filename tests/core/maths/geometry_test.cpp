/*
 * Checks the shapes built on the vector types: rectangles, boxes, integer cell ranges, planes and
 * the rays cast at them. Most tests build one shape and probe it at its edges, where inclusive and
 * exclusive limits differ. The rectangle and box are also changed on the way, so later
 * expectations rest on the earlier edits.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "core/maths/bounds.h"
#include "core/maths/bounds_int.h"
#include "core/maths/color32.h"
#include "core/maths/matrix4x4.h"
#include "core/maths/plane.h"
#include "core/maths/ray.h"
#include "core/maths/rect.h"
#include "core/maths/rect_int.h"
#include "expect_near.h"

namespace Core {
namespace {

// True only if each listed type is both an aggregate and trivially copyable. Adding a constructor
// or a virtual method to one of them stops the build here.
template <class... Types>
constexpr bool kPlainValues = ((std::is_aggregate_v<Types> && std::is_trivially_copyable_v<Types>)&&...);
static_assert(kPlainValues<Vector2, Vector3, Vector4, Vector2Int, Vector3Int, Quaternion, Color, Color32, Rect, RectInt,
                           Bounds, BoundsInt, Matrix4x4, Ray, Plane>);

TEST(Rect, MovesEdgesAndTestsPoints) {
  Rect rect{1, 2, 4, 6};
  EXPECT_EQ(rect.Center(), (Vector2{3, 5}));
  // Moving one edge keeps the opposite one: xMax stays at 5, so the width grows from 4 to 5.
  rect.SetXMin(0);
  EXPECT_EQ(rect, (Rect{0, 2, 5, 6}));
  rect.SetYMax(10);
  EXPECT_EQ(rect, (Rect{0, 2, 5, 8}));
  rect.SetCenter({0, 0});
  EXPECT_EQ(rect, (Rect{-2.5f, -4, 5, 8}));
  EXPECT_TRUE(rect.Contains({-2.5f, -4}));
  // The rectangle now spans x from -2.5 to 2.5. The lower edge is inside and the upper one is not,
  // so adjoining rectangles never share a point.
  EXPECT_FALSE(rect.Contains({2.5f, 0}));
  EXPECT_TRUE(rect.Overlaps({2, 3, 1, 1}));
  EXPECT_FALSE(rect.Overlaps({2.5f, 3, 1, 1}));
  // A negative size spans backwards from the corner, and such a rectangle contains points only
  // when the flag asks for it.
  EXPECT_TRUE((Rect{1, 1, -1, -1}).Contains({0.5f, 0.5f}, true));
  EXPECT_FALSE((Rect{1, 1, -1, -1}).Contains({0.5f, 0.5f}));
  EXPECT_EQ(rect.ToString(), "(x:-2.50, y:-4.00, width:5.00, height:8.00)");

  const RectInt cells{2, 2, -2, 3};
  EXPECT_EQ(cells.Min(), (Vector2Int{0, 2}));
  EXPECT_EQ(cells.Max(), (Vector2Int{2, 5}));
  EXPECT_TRUE(cells.Contains({0, 4}));
  EXPECT_FALSE(cells.Contains({2, 4}));
  RectInt clamped{-5, -5, 20, 20};
  clamped.ClampToBounds({0, 0, 4, 4});
  EXPECT_EQ(clamped, (RectInt{0, 0, 4, 4}));
}

TEST(Bounds, GrowsAndMeetsRays) {
  Bounds box = Bounds::FromCenterSize({0, 0, 0}, {2, 2, 2});
  box.Encapsulate(Vector3{3, 0, 0});
  EXPECT_TRUE(Near(box.Min(), {-1, -1, -1}));
  EXPECT_TRUE(Near(box.Max(), {3, 1, 1}));
  EXPECT_TRUE(box.Contains({3, 1, 1}));
  EXPECT_TRUE(Near(box.ClosestPoint({5, 0, 0}), {3, 0, 0}));
  // The nearest point is (3, 0, 1), so the offsets are 2 and 2, and 4 + 4 = 8.
  EXPECT_FLOAT_EQ(box.SqrDistance({5, 0, 3}), 8.f);

  float distance = -1;
  // The direction is normalised first, so the result is the 4 units from x = -5 to x = -1 and not
  // 2 steps of length 2.
  EXPECT_TRUE(box.IntersectRay(Ray::Towards({-5, 0, 0}, {2, 0, 0}), distance));
  EXPECT_FLOAT_EQ(distance, 4.f);
  // A ray that starts inside hits at distance 0.
  EXPECT_TRUE(box.IntersectRay(Ray::Towards({0, 0, 0}, {0, 1, 0}), distance));
  EXPECT_EQ(distance, 0.f);
  EXPECT_FALSE(box.IntersectRay(Ray::Towards({-5, 3, 0}, {1, 0, 0}), distance));
  EXPECT_FALSE(box.IntersectRay(Ray::Towards({-5, 0, 0}, {-1, 0, 0})));
}

TEST(BoundsInt, WalksItsCellsXFirst) {
  const BoundsInt box{{1, 0, 0}, {2, 2, 1}};
  std::vector<Vector3Int> cells;
  for (const Vector3Int cell : box.AllPositionsWithin()) cells.push_back(cell);
  EXPECT_EQ(cells, (std::vector<Vector3Int>{{1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {2, 1, 0}}));
  EXPECT_TRUE(box.Contains({2, 1, 0}));
  // Position 1 plus size 2 makes x = 3 the first cell outside.
  EXPECT_FALSE(box.Contains({3, 1, 0}));
  // One zero size leaves no cells, so the walk ends where it begins.
  EXPECT_EQ((BoundsInt{{0, 0, 0}, {3, 0, 3}}).AllPositionsWithin().begin(),
            (BoundsInt{{0, 0, 0}, {3, 0, 3}}).AllPositionsWithin().end());
}

TEST(Plane, MeasuresSidesAndCatchesRays) {
  // The normal is scaled to unit length. Left at length 2 it would double the distances below.
  const Plane ground = Plane::FromNormalAndPoint({0, 2, 0}, {0, 1, 0});
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 4, 5}), 3.f);
  EXPECT_FALSE(ground.GetSide({0, 0, 0}));
  EXPECT_TRUE(Near(ground.ClosestPointOnPlane({2, 7, 3}), {2, 1, 3}));
  // The order of the points decides which way the normal faces.
  EXPECT_TRUE(Near(Plane::FromPoints({0, 0, 0}, {0, 0, 1}, {1, 0, 0}).normal, Vector3::up));

  float enter = -1;
  const Ray down = Ray::Towards({0, 5, 0}, {0, -1, 0});
  EXPECT_TRUE(ground.Raycast(down, enter));
  EXPECT_FLOAT_EQ(enter, 4.f);
  EXPECT_TRUE(Near(down.GetPoint(enter), {0, 1, 0}));
  EXPECT_FALSE(ground.Raycast(Ray::Towards({0, 5, 0}, {1, 0, 0}), enter));
  EXPECT_EQ(enter, 0.f);
  // The plane lies behind this ray, so the cast fails but still reports the signed distance, -4.
  EXPECT_FALSE(ground.Flipped().Raycast(Ray::Towards({0, 5, 0}, {0, 1, 0}), enter));
  EXPECT_FLOAT_EQ(enter, -4.f);
}

}  // namespace
}  // namespace Core
