/*
 * Checks how a tweener turns the animation's normalised time into its own eased factor, and how
 * its settings are stored, clamped and reset. GetFactor scales the time by the animation's
 * duration, places it in the window given by Delay and Duration, and reports through a flag
 * whether the tweener should be sampled there. That answer depends on earlier calls, since leaving
 * a window yields one last sample, so the order of the queries matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/errors.h"
#include "support/engine_fixture.h"
#include "tween/engine/ease_type.h"
#include "tween/engine/movra_create.h"
#include "tween/engine/tween_values.h"

namespace Zyn::Movrakit {
namespace {

// A tweener with a window of 1..2 s inside a 3-second animation of two tweeners, prepared for a run.
struct Windowed {
  TweenAnimation& animation = Movra::CreateTweenAnimation();
  TweenFloat& tweener = Movra::CreateWithoutAnimation<TweenFloat>();
  Windowed(bool forward) {
    animation.AddTweener(tweener);
    // The second tweener matters: with a single one the window rules do not apply and the factor
    // runs on outside 0..1, as a later test shows.
    animation.AddTweener(Movra::CreateWithoutAnimation<TweenFloat>());
    tweener.Delay = 1;
    tweener.Duration = 1;
    animation.Duration = 3;
    animation.StartForward = forward;
    animation.Initialize(true);
  }
  // The time on the animation's line in seconds, or a sentinel when the tweener is not valid there.
  float At(float seconds) {
    bool valid = false;
    // GetFactor takes a share of the 3-second line, so 1.5 s goes in as 0.5 and comes out half-way
    // through the 1..2 s window.
    const float factor = tweener.GetFactor(seconds / 3, valid);
    return valid ? factor : -99;
  }
};

TEST(Tweener, AWindowSamplesOnceOnLeavingAndHoldsWhenAsked) {
  Testing::TestEngine engine;
  Windowed forward(true);
  EXPECT_EQ(forward.At(0.5f), -99);
  EXPECT_FLOAT_EQ(forward.At(1), 0);  // both ends are inside the window
  EXPECT_FLOAT_EQ(forward.At(1.5f), 0.5f);
  EXPECT_FLOAT_EQ(forward.At(2.5f), 1);  // the one final sample
  EXPECT_EQ(forward.At(2.6f), -99);
  forward.tweener.HoldEnd = true;
  // The final sample was already used up at 2.5 s, so this value comes from HoldEnd alone.
  EXPECT_FLOAT_EQ(forward.At(2.7f), 1);

  // Running backward, the window is left through its start, so the one final sample appears below
  // 1 s and has factor 0.
  Windowed backward(false);
  EXPECT_FLOAT_EQ(backward.At(0.5f), 0);
  EXPECT_EQ(backward.At(0.4f), -99);
  backward.tweener.HoldStart = true;
  EXPECT_FLOAT_EQ(backward.At(0.3f), 0);
}

TEST(Tweener, ASingleTweenerRunsOverTheWholeLineAndAnEmptyWindowGivesNoNaN) {
  Testing::TestEngine engine;
  TweenFloat& tweener = Movra::Create<TweenFloat>();
  tweener.SetDelay(0.5f);  // the animation lasts 1.5 s; the tweener's own delay gives time below 0
  TweenAnimation& animation = *tweener.Animation();
  EXPECT_EQ(animation.Duration, 1.5f);
  animation.Initialize(true);
  bool valid = false;
  // Factor is (time * 1.5 - 0.5) / 1: time 0 gives -0.5, a third gives 0 and the end gives 1.
  EXPECT_FLOAT_EQ(tweener.GetFactor(0, valid), -0.5f);
  EXPECT_NEAR(tweener.GetFactor(1.f / 3, valid), 0, 1e-6);
  EXPECT_FLOAT_EQ(tweener.GetFactor(1, valid), 1);

  // An empty window becomes a step at the delay instead of a division by zero: 0.2 is 0.3 s,
  // before 0.5 s, and gives 0; 0.5 is 0.75 s and gives 1.
  tweener.Duration = 0;
  EXPECT_EQ(tweener.GetFactor(0.2f, valid), 0);
  EXPECT_EQ(tweener.GetFactor(0.5f, valid), 1);
  EXPECT_FALSE(std::isnan(tweener.GetFactor(1, valid)));
}

TEST(Tweener, EaseCurveAndStrengthSetters) {
  Testing::TestEngine engine;
  TweenFloat& tweener = Movra::Create<TweenFloat>();
  EXPECT_EQ(tweener.SetEase(EaseType::Sin).Strength, 0);
  EXPECT_EQ(tweener.SetEase(EaseType::InQuad).Strength, 1);
  // An unknown ease number throws before anything is stored, so InQuad remains.
  EXPECT_THROW(tweener.SetEase(50), KeyNotFoundError);
  EXPECT_EQ(tweener.Ease, EaseType::InQuad);
  EXPECT_EQ(tweener.SetStrength(3).Strength, 1);

  // The curve climbs to 2 rather than 1, so half-way yields 1, which a linear ease could not give.
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 2);
  tweener.SetCurve(curve);
  curve.ClearKeys();  // copied, not shared
  EXPECT_EQ(tweener.Ease, EaseType::Custom);
  tweener.Animation()->Initialize(true);
  bool valid = false;
  EXPECT_FLOAT_EQ(tweener.GetFactor(0.5f, valid), 1);
  tweener.SetEase(EaseType::Linear);
  tweener.PreSample();
  EXPECT_FLOAT_EQ(tweener.GetFactor(0.5f, valid), 0.5f);
  EXPECT_EQ(tweener.Curve.Length(), 2);
}

TEST(Tweener, ResetRestoresTheDefaultsAndWindowEndsMoveTheWindow) {
  Testing::TestEngine engine;
  TweenFloat& tweener = Movra::CreateWithoutAnimation<TweenFloat>();
  tweener.Active = false;
  tweener.Delay = 2;
  tweener.HoldEnd = true;
  tweener.Ease = 5;
  tweener.Curve.ClearKeys();
  tweener.Reset();
  EXPECT_TRUE(tweener.Active);
  EXPECT_EQ(tweener.Duration, 1);
  EXPECT_EQ(tweener.Delay, 0);
  EXPECT_FALSE(tweener.HoldEnd);
  EXPECT_EQ(tweener.Ease, 0);
  EXPECT_EQ(tweener.Strength, 1);
  EXPECT_EQ(tweener.Curve.Keys(), Tweener::DefaultKeyFrames());
  EXPECT_EQ(tweener.Space, SpaceMode::World);

  tweener.Delay = 1;
  // The end 0.5 s lies before the delay of 1 s; pulling the delay back keeps the duration from
  // going negative.
  tweener.SetDurationTo(0.5f);  // not after the delay: the window moves there, empty
  EXPECT_EQ(tweener.Delay, 0.5f);
  EXPECT_EQ(tweener.Duration, 0);
  // The argument is an end time, not a length: 2 minus the delay of 0.5 leaves 1.5.
  tweener.SetDurationTo(2);
  EXPECT_EQ(tweener.Duration, 1.5f);
}

TEST(Tweener, SpaceAndTargetAreStoredOnlyWhereSupported) {
  Testing::TestEngine engine;
  TweenFloat& tweener = Movra::Create<TweenFloat>();
  // A tweener without space support ignores the setter quietly, whereas a target of the wrong type
  // below throws.
  EXPECT_EQ(tweener.SetSpace(SpaceMode::Local).Space, SpaceMode::World);
  TweenTransform& transform = Movra::Create<TweenTransform>();
  EXPECT_EQ(transform.SetSpace(SpaceMode::Local).Space, SpaceMode::Local);
  TweenFloat& other = Movra::Create<TweenFloat>();
  EXPECT_THROW(transform.SetTargetObject(&other), InvalidCastError);
}

}  // namespace
}  // namespace Zyn::Movrakit
