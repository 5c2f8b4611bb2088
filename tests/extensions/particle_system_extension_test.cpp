// Play time of particle systems and the extremes of the curves it is built on.
#include "extensions/particle_system_extension.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "engine/scene/scene_object.h"
#include "extensions/animation_curve_extension.h"
#include "extensions/min_max_curve_extension.h"
#include "extensions/scene_object_extension.h"

namespace Zyn::Extension {
namespace {

// Checks how long an effect plays, from the curves up. Two helpers build curves, and the first two
// tests pin how the largest and smallest values are read from a plain curve and from a curve with
// modes. MakeSystem then feeds such values into a particle system, whose duration is tested field
// by field. The last test takes the longest duration over a small hierarchy, where -1 stands both
// for no system and for a looping one.
AnimationCurve Keys(std::initializer_list<float> values) {
  AnimationCurve curve;
  float time = 0;
  for (float value : values) curve.AddKey(Keyframe{time++, value});
  return curve;
}

// The multiplier is a parameter so that a case can pass 0: if the extremes were scaled by it, they
// would collapse to 0 and the case would fail.
MinMaxCurve TwoCurves(AnimationCurve min, AnimationCurve max, float multiplier = 1) {
  MinMaxCurve made;
  made.mode = ParticleSystemCurveMode::TwoCurves;
  made.curveMin = std::move(min);
  made.curveMax = std::move(max);
  made.curveMultiplier = multiplier;
  return made;
}

TEST(AnimationCurveExtension, ExtremesAreKeyValuesAndMultiplyScalesThem) {
  using namespace AnimationCurveExtension;
  // With no key to look at, the search returns its starting value: the lowest float for the
  // maximum, the highest for the minimum. Callers must expect this instead of an error.
  EXPECT_EQ(GetMaxValue(AnimationCurve()), std::numeric_limits<float>::lowest());
  EXPECT_EQ(GetMaxValue(AnimationCurve()), -3.4028235e38f);
  EXPECT_EQ(GetMinValue(AnimationCurve()), 3.4028235e38f);
  AnimationCurve curve = Keys({2, -1, 5, 3});
  EXPECT_EQ(GetMaxValue(curve), 5);
  EXPECT_EQ(GetMinValue(curve), -1);
  // An overshoot between keys is not found: only key values count.
  const AnimationCurve overshoot{{0, 0, 0, 10}, {1, 1, -10, 0}};
  EXPECT_GT(overshoot.Evaluate(0.5f), 1);
  EXPECT_EQ(GetMaxValue(overshoot), 1);

  // Multiply changes the curve in place and returns the same object, so the checks below read
  // doubled keys: 5 becomes 10 and -1 becomes -2.
  EXPECT_EQ(&Multiply(curve, 2), &curve);
  EXPECT_EQ(GetMaxValue(curve), 10);
  EXPECT_EQ(curve[1].value, -2);
  EXPECT_EQ(curve[1].time, 1) << "times stay";
}

TEST(MinMaxCurveExtension, ExtremesByMode) {
  using namespace MinMaxCurveExtension;
  struct Case {
    const char* name;
    MinMaxCurve curve;
    float max, min;
  };
  MinMaxCurve oneCurve;
  oneCurve.mode = ParticleSystemCurveMode::Curve;
  oneCurve.curveMax = Keys({1, 4});
  oneCurve.curveMin = Keys({-9});  // not the single curve
  MinMaxCurve unknown(3.f);
  unknown.mode = ParticleSystemCurveMode(7);
  // In the two-curve case both extremes are taken over both curves: the maximum 6 comes from
  // curveMin and the minimum -2 from curveMax. A mode outside the known ones yields -1 for both.
  const std::vector<Case> cases = {
      {"constant", MinMaxCurve(2.f), 2, 2},
      {"two constants", MinMaxCurve(0.5f, 3.f), 3, 0.5f},
      {"curve", oneCurve, 4, 1},
      {"two curves", TwoCurves(Keys({1, 6}), Keys({-2, 3}), 0), 6, -2},
      {"unknown mode", unknown, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetMaxValue(c.curve), c.max) << c.name;
    EXPECT_EQ(GetMinValue(c.curve), c.min) << c.name;
  }
}

ParticleSystem& MakeSystem(SceneObject& object, float rate, float duration, float delay, float lifetime,
                           bool loop = false) {
  ParticleSystem& system = object.AddComponent<ParticleSystem>();
  system.main.loop = loop;
  system.main.duration = duration;
  system.main.startDelay = delay;
  system.main.startLifetime = lifetime;
  system.emission.rateOverTime = rate;
  return system;
}

TEST(ParticleSystemExtension, DurationIsTheDelayPlusTheLongerOfDurationAndLifetime) {
  struct Case {
    const char* name;
    std::function<void(ParticleSystem&)> adjust;
    bool allowLoop;
    float expected;
  };
  // MakeSystem gives delay 1, duration 5 and lifetime 2, so the plain case is 1 + max(5, 2) = 6.
  // With no emission over time the duration drops out, leaving 1 + 2 = 3.
  const std::vector<Case> cases = {
      {"continuous", [](ParticleSystem&) {}, false, 6},
      {"bursts only", [](ParticleSystem& s) { s.emission.rateOverTime = 0.f; }, false, 3},
      {"emission off", [](ParticleSystem& s) { s.emission.enabled = false; }, false, 0},
      {"emission off, looping",
       [](ParticleSystem& s) {
         // Disabled emission is decided before looping, so the result is 0 and not -1.
         s.emission.enabled = false;
         s.main.loop = true;
       },
       false, 0},
      {"looping", [](ParticleSystem& s) { s.main.loop = true; }, false, -1},
      {"looping allowed", [](ParticleSystem& s) { s.main.loop = true; }, true, 6},
      {"lifetime as two constants", [](ParticleSystem& s) { s.main.startLifetime = MinMaxCurve(0.5f, 9.f); }, false,
       10},
      {"delay as two curves, multiplier ignored",
       [](ParticleSystem& s) {
         // The delay counts with its largest key over both curves, 2, giving 2 + 5 = 7.
         s.main.startDelay = TwoCurves(Keys({0, 2}), Keys({1.5f}), 0);
       },
       false, 7},
      {"rate curve above zero counts as continuous",
       [](ParticleSystem& s) { s.emission.rateOverTime = TwoCurves(Keys({1}), Keys({2}), 0); }, false, 6},
  };
  for (const Case& c : cases) {
    SceneObject& object = SceneObject::Create("effect");
    ParticleSystem& system = MakeSystem(object, 10, 5, 1, 2);
    c.adjust(system);
    EXPECT_EQ(ParticleSystemExtension::GetDuration(system, c.allowLoop), c.expected) << c.name;
  }
}

TEST(SceneObjectExtension, GetParticleDurationTakesTheLongestSystem) {
  using SceneObjectExtension::GetParticleDuration;
  SceneObject& bare = SceneObject::Create("bare");
  EXPECT_EQ(GetParticleDuration(bare), -1);
  EXPECT_EQ(GetParticleDuration(bare, false), -1);

  SceneObject& effect = SceneObject::Create("effect");
  MakeSystem(effect, 10, 1, 0, 1, true);
  EXPECT_EQ(GetParticleDuration(effect), -1) << "a looping system alone";
  // The last argument allows loops, so the looping system counts as 0 + max(1, 1) = 1.
  EXPECT_EQ(GetParticleDuration(effect, true, false, true), 1);

  SceneObject& child = SceneObject::Create("child");
  child.GetTransform().SetParent(&effect.GetTransform());
  // This system lasts 0.5 + max(4, 1) = 4.5, and the hidden one below 0 + max(9, 1) = 9.
  MakeSystem(child, 10, 4, 0.5f, 1);
  SceneObject& hidden = SceneObject::Create("hidden");
  hidden.GetTransform().SetParent(&effect.GetTransform());
  MakeSystem(hidden, 10, 9, 0, 1);
  hidden.SetActive(false);

  EXPECT_EQ(GetParticleDuration(effect), 4.5f) << "the child outweighs the looping parent";
  EXPECT_EQ(GetParticleDuration(effect, false), -1) << "the object's own system only";
  EXPECT_EQ(GetParticleDuration(effect, true, true), 9) << "inactive children when asked";
}

}  // namespace
}  // namespace Zyn::Extension
