/*
 * Steps a small 2D world and checks contact reports, the motion of bodies and the answers of
 * spatial queries. Each test builds objects with the fixture's MakeObject, advances them through
 * Steps2D, then reads positions, query results or what a Journal2D has noted. The fixture's step
 * counter links the two: Steps2D raises it and Journal2D writes it in front of its lines.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/contact_listener_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "physics_fixture.h"

namespace Engine::Testing {
namespace {

// The counter goes up before the step, so reports heard during the step carry that step's own
// number.
void Steps2D(int count = 1) {
  for (int i = 0; i < count; ++i) {
    ++steps;
    Physics2D::Step(kStep);
  }
}

// Besides its lines it keeps copies of the enter records, so a test can look at normals and
// velocities after the step that made them.
class Journal2D : public Component, public ContactListener2D {
 public:
  std::vector<std::string> lines;
  std::vector<Collision2D> collisions;
  bool deactivateOther = false;
  void OnTriggerEnter2D(Collider2D& other) override { Note("trigger enter", other.Owner()); }
  void OnTriggerStay2D(Collider2D& other) override { Note("trigger stay", other.Owner()); }
  void OnTriggerExit2D(Collider2D& other) override { Note("trigger exit", other.Owner()); }
  void OnCollisionEnter2D(const Collision2D& collision) override {
    collisions.push_back(collision);
    Note("enter", *collision.sceneObject);
    if (deactivateOther) collision.sceneObject->SetActive(false);
  }
  void OnCollisionStay2D(const Collision2D& collision) override { Note("stay", *collision.sceneObject); }
  void OnCollisionExit2D(const Collision2D& collision) override { Note("exit", *collision.sceneObject); }
  // Compares only the end of a line, so the step number plays no part. Asking for "enter" also
  // takes in "trigger enter" lines.
  int Count(const std::string& what, const std::string& other) const {
    int count = 0;
    for (const std::string& line : lines) count += line.ends_with(" " + what + " " + other);
    return count;
  }
  REFLECT(Journal2D);

 private:
  void Note(const char* what, const SceneObject& other) {
    lines.push_back(std::to_string(steps) + " " + what + " " + other.name);
  }
};
void Describe(TypeBuilder<Journal2D>& type) { type.Name("Journal2D").Base<Component>(); }

BoxCollider2D& AddBox2D(SceneObject& object, const Vector2& size = Vector2::one, bool trigger = false) {
  BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
  box.SetSize(size);
  box.SetIsTrigger(trigger);
  return box;
}

// After step k the brush's centre is at 0.1 + 0.25 k, and it touches the piece while less than 1
// from x = 2: 1.1 at step 4 enters, steps 5 to 11 stay, 3.1 at step 12 exits.
TEST(Physics2D, KinematicBrushSweptThroughPiecesEntersStaysAndExits) {
  for (bool trigger : {false, true}) {
    SCOPED_TRACE(trigger ? "trigger" : "solid");
    SceneObject& sweeper = MakeObject("sweeper", {0.1f, 0, 0});
    sweeper.AddComponent<Rigidbody2D>().SetIsKinematic(true);
    SceneObject& brush = MakeObject("brush", Vector3::zero, &sweeper.GetTransform());
    AddBox2D(brush, Vector2::one, trigger);
    // Sits with the body, not on the child that has the collider: the body's object hears for it.
    // The piece hears of "brush", the collider's object.
    Journal2D& hears = sweeper.AddComponent<Journal2D>();
    SceneObject& piece = MakeObject("piece", {2, 0, 0});
    AddBox2D(piece);
    Journal2D& pieceHears = piece.AddComponent<Journal2D>();
    for (int i = 0; i < 20; ++i) {
      sweeper.GetTransform().Translate({0.25f, 0, 0}, Transform::Space::World);
      Steps2D();
    }
    const std::string prefix = trigger ? "trigger " : "";
    EXPECT_EQ(hears.Count(prefix + "enter", "piece"), 1);
    EXPECT_EQ(hears.Count(prefix + "stay", "piece"), 7);
    EXPECT_EQ(hears.Count(prefix + "exit", "piece"), 1);
    EXPECT_EQ(pieceHears.Count(prefix + "enter", "brush"), 1);
    EXPECT_EQ(pieceHears.Count(prefix + "exit", "brush"), 1);
    DestroyImmediate(sweeper);
    DestroyImmediate(piece);
  }
}

// One ball goes through all the phases, each starting from the state the last one left, so their
// order matters. 60 steps make one second, in which a speed of 3 covers 3 units.
TEST(Physics2D, DynamicBodiesFallRestAndReportTheirContacts) {
  SceneObject& ground = MakeObject("ground", {0, -1, 0});
  AddBox2D(ground, {20, 1});
  Journal2D& groundHears = ground.AddComponent<Journal2D>();
  SceneObject& ball = MakeObject("ball", {0, 2, 0});
  ball.AddComponent<CircleCollider2D>();
  Rigidbody2D& body = ball.AddComponent<Rigidbody2D>();
  Journal2D& ballHears = ball.AddComponent<Journal2D>();
  Steps2D(120);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0, 0.02f);
  EXPECT_EQ(groundHears.Count("enter", "ball"), 1);
  ASSERT_EQ(ballHears.collisions.size(), 1u);
  const Collision2D& collision = ballHears.collisions[0];
  EXPECT_EQ(collision.sceneObject.Get(), &ground);
  EXPECT_FALSE(collision.rigidbody.IsSet());
  ASSERT_FALSE(collision.contacts.empty());
  // A normal points towards the side that hears the report: up for the ball, down for the ground.
  EXPECT_NEAR(collision.contacts[0].normal.y, 1, 1e-3f);
  EXPECT_LT(collision.relativeVelocity.y, -1);
  EXPECT_EQ(groundHears.collisions[0].rigidbody.Get(), &body);
  EXPECT_NEAR(groundHears.collisions[0].contacts[0].normal.y, -1, 1e-3f);

  // Layers that ignore each other let it fall through; frozen axes hold; kinematic bodies do not fall.
  Physics2D::IgnoreLayerCollision(0, 5);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(5, 0));
  ball.SetLayer(5);
  Steps2D(60);
  EXPECT_LT(ball.GetTransform().Position().y, -2);
  body.SetVelocity({3, 0});
  body.SetConstraints(RigidbodyConstraints2D::FreezePositionY);
  const float y = ball.GetTransform().Position().y;
  Steps2D(60);
  EXPECT_EQ(ball.GetTransform().Position().y, y);
  EXPECT_NEAR(ball.GetTransform().Position().x, 3, 0.01f);
  body.SetConstraints(RigidbodyConstraints2D::None);
  // The speed of 3 along x outlives the switch to kinematic and carries the ball on from 3 to 6.
  body.SetIsKinematic(true);
  Steps2D(60);
  EXPECT_NEAR(ball.GetTransform().Position().y, y, 1e-4f);
  EXPECT_NEAR(ball.GetTransform().Position().x, 6, 0.01f);
  body.SetAngularVelocity(90);
  Steps2D(60);
  EXPECT_NEAR(body.Rotation(), 90, 0.1f);
  EXPECT_NEAR(ball.GetTransform().EulerAngles().z, 90, 0.1f);
  // The move and the velocity both count in the next step: to -4, then 3 / 60 = 0.05 further,
  // ending at -3.95.
  body.MovePosition({-4, 4});
  Steps2D();
  EXPECT_NEAR(ball.GetTransform().Position().x, -4 + 3 * kStep, 1e-3f);
}

// The ground hears the enter first and switches the box off inside that report. The box therefore
// hears nothing at all, yet the ground still gets the exit that pairs with its enter.
TEST(Physics2D, ListenerMayDeactivateTheOtherSide) {
  SceneObject& ground = MakeObject("ground", {0, -1, 0});
  AddBox2D(ground, {20, 1});
  Journal2D& groundHears = ground.AddComponent<Journal2D>();
  groundHears.deactivateOther = true;
  SceneObject& box = MakeObject("box", {0, 0.5f, 0});
  AddBox2D(box);
  box.AddComponent<Rigidbody2D>();
  Journal2D& boxHears = box.AddComponent<Journal2D>();
  Steps2D(60);
  EXPECT_FALSE(box.ActiveSelf());
  EXPECT_EQ(groundHears.Count("enter", "box"), 1);
  EXPECT_EQ(groundHears.Count("exit", "box"), 1);
  EXPECT_TRUE(boxHears.lines.empty());
}

TEST(Physics2D, QueriesFindCollidersByShapeLayerAndOrder) {
  // An L of one polygon: the notch at the upper right is outside it.
  SceneObject& ell = MakeObject("ell", Vector3::zero);
  ell.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  SceneObject& coin = MakeObject("coin", {4, 0.5f, 0});
  coin.SetLayer(6);
  coin.AddComponent<CircleCollider2D>().SetIsTrigger(true);
  SceneObject& crate = MakeObject("crate", {7, 0.5f, 0});
  AddBox2D(crate);
  Steps2D();

  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), ell.GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
  // Shows that the notch is not filled to a convex hull: the hull's edge from (2, 1) to (1, 2)
  // would pass 0.14 from this centre, while the real edges are 0.6 away.
  EXPECT_EQ(Physics2D::OverlapCircle({1.6f, 1.6f}, 0.2f), nullptr);
  std::vector<std::string> names;
  for (Collider2D* collider : Physics2D::OverlapCircleAll({5, 0.5f}, 2)) names.push_back(collider->Owner().name);
  EXPECT_EQ(names, (std::vector<std::string>{"coin", "crate"}));
  EXPECT_EQ(Physics2D::OverlapCircleAll({5, 0.5f}, 2, ~(1 << 6)).size(), 1u);

  const auto hit = Physics2D::Raycast({-1, 0.5f}, {1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->Owner().name, "ell");
  EXPECT_NEAR(hit->distance, 1, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-3f);
  names.clear();
  for (const RaycastHit2D& each : Physics2D::RaycastAll({-1, 0.5f}, {1, 0}))
    names.push_back(each.collider->Owner().name);
  EXPECT_EQ(names, (std::vector<std::string>{"ell", "coin", "crate"}));
  // Drops the coin, the only trigger. The setting lasts beyond one query, so it is switched back
  // on below.
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::RaycastAll({-1, 0.5f}, {1, 0}).size(), 2u);
  Physics2D::SetQueriesHitTriggers(true);
  EXPECT_FALSE(Physics2D::Raycast({-1, 0.5f}, {0, 0}).has_value());

  // Colliders follow their transforms.
  crate.GetTransform().SetPosition({7, 10, 0});
  Steps2D();
  EXPECT_EQ(Physics2D::OverlapPoint({7, 0.5f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({7, 10}), crate.GetComponent<Collider2D>());
  // Bounds hold a centre and half sizes: size 1 gives extents of 0.5.
  EXPECT_EQ(crate.GetComponent<Collider2D>()->GetBounds(), (Bounds{{7, 10, 0}, {0.5f, 0.5f, 0}}));
  EXPECT_THROW(ell.GetComponent<PolygonCollider2D>()->GetPath(1), IndexOutOfRangeError);
}

}  // namespace
}  // namespace Engine::Testing
