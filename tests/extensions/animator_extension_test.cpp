// Animator and clip-list animation shortcuts.
#include "extensions/animator_extension.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "extensions/animation_extension.h"
#include "extensions/scene_object_extension.h"

namespace Zyn::Extension {
namespace {

using Type = AnimatorControllerParameterType;

// The caller must keep the returned pointer, because controllers and animations here are given
// only the raw one. The default length of 1 is what the state info reports later.
std::shared_ptr<AnimationClip> Clip(const char* name, float length = 1) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->SetLength(length);
  return clip;
}

// An animator on a two-layer controller, with clips and controller held as members. The animator
// is given the address of this rig's controller and the states hold raw clip pointers, so the rig
// has to stay in place for as long as the animator is used.
struct Rig {
  std::shared_ptr<AnimationClip> run = Clip("Run"), idle = Clip("Idle");
  AnimatorController controller;
  SceneObject& object = SceneObject::Create("rig");
  Animator& animator = object.AddComponent<Animator>();
  Rig() {
    // After the type come the float, int and bool defaults in that order, which is why Level
    // starts at 3 and Grounded at true. Jump, a trigger, names none.
    controller.parameters = {{"Speed", Type::Float, 1.5f},
                             {"Level", Type::Int, 0, 3},
                             {"Grounded", Type::Bool, 0, 0, true},
                             {"Jump", Type::Trigger}};
    AnimatorControllerLayer base;
    base.name = "Base";
    base.states = {{"Run", "", run.get()}, {"Idle", "", idle.get()}};
    base.defaultState = "Run";
    AnimatorControllerLayer upper;
    upper.name = "Upper";
    upper.defaultWeight = 0.25f;
    upper.states = {{"Idle", "", idle.get()}};
    upper.defaultState = "Idle";
    // Copies both layers, so they must be complete by this point.
    controller.layers = {base, upper};
    animator.SetRuntimeAnimatorController(&controller);
  }
};

TEST(AnimatorExtension, LookupsByName) {
  using namespace AnimatorExtension;
  Rig rig;
  const Animator& animator = rig.animator;
  EXPECT_TRUE(CheckParameterExist(animator, "Speed"));
  EXPECT_FALSE(CheckParameterExist(animator, "speed")) << "case-sensitive";
  // With a type given, the name alone is not enough: Jump exists, but not as a Bool.
  EXPECT_TRUE(CheckParameterExist(animator, "Jump", Type::Trigger));
  EXPECT_FALSE(CheckParameterExist(animator, "Jump", Type::Bool));
  EXPECT_TRUE(CheckClipExist(animator, "Idle"));
  EXPECT_FALSE(CheckClipExist(animator, "Walk"));
  EXPECT_TRUE(CheckLayerExist(animator, "Upper"));
  EXPECT_FALSE(CheckLayerExist(animator, "Lower"));
  EXPECT_FLOAT_EQ(GetLayerWeight(animator, "Upper"), 0.25f);
  // The setter hands back the same animator, so calls can be chained.
  EXPECT_EQ(&SetLayerWeight(rig.animator, "Upper", 0.75f), &rig.animator);
  EXPECT_FLOAT_EQ(GetLayerWeight(animator, "Upper"), 0.75f);
  // No update has run, so the layer is already in its default state, Run, whose clip is 1 long.
  EXPECT_FLOAT_EQ(GetCurrentAnimatorStateInfo(animator, "Base").length, 1);
  EXPECT_TRUE(GetCurrentAnimatorStateInfo(animator, "Base").IsName("Run"));

  EXPECT_TRUE(SceneObjectExtension::HasAnimator(rig.object));
  // An animator without a controller answers false to every lookup by name instead of throwing.
  Animator& bare = SceneObject::Create("bare").AddComponent<Animator>();
  EXPECT_FALSE(CheckClipExist(bare, "Run")) << "no controller";
  EXPECT_FALSE(CheckParameterExist(bare, "Speed"));
  EXPECT_FALSE(CheckLayerExist(bare, "Base"));
}

TEST(AnimatorExtension, ResetParametersRestoresDefaultsAndClearsTriggers) {
  Rig rig;
  Animator& animator = rig.animator;
  // Moves each parameter off its default, so that a reset which missed one would show.
  animator.SetFloat("Speed", 9);
  animator.SetInteger("Level", 7);
  animator.SetBool("Grounded", false);
  animator.SetTrigger("Jump");
  EXPECT_EQ(&AnimatorExtension::ResetParameters(animator), &animator);
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
  EXPECT_EQ(animator.GetInteger("Level"), 3);
  EXPECT_TRUE(animator.GetBool("Grounded"));
  // A trigger is read through GetBool; false means it is no longer pending.
  EXPECT_FALSE(animator.GetBool("Jump"));
}

TEST(AnimationExtension, EventsSpeedTimeAndThePlayingClip) {
  using namespace AnimationExtension;
  const auto wave = Clip("Wave", 2), bow = Clip("Bow", 2);
  SceneObject& object = SceneObject::Create("actor");
  // Kept inactive until the clips are assigned, so the component first becomes active with its
  // full list.
  object.SetActive(false);
  Animation& animation = object.AddComponent<Animation>();
  // Starting by itself would make Wave the playing clip before the checks below set up their own
  // states.
  animation.playAutomatically = false;
  animation.clip = wave.get();
  animation.clips = {wave.get(), bow.get()};
  object.SetActive(true);

  EXPECT_EQ(&AddEvent(animation, "Wave", "OnStep", 0.5f), &animation);
  AddEvent(animation, "Wave", "OnStep", 1.5f);
  AddEvent(animation, "Wave", "OnEnd", 2);
  // Events at 0.5, 1.5 and 2 become 1.5 and 2. The edit lands on the shared clip itself, so it is
  // visible through `wave`.
  RemoveEvent(animation, "Wave", "OnStep");
  ASSERT_EQ(wave->events.size(), 2u);
  EXPECT_EQ(wave->events[0].time, 1.5f) << "only the first of the name is removed";
  EXPECT_EQ(wave->events[1].functionName, "OnEnd");
  RemoveEvent(animation, "Wave", "Missing");
  EXPECT_EQ(wave->events.size(), 2u);
  // An unknown clip throws, whereas the unknown event name above was simply ignored.
  EXPECT_THROW(AddEvent(animation, "Dance", "OnStep", 0), NullReferenceError);

  // Neither call names a clip, and only Wave, the animation's `clip`, changes; Bow keeps speed 1.
  // SetTime returns the animation, which lets the two be nested.
  SetSpeed(SetTime(animation, 0.75f), 2);
  EXPECT_EQ(animation.State("Wave")->speed, 2);
  EXPECT_EQ(animation.State("Wave")->time, 0.75f);
  EXPECT_EQ(animation.State("Bow")->speed, 1);

  EXPECT_EQ(GetPlayingClip(animation), nullptr);
  AnimationState& waving = *animation.State("Wave");
  AnimationState& bowing = *animation.State("Bow");
  // From here the states are set by hand, without playing anything. The playing clip is the
  // enabled one with the greatest weight above 0, and a tie goes to the earlier clip.
  waving.enabled = bowing.enabled = true;
  EXPECT_EQ(GetPlayingClip(animation), nullptr) << "weight 0 never counts";
  waving.weight = bowing.weight = 0.5f;
  EXPECT_EQ(GetPlayingClip(animation), wave.get()) << "the first of equal weights";
  bowing.weight = 0.6f;
  EXPECT_EQ(GetPlayingClip(animation), bow.get());
  // Bow still has the greater weight, 0.6 against 0.5, but a disabled state is passed over.
  bowing.enabled = false;
  EXPECT_EQ(GetPlayingClip(animation), wave.get());

  EXPECT_TRUE(SceneObjectExtension::HasAnimation(object));
  EXPECT_FALSE(SceneObjectExtension::HasAnimator(object));
}

}  // namespace
}  // namespace Zyn::Extension
