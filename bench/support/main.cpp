// Runs the cases that the program registers, with the ratios of compared pairs added to what is reported.
#include <benchmark/benchmark.h>

#include "support/compare.h"

int main(int argc, char** argv) {
  Bench::Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const auto reporter =
      Bench::ReportingRatios(std::unique_ptr<benchmark::BenchmarkReporter>(benchmark::CreateDefaultDisplayReporter()));
  benchmark::RunSpecifiedBenchmarks(reporter.get());
  benchmark::Shutdown();
  return 0;
}
