/*
 * Steps animators and clips by fixed times and compares the animated values with ones worked out
 * by hand. Linear curves keep that arithmetic simple. Rig builds a two-layer controller on an
 * object with a Light: a motion layer that moves between Idle and Jump, and a light layer at half
 * weight. The later tests play clips without a controller and check events and sampling by path.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation.h"
#include "engine/render/light.h"
#include "engine/render/render_types.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

// The value at time t is from + (to - from) * t / length. Jump, 0 to 2 over 1 s, is at 1 after
// half a second.
std::shared_ptr<AnimationClip> Clip(const char* name, const char* property, float from, float to, float length,
                                    WrapMode wrap = WrapMode::Once) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->wrapMode = wrap;
  clip->SetCurve("", property, AnimationCurve::Linear(0, from, length, to));
  return clip;
}

// States and animator hold raw pointers to the clips and the controller, which the shared pointers
// here keep alive. The Rig must therefore outlive every update, and the tests create the engine
// before it.
struct Rig {
  std::shared_ptr<AnimationClip> idle = Clip("Idle", "localPosition.y", 0, 0, 1, WrapMode::Loop);
  std::shared_ptr<AnimationClip> jump = Clip("Jump", "localPosition.y", 0, 2, 1);
  std::shared_ptr<AnimationClip> glow = Clip("Glow", "Light.intensity", 0, 4, 2);
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
  SceneObject* object = nullptr;
  Animator* animator = nullptr;

  Rig() {
    using P = AnimatorControllerParameterType;
    controller->parameters = {{"Jump", P::Trigger}, {"Speed", P::Float, 0.5f}, {"Happy", P::Bool}, {"Count", P::Int}};
    AnimatorControllerLayer base;
    base.name = "Base";
    AnimatorState idleState{"Idle", "", idle.get()};
    AnimatorStateTransition toJump{"Jump"};
    // A duration of 0 switches states without a blend, so the tests can see the new state right
    // after the update that took the transition.
    toJump.duration = 0;
    toJump.conditions = {{AnimatorConditionMode::If, "Jump"}};
    idleState.transitions = {toJump};
    AnimatorState jumpState{"Jump", "air", jump.get()};
    AnimatorStateTransition back{"Idle"};
    // The way back has no condition. It waits for normalised time 1, the end of one pass through
    // the jump clip.
    back.hasExitTime = true;
    back.exitTime = 1;
    back.duration = 0;
    jumpState.transitions = {back};
    // The states are copied into the layer here, so their transitions have to be filled in before
    // this line.
    base.states = {idleState, jumpState};
    AnimatorControllerLayer lights;
    lights.name = "Lights";
    lights.defaultWeight = 0.5f;
    lights.states = {{"Glow", "", glow.get()}};
    controller->layers = {base, lights};

    object = &SceneObject::Create("Hero");
    // This 2 is the value the light layer blends over while its weight is below 1.
    object->AddComponent<Light>().intensity = 2;
    animator = &object->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller.get());
  }
};

TEST(Animator, KeepsTypedParametersWithTheirDefaults) {
  Testing::TestEngine engine;
  Rig rig;
  Animator& a = *rig.animator;
  EXPECT_EQ(a.ParameterCount(), 4);
  EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 0.5f);
  a.SetInteger("Count", 3);
  a.SetBool("Happy", true);
  EXPECT_EQ(a.GetInteger("Count"), 3);
  EXPECT_TRUE(a.GetBool("Happy"));
  // An unknown name is tolerated: the write is dropped with a warning, and reading it back gives
  // 0.
  a.SetFloat("Missing", 1);  // a warning, nothing else
  EXPECT_FLOAT_EQ(a.GetFloat("Missing"), 0);
  EXPECT_EQ(engine.Errors(), 0);
  // Rebind puts the parameters back to their defaults, so the flag set above is lost.
  a.Rebind();
  EXPECT_FALSE(a.GetBool("Happy"));
  EXPECT_EQ(a.LayerCount(), 2);
  EXPECT_EQ(a.GetLayerIndex("Lights"), 1);
  EXPECT_EQ(a.GetLayerIndex("Nope"), -1);
  EXPECT_EQ(a.GetLayerName(1), "Lights");
  EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.5f);
}

TEST(Animator, ATriggerFiresOneTransitionAndTheExitTimeLeadsBack) {
  Testing::TestEngine engine;
  Rig rig;
  Animator& a = *rig.animator;
  a.Update(0.1f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  a.SetTrigger("Jump");
  a.Update(0.1f);
  AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Jump"));
  EXPECT_TRUE(info.IsTag("air"));
  EXPECT_FLOAT_EQ(info.length, 1);
  EXPECT_FALSE(a.GetBool("Jump"));  // consumed
  // Jump starts from 0 in the update that took the transition. This half second alone therefore
  // gives y = 2 * 0.5 = 1.
  a.Update(0.5f);
  EXPECT_NEAR(rig.object->GetTransform().LocalPosition().y, 1, 1e-4);
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
  // The state reaches 0.5 + 0.6 = 1.1 of its length, past the exit time of 1, and returns to Idle.
  a.Update(0.6f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST(Animator, LayersBlendByWeightAndCrossFadesTakeTheirTime) {
  Testing::TestEngine engine;
  Rig rig;
  Animator& a = *rig.animator;
  Light& light = *rig.object->GetComponent<Light>();
  a.Update(1);
  // The light layer at weight 0.5 over the light's own 2: halfway to the clip's 2 at 1 s.
  EXPECT_NEAR(light.intensity, 2, 1e-4);
  // At full weight the light's own value no longer counts. The clip stands at 1.5 s, so the result
  // is 4 * 1.5 / 2 = 3.
  a.SetLayerWeight(1, 1);
  a.Update(0.5f);
  EXPECT_NEAR(light.intensity, 3, 1e-4);

  // The fade lasts 0.4 s and enters Jump at 0.5 s. After 0.2 s the blend is half done and Jump has
  // reached 0.7 s.
  a.CrossFadeInFixedTime("Jump", 0.4f, 0, 0.5f);
  EXPECT_TRUE(a.IsInTransition(0));
  a.Update(0.2f);
  // Halfway from Idle (0) to Jump at 0.7 s (1.4).
  EXPECT_NEAR(rig.object->GetTransform().LocalPosition().y, 0.7f, 1e-3);
  a.Update(0.25f);
  EXPECT_FALSE(a.IsInTransition(0));
  a.Play("Idle", 0, 0);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST(Animator, RunsInTheFrameLoopAtItsSpeed) {
  Testing::TestEngine engine;
  Rig rig;
  rig.animator->speed = 2;
  rig.animator->Play("Jump");
  // A quarter second at double speed is 0.5 s of the clip, so y is about 1. The wide tolerance
  // allows for whole frames not adding up to exactly that time.
  engine.Seconds(0.25);
  EXPECT_NEAR(rig.object->GetTransform().LocalPosition().y, 1, 0.1);
}

// Records the events that reach it.
class Listener : public Component {
 public:
  void Step(std::string which) { heard.push_back(which); }
  std::vector<std::string> heard;
  REFLECT(Listener);
};

// Clip events name their method as text, so Step has to be registered here under that name to be
// found.
void Describe(TypeBuilder<Listener>& type) {
  type.Name("Listener").Base<Component>().Method("Step", &Listener::Step, {"which"});
}

TEST(Animation, PlaysNamedClipsAndCallsTheirEvents) {
  Testing::TestEngine engine;
  auto spin = Clip("Spin", "localEulerAngles.y", 0, 90, 1);
  spin->AddEvent({0.5f, "Step", "half"});
  spin->AddEvent({1.0f, "Step", "end"});
  SceneObject& object = SceneObject::Create("Wheel");
  Listener& listener = object.AddComponent<Listener>();
  Animation& animation = object.AddComponent<Animation>();
  animation.AddClip(spin.get(), "Spin");
  EXPECT_FALSE(animation.Play("Missing"));
  EXPECT_TRUE(animation.Play("Spin"));
  // 0.6 s passes the event at 0.5 but not the one at 1.0, and 90 degrees * 0.6 gives 54. The
  // second step runs to 1.2, past the end, which fires the last event and stops the clip.
  animation.Step(0.6f);
  EXPECT_NEAR(object.GetTransform().LocalEulerAngles().y, 54, 1e-3);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"half"}));
  animation.Step(0.6f);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"half", "end"}));
  EXPECT_FALSE(animation.IsPlaying("Spin"));  // a clip played once stops at its end
  AnimationState* state = animation.State("Spin");
  ASSERT_NE(state, nullptr);
  state->SetNormalizedTime(0.5f);
  EXPECT_FLOAT_EQ(state->time, 0.5f);
}

TEST(AnimationClip, SamplesChildrenByPathAndSkipsWhatIsMissing) {
  Testing::TestEngine engine;
  SceneObject& root = SceneObject::Create("Root");
  SceneObject& arm = SceneObject::Create("Arm");
  arm.GetTransform().SetParent(&root.GetTransform());
  AnimationClip clip;
  clip.SetCurve("Arm", "localScale.x", AnimationCurve::Linear(0, 1, 1, 3));
  // A value of 0 on "active" switches the object off.
  clip.SetCurve("Arm", "active", AnimationCurve::Constant(0, 1, 0));
  clip.SetCurve("Leg", "localScale.x", AnimationCurve::Linear(0, 1, 1, 3));
  clip.SetCurve("", "Nothing.value", AnimationCurve::Linear(0, 1, 1, 3));
  EXPECT_FLOAT_EQ(clip.Length(), 1);
  // Halfway, the scale is 1 + (3 - 1) * 0.5 = 2. The curves for the absent Leg and the unknown
  // Nothing.value are passed over and do not stop the others.
  clip.SampleAnimation(root, 0.5f);
  EXPECT_FLOAT_EQ(arm.GetTransform().LocalScale().x, 2);
  EXPECT_FALSE(arm.ActiveSelf());
}

}  // namespace
}  // namespace Engine
