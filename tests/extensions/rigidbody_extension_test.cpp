// Rigid body, 2D body and polygon collider shortcuts.
#include "extensions/rigidbody_extension.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "extensions/polygon_collider_2d_extension.h"
#include "extensions/rigidbody_2d_extension.h"
#include "extensions/scene_object_extension.h"

namespace Zyn::Extension {
namespace {

// Checks shortcuts that change one component of a body's position, velocity or rotation, in 3D and
// 2D, and one that turns a polyline into a collider outline. MakeBody supplies a body with known
// values for the 3D tests. A change goes through the shortcut, and the whole vector is then read
// from the body, so an axis altered by mistake shows up too. Setters return the body they were
// given, which the tests use for chaining.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

Rigidbody& MakeBody() {
  SceneObject& object = SceneObject::Create("body");
  // The three axes get different values here and in the velocities, so that mixing up two axes
  // changes the result.
  object.GetTransform().SetPosition({1, 2, 3});
  Rigidbody& body = object.AddComponent<Rigidbody>();
  // With gravity on, a physics step would add to the vertical velocity that the tests compare.
  body.SetUseGravity(false);
  body.SetVelocity({1, 3, 5});
  body.SetAngularVelocity({0.1f, 0.2f, 0.3f});
  return body;
}

TEST(RigidbodyExtension, OneAxisAtATime) {
  using namespace RigidbodyExtension;
  struct Case {
    const char* name;
    // The lambdas in the table spell out their reference return type. Without it they would return
    // a copy, and the identity check in the loop could not hold.
    std::function<Rigidbody&(Rigidbody&)> change;
    std::function<Vector3(const Rigidbody&)> read;
    Vector3 expected;
  };
  auto position = [](const Rigidbody& b) { return b.Position(); };
  auto velocity = [](const Rigidbody& b) { return b.Velocity(); };
  auto angular = [](const Rigidbody& b) { return b.AngularVelocity(); };
  const std::vector<Case> cases = {
      {"SetPositionX", [](Rigidbody& b) -> Rigidbody& { return SetPositionX(b, 7); }, position, {7, 2, 3}},
      {"SetPositionY", [](Rigidbody& b) -> Rigidbody& { return SetPositionY(b, 7); }, position, {1, 7, 3}},
      {"SetPositionZ", [](Rigidbody& b) -> Rigidbody& { return SetPositionZ(b, 7); }, position, {1, 2, 7}},
      {"SetVelocityX", [](Rigidbody& b) -> Rigidbody& { return SetVelocityX(b, 0); }, velocity, {0, 3, 5}},
      {"SetVelocityZ", [](Rigidbody& b) -> Rigidbody& { return SetVelocityZ(b, 0); }, velocity, {1, 3, 0}},
      {"AddVelocityY", [](Rigidbody& b) -> Rigidbody& { return AddVelocityY(b, 2); }, velocity, {1, 5, 5}},
      {"AddVelocityX", [](Rigidbody& b) -> Rigidbody& { return AddVelocityX(b, -1); }, velocity, {0, 3, 5}},
      {"AddVelocityZ", [](Rigidbody& b) -> Rigidbody& { return AddVelocityZ(b, 1); }, velocity, {1, 3, 6}},
      {"SetVelocityY", [](Rigidbody& b) -> Rigidbody& { return SetVelocityY(b, 9); }, velocity, {1, 9, 5}},
      {"SetAngularVelocityY",
       [](Rigidbody& b) -> Rigidbody& { return SetAngularVelocityY(b, 1); },
       angular,
       {0.1f, 1, 0.3f}},
      {"AddAngularVelocityZ",
       [](Rigidbody& b) -> Rigidbody& { return AddAngularVelocityZ(b, 1); },
       angular,
       {0.1f, 0.2f, 1.3f}},
      {"SetAngularVelocityX",
       [](Rigidbody& b) -> Rigidbody& { return SetAngularVelocityX(b, 0); },
       angular,
       {0, 0.2f, 0.3f}},
      {"AddAngularVelocityX",
       [](Rigidbody& b) -> Rigidbody& { return AddAngularVelocityX(b, 1); },
       angular,
       {1.1f, 0.2f, 0.3f}},
      {"SetAngularVelocityZ",
       [](Rigidbody& b) -> Rigidbody& { return SetAngularVelocityZ(b, 0); },
       angular,
       {0.1f, 0.2f, 0}},
      {"AddAngularVelocityY",
       [](Rigidbody& b) -> Rigidbody& { return AddAngularVelocityY(b, 1); },
       angular,
       {0.1f, 1.2f, 0.3f}},
  };
  for (const Case& c : cases) {
    // A fresh body for each case keeps one change from leaking into the next, so every expected
    // vector starts from the values in MakeBody.
    Rigidbody& body = MakeBody();
    EXPECT_EQ(&c.change(body), &body) << c.name;
    ExpectNear(c.read(body), c.expected, c.name);
  }
  Rigidbody& body = MakeBody();
  EXPECT_FLOAT_EQ(GetPositionY(body), 2);
  EXPECT_FLOAT_EQ(GetVelocityZ(body), 5);
  EXPECT_FLOAT_EQ(GetAngularVelocityX(body), 0.1f);
  // A body that was never turned has the identity rotation, whose w is 1.
  EXPECT_FLOAT_EQ(GetRotationW(body), 1);
}

TEST(RigidbodyExtension, ClearMomentumAndRotations) {
  using namespace RigidbodyExtension;
  Rigidbody& body = MakeBody();
  body.SetRotation(Quaternion::Euler(10, 20, 30));
  EXPECT_EQ(&ClearMomentum(body), &body);
  EXPECT_EQ(body.Velocity(), Vector3::zero);
  EXPECT_EQ(body.AngularVelocity(), Vector3::zero);
  ExpectNear(body.Position(), {1, 2, 3}, "the pose is untouched");

  // Replacing one Euler angle keeps the other two, so 10 and 30 must come back beside the new 90.
  SetEulerAnglesY(body, 90);
  EXPECT_NEAR(GetEulerAnglesX(body), 10, 1e-3f);
  EXPECT_NEAR(GetEulerAnglesY(body), 90, 1e-3f);
  EXPECT_NEAR(GetEulerAnglesZ(body), 30, 1e-3f);
  // The inner call clears z before the outer one clears x. What remains is a quarter turn about y,
  // whose quaternion y is sin(45 degrees) = 0.7071.
  SetEulerAnglesX(SetEulerAnglesZ(body, 0), 0);
  EXPECT_NEAR(GetEulerAnglesY(body), 90, 1e-3f);
  EXPECT_NEAR(GetRotationY(body), 0.70710678f, 1e-5f);

  Rigidbody& turned = MakeBody();
  SetRotationX(turned, 1);  // (1, 0, 0, 1): a quarter turn about x, once made unit length
  // At unit length (1, 0, 0, 1) becomes about (0.7071, 0, 0, 0.7071), so x and w must agree.
  EXPECT_NEAR(GetRotationX(turned), GetRotationW(turned), 1e-5f);
  EXPECT_NEAR(GetEulerAnglesX(turned), 90, 1e-3f);

  EXPECT_TRUE(SceneObjectExtension::HasRigidbody(body.Owner()));
  EXPECT_FALSE(SceneObjectExtension::HasRigidbody(SceneObject::Create("bare")));
}

TEST(Rigidbody2DExtension, OneAxisAtATime) {
  using namespace Rigidbody2DExtension;
  Rigidbody2D& body = SceneObject::Create("body2d").AddComponent<Rigidbody2D>();
  body.SetPosition({1, 2});
  body.SetVelocity({3, 4});
  EXPECT_EQ(&SetPositionX(body, 5), &body);
  EXPECT_EQ(body.Position(), Vector2(5, 2));
  SetPositionY(body, 6);
  EXPECT_EQ(GetPositionY(body), 6);
  EXPECT_EQ(GetPositionX(body), 5);
  // The inner call turns (3, 4) into (0, 4), then the outer one adds 1 to y, giving (0, 5).
  AddVelocityY(SetVelocityX(body, 0), 1);
  EXPECT_EQ(body.Velocity(), Vector2(0, 5));
  AddVelocityX(SetVelocityY(body, 0), 2);
  EXPECT_EQ(GetVelocityX(body), 2);
  EXPECT_EQ(GetVelocityY(body), 0);
}

TEST(PolygonCollider2DExtension, OutlineOfAPolyline) {
  using PolygonCollider2DExtension::SetColliderWithPath;
  PolygonCollider2D& collider = SceneObject::Create("wall").AddComponent<PolygonCollider2D>();
  const std::vector<Vector2> straight = {{0, 0}, {10, 0}};
  EXPECT_EQ(&SetColliderWithPath(collider, 2, straight), &collider);
  // Width 2 puts one unit on each side of the line. The outline runs back along the right side
  // from the last point to the first, then forward along the left side, so the points form a
  // closed ring without crossing.
  EXPECT_EQ(collider.GetPath(0), (std::vector<Vector2>{{10, -1}, {0, -1}, {0, 1}, {10, 1}}));

  const std::vector<Vector2> bent = {{0, 0}, {10, 0}, {10, 10}};
  SetColliderWithPath(collider, 2, bent);
  // Each point takes the normal of the segment that starts at it; the last, of the one that ends at it.
  const std::vector<Vector2> expected = {{11, 10}, {11, 0}, {0, -1}, {0, 1}, {9, 0}, {9, 10}};
  // The loop indexes the path by the expected size, so a length mismatch must stop the test here.
  ASSERT_EQ(collider.GetPath(0).size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(collider.GetPath(0)[i].x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(collider.GetPath(0)[i].y, expected[i].y, 1e-5f) << i;
  }
  const std::vector<Vector2> single = {{1, 1}};
  // One point has no segment to take a normal from, so the six-point path set before is replaced
  // by an empty one.
  EXPECT_TRUE(SetColliderWithPath(collider, 2, single).GetPath(0).empty());
}

}  // namespace
}  // namespace Zyn::Extension
