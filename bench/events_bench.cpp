// A dispatch to 10 listeners may cost at most 1.3 times a walk over 10 std::function, and a warm dispatch allocates
// nothing (the allocations of one more dispatch are counted after timing; any fails the case).
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/events/event_bus.h"
#include "support/allocations.h"
#include "support/compare.h"

namespace Zyn::Events {
namespace {

// Both sides do the same work, handing one event and an empty-handed EventArgs to ten lambdas that
// each add their index to a static sum, so what separates their times is the way the lambdas are
// reached. The bus side registers its lambdas and dispatches once before the clock starts. After
// its timed loop it also counts allocations and hands the figure to Check.
enum class BenchEvent { Tick, Other };
REFLECT_ENUM(BenchEvent, Tick, Other);

constexpr int Listeners = 10;

void Check(benchmark::State& state, long long allocated) {
  state.counters["allocations"] = benchmark::Counter(double(allocated));
  state.counters["allocationsLimit"] = 0;
  if (allocated > 0) state.SkipWithError(("a warm dispatch allocated " + std::to_string(allocated) + " times").c_str());
}

void BusDispatch(benchmark::State& state) {
  static int sum = 0;
  // The library may call this function several times while it settles on an iteration count. The
  // flag keeps the listeners at ten, and the static sum outlives the call that registered them.
  static bool registered = false;
  if (!registered) {
    registered = true;
    for (int i = 0; i < Listeners; ++i) {
      EventBus<BenchEvent>::Listen(
          BenchEvent::Tick, EventBus<BenchEvent>::ValueArgsAction([i](BenchEvent, const EventArgs&) { sum += i; }));
    }
  }
  const EventArgs args;
  // One untimed dispatch, so that first-time work stays out of the timing and the count.
  EventBus<BenchEvent>::Dispatch(BenchEvent::Tick, args);
  for (auto _ : state) {
    EventBus<BenchEvent>::Dispatch(BenchEvent::Tick, args);
    benchmark::DoNotOptimize(sum);
  }
  const long long before = Bench::Allocations();
  EventBus<BenchEvent>::Dispatch(BenchEvent::Tick, args);
  Check(state, Bench::Allocations() - before);
}

void FunctionWalk(benchmark::State& state) {
  static int sum = 0;
  std::vector<std::function<void(BenchEvent, const EventArgs&)>> handlers;
  for (int i = 0; i < Listeners; ++i) handlers.emplace_back([i](BenchEvent, const EventArgs&) { sum += i; });
  const EventArgs args;
  for (auto _ : state) {
    for (const auto& handler : handlers) handler(BenchEvent::Tick, args);
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace
}  // namespace Zyn::Events

void Bench::Register() {
  Bench::Compare("events/DispatchToTenListeners", Zyn::Events::BusDispatch, Zyn::Events::FunctionWalk, 1.3);
}
