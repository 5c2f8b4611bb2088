// The clocks as the frame loop advances them in hand-stepped real time.
#include "engine/scene/time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/type_builder.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// Notes how many fixed steps each frame ran and what the clocks read inside them.
class FixedCounter : public Component {
 public:
  // Counts up over a frame's fixed steps, while the other two fields keep what the latest step
  // read. The tests set or read steps between frames.
  void OnFixedStep() override {
    ++steps;
    insideDelta = Time::DeltaTime();
    insideFlag = Time::InFixedStep();
  }
  int steps = 0;
  float insideDelta = 0;
  bool insideFlag = false;
  REFLECT(FixedCounter);
};
void Describe(TypeBuilder<FixedCounter>& type) { type.Name("FixedCounter").Base<Component>(); }

TEST(Time, AFrameRunsTheFixedStepsItsTimeHoldsAndClampsAStall) {
  struct Case {
    double seconds;
    int fixedSteps;
    float unscaledDelta;
  };
  // Each case follows the last; the fixed clock carries what a frame left over.
  const std::vector<Case> cases = {
      {1.0 / 60, 1, 1.0f / 60},   {1.0 / 30, 2, 1.0f / 30}, {0, 0, 0},         {1.0 / 120, 0, 1.0f / 120},
      {1.0 / 120, 1, 1.0f / 120}, {0.1, 6, 0.1f},           {5, 20, 1.0f / 3},
  };
  auto& counter = SceneObject::Create("counter").AddComponent<FixedCounter>();
  Loop::Step(0);  // fixed steps begin once the component has started
  double real = Time::RealtimeSinceStartupAsDouble();
  // Step(0) above was frame 1, so the first case expects a count of 2.
  int frame = 1;
  for (const Case& test : cases) {
    // The carried remainder makes the two 1/120 cases differ: the first leaves half a step and
    // runs none, the second completes it and runs one. The 5 second stall is cut to 1/3, which
    // holds 20 steps of 1/60.
    counter.steps = 0;
    Loop::Step(test.seconds);
    // Adds the uncut time: the stall moves real time by 5 seconds although its delta reads 1/3.
    real += test.seconds;
    ++frame;
    EXPECT_EQ(counter.steps, test.fixedSteps) << test.seconds;
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), test.unscaledDelta) << test.seconds;
    EXPECT_FLOAT_EQ(Time::DeltaTime(), test.unscaledDelta) << test.seconds;
    EXPECT_NEAR(Time::RealtimeSinceStartupAsDouble(), real, 1e-9) << "real time is never clamped";
    EXPECT_EQ(Time::FrameCount(), frame);
  }
  EXPECT_FLOAT_EQ(counter.insideDelta, Time::FixedStep) << "game code inside the step reads the step";
  EXPECT_TRUE(counter.insideFlag);
  EXPECT_FALSE(Time::InFixedStep());
  // The cases ran 1 + 2 + 0 + 0 + 1 + 6 + 20 = 30 steps.
  EXPECT_NEAR(Time::FixedTime(), 30 / 60.0, 1e-6);
}

TEST(Time, TheTimeScaleSlowsGameTimeAndFixedStepsButNotUnscaledTime) {
  auto& counter = SceneObject::Create("counter").AddComponent<FixedCounter>();
  Loop::Step(0);
  Time::SetTimeScale(0.5f);
  for (int i = 0; i < 60; ++i) Loop::Step(1.0 / 60);
  // At half scale, 60 frames of 1/60 second hold 0.5 seconds of game time, which is 30 steps.
  EXPECT_EQ(counter.steps, 30);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f / 60);
  EXPECT_NEAR(Time::GameTime(), 0.5, 1e-5);
  EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-5);

  Time::SetTimeScale(0);
  for (int i = 0; i < 30; ++i) Loop::Step(1.0 / 60);
  // The counter was not reset, so a total still at 30 means that no step ran at scale zero.
  EXPECT_EQ(counter.steps, 30);
  EXPECT_NEAR(Time::GameTime(), 0.5, 1e-5);
  EXPECT_LT(Time::SmoothDeltaTime(), 1e-4f) << "smoothing has caught up with a run of still frames";

  for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    EXPECT_THROW(Time::SetTimeScale(bad), ArgumentError) << bad;
  }
  // A refused scale leaves the earlier one in force.
  EXPECT_EQ(Time::TimeScale(), 0);
}

TEST(Time, TheSmoothedDeltaFollowsAChangeOfPaceGradually) {
  for (int i = 0; i < 10; ++i) Loop::Step(1.0 / 60);
  EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 1.0f / 60);
  Loop::Step(1.0 / 20);
  EXPECT_GT(Time::SmoothDeltaTime(), 1.0f / 60);
  EXPECT_LT(Time::SmoothDeltaTime(), 1.0f / 20);
}

TEST(Time, RealTimeGoesOnAcrossAChangeOfSource) {
  double clock = 100;
  // The source starts at 100, but real time carries on from its present value and takes over just
  // the later advance. The lambda refers to a local, so the source must be replaced before the
  // test returns.
  Time::SetRealtimeSource([&clock] { return clock; });
  const double before = Time::RealtimeSinceStartupAsDouble();
  clock += 2;
  EXPECT_NEAR(Time::RealtimeSinceStartupAsDouble(), before + 2, 1e-9);
  Loop::RunFrame();
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 3) << "a frame counts from the switch, clamped";
  Time::SetRealtimeSource(nullptr);
  EXPECT_GE(Time::RealtimeSinceStartupAsDouble(), before + 2);
}

TEST(Time, ARestartedSimulatedClockGivesTheSameRealTimesEveryRun) {
  Loop::Step(1.0 / 60);  // some wall-clock time has passed
  double clock = 50;
  Time::RestartRealtime([&clock] { return clock; });
  // Unlike SetRealtimeSource, a restart drops the time already passed and counts from zero.
  EXPECT_EQ(Time::RealtimeSinceStartupAsDouble(), 0);
  clock += 1.0 / 60;
  // Exact equality needs the same rounding as the clock: 50 + 1/60 loses low bits, so the
  // difference is not quite 1/60.
  EXPECT_EQ(Time::RealtimeSinceStartupAsDouble(), (50 + 1.0 / 60) - 50);
  Time::SetRealtimeSource(nullptr);
}

}  // namespace
}  // namespace Engine
