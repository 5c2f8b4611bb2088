/*
 * Checks the tweeners that drive an animator's parameters, layer weights and state positions, and
 * those that pose a clip of the Animation component. A rig builds a two-layer controller on one
 * object and a clip player on another, with linear clips whose output reveals the sampled
 * position. The table test creates a tweener per row and checks the half-way result, while the
 * other tests cover pooled reuse, the start values read from a state, and the cases in which a
 * write is dropped.
 */
#include "tween/library/animation_tweeners.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/api/movra_animation.h"
#include "tween/library/sample_cases.h"

namespace Zyn::Movrakit {
namespace {

using namespace Engine;

// The curve is linear from 0 at time 0 to the given value at the clip's end, so a written property
// tells directly how far the clip was sampled.
std::shared_ptr<AnimationClip> Clip(const char* property, float to, float length) {
  auto clip = std::make_shared<AnimationClip>();
  clip->SetCurve("", property, AnimationCurve::Linear(0, 0, length, to));
  return clip;
}

// States and components are handed raw pointers to the clips and the controller, so the rig owns
// these through shared pointers and has to outlive their use. Members are initialised in
// declaration order, which is why the object comes before its light.
struct Rig {
  std::shared_ptr<AnimationClip> idle = Clip("localPosition.y", 0, 1);
  std::shared_ptr<AnimationClip> jump = Clip("localPosition.y", 2, 1);
  // Two seconds long and rising to 4, so seconds, share and intensity all differ: at 1 s the share
  // is 0.5 and the intensity 2.
  std::shared_ptr<AnimationClip> glow = Clip("Light.intensity", 4, 2);
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
  SceneObject& object = SceneObject::Create("Hero");
  Light& light = object.AddComponent<Light>();
  Animator* animator = nullptr;
  Animation* animation = nullptr;

  Rig() {
    using P = AnimatorControllerParameterType;
    controller->parameters = {{"Jump", P::Trigger}, {"Speed", P::Float}, {"Happy", P::Bool}, {"Count", P::Int}};
    AnimatorControllerLayer base;
    base.name = "Base";
    base.states = {{"Idle", "", idle.get()}, {"Jump", "", jump.get()}};
    AnimatorControllerLayer lights;
    lights.name = "Lights";
    lights.states = {{"Glow", "", glow.get()}};
    controller->layers = {base, lights};
    animator = &object.AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller.get());
    // The clip player gets its own object and light, so its writes cannot be confused with what
    // the animator does to the hero's light.
    SceneObject& door = SceneObject::Create("Door");
    door.AddComponent<Light>();
    animation = &door.AddComponent<Animation>();
    animation->AddClip(glow.get(), "Open");
  }
  // Returns the normalised position if the named state is the layer's current one, otherwise -1,
  // so a comparison also proves which state is playing.
  float State(int layer, const char* name) const {
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layer);
    return info.IsName(name) ? info.normalizedTime : -1;
  }
};

TEST(AnimationTweeners, EveryRowWritesItsOwnProperty) {
  ::Testing::TestEngine engine;
  Rig r;
  Animator& a = *r.animator;
  Animation& clips = *r.animation;
  Light& doorLight = *clips.Owner().GetComponent<Light>();
  // The callbacks capture by reference and run inside RunSampleCases, so the rig and these
  // references must stay alive until it returns. Checks expect the half-way value: seconds 0..2 on
  // the 2-second state reach 1 s, which is a position of 0.5.
  const std::vector<Testing::SampleCase> cases = {
      {"bool", [&]() -> Tweener& { return Movra::AnimatorParameter(a, "Happy", false, true, 1); },
       [&] { EXPECT_FALSE(a.GetBool("Happy")); }},  // true after the first run's end, false below half-way
      {"float", [&]() -> Tweener& { return Movra::AnimatorParameter(a, "Speed", 0.f, 2.f, 1); },
       [&] { EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1); }},
      {"integer", [&]() -> Tweener& { return Movra::AnimatorParameter(a, "Count", 0, 10, 1); },
       [&] { EXPECT_EQ(a.GetInteger("Count"), 5); }},
      {"layer weight", [&]() -> Tweener& { return Movra::LayerWeight(a, 1, 0.f, 1.f, 1); },
       [&] { EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.5f); }},
      {"state position", [&]() -> Tweener& { return Movra::NormalizedTime(a, "Jump", 0.f, 1.f, 1); },
       [&] { EXPECT_FLOAT_EQ(r.State(0, "Jump"), 0.5f); }},
      {"state seconds on a layer", [&]() -> Tweener& { return Movra::Time(a, 1, "Glow", 0.f, 2.f, 1); },
       [&] { EXPECT_FLOAT_EQ(r.State(1, "Glow"), 0.5f); }},
      {"clip seconds", [&]() -> Tweener& { return Movra::Time(clips, "Open", 0.f, 1.f, 1); },
       [&] { EXPECT_FLOAT_EQ(doorLight.intensity, 1); }},
      {"clip share", [&]() -> Tweener& { return Movra::NormalizedTime(clips, "Open", 0.f, 1.f, 1); },
       [&] {
         // Half of the 2-second clip is 1 s, where the curve has risen to 2; the row above covers
         // only 0..1 s, reaches 0.5 s and reads 1.
         EXPECT_FLOAT_EQ(doorLight.intensity, 2);
         EXPECT_FLOAT_EQ(clips.State("Open")->time, 0);  // the state itself does not move
       }},
  };
  Testing::RunSampleCases(engine, cases);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(AnimationTweeners, AReusedTriggerFiresAgain) {
  ::Testing::TestEngine engine;
  Rig r;
  Animator& a = *r.animator;
  TweenAnimatorParameterTrigger& first = Movra::AnimatorTrigger(a, "Jump", false, true, 1);
  first.Animation()->PreSample();
  first.Animation()->Sample(1);
  EXPECT_TRUE(a.GetBool("Jump"));
  // The trigger is cleared by hand so that a second firing can be told from the first one still
  // being set.
  a.ResetTrigger("Jump");
  first.Stop();
  // The frames let the stopped tweener return to the pool; the address check then proves that the
  // second request got the same object.
  engine.Frames(2);
  TweenAnimatorParameterTrigger& again = AnimatorExtension::TweenTrigger(a, "Jump", false, true, 1);
  ASSERT_EQ(&again, &first);
  again.Animation()->PreSample();
  // A quarter of the way is below the switch to true, so the trigger stays unset until the end
  // sample. State left over from the first use would break one of these two checks.
  again.Animation()->Sample(0.25f);
  EXPECT_FALSE(a.GetBool("Jump"));
  again.Animation()->Sample(1);
  EXPECT_TRUE(a.GetBool("Jump"));
}

TEST(AnimationTweeners, StateTweenersReadTheirStateAndRespectTheGuards) {
  ::Testing::TestEngine engine;
  Rig r;
  Animator& a = *r.animator;
  // One frame lets the animator enter its states, so the start value below has a running state to
  // read.
  engine.Frames(1);
  TweenAnimatorTime& time = Movra::Time(a, 1, "Glow", 2.f, 1);
  EXPECT_FLOAT_EQ(time.CurrentStateDuration(), 2);
  EXPECT_NEAR(time.From, 2 * r.State(1, "Glow"), 1e-5);  // the position in seconds, not the length
  // The fade is a share, and 3 is cut to 1.
  time.SetFadeTime(3);
  EXPECT_EQ(time.Fade, 1);
  EXPECT_EQ(time.Layer, 1);

  // The base layer is still in Idle, so Jump has no current length to report.
  TweenAnimatorTime& notYet = Movra::Time(a, "Jump", 0.f, 1.f, 1);
  EXPECT_FLOAT_EQ(notYet.CurrentStateDuration(), 0);
  notYet.SetValue(0.7f);  // no length to divide by: the state starts at its beginning
  EXPECT_FLOAT_EQ(r.State(0, "Jump"), 0);

  // A disabled animator is neither read nor written: From falls back to 0, and Jump stays current
  // at the position set above.
  a.SetEnabled(false);
  TweenAnimatorNormalizedTime& off = Movra::NormalizedTime(a, "Idle", 1.f, 1);
  EXPECT_EQ(off.From, 0);
  off.SetValue(0.5f);
  EXPECT_FLOAT_EQ(r.State(0, "Jump"), 0);

  // With a target but no parameter name, the write is dropped and the read gives 0.
  TweenAnimatorParameterFloat& unnamed = Movra::CreateWithoutAnimation<TweenAnimatorParameterFloat>();
  unnamed.SetTarget(a);
  unnamed.SetValue(3);
  EXPECT_EQ(unnamed.Value(), 0);
}

}  // namespace
}  // namespace Zyn::Movrakit
