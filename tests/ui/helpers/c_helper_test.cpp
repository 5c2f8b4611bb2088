// The UI helpers on template lists, lookups, raycasts, materials, particles and the duration format.
#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/game_types.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "ui/helpers/c_helper.h"

namespace {

using Engine::SceneObject;

// Registers the types before a test body adds components. The engine member is built before the
// constructor body runs, and gtest makes a new fixture for each test.
class CHelperTest : public testing::Test {
 protected:
  CHelperTest() {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
  }
  Testing::TestEngine engine;
};

TEST(CHelperFormat, FormatTimeRoundsHalvesToEvenAndDropsWholeDays) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Halves go to the even second: 60.5 becomes 60 but 61.5 becomes 62. 90000 s is one day of 86400
  // plus 3600, and only the hour is shown.
  for (const Case& c : {Case{75.4f, "00:01:15"}, Case{3725, "01:02:05"}, Case{0.4f, "00:00:00"},
                        Case{90000, "01:00:00"}, Case{59.5f, "00:01:00"}, Case{60.5f, "00:01:00"},
                        Case{61.5f, "00:01:02"}, Case{0.5f, "00:00:00"}, Case{86399, "23:59:59"}}) {
    EXPECT_EQ(CHelper::FormatTime(c.seconds), c.text) << c.seconds;
  }
  // Takes milliseconds: 75400 is 75.4 s, which rounds to 75.
  EXPECT_EQ(CHelper::FormatMillionTime(75400), "00:01:15");
}

TEST_F(CHelperTest, TemplateItemsReuseHiddenCopiesAndNeverTheTemplate) {
  SceneObject& list = SceneObject::Create("List");
  SceneObject& item = SceneObject::Create("Item");
  item.GetTransform().SetParent(&list.GetTransform());
  // A scale other than one tells apart the two ways of making a copy: by default the copy gets
  // scale one, and with true as the third argument it takes the template's scale.
  item.GetTransform().SetLocalScale({2, 2, 2});
  SceneObject& label = SceneObject::Create("Label");
  label.GetTransform().SetParent(&item.GetTransform());
  label.AddComponent<Engine::MeshRenderer>();

  SceneObject* first = CHelper::CreateItem(&item.GetTransform(), false);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, &item);
  EXPECT_EQ(first->GetTransform().Parent(), &list.GetTransform());
  EXPECT_EQ(first->GetTransform().LocalScale(), Core::Vector3::one);
  EXPECT_NE(CHelper::GetControl<Engine::MeshRenderer>(first, "Label"), nullptr);
  // A path that leads nowhere and an object without the requested component both give null.
  EXPECT_EQ(CHelper::GetControl<Engine::MeshRenderer>(first, "Label/None"), nullptr);
  EXPECT_EQ(CHelper::GetControl<Engine::Image>(first, "Label"), nullptr);

  // The flag decides whether the template is hidden along with its copies.
  CHelper::HideItem(&item.GetTransform(), false);
  EXPECT_TRUE(item.ActiveSelf());
  EXPECT_FALSE(first->ActiveSelf());
  CHelper::HideItem(&item, true);
  EXPECT_FALSE(item.ActiveSelf());
  // Moved so that reuse has something to undo: a copy taken again must come back to position zero.
  first->GetTransform().SetLocalPosition({5, 5, 0});
  SceneObject* again = CHelper::CreateItem(&item, false, true);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->ActiveSelf());
  EXPECT_EQ(again->GetTransform().LocalPosition(), Core::Vector3::zero);
  EXPECT_EQ(again->GetTransform().LocalScale(), (Core::Vector3{2, 2, 2}));
  // The first copy is active again and the template, though hidden, is not up for reuse, so a new
  // object is made. The list then holds the template and two copies.
  SceneObject* second = CHelper::CreateItem(&item, false, false);
  EXPECT_NE(second, first);
  EXPECT_NE(second, &item);
  EXPECT_EQ(list.GetTransform().ChildCount(), 3);
  EXPECT_EQ(CHelper::HideOneItem(&item.GetTransform()), &first->GetTransform());

  // Also switches the named child back on, as the template was hidden above.
  CHelper::HideChildrenButOne(&list.GetTransform(), "Item");
  EXPECT_TRUE(item.ActiveSelf());
  EXPECT_FALSE(second->ActiveSelf());
}

TEST_F(CHelperTest, UiRaycastsKeepToTheirLayersAndNames) {
  Engine::Display::SetScreenSize(540, 960);
  SceneObject& canvas = SceneObject::CreateWith<Engine::RectTransform>("Canvas");
  canvas.AddComponent<Engine::Canvas>();
  SceneObject& button = SceneObject::CreateWith<Engine::RectTransform>("Button");
  button.GetTransform().SetParent(&canvas.GetTransform(), false);
  button.AddComponent<Engine::Image>();
  engine.Frames(2);
  // Half of the 540 by 960 screen, where the button lies.
  const Core::Vector2 centre{270, 480};
  EXPECT_TRUE(CHelper::RaycastItem(centre, "Button"));
  EXPECT_FALSE(CHelper::RaycastItem(centre, "Other"));
  // Mask 1 is bit 0, the layer the button is on until it moves to 5.
  EXPECT_TRUE(CHelper::PointOverGui(centre, Engine::LayerMask{1}));
  // An empty mask stands for layer 5 alone.
  EXPECT_FALSE(CHelper::PointOverGui(centre));
  button.SetLayer(5);
  EXPECT_TRUE(CHelper::PointOverGui(centre));
  EXPECT_FALSE(CHelper::PointOverGui({-10, -10}));
}

TEST_F(CHelperTest, MaterialsAreInsertedOrReplacedAndParticleTimesAdd) {
  SceneObject& object = SceneObject::Create("Body");
  auto& renderer = object.AddComponent<Engine::MeshRenderer>();
  // Index 0 adds at the end, even when materials are already there, while a higher index inserts
  // at that place. The calls give first, then first and second, then first, middle and second.
  const auto first = CHelper::AddMaterial(&renderer, "Standard", 0);
  const auto second = CHelper::AddMaterial(&renderer, "Unlit", 0);
  const auto middle = CHelper::AddMaterial(&renderer, "Standard", 1);
  ASSERT_EQ(renderer.SharedMaterials().size(), 3u);
  EXPECT_EQ(renderer.SharedMaterials()[0], first);
  EXPECT_EQ(renderer.SharedMaterials()[1], middle);
  EXPECT_EQ(renderer.SharedMaterials()[2], second);
  // With three materials the last index is 2, so 3 replaces nothing and returns null.
  EXPECT_FALSE(CHelper::ReplaceMaterial(&renderer, "Standard", 3));
  const auto replaced = CHelper::ReplaceMaterial(&renderer, "Unlit", 2);
  EXPECT_EQ(renderer.SharedMaterials()[2], replaced);
  EXPECT_FALSE(CHelper::AddMaterial(nullptr, "Standard", 0));

  SceneObject& burst = SceneObject::Create("Burst");
  auto& own = burst.AddComponent<Engine::ParticleSystem>();
  own.main.loop = false;
  own.main.duration = 1;
  own.main.startLifetime = 2;
  SceneObject& spark = SceneObject::Create("Spark");
  spark.GetTransform().SetParent(&burst.GetTransform());
  auto& child = spark.AddComponent<Engine::ParticleSystem>();
  child.main.loop = false;
  child.main.duration = 3;
  child.main.startLifetime = 1;
  child.main.startDelay = 0.5f;
  // The child decides: its delay of 0.5 plus the longer of duration 3 and lifetime 1. The parent
  // ends earlier, at 2, its lifetime being longer than its duration.
  EXPECT_FLOAT_EQ(CHelper::ParticleSystemLength(&burst.GetTransform()), 3.5f);
  child.emission.rateOverTime = 0;
  // With no emission over time the child's duration of 3 no longer counts, and the parent's 2 is
  // the longest.
  EXPECT_FLOAT_EQ(CHelper::AllParticleSystemLength(&burst), 2);
  child.main.loop = true;
  // A looping system has no end, which this function reports as -1; the other one still returns
  // the parent's 2.
  EXPECT_FLOAT_EQ(CHelper::ParticleSystemLength(&burst.GetTransform()), -1);
  EXPECT_FLOAT_EQ(CHelper::AllParticleSystemLength(&burst), 2);
}

}  // namespace
