// Spawning an instance and giving it back costs the same whatever the pool holds: with 10,000 idle instances at most
// 3 times what it costs with 100. A warm cycle allocates nothing (the allocations of one more cycle are counted after
// timing; any fails the case).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/initialize.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "runtime/pool/entity_pool.h"
#include "support/allocations.h"
#include "support/compare.h"

namespace Zyn::Pool {
namespace {

void SpawnAndGiveBack(benchmark::State& state, int pooled) {
  Engine::Initialize();
  SceneObject& source = SceneObject::Create("Coin", &Scene::Templates());
  SceneObject& holder = SceneObject::Create("holder");
  {
    EntityPool pool(&holder.GetTransform());
    pool.PreLoad(source, pooled);
    for (int i = 0; i < 3; ++i) pool.DeSpawn(&pool.Spawn(source));

    for (auto _ : state) {
      SceneObject& spawned = pool.Spawn(source);
      pool.DeSpawn(&spawned);
    }

    const long long before = Bench::Allocations();
    pool.DeSpawn(&pool.Spawn(source));
    const long long allocated = Bench::Allocations() - before;
    state.counters["allocations"] = benchmark::Counter(double(allocated));
    pool.Clear(true);
    if (allocated > 0) {
      state.SkipWithError(("a warm spawn and give-back allocated " + std::to_string(allocated) + " times").c_str());
    }
  }
  DestroyImmediate(holder);
  DestroyImmediate(source);
}

}  // namespace
}  // namespace Zyn::Pool

void Bench::Register() {
  Bench::Compare(
      "pool/SpawnAndGiveBackAmongManyIdle", [](benchmark::State& state) { Zyn::Pool::SpawnAndGiveBack(state, 10'000); },
      [](benchmark::State& state) { Zyn::Pool::SpawnAndGiveBack(state, 100); }, 3.0);
}
