#include "engine/scene/time.h"

#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "core/errors.h"

namespace Engine {
namespace {

// Hand-stepped sources add up steps such as 1/60, whose sums fall a hair short of the whole; without a little slack a
// one-second wait would end a frame late and a frame's fixed step would slip into the next.
constexpr double Slack = 1e-6;  // seconds
constexpr double Step = 1.0 / 60;
// The fixed steps a frame may run: as many as its clamped delta holds at time scale 1. Beyond that, fixed time skips.
constexpr int MaximumFixedSteps = 20;
// How much of each new frame's delta the smoothed delta takes.
constexpr double Smoothing = 0.2;

double MonotonicSeconds() {
  using Clock = std::chrono::steady_clock;
  static const Clock::time_point start = Clock::now();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Clocks {
  std::function<double()> source;  // null: the monotonic clock
  double sourceStart = 0;          // the source's reading when it was set
  double realOffset = 0;           // real time since start when the source was set
  double lastFrameReal = 0;

  float timeScale = 1;
  double deltaTime = 0;
  double unscaledDeltaTime = 0;
  double smoothDeltaTime = 0;
  double gameTime = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  int frameCount = 0;
  bool inFixedStep = false;

  Clocks() { sourceStart = MonotonicSeconds(); }

  double Real() const { return realOffset + ((source ? source() : MonotonicSeconds()) - sourceStart); }
};

Clocks& State() {
  static Clocks clocks;
  return clocks;
}

}  // namespace

float Time::DeltaTime() { return State().inFixedStep ? FixedStep : static_cast<float>(State().deltaTime); }
float Time::UnscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::SmoothDeltaTime() { return static_cast<float>(State().smoothDeltaTime); }
float Time::TimeScale() { return State().timeScale; }

void Time::SetTimeScale(float scale) {
  // Not-a-number fails the test as well.
  if (!(scale >= 0) || !std::isfinite(scale)) {
    throw ArgumentError("the time scale must be a finite number of at least 0, not " + std::to_string(scale), "scale");
  }
  State().timeScale = scale;
}

float Time::GameTime() { return static_cast<float>(GameTimeAsDouble()); }
double Time::GameTimeAsDouble() { return State().inFixedStep ? State().fixedTime : State().gameTime; }
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::UnscaledTimeAsDouble() { return State().unscaledTime; }
float Time::FixedTime() { return static_cast<float>(State().fixedTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(State().Real()); }
double Time::RealtimeSinceStartupAsDouble() { return State().Real(); }
int Time::FrameCount() { return State().frameCount; }
bool Time::InFixedStep() { return State().inFixedStep; }

void Time::SetRealtimeSource(std::function<double()> source) {
  Clocks& clocks = State();
  const double now = clocks.Real();
  clocks.source = std::move(source);
  clocks.sourceStart = clocks.source ? clocks.source() : MonotonicSeconds();
  clocks.realOffset = now;
  // The time since the last frame was measured on the other source; the next frame counts from here.
  clocks.lastFrameReal = now;
}

void Time::RestartRealtime(std::function<double()> source) {
  SetRealtimeSource(std::move(source));
  Clocks& clocks = State();
  clocks.realOffset = 0;
  clocks.lastFrameReal = 0;
}

int Time::BeginFrame() {
  Clocks& clocks = State();
  const double now = clocks.Real();
  double delta = now - clocks.lastFrameReal;
  clocks.lastFrameReal = now;
  if (!(delta >= 0)) delta = 0;  // a source that went back, or gave no number
  if (delta > MaximumDeltaTime) delta = MaximumDeltaTime;

  ++clocks.frameCount;
  clocks.unscaledDeltaTime = delta;
  clocks.deltaTime = delta * clocks.timeScale;
  clocks.smoothDeltaTime = clocks.frameCount == 1
                               ? clocks.deltaTime
                               : clocks.smoothDeltaTime + (clocks.deltaTime - clocks.smoothDeltaTime) * Smoothing;
  clocks.gameTime += clocks.deltaTime;
  clocks.unscaledTime += delta;

  const double due = std::floor((clocks.gameTime - clocks.fixedTime + Slack) / Step);
  if (due <= 0) return 0;
  if (due > MaximumFixedSteps) {
    clocks.fixedTime = clocks.gameTime - MaximumFixedSteps * Step;
    return MaximumFixedSteps;
  }
  return static_cast<int>(due);
}

void Time::BeginFixedStep() {
  State().fixedTime += Step;
  State().inFixedStep = true;
}

void Time::EndFixedStep() { State().inFixedStep = false; }

void Time::Rebase() { State().lastFrameReal = State().Real(); }

}  // namespace Engine
