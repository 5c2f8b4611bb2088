#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

// Benchmarks here are pairs: a measured case and the reference it must keep up with, timed in the same run on the same
// machine, so that what is judged is their ratio and not a duration that changes from one machine to the next.
namespace Bench {

/// A benchmark body: it runs `for (auto _ : state)` around the work it measures, as any Google Benchmark case.
using Case = std::function<void(benchmark::State&)>;

/// Registers "<name>/reference" and then "<name>", to run in that order. The measured case reports two counters:
/// "ratio", its wall time per iteration over the reference's, and "target", the largest ratio that passes. Repetitions
/// get a ratio each, and so do their mean and median. A measured case whose reference did not run (filtered out,
/// skipped with an error) reports only "target". With `iterations` above 0 both cases run exactly that many
/// iterations, for work that changes as it goes on (a game played on), so that both cover the same ground.
void Compare(const std::string& name, Case measured, Case reference, double target, int iterations = 0);

/// Registers "<name>/reference" and then "<name>" as Compare does, for a library that one might use instead, timed
/// beside the same reference: its case reports "ratio" and "peer" (1), and no target, since nothing judges it.
void Peer(const std::string& name, Case peer, Case reference);

/// Each benchmark program defines this: it registers the program's cases and is called before the flags are read.
void Register();

/// A reporter that adds the counters of Compare() to what it passes on to `display`.
std::unique_ptr<benchmark::BenchmarkReporter> ReportingRatios(std::unique_ptr<benchmark::BenchmarkReporter> display);

}  // namespace Bench
