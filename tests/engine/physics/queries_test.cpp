/*
 * Asks the 3D world what rays, swept spheres and resting shapes meet, without ever stepping it.
 * Each test lays out a fresh Course, whose objects stand in a row so that distances can be worked
 * out by hand, and compares the names of the owners found. Whether queries hit triggers is a
 * setting of Physics itself, so tests that turn it off turn it on again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace Engine::Testing {
namespace {

// Along +z from the origin: a box on layer 0 at z = 5, one on layer 6 at z = 10, a trigger on layer 6 at z = 15,
// and a body on layer 7 at z = 20 with two colliders, one on a child at z = 22.
struct Course {
  SceneObject& near = MakeObject("near", {0, 0, 5});
  SceneObject& middle = MakeObject("middle", {0, 0, 10});
  SceneObject& trigger = MakeObject("trigger", {0, 0, 15});
  // Must stay declared before part: members are initialised in declaration order, and part takes
  // this object's transform as its parent.
  SceneObject& body = MakeObject("body", {0, 0, 20});
  SceneObject& part = MakeObject("part", {0, 0, 2}, &body.GetTransform());
  Course() {
    AddBox(near);
    middle.SetLayer(6);
    AddBox(middle);
    trigger.SetLayer(6);
    AddBox(trigger, Vector3::one, true);
    body.SetLayer(7);
    part.SetLayer(7);
    AddBox(body);
    part.AddComponent<SphereCollider>();
    Rigidbody& rigidbody = body.AddComponent<Rigidbody>();
    rigidbody.SetIsKinematic(true);
  }
};

TEST(Queries, RaysFindTheNearestColliderOnTheMaskedLayers) {
  Course course;
  struct Case {
    int mask;
    float maxDistance;
    const char* found;  // null for nothing
    float distance;
  };
  // Boxes of size 1 have their near face 0.5 before their centre, hence 4.5 for z = 5. The mask ~1
  // clears layer 0 and so skips "near"; a reach of 19 ends short of the body's face at 19.5.
  const Case cases[] = {
      {AllLayers, Physics::Infinity, "near", 4.5f}, {~1, Physics::Infinity, "middle", 9.5f},
      {1 << 7, Physics::Infinity, "body", 19.5f},   {1 << 7, 19, nullptr, 0},
      {1 << 3, Physics::Infinity, nullptr, 0},      {0, Physics::Infinity, nullptr, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.mask);
    // The direction has length 2, yet distances must come out in world units, not in multiples of
    // it.
    const auto hit = Physics::Raycast(Vector3::zero, {0, 0, 2}, test.maxDistance, test.mask);
    ASSERT_EQ(hit.has_value(), test.found != nullptr);
    // Past the assertion, no hit means that found is null, so the checks below must not run.
    if (!hit) continue;
    EXPECT_EQ(hit->collider->Owner().name, test.found);
    EXPECT_NEAR(hit->distance, test.distance, 1e-3f);
    EXPECT_NEAR(hit->point.z, test.distance, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
  }
  const auto onBody = Physics::Raycast(Vector3::zero, Vector3::forward, Physics::Infinity, 1 << 7);
  EXPECT_EQ(onBody->rigidbody.Get(), course.body.GetComponent<Rigidbody>());
  EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::zero).has_value());

  std::vector<std::string> names;
  for (const RaycastHit& hit : Physics::RaycastAll(Ray{Vector3::zero, Vector3::forward})) {
    names.push_back(hit.collider->Owner().name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"near", "middle", "trigger", "body", "part"}));
  Physics::SetQueriesHitTriggers(false);
  // A reach of 16 would include the trigger's face at 14.5; only the setting keeps the count at 2.
  EXPECT_EQ(Physics::RaycastAll(Ray{Vector3::zero, Vector3::forward}, 16).size(), 2u);
  EXPECT_EQ(Physics::Raycast(Vector3{0, 0, 12}, Vector3::forward)->collider->Owner().name, "body");
  Physics::SetQueriesHitTriggers(true);
  EXPECT_EQ(Physics::Raycast(Vector3{0, 0, 12}, Vector3::forward)->collider->Owner().name, "trigger");
}

TEST(Queries, SphereCastsReachWhatRaysPassBeside) {
  Course course;
  const Vector3 beside{1.2f, 0, 0};
  EXPECT_FALSE(Physics::Raycast(beside, Vector3::forward, 7).has_value());
  const auto hit = Physics::SphereCast(beside, 1, Vector3::forward, 7);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->Owner().name, "near");
  // The sphere meets the box's edge at x = 0.5, 0.7 off its path: sqrt(1 - 0.49) short of the face. Box edges are
  // rounded by a few centimetres.
  EXPECT_NEAR(hit->distance, 4.5f - std::sqrt(0.51f), 0.03f);
  // The touch comes at about 4.5 - 0.71 = 3.79, beyond this reach of 3.
  EXPECT_FALSE(Physics::SphereCast(beside, 1, Vector3::forward, 3).has_value());
}

TEST(Queries, OverlapsListEachColliderOnceInTheOrderTheyWereMade) {
  Course course;
  auto names = [](const std::vector<Collider*>& colliders) {
    std::vector<std::string> made;
    for (const Collider* collider : colliders) made.push_back(collider->Owner().name);
    return made;
  };
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 21}, 1.2f)), (std::vector<std::string>{"body", "part"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 21}, 1.2f, 1 << 6)), std::vector<std::string>{});
  // The sphere spans z from 9.5 to 15.5, while "near" ends at 5.5.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 12.5f}, 3)), (std::vector<std::string>{"middle", "trigger"}));
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 12.5f}, 3)), std::vector<std::string>{"middle"});
  Physics::SetQueriesHitTriggers(true);
  EXPECT_TRUE(Physics::CheckSphere({0, 0.9f, 5}, 0.5f));
  EXPECT_FALSE(Physics::CheckSphere({0, 1.1f, 5}, 0.5f));
  // A box turned by 45 degrees reaches a corner that the upright one misses.
  const Vector3 off{0.9f, 0, 4.1f};
  // The box's corner is at x = 0.5, z = 4.5, which is 0.57 from this centre along a diagonal. Half
  // sizes of 0.2 stop short of it; a half length of 0.6 turned onto the diagonal gets there.
  EXPECT_TRUE(Physics::OverlapBox(off, {0.2f, 0.2f, 0.2f}).empty());
  EXPECT_EQ(names(Physics::OverlapBox(off, {0.6f, 0.2f, 0.1f}, Quaternion::Euler(0, 45, 0))),
            std::vector<std::string>{"near"});
}

}  // namespace
}  // namespace Engine::Testing
