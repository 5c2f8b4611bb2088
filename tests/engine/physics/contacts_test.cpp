#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace Engine::Testing {
namespace {

// A kinematic sweeper whose brush, on a child, is moved by its transform along x through three lying pieces.
struct Sweep {
  SceneObject& sweeper = MakeObject("sweeper", {0.1f, 0, 0});
  SceneObject& brush = MakeObject("brush", Vector3::zero, &sweeper.GetTransform());
  Journal& sweeperHears = sweeper.AddComponent<Journal>();
  Journal& brushHears = brush.AddComponent<Journal>();
  std::vector<Ref<SceneObject>> pieces;
  std::vector<Journal*> piecesHear;

  explicit Sweep(bool trigger) {
    Rigidbody& body = sweeper.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    AddBox(brush, Vector3::one, trigger);
    for (int i = 0; i < 3; ++i) {
      SceneObject& piece = MakeObject("piece" + std::to_string(i), {2.f + 2.f * i, 0, 0});
      AddBox(piece);
      pieces.push_back(piece);
      piecesHear.push_back(&piece.AddComponent<Journal>());
    }
  }

  void Advance(int count) {
    for (int i = 0; i < count; ++i) {
      sweeper.GetTransform().Translate({0.25f, 0, 0}, Transform::Space::World);
      Steps();
    }
  }
};

// The brush touches piece i while its centre is within 1 of the piece's: from 0.1 + 0.25 k past 1 + 2 i to below
// 3 + 2 i, that is steps 4 + 8 i to 11 + 8 i.
TEST(Contacts, BrushSweptThroughPiecesEntersStaysAndExitsOncePerStep) {
  for (bool trigger : {false, true}) {
    SCOPED_TRACE(trigger ? "trigger brush" : "solid brush");
    steps = 0;
    Sweep sweep(trigger);
    sweep.Advance(30);
    const std::string enter = trigger ? "trigger enter" : "enter";
    const std::string stay = trigger ? "trigger stay" : "stay";
    const std::string exit = trigger ? "trigger exit" : "exit";
    for (int i = 0; i < 3; ++i) {
      const std::string piece = "piece" + std::to_string(i);
      SCOPED_TRACE(piece);
      for (const Journal* hears : {&sweep.sweeperHears, &sweep.brushHears}) {
        EXPECT_EQ(hears->Count(enter, piece), 1);
        EXPECT_EQ(hears->StepOf(enter, piece), 4 + 8 * i);
        EXPECT_EQ(hears->Count(stay, piece), 7);
        EXPECT_EQ(hears->StepOf(stay, piece), 5 + 8 * i);
        EXPECT_EQ(hears->Count(exit, piece), 1);
        EXPECT_EQ(hears->StepOf(exit, piece), 12 + 8 * i);
      }
      const Journal& pieceHears = *sweep.piecesHear[i];
      EXPECT_EQ(pieceHears.Count(enter, "brush"), 1);
      EXPECT_EQ(pieceHears.Count(stay, "brush"), 7);
      EXPECT_EQ(pieceHears.Count(exit, "brush"), 1);
      EXPECT_EQ(pieceHears.lines.size(), 9u);
      // The pieces lie still: a kinematic brush does not push them.
      EXPECT_EQ(sweep.pieces[i]->GetTransform().Position(), (Vector3{2.f + 2.f * i, 0, 0}));
    }
    DestroyImmediate(sweep.sweeper);
    for (const Ref<SceneObject>& piece : sweep.pieces) DestroyImmediate(*piece);
  }
}

// Records the collision records the brush's body hears.
class Records : public Component, public ContactListener {
 public:
  std::vector<Collision> heard;
  void OnCollisionEnter(const Collision& collision) override { heard.push_back(collision); }
  REFLECT(Records);
};
void Describe(TypeBuilder<Records>& type) { type.Name("Records").Base<Component>(); }

TEST(Contacts, CollisionRecordDescribesTheOtherSide) {
  Sweep sweep(false);
  Records& sweeperRecords = sweep.sweeper.AddComponent<Records>();
  Records& pieceRecords = sweep.pieces[0]->AddComponent<Records>();
  sweep.Advance(4);
  ASSERT_EQ(sweeperRecords.heard.size(), 1u);
  const Collision& fromBrush = sweeperRecords.heard[0];
  EXPECT_EQ(fromBrush.sceneObject, sweep.pieces[0]);
  EXPECT_EQ(fromBrush.collider.Get(), sweep.pieces[0]->GetComponent<Collider>());
  EXPECT_FALSE(fromBrush.rigidbody.IsSet());
  ASSERT_FALSE(fromBrush.contacts.empty());
  // The piece lies ahead in +x: the brush would be pushed back along -x.
  EXPECT_NEAR(fromBrush.contacts[0].normal.x, -1, 1e-3f);
  EXPECT_EQ(fromBrush.contacts[0].thisCollider.Get(), sweep.brush.GetComponent<Collider>());
  EXPECT_LT(fromBrush.contacts[0].separation, 0);
  // The brush's body moves at 0.25 a step.
  EXPECT_NEAR(fromBrush.relativeVelocity.x, 15, 0.1f);

  ASSERT_EQ(pieceRecords.heard.size(), 1u);
  const Collision& fromPiece = pieceRecords.heard[0];
  EXPECT_EQ(fromPiece.sceneObject.Get(), &sweep.brush);
  EXPECT_EQ(fromPiece.rigidbody.Get(), sweep.sweeper.GetComponent<Rigidbody>());
  EXPECT_NEAR(fromPiece.contacts[0].normal.x, 1, 1e-3f);
  EXPECT_NEAR(fromPiece.relativeVelocity.x, -15, 0.1f);
}

TEST(Contacts, ColliderThatAppearsInsideAnotherGetsEnter) {
  Sweep sweep(true);
  sweep.Advance(1);
  SceneObject& spawned = MakeObject("spawned", sweep.sweeper.GetTransform().Position());
  Journal& spawnedHears = spawned.AddComponent<Journal>();
  spawned.AddComponent<SphereCollider>();
  Steps();
  EXPECT_EQ(spawnedHears.Count("trigger enter", "brush"), 1);
  EXPECT_EQ(sweep.brushHears.Count("trigger enter", "spawned"), 1);
  // And one that is switched on inside it again.
  spawned.SetActive(false);
  Steps();
  spawned.SetActive(true);
  Steps();
  EXPECT_EQ(sweep.brushHears.Count("trigger exit", "spawned"), 1);
  EXPECT_EQ(sweep.brushHears.Count("trigger enter", "spawned"), 2);
}

TEST(Contacts, LayerMatrixFiltersReportsAndPushes) {
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 10));
  Physics::IgnoreLayerCollision(8, 10);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 8));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
  EXPECT_THROW(Physics::IgnoreLayerCollision(8, 32), ArgumentOutOfRangeError);
  EXPECT_THROW(Physics::GetIgnoreLayerCollision(-1, 3), ArgumentOutOfRangeError);

  Sweep sweep(false);
  sweep.brush.SetLayer(8);
  sweep.pieces[0]->SetLayer(9);
  sweep.pieces[1]->SetLayer(10);
  sweep.pieces[2]->SetLayer(10);
  sweep.Advance(30);
  EXPECT_EQ(sweep.brushHears.Count("enter", "piece0"), 1);
  EXPECT_EQ(sweep.brushHears.Count("enter", "piece1"), 0);
  EXPECT_EQ(sweep.piecesHear[2]->lines.size(), 0u);

  // A falling box passes through a floor on a layer it ignores, and rests on one it meets.
  for (int floorLayer : {9, 10}) {
    SceneObject& floor = MakeObject("floor", {0, -20, 0});
    floor.SetLayer(floorLayer);
    AddBox(floor, {10, 1, 10});
    SceneObject& box = MakeObject("box", {0, -18, 0});
    box.SetLayer(8);
    AddBox(box);
    box.AddComponent<Rigidbody>();
    Steps(120);
    const float y = box.GetTransform().Position().y;
    if (floorLayer == 9) {
      EXPECT_NEAR(y, -19, 0.05f);
    } else {
      EXPECT_LT(y, -21);
    }
    DestroyImmediate(floor);
    DestroyImmediate(box);
  }
}

// Does something drastic to the other side or to itself when it hears an enter.
class Meddler : public Component, public ContactListener {
 public:
  enum class Act { DisableCollider, Deactivate, Pool, Destroy, DestroySelf, Throw };
  Act act = Act::DisableCollider;
  Ref<SceneObject> pool;
  void OnCollisionEnter(const Collision& collision) override {
    SceneObject& other = *collision.sceneObject;
    switch (act) {
      case Act::DisableCollider: collision.collider->SetEnabled(false); break;
      case Act::Deactivate: other.SetActive(false); break;
      case Act::Pool:
        other.GetTransform().SetParent(&pool->GetTransform());
        other.SetActive(false);
        break;
      case Act::Destroy: DestroyImmediate(other); break;
      case Act::DestroySelf: DestroyImmediate(*this); break;
      case Act::Throw: throw std::runtime_error("a listener failed");
    }
  }
  REFLECT(Meddler);
};
void Describe(TypeBuilder<Meddler>& type) { type.Name("Meddler").Base<Component>(); }

TEST(Contacts, ListenersMayDisablePoolAndDestroyDuringTheReports) {
  using Act = Meddler::Act;
  for (Act act : {Act::DisableCollider, Act::Deactivate, Act::Pool, Act::Destroy, Act::DestroySelf, Act::Throw}) {
    SCOPED_TRACE(int(act));
    steps = 0;
    Sweep sweep(false);
    SceneObject& pool = MakeObject("pool", {100, 0, 0});
    // The meddler sits on the body's object, before the journal there, so it acts first.
    Meddler& meddler = sweep.brush.AddComponent<Meddler>();
    meddler.act = act;
    meddler.pool = &pool;
    // Two pieces touched in the same step: the first one's report changes the world before the second's.
    Ref<SceneObject> twin = MakeObject("twin", {2, 0.2f, 0});
    AddBox(*twin);
    sweep.Advance(30);
    // Disabled, deactivated or pooled pieces are heard leaving at the next step; destroyed ones are heard no more,
    // not even by the listeners after the meddler.
    const bool left = act == Act::DisableCollider || act == Act::Deactivate || act == Act::Pool;
    const bool gone = act == Act::Destroy;
    for (const char* piece : {"piece0", "twin"}) {
      SCOPED_TRACE(piece);
      EXPECT_EQ(sweep.sweeperHears.Count("enter", piece), gone ? 0 : 1);
      EXPECT_EQ(sweep.sweeperHears.Count("stay", piece), left || gone ? 0 : 7);
      EXPECT_EQ(sweep.sweeperHears.Count("exit", piece), gone ? 0 : 1);
      EXPECT_EQ(sweep.sweeperHears.StepOf("exit", piece), gone ? -1 : left ? 5 : 12);
    }
    DestroyImmediate(sweep.sweeper);
    DestroyImmediate(pool);
    sweep.pieces.push_back(twin);
    for (const Ref<SceneObject>& piece : sweep.pieces) {
      if (piece) DestroyImmediate(*piece);
    }
  }
}

}  // namespace
}  // namespace Engine::Testing
