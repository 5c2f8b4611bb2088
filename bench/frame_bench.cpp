// A frame costs what is active in it, not what merely exists: a frame among 100,000 idle objects may cost at most 1.2
// times one among 1,000, beside the same active work (components with a frame hook, routines waiting a frame and
// routines waiting out a long delay). And a steady frame allocates nothing: both cases count the allocations of one
// more frame after they are timed and fail when there are any.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/type_builder.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "support/allocations.h"
#include "support/compare.h"

namespace Engine {
namespace {

// Exists and does nothing a frame.
class Idle : public Component {
 public:
  int value = 0;
  REFLECT(Idle);
};
void Describe(TypeBuilder<Idle>& type) { type.Name("Idle").Base<Component>(); }

// The active work that both cases share.
class Active : public Behaviour {
 public:
  void OnFrame() override { ++frames; }
  int frames = 0;
  REFLECT(Active);
};
void Describe(TypeBuilder<Active>& type) { type.Name("Active").Base<Behaviour>(); }

Routine EveryFrame(int* count) {
  for (;;) {
    ++*count;
    co_yield nullptr;
  }
}

Routine Sleeps() { co_yield WaitForSeconds(1e6f); }

constexpr int ActiveCount = 100;
constexpr double Frame = 1.0 / 60;

void FrameAmong(benchmark::State& state, int idleCount) {
  std::vector<SceneObject*> made;
  made.reserve(idleCount + ActiveCount);
  for (int i = 0; i < idleCount; ++i) {
    SceneObject& object = SceneObject::Create("idle");
    object.AddComponent<Idle>();
    made.push_back(&object);
  }
  int ticks = 0;
  for (int i = 0; i < ActiveCount; ++i) {
    SceneObject& object = SceneObject::Create("active");
    Active& active = object.AddComponent<Active>();
    active.StartRoutine(EveryFrame(&ticks));
    active.StartRoutine(Sleeps());
    made.push_back(&object);
  }
  // Start hooks and first-frame bookkeeping are not the steady state.
  for (int i = 0; i < 3; ++i) Loop::Step(Frame);

  for (auto _ : state) Loop::Step(Frame);

  const long long before = Bench::Allocations();
  Loop::Step(Frame);
  const long long allocated = Bench::Allocations() - before;
  state.counters["allocations"] = benchmark::Counter(double(allocated));
  for (SceneObject* object : made) DestroyImmediate(*object);
  Loop::Step(Frame);
  if (allocated > 0) state.SkipWithError(("a steady frame allocated " + std::to_string(allocated) + " times").c_str());
}

}  // namespace
}  // namespace Engine

void Bench::Register() {
  Bench::Compare(
      "scene/FrameAmongIdleObjects", [](benchmark::State& state) { Engine::FrameAmong(state, 100'000); },
      [](benchmark::State& state) { Engine::FrameAmong(state, 1'000); }, 1.2);
}
