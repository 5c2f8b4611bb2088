// A physics step over a field of lying rubbish must cost about the same whatever the field's size: lying pieces are
// static colliders and cost nothing while they lie. The field grows with the count at the same density (one piece a
// square metre), and in both a player drives its brush through the pieces, so that the work that does grow with the
// step (contacts, the brush's sweep) is the same. A step allocates nothing once the field has settled: the measured
// case counts the allocations of one more second of driving after timing, and fails when there are any. And at both
// sizes a step may cost at most 1.5 times the same field's step in a bare Bullet world set up by hand.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/allocations.h"
#include "support/compare.h"

namespace {

using namespace Engine;

constexpr float kStep = 1.0f / 60;

// Counts what the brush hears, as the game's pickup would.
class Counter : public Component, public ContactListener {
 public:
  long long heard = 0;
  void OnCollisionEnter(const Collision&) override { ++heard; }
  void OnCollisionStay(const Collision&) override { ++heard; }
  void OnCollisionExit(const Collision&) override { ++heard; }
};

struct Field {
  SceneObject* land = nullptr;
  SceneObject* player = nullptr;
  Counter* counter = nullptr;
  float angle = 0;

  explicit Field(int pieces) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(pieces))));
    land = &SceneObject::Create("land");
    for (int i = 0; i < pieces; ++i) {
      SceneObject& piece = SceneObject::Create("rubbish");
      piece.GetTransform().SetParent(&land->GetTransform(), false);
      piece.GetTransform().SetLocalPosition({float(i % side) - side / 2.f, 0.15f, float(i / side) - side / 2.f});
      piece.GetTransform().SetLocalEulerAngles({0, float(i * 37 % 360), 0});
      piece.AddComponent<BoxCollider>().SetSize({0.4f, 0.3f, 0.4f});
    }
    // Walls around the field.
    for (int wall = 0; wall < 4; ++wall) {
      SceneObject& object = SceneObject::Create("wall");
      object.GetTransform().SetParent(&land->GetTransform(), false);
      const float far = side / 2.f + 1;
      object.GetTransform().SetLocalPosition(wall < 2 ? Vector3{wall ? far : -far, 1, 0}
                                                      : Vector3{0, 1, wall == 2 ? far : -far});
      object.AddComponent<BoxCollider>().SetSize(wall < 2 ? Vector3{1, 2, 2 * far} : Vector3{2 * far, 2, 1});
    }
    // The player: a dynamic body that neither falls nor turns, moved by its transform, with a kinematic brush ahead.
    player = &SceneObject::Create("player");
    player->SetLayer(3);
    player->GetTransform().SetPosition({0, 1, 0});
    player->AddComponent<BoxCollider>().SetSize({1.5f, 1, 3});
    Rigidbody& body = player->AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
    SceneObject& sweeper = SceneObject::Create("sweeper");
    sweeper.GetTransform().SetParent(&player->GetTransform(), false);
    sweeper.GetTransform().SetLocalPosition({0, -0.8f, 2});
    sweeper.AddComponent<Rigidbody>().SetIsKinematic(true);
    counter = &sweeper.AddComponent<Counter>();
    SceneObject& brush = SceneObject::Create("brush");
    brush.SetLayer(4);
    brush.GetTransform().SetParent(&sweeper.GetTransform(), false);
    brush.AddComponent<BoxCollider>().SetSize({2.5f, 0.5f, 1});
    // The player passes over the rubbish; only the brush meets it.
    Physics::IgnoreLayerCollision(3, 0);
    // Let the new pieces settle into the broadphase's tree of static leaves.
    for (int i = 0; i < 240; ++i) Drive();
  }

  ~Field() {
    DestroyImmediate(*player);
    DestroyImmediate(*land);
  }

  // Drives in a circle of radius 8 at 12 units a second, as the joystick does: through the transform.
  void Drive() {
    angle += 12.f / 8 * kStep;
    Transform& transform = player->GetTransform();
    transform.SetPosition({8 * std::cos(angle), 1, 8 * std::sin(angle)});
    transform.SetForward({-std::sin(angle), 0, std::cos(angle)});
    Physics::Step(kStep);
  }
};

void StepOver(benchmark::State& state, int pieces, bool counted) {
  Field field(pieces);
  for (auto _ : state) field.Drive();
  benchmark::DoNotOptimize(field.counter->heard);
  if (!counted) return;
  const long long before = Bench::Allocations();
  if (std::getenv("PHYSICS_BENCH_TRACE")) Bench::TraceAllocations(true);
  for (int i = 0; i < 60; ++i) field.Drive();
  Bench::TraceAllocations(false);
  const long long allocated = Bench::Allocations() - before;
  state.counters["allocations"] = benchmark::Counter(double(allocated));
  state.counters["allocationsLimit"] = 0;
  if (allocated > 0) state.SkipWithError(("60 steps allocated " + std::to_string(allocated) + " times").c_str());
}

void StepOver10000(benchmark::State& state) { StepOver(state, 10000, true); }
void StepOver1000(benchmark::State& state) { StepOver(state, 1000, false); }

// The floor: the same field in a bare Bullet world set up by hand, the pieces and walls as static objects in the
// broadphase only, the player a dynamic body without gravity placed each step as the joystick places it, the brush a
// kinematic object that only meets the pieces; what the brush touches is read from the manifolds after each step.
struct BareField {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btBoxShape pieceShape{btVector3(0.2f, 0.15f, 0.2f)};
  btBoxShape playerShape{btVector3(0.75f, 0.5f, 1.5f)};
  btBoxShape brushShape{btVector3(1.25f, 0.25f, 0.5f)};
  std::vector<std::unique_ptr<btBoxShape>> wallShapes;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  std::unique_ptr<btRigidBody> player;
  std::unique_ptr<btCollisionObject> brush;
  long long heard = 0;
  float angle = 0;

  static constexpr int kStatic = 2, kPlayer = 4, kBrush = 8;

  explicit BareField(int pieces) {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(pieces))));
    auto place = [&](btCollisionShape* shape, const btTransform& at) {
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shape);
      object->setWorldTransform(at);
      object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      object->setActivationState(ISLAND_SLEEPING);  // tested only against what is active
      // Into the broadphase alone: the world never walks it.
      btVector3 min, max;
      shape->getAabb(at, min, max);
      object->setBroadphaseHandle(broadphase.createProxy(min, max, shape->getShapeType(), object.get(), kStatic,
                                                         kBrush | kPlayer, &dispatcher));
      statics.push_back(std::move(object));
    };
    for (int i = 0; i < pieces; ++i) {
      btTransform at(btQuaternion(btVector3(0, 1, 0), btRadians(float(i * 37 % 360))),
                     btVector3(float(i % side) - side / 2.f, 0.15f, float(i / side) - side / 2.f));
      place(&pieceShape, at);
    }
    const float far = side / 2.f + 1;
    for (int wall = 0; wall < 4; ++wall) {
      const btVector3 half = wall < 2 ? btVector3(0.5f, 1, far) : btVector3(far, 1, 0.5f);
      wallShapes.push_back(std::make_unique<btBoxShape>(half));
      const btVector3 at = wall < 2 ? btVector3(wall ? far : -far, 1, 0) : btVector3(0, 1, wall == 2 ? far : -far);
      place(wallShapes.back().get(), btTransform(btQuaternion::getIdentity(), at));
    }
    btVector3 inertia;
    playerShape.calculateLocalInertia(1, inertia);
    player = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &playerShape, inertia));
    player->setAngularFactor(0);
    player->setLinearFactor(btVector3(1, 0, 1));
    player->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(player.get(), kPlayer, kStatic);
    player->setGravity(btVector3(0, 0, 0));
    brush = std::make_unique<btCollisionObject>();
    brush->setCollisionShape(&brushShape);
    brush->setCollisionFlags(brush->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    brush->setActivationState(DISABLE_DEACTIVATION);
    world.addCollisionObject(brush.get(), kBrush, kStatic);
    for (int i = 0; i < 240; ++i) Drive();
  }

  ~BareField() {
    world.removeCollisionObject(brush.get());
    world.removeRigidBody(player.get());
    for (const auto& object : statics) {
      broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(), &dispatcher);
      broadphase.destroyProxy(object->getBroadphaseHandle(), &dispatcher);
    }
  }

  void Drive() {
    angle += 12.f / 8 * kStep;
    const btQuaternion heading(btVector3(0, 1, 0), std::atan2(-std::sin(angle), std::cos(angle)));
    const btTransform at(heading, btVector3(8 * std::cos(angle), 1, 8 * std::sin(angle)));
    player->setWorldTransform(at);
    brush->setWorldTransform(at * btTransform(btQuaternion::getIdentity(), btVector3(0, -0.8f, 2)));
    world.stepSimulation(kStep, 0);
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
      if (manifold->getBody0() != brush.get() && manifold->getBody1() != brush.get()) continue;
      for (int p = 0; p < manifold->getNumContacts(); ++p) heard += manifold->getContactPoint(p).getDistance() < 0;
    }
  }
};

template <int pieces>
void BareStep(benchmark::State& state) {
  BareField field(pieces);
  for (auto _ : state) field.Drive();
  benchmark::DoNotOptimize(field.heard);
}

void Ours10000(benchmark::State& state) { StepOver(state, 10000, false); }
void Ours1000(benchmark::State& state) { StepOver(state, 1000, true); }

}  // namespace

void Bench::Register() {
  Bench::Compare("physics/StepOverLyingRubbish", StepOver10000, StepOver1000, 1.5);
  Bench::Compare("physics/StepBesideBareBullet/10000", Ours10000, BareStep<10000>, 1.5);
  Bench::Compare("physics/StepBesideBareBullet/1000", Ours1000, BareStep<1000>, 1.5);
}
