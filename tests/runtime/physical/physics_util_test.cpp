/*
 * Checks the typed ray and overlap queries in 3D and 2D, and the orbit made by Revolution. The
 * query tests place colliders, sync the transforms and ask at once, without stepping the engine;
 * the revolution test instead counts frames. Results are compared by address with the Marker
 * components the tests created.
 */
#include "runtime/physical/physics_util.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "runtime/physical/physics_2d_util.h"
#include "runtime/physical/revolution.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace Zyn::Physical {
namespace {

class Marker : public Component {
 public:
  REFLECT(Marker);
};
void Describe(TypeBuilder<Marker>& type) { type.Name("Marker", "Sample").Base<Component>(); }

class PhysicsUtilTest : public testing::Test {
 protected:
  PhysicsUtilTest() { Runtime::RegisterTypes(); }

  // Every unit of the count adds both a sphere and a 2D circle to the same object, so one set of
  // balls serves the 3D and the 2D queries.
  Marker& Ball(const Vector3& at, int colliders = 1) {
    SceneObject& object = SceneObject::Create("ball");
    object.GetTransform().SetPosition(at);
    auto& marker = object.AddComponent<Marker>();
    for (int i = 0; i < colliders; ++i) {
      object.AddComponent<SphereCollider>().SetRadius(0.5f);
      object.AddComponent<CircleCollider2D>();
    }
    return marker;
  }

  Testing::TestEngine engine;
};

TEST_F(PhysicsUtilTest, RaysFindTheComponentOnTheHitObjectOrAboveIt) {
  SceneObject& parent = SceneObject::Create("marker");
  auto& marker = parent.AddComponent<Marker>();
  SceneObject& child = SceneObject::Create("body");
  child.GetTransform().SetParent(&parent.GetTransform());
  child.GetTransform().SetPosition({0, 0, 5});
  child.AddComponent<BoxCollider>();
  // No frame runs between placing the objects and querying, so the new positions must be handed to
  // the physics scene here.
  Physics::SyncTransforms();

  // The direction has length 3, yet the ray still works with it. The collider is on the child and
  // the result is the Marker on its parent.
  EXPECT_EQ(PhysicsUtil::Raycast<Marker>(Vector3::zero, {0, 0, 3}, 1000, LayerMask(~0)), &marker);
  // The near face of the box is at 5 - 0.5 = 4.5, beyond a ray of length 2.
  EXPECT_EQ(PhysicsUtil::Raycast<Marker>(Vector3::zero, {0, 0, 1}, 2, ~0), nullptr) << "too short";
  EXPECT_EQ(PhysicsUtil::Raycast<Marker>(Vector3::zero, {0, 0, 1}, 1000, 1 << 5), nullptr) << "another layer";
  const std::optional<Vector3> point = PhysicsUtil::Raycast(Vector3::zero, {0, 0, 1}, 1000, ~0);
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->z, 4.5f, 1e-4f);
}

TEST_F(PhysicsUtilTest, OverlapsListComponentsAndOrderThemByDistance) {
  Marker& twice = Ball({1, 0, 0}, 2);
  Ball({0, 2, 0});
  Marker& far = Ball({0, 0, 3});
  Physics::SyncTransforms();

  // The ball with two colliders counts once in 3D, giving 3, but twice in 2D, giving 2 + 1 + 1 =
  // 4.
  EXPECT_EQ(PhysicsUtil::OverlapSphere<Marker>(Vector3::zero, 10, ~0).size(), 3u) << "each component once";
  EXPECT_EQ(Physics2DUtil::OverlapCircleAll<Marker>(Vector2::zero, 10, ~0).size(), 4u) << "once per collider";
  EXPECT_EQ(PhysicsUtil::OverlapSphereNearest<Marker>(Vector3::zero, 10, ~0), &twice);
  EXPECT_EQ(PhysicsUtil::OverlapSphereFarthest<Marker>(Vector3::zero, 10, ~0), &far);

  const auto nearest = PhysicsUtil::OverlapSphereNearest<Marker>(Vector3::zero, 10, ~0, 2);
  ASSERT_TRUE(nearest);
  ASSERT_EQ(nearest->size(), 2u);
  EXPECT_EQ(nearest->front(), &twice);
  // Asking for 5 when only 3 exist is allowed. A count of 0 gives an empty list, while a search
  // that finds nothing gives no list, so callers must tell the two apart.
  EXPECT_EQ(PhysicsUtil::OverlapSphereFarthest<Marker>(Vector3::zero, 10, ~0, 5)->front(), &far);
  EXPECT_TRUE(PhysicsUtil::OverlapSphereNearest<Marker>(Vector3::zero, 10, ~0, 0)->empty());
  EXPECT_FALSE(PhysicsUtil::OverlapSphereNearest<Marker>({50, 50, 50}, 1, ~0, 3)) << "nothing found is no list";
  EXPECT_EQ(PhysicsUtil::OverlapSphereNearest<Marker>({50, 50, 50}, 1, ~0), nullptr);

  // In 2D the single forms ignore z; the counted forms measure in 3D.
  EXPECT_EQ(Physics2DUtil::OverlapCircleAllNearest<Marker>(Vector2::zero, 10, ~0), &far);
  // The ball at z = 3 lies at distance 0 in the plane but at 3 in space, against 1 and 2 for the
  // others. It is therefore nearest in the single form above and farthest here.
  EXPECT_EQ(Physics2DUtil::OverlapCircleAllFarthest<Marker>(Vector3::zero, 10, ~0, 1)->front(), &far);
  EXPECT_EQ(Physics2DUtil::OverlapCircleAllNearest<Marker>(Vector3::zero, 10, ~0, 1)->front(), &twice);
}

TEST_F(PhysicsUtilTest, ARevolutionTurnsOncePerSevenPointTwoSeconds) {
  SceneObject& centre = SceneObject::Create("centre");
  SceneObject& moon = SceneObject::Create("moon");
  moon.GetTransform().SetPosition({1, 0, 0});
  SceneObject& holder = SceneObject::Create("holder");
  // The holder stays inactive until both references are set, so that the component does not become
  // active without them.
  holder.SetActive(false);
  auto& revolution = holder.AddComponent<Revolution>();
  revolution.RevolutionTarget = Ref<Transform>(&centre.GetTransform());
  revolution.RevolutionSelf = Ref<Transform>(&moon.GetTransform());
  holder.SetActive(true);
  EXPECT_FLOAT_EQ(revolution.Radius(), 1);
  // At 60 frames a second 432 frames are 7.2 s, and 360 / 7.2 is 50 degrees a second.
  for (int i = 0; i < 432; ++i) {
    engine.Frames(1);
    ASSERT_LE(revolution.Angle(), 360);
  }
  // Rounding may leave the angle just below 360 or just above 0, so the distance to the closer end
  // is taken.
  EXPECT_LT(std::min(revolution.Angle(), 360 - revolution.Angle()), 0.1f) << "one whole turn in 7.2 s";
  // Another 20 frames turn it by about 16.7 degrees. At a whole turn y and z would both be near
  // zero and their equality would prove nothing.
  engine.Frames(20);
  const Vector3 at = moon.GetTransform().Position();
  EXPECT_NEAR(at.y, at.z, 1e-4f) << "y and z both follow the sine";
}

}  // namespace
}  // namespace Zyn::Physical
