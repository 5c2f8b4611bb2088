/*
 * Checks what an entity sets up when it is created and what it offers afterwards: the published
 * instance, cached components, scaled time, links between the parts of a composite, and animation
 * layers that fade. Creation happens inside AddComponent on an active object, but waits for
 * activation on an inactive one. Several tests use this to finish a hierarchy first, so that the
 * lookups made at creation find everything. LayerSetting serves as the plain entity in most of
 * these tests.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "game/entity/component_base.h"
#include "game/entity/game_entity.h"
#include "game/entity/layer_setting.h"
#include "game/entity/sub_component_attribute.h"
#include "game/game_types.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "tween/register_types.h"

namespace {

using Engine::SceneObject;

class GameEntityTest : public testing::Test {
 protected:
  GameEntityTest() {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
  }
  Testing::TestEngine engine;
};

TEST_F(GameEntityTest, TheLastCreatedInstancePublishesItself) {
  EXPECT_FALSE(LayerSetting::Ins);
  SceneObject& first = SceneObject::Create("first");
  LayerSetting& one = first.AddComponent<LayerSetting>();
  EXPECT_EQ(LayerSetting::Ins.Get(), &one);

  // Made inactive, the second publishes only once it is created.
  SceneObject& second = SceneObject::Create("second");
  second.SetActive(false);
  LayerSetting& two = second.AddComponent<LayerSetting>();
  EXPECT_EQ(LayerSetting::Ins.Get(), &one);
  second.SetActive(true);
  EXPECT_EQ(LayerSetting::Ins.Get(), &two);
  EXPECT_EQ(&GameEntity::Layer(), &two);

  Engine::DestroyImmediate(second);
  // Destroying the published instance leaves Ins empty; it does not fall back to the first one,
  // which still exists.
  EXPECT_FALSE(LayerSetting::Ins);
}

TEST_F(GameEntityTest, FrameTimeIsScaledByTheEntityAndTheGlobalFactor) {
  SceneObject& object = SceneObject::Create("plain");
  SceneObject& visual = SceneObject::Create("CarRenderer");
  // The child has to be attached before the component is added, because the object is active and
  // RendererTrans is looked up right then.
  visual.GetTransform().SetParent(&object.GetTransform());
  LayerSetting& entity = object.AddComponent<LayerSetting>();
  EXPECT_EQ(entity.RendererTrans, &visual.GetTransform());

  engine.Frames(1);
  entity.SetSelfScale(2);
  // The two factors multiply: 2 * 0 stops the entity, and 2 * 1 doubles both the frame step and
  // the fixed step. The global factor is static, so it acts on entities in general and is put back
  // to 1 here.
  GameEntity::SetGlobalScale(0);
  EXPECT_EQ(entity.DeltaTime(), 0);
  GameEntity::SetGlobalScale(1);
  EXPECT_FLOAT_EQ(entity.DeltaTime(), 2 * Engine::Time::DeltaTime());
  EXPECT_FLOAT_EQ(entity.FixedDeltaTime(), 2 * Engine::Time::FixedDeltaTime());

  SceneObject& bare = SceneObject::Create("bare");
  // With no child to serve as the visual, the entity's own transform stands in, so RendererTrans
  // is not null.
  EXPECT_EQ(bare.AddComponent<LayerSetting>().RendererTrans, &bare.GetTransform());
}

// A composite whose parts reach each other through fields declared on the base.
class PartA;
class PartB;
// Both parts derive from this class, so each inherits A and B and can hold a link to its sibling.
class Composite : public ComponentBase<Composite> {
 public:
  Core::Ref<PartA> A;
  Core::Ref<PartB> B;
  int inits = 0;
  void InitComponent() override { ++inits; }
  REFLECT(Composite);
};
class PartA : public Composite {
 public:
  REFLECT(PartA);
};
class PartB : public Composite {
 public:
  REFLECT(PartB);
};
// Reflection is told that the base is GameEntity, leaving out the ComponentBase template in
// between. Each SubComponentAttribute mark belongs to the field named just before it, so both
// links carry one.
void Describe(Core::TypeBuilder<Composite>& type) {
  type.Name("Composite", "Sample")
      .Base<GameEntity>()
      .Field("A", &Composite::A)
      .Mark(SubComponentAttribute{})
      .Field("B", &Composite::B)
      .Mark(SubComponentAttribute{});
}
void Describe(Core::TypeBuilder<PartA>& type) { type.Name("PartA", "Sample").Base<Composite>(); }
void Describe(Core::TypeBuilder<PartB>& type) { type.Name("PartB", "Sample").Base<Composite>(); }

TEST_F(GameEntityTest, PartsOfACompositeFindEachOther) {
  SceneObject& object = SceneObject::Create("player");
  // If the object were active, PartA would be created before PartB existed and could not find it.
  // Activating it after both are added lets each find the other.
  object.SetActive(false);
  PartA& a = object.AddComponent<PartA>();
  PartB& b = object.AddComponent<PartB>();
  object.SetActive(true);
  EXPECT_EQ(a.B.Get(), &b);
  EXPECT_EQ(b.A.Get(), &a);
  EXPECT_EQ(a.Get<PartB>(), &b);
  EXPECT_EQ(a.Get<LayerSetting>(), nullptr);
  // The counters start at 0, so a sum of 2 shows that the one call on a led to two InitComponent
  // calls.
  a.InitAllComponent();
  EXPECT_EQ(a.inits + b.inits, 2);
}

TEST_F(GameEntityTest, CreationCachesTheRectAndTheFirstRigidBody) {
  SceneObject& element = SceneObject::CreateWith<Engine::RectTransform>("element");
  LayerSetting& onElement = element.AddComponent<LayerSetting>();
  // A RectTransform is the element's transform itself, not a further component, so both addresses
  // agree.
  EXPECT_EQ(onElement.Rect.Get(), &element.GetTransform());
  EXPECT_EQ(onElement.Rigidbody.Get(), nullptr);

  SceneObject& car = SceneObject::Create("car");
  car.SetActive(false);
  SceneObject& body = SceneObject::Create("body");
  // The body sits on a child, so the search at creation has to go below the car's own object.
  body.GetTransform().SetParent(&car.GetTransform());
  Engine::Rigidbody& rigidbody = body.AddComponent<Engine::Rigidbody>();
  LayerSetting& onCar = car.AddComponent<LayerSetting>();
  car.SetActive(true);
  EXPECT_EQ(onCar.Rect.Get(), nullptr);
  EXPECT_EQ(onCar.Rigidbody.Get(), &rigidbody);
}

// A layer named like a clip fades in when the clip plays through it, stays for the length of its current state, and
// fades out again.
TEST_F(GameEntityTest, PlayWithLayerFadesTheClipsLayerInAndOutAgain) {
  Zyn::Movrakit::RegisterTypes();
  auto clip = std::make_shared<Engine::AnimationClip>();
  clip->name = "Wave";
  clip->SetLength(2);
  auto controller = std::make_shared<Engine::AnimatorController>();
  Engine::AnimatorControllerLayer base;
  base.name = "Base";
  base.states = {{"Idle"}};
  Engine::AnimatorControllerLayer wave;
  wave.name = "Wave";
  // At weight 0 the layer has no effect until it is faded in. It comes second in the controller's
  // list, hence the index 1 in the weight checks.
  wave.defaultWeight = 0;
  wave.states = {{"Wave", "", clip.get()}};
  controller->layers = {base, wave};
  SceneObject& object = SceneObject::Create("waver");
  object.SetActive(false);
  Engine::Animator& animator = object.AddComponent<Engine::Animator>();
  LayerSetting& entity = object.AddComponent<LayerSetting>();
  object.SetActive(true);
  animator.SetRuntimeAnimatorController(controller.get());

  entity.FadeLayerWeight("Nothing", 1, 0.1f);  // no such layer: nothing
  entity.PlayWithLayer("Wave", 0.5f);
  EXPECT_EQ(entity.CurrentClip, "Wave");
  struct Step {
    double at;
    float low;
    float high;
  };
  double now = 0;
  // Times count from PlayWithLayer. With a fade of 0.5 and a clip of 2 seconds, the weight is on
  // its way up at 0.25, full at 1.0 and 1.9, on its way down at 2.25 and 0 by 2.7. The moments
  // inside a fade accept a wide band, the others an exact value.
  for (const Step& step :
       {Step{0.25, 0.2f, 0.8f}, Step{1.0, 1, 1}, Step{1.9, 1, 1}, Step{2.25, 0.2f, 0.8f}, Step{2.7, 0, 0}}) {
    // Seconds advances by a duration, so the second step runs 1.0 - 0.25 = 0.75.
    engine.Seconds(step.at - now);
    now = step.at;
    EXPECT_GE(animator.GetLayerWeight(1), step.low) << step.at;
    EXPECT_LE(animator.GetLayerWeight(1), step.high) << step.at;
  }
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
