#include "support/compare.h"

#include <cmath>
#include <limits>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace Bench {
namespace {

constexpr std::string_view kReferenceSuffix = "/reference";

/// The target of each measured case, by its name; a peer's is NaN.
std::map<std::string, double>& Targets() {
  static std::map<std::string, double> targets;
  return targets;
}

class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  explicit RatioReporter(std::unique_ptr<benchmark::BenchmarkReporter> display) : display_(std::move(display)) {}

  bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
  void Finalize() override { display_->Finalize(); }

  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> reported = runs;
    for (Run& run : reported) {
      std::string name = run.run_name.function_name;
      if (name.ends_with(kReferenceSuffix)) {
        name.resize(name.size() - kReferenceSuffix.size());
        if (Targets().contains(name) && Timed(run)) seconds_[Key(run, name)] = SecondsPerIteration(run);
        continue;
      }
      const auto target = Targets().find(name);
      if (target == Targets().end() || !Timed(run)) continue;
      if (std::isnan(target->second)) {
        run.counters["peer"] = benchmark::Counter(1);
      } else {
        run.counters["target"] = benchmark::Counter(target->second);
      }
      if (const auto reference = seconds_.find(Key(run, name)); reference != seconds_.end() && reference->second > 0) {
        run.counters["ratio"] = benchmark::Counter(SecondsPerIteration(run) / reference->second);
      }
    }
    display_->ReportRuns(reported);
  }

 private:
  /// Whether the run holds a time per iteration: an iteration, or the mean or median of repetitions.
  static bool Timed(const Run& run) {
    if (run.error_occurred || run.iterations <= 0) return false;
    return run.run_type == Run::RT_Iteration || run.aggregate_name == "mean" || run.aggregate_name == "median";
  }

  // Aggregates keep the iteration count of their repetitions, so this holds for them as well.
  static double SecondsPerIteration(const Run& run) {
    return run.real_accumulated_time / static_cast<double>(run.iterations);
  }

  /// What pairs a run with its reference's: the name of the measured case, the repetition and the statistic.
  static std::string Key(const Run& run, const std::string& measured) {
    return measured + '#' + std::to_string(run.repetition_index) + '#' + run.aggregate_name;
  }

  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  std::map<std::string, double> seconds_;
};

}  // namespace

void Compare(const std::string& name, Case measured, Case reference, double target, int iterations) {
  Targets()[name] = target;
  auto* first = benchmark::RegisterBenchmark((name + std::string(kReferenceSuffix)).c_str(), std::move(reference));
  auto* second = benchmark::RegisterBenchmark(name.c_str(), std::move(measured));
  if (iterations > 0) {
    first->Iterations(iterations);
    second->Iterations(iterations);
  }
}

void Peer(const std::string& name, Case peer, Case reference) {
  Compare(name, std::move(peer), std::move(reference), std::numeric_limits<double>::quiet_NaN());
}

std::unique_ptr<benchmark::BenchmarkReporter> ReportingRatios(std::unique_ptr<benchmark::BenchmarkReporter> display) {
  return std::make_unique<RatioReporter>(std::move(display));
}

}  // namespace Bench
