#include <gtest/gtest.h>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace Engine::Testing {
namespace {

bool HitsDownAt(const Vector3& where) {
  return Physics::Raycast(where + Vector3{0, 10, 0}, Vector3::down, 20).has_value();
}

TEST(Colliders, StaticCollidersFollowMovesScaleAndReparenting) {
  SceneObject& holder = MakeObject("holder", Vector3::zero);
  SceneObject& crate = MakeObject("crate", Vector3::zero, &holder.GetTransform());
  BoxCollider& box = AddBox(crate);
  EXPECT_TRUE(HitsDownAt(Vector3::zero));
  EXPECT_EQ(box.AttachedRigidbody(), nullptr);

  // Moved through its parent: the world follows at the next sync.
  holder.GetTransform().SetPosition({5, 0, 0});
  EXPECT_TRUE(HitsDownAt(Vector3::zero));
  Physics::SyncTransforms();
  EXPECT_FALSE(HitsDownAt(Vector3::zero));
  EXPECT_TRUE(HitsDownAt({5, 0, 0}));

  holder.GetTransform().SetLocalScale({2, 2, 2});
  Steps();
  EXPECT_EQ(box.GetBounds(), (Bounds{{5, 0, 0}, {1, 1, 1}}));
  box.SetSize({2, 1, 1});
  EXPECT_EQ(box.GetBounds(), (Bounds{{5, 0, 0}, {2, 1, 1}}));

  // Re-parented under a falling body, it falls with it; taken out again, it stays where it was left.
  SceneObject& faller = MakeObject("faller", {20, 0, 0});
  Rigidbody& body = faller.AddComponent<Rigidbody>();
  crate.GetTransform().SetParent(&faller.GetTransform());
  Steps(30);
  EXPECT_EQ(box.AttachedRigidbody(), &body);
  const float fallen = crate.GetTransform().Position().y;
  EXPECT_LT(fallen, -1);
  EXPECT_TRUE(HitsDownAt(crate.GetTransform().Position()));
  crate.GetTransform().SetParent(nullptr);
  Steps(30);
  EXPECT_EQ(box.AttachedRigidbody(), nullptr);
  EXPECT_EQ(crate.GetTransform().Position().y, fallen);
  EXPECT_TRUE(HitsDownAt(crate.GetTransform().Position()));

  // A body added later takes the colliders below it; one switched off lets them go.
  Rigidbody& later = crate.AddComponent<Rigidbody>();
  EXPECT_EQ(box.AttachedRigidbody(), &later);
  later.SetEnabled(false);
  EXPECT_EQ(box.AttachedRigidbody(), nullptr);

  // Out of the world while disabled.
  box.SetEnabled(false);
  EXPECT_FALSE(HitsDownAt(crate.GetTransform().Position()));
  box.SetEnabled(true);
  EXPECT_TRUE(HitsDownAt(crate.GetTransform().Position()));
}

// A thousand lying statics are looked at a step, in turns; one that moved lately is looked at every step.
TEST(Colliders, LyingStaticsAreLookedAtInTurnsAndMovingOnesEveryStep) {
  SceneObject& field = MakeObject("field", {0, 0, 100});
  for (int i = 0; i < 2999; ++i) AddBox(MakeObject("piece", {float(i % 60), 0, float(i / 60)}, &field.GetTransform()));
  SceneObject& crate = MakeObject("crate", Vector3::zero);
  AddBox(crate);
  Steps(60);
  crate.GetTransform().SetPosition({-5, 0, 0});
  // 3000 statics: three steps see them all.
  Steps(3);
  EXPECT_TRUE(HitsDownAt({-5, 0, 0}));
  for (int i = 1; i <= 10; ++i) {
    crate.GetTransform().SetPosition({-5.f - i, 0, 0});
    Steps();
    EXPECT_TRUE(HitsDownAt({-5.f - i, 0, 0}));
  }
}

TEST(Colliders, ShapesScaleAsTheirTransforms) {
  struct Case {
    const char* name;
    Collider& (*add)(SceneObject&);
    Vector3 scale;
    Vector3 extents;
  };
  const Case cases[] = {
      {"box",
       [](SceneObject& o) -> Collider& {
         return AddBox(o, {1, 2, 3});
       },
       {2, 1, -1},
       {1, 1, 1.5f}},
      {"sphere",
       [](SceneObject& o) -> Collider& { return o.AddComponent<SphereCollider>(); },
       {1, 2, 3},
       {1.5f, 1.5f, 1.5f}},
      {"capsule along z",
       [](SceneObject& o) -> Collider& {
         CapsuleCollider& capsule = o.AddComponent<CapsuleCollider>();
         capsule.SetDirection(2);
         return capsule;
       },
       {1, 1, 3},
       {0.5f, 0.5f, 3}},
      {"capsule shorter than wide",
       [](SceneObject& o) -> Collider& { return o.AddComponent<CapsuleCollider>(); },
       {4, 1, 1},
       {2, 2, 2}},
      {"flattened box", [](SceneObject& o) -> Collider& { return AddBox(o); }, {1, 0, 1}, {0.5f, 0, 0.5f}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SceneObject& object = MakeObject(test.name, {0, 1, 0});
    object.GetTransform().SetLocalScale(test.scale);
    Collider& collider = test.add(object);
    const Bounds bounds = collider.GetBounds();
    EXPECT_NEAR(bounds.extents.x, test.extents.x, 1e-3f);
    EXPECT_NEAR(bounds.extents.y, test.extents.y, 1e-3f);
    EXPECT_NEAR(bounds.extents.z, test.extents.z, 1e-3f);
    EXPECT_EQ(bounds.center, (Vector3{0, 1, 0}));
    DestroyImmediate(object);
  }
  EXPECT_THROW(MakeObject("bad", Vector3::zero).AddComponent<CapsuleCollider>().SetDirection(3),
               ArgumentOutOfRangeError);
}

std::shared_ptr<PhysicsMesh> Cube() {
  auto mesh = std::make_shared<PhysicsMesh>();
  for (int i = 0; i < 8; ++i)
    mesh->vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
  return mesh;
}

TEST(Colliders, MeshesAreTrianglesWhenStaticAndHullsOnBodies) {
  // A floor of two triangles, the top at y = 0, with a stray index that is ignored.
  auto floorMesh = std::make_shared<PhysicsMesh>();
  floorMesh->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
  floorMesh->indices = {0, 2, 1, 0, 3, 2, 7};
  SceneObject& floor = MakeObject("floor", Vector3::zero);
  floor.AddComponent<MeshCollider>().SetMesh(floorMesh);
  // A second floor that shares the mesh, higher up and far away.
  SceneObject& shelf = MakeObject("shelf", {40, 5, 0});
  shelf.AddComponent<MeshCollider>().SetMesh(floorMesh);

  SceneObject& ball = MakeObject("ball", {0, 3, 0});
  ball.AddComponent<SphereCollider>();
  ball.AddComponent<Rigidbody>();
  SceneObject& cube = MakeObject("cube", {3, 3, 0});
  // Not marked convex: on a body it is a hull all the same.
  cube.AddComponent<MeshCollider>().SetMesh(Cube());
  cube.AddComponent<Rigidbody>();
  SceneObject& empty = MakeObject("empty", {-3, 3, 0});
  empty.AddComponent<MeshCollider>();
  empty.AddComponent<Rigidbody>();
  Steps(150);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.03f);
  EXPECT_NEAR(cube.GetTransform().Position().y, 0.5f, 0.03f);
  EXPECT_LT(empty.GetTransform().Position().y, -10);
  EXPECT_TRUE(Physics::Raycast(Vector3{40, 10, 0}, Vector3::down, 20).has_value());
  EXPECT_NEAR(Physics::Raycast(Vector3{40, 10, 0}, Vector3::down, 20)->point.y, 5, 1e-3f);
}

}  // namespace
}  // namespace Engine::Testing
