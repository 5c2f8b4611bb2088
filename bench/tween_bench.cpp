// 10,000 running vector tweens may cost at most 2.5 times a plain loop over arrays that does the same work (advance a
// time, ease it through a function pointer, interpolate, call a std::function setter). And with a warm pool nothing
// allocates: the measured case counts the allocations of one more frame, and of making, running and finishing
// another 10,000 tweens, and fails when there are any.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/loop.h"
#include "support/allocations.h"
#include "support/compare.h"
#include "tween/api/movra_values.h"
#include "tween/engine/ease_type.h"

namespace Zyn::Movrakit {
namespace {

constexpr int TweenCount = 10'000;
constexpr float Frame = 1.f / 60;

// Where every sample goes, in both cases: a sum the optimiser cannot drop.
float sink = 0;
void Receive(Vector3 value) { sink += value.x; }

void StartTweens(float duration) {
  for (int i = 0; i < TweenCount; ++i) {
    const float offset = float(i);
    Movra::Value(Vector3{offset, 0, 0}, Vector3{offset + 1, 2, 3}, duration, &Receive).SetEase(EaseType::OutQuad);
  }
}

void RunningTweens(benchmark::State& state) {
  StartTweens(1e6f);
  for (int i = 0; i < 3; ++i) Loop::Step(Frame);

  for (auto _ : state) Loop::Step(Frame);

  long long before = Bench::Allocations();
  Loop::Step(Frame);
  const long long steady = Bench::Allocations() - before;
  // The running tweens stop and go back to the pool; then as many again are made from it, run out and go back.
  for (TweenAnimation* animation : MovraManager::Ins()->PlayingList().ToVector()) animation->Stop();
  for (int i = 0; i < 3; ++i) Loop::Step(Frame);
  before = Bench::Allocations();
  StartTweens(0.1f);
  for (int i = 0; i < 12; ++i) Loop::Step(Frame);
  const long long warm = Bench::Allocations() - before;
  state.counters["allocations"] = benchmark::Counter(double(steady + warm));
  state.counters["allocationsLimit"] = 0;
  benchmark::DoNotOptimize(sink);
  if (steady + warm > 0) {
    state.SkipWithError(("with a warm pool, tweens allocated " + std::to_string(steady) + " times in a frame and " +
                         std::to_string(warm) + " times from start to end")
                            .c_str());
  }
}

// The same work without the tween engine: arrays of state, an ease by function pointer, a std::function setter.
struct Plain {
  float time = 0;
  float duration = 1e6f;
  Vector3 from, to;
  const EaseFunction* ease = nullptr;
  std::function<void(Vector3)> setter;
};

void ArrayLoop(benchmark::State& state) {
  std::vector<Plain> items(TweenCount);
  for (int i = 0; i < TweenCount; ++i) {
    items[i].from = {float(i), 0, 0};
    items[i].to = {float(i) + 1, 2, 3};
    items[i].ease = &EaseType::Function(EaseType::OutQuad);
    items[i].setter = &Receive;
  }
  for (auto _ : state) {
    for (Plain& item : items) {
      item.time += Frame;
      const float factor = item.ease->Ease(0, 1, item.time / item.duration, 1);
      item.setter(Vector3::LerpUnclamped(item.from, item.to, factor));
    }
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(sink);
}

}  // namespace
}  // namespace Zyn::Movrakit

void Bench::Register() {
  Bench::Compare("tween/RunningVectorTweens", Zyn::Movrakit::RunningTweens, Zyn::Movrakit::ArrayLoop, 2.5);
}
