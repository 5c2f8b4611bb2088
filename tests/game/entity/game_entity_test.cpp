#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/entity/component_base.h"
#include "game/entity/game_entity.h"
#include "game/entity/layer_setting.h"
#include "game/entity/sub_component_attribute.h"
#include "game/game_types.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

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
  EXPECT_FALSE(LayerSetting::Ins);
}

TEST_F(GameEntityTest, FrameTimeIsScaledByTheEntityAndTheGlobalFactor) {
  SceneObject& object = SceneObject::Create("plain");
  SceneObject& visual = SceneObject::Create("CarRenderer");
  visual.GetTransform().SetParent(&object.GetTransform());
  LayerSetting& entity = object.AddComponent<LayerSetting>();
  EXPECT_EQ(entity.RendererTrans, &visual.GetTransform());

  engine.Frames(1);
  entity.SetSelfScale(2);
  GameEntity::SetGlobalScale(0);
  EXPECT_EQ(entity.DeltaTime(), 0);
  GameEntity::SetGlobalScale(1);
  EXPECT_FLOAT_EQ(entity.DeltaTime(), 2 * Engine::Time::DeltaTime());
  EXPECT_FLOAT_EQ(entity.FixedDeltaTime(), 2 * Engine::Time::FixedDeltaTime());

  SceneObject& bare = SceneObject::Create("bare");
  EXPECT_EQ(bare.AddComponent<LayerSetting>().RendererTrans, &bare.GetTransform());
}

// A composite whose parts reach each other through fields declared on the base.
class PartA;
class PartB;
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
  object.SetActive(false);
  PartA& a = object.AddComponent<PartA>();
  PartB& b = object.AddComponent<PartB>();
  object.SetActive(true);
  EXPECT_EQ(a.B.Get(), &b);
  EXPECT_EQ(b.A.Get(), &a);
  EXPECT_EQ(a.Get<PartB>(), &b);
  EXPECT_EQ(a.Get<LayerSetting>(), nullptr);
  a.InitAllComponent();
  EXPECT_EQ(a.inits + b.inits, 2);
}

}  // namespace
