// A physics step over a field of lying rubbish must cost about the same whatever the field's size: lying pieces are
// static colliders and cost nothing while they lie. The field grows with the count at the same density (one piece a
// square metre), and in both a player drives its brush through the pieces, so that the work that does grow with the
// step (contacts, the brush's sweep) is the same. A step allocates nothing once the field has settled: the measured
// case counts the allocations of one more second of driving after timing, and fails when there are any.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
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
  if (allocated > 0) state.SkipWithError(("60 steps allocated " + std::to_string(allocated) + " times").c_str());
}

void StepOver10000(benchmark::State& state) { StepOver(state, 10000, true); }
void StepOver1000(benchmark::State& state) { StepOver(state, 1000, false); }

}  // namespace

void Bench::Register() { Bench::Compare("physics/StepOverLyingRubbish", StepOver10000, StepOver1000, 1.5); }
