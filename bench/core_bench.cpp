// Core::Count turns a size into the signed count used here; over many collections it must cost no more than size(),
// give or take the few tenths by which the same loop varies from one process to the next.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/errors.h"
#include "support/compare.h"

namespace {

std::vector<std::vector<int>> Collections() {
  std::vector<std::vector<int>> collections(1000);
  for (size_t i = 0; i < collections.size(); ++i) collections[i].resize(i % 17);
  return collections;
}

void CountEach(benchmark::State& state) {
  const std::vector<std::vector<int>> collections = Collections();
  for (auto _ : state) {
    // Makes the sizes read again each time, as if anything could have changed them.
    benchmark::ClobberMemory();
    long long total = 0;
    for (const std::vector<int>& collection : collections) total += Core::Count(collection);
    benchmark::DoNotOptimize(total);
  }
}

void SizeEach(benchmark::State& state) {
  const std::vector<std::vector<int>> collections = Collections();
  for (auto _ : state) {
    benchmark::ClobberMemory();
    long long total = 0;
    for (const std::vector<int>& collection : collections) total += static_cast<long long>(collection.size());
    benchmark::DoNotOptimize(total);
  }
}

}  // namespace

void Bench::Register() { Bench::Compare("core/Count", CountEach, SizeEach, 1.5); }
