#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "gameplay/items/item_group.h"
#include "gameplay/play_scene.h"
#include "gameplay/player/player_render_base.h"
#include "ui/store/store_tables.h"

namespace {

using Engine::SceneObject;

TEST(CosmeticsTest, TheVehicleWearsTheSelectedPaintAndTheDefaultItemItsOwn) {
  Testing::TestEngine engine;
  Testing::PlayScene scene(engine);
  const auto& folder = engine.DataFolder();
  folder.Write("content/Materials/Own.yaml", "class: Material\nshader: Standard\n");
  folder.Write("content/Materials/Red.yaml", "class: Material\nshader: Standard\n");
  folder.Write("content/Setting/Store/CarMaterialSetting.yaml",
               "class: CarMaterialSetting\nDataList:\n"
               "  - {Key: Default, PreUnlock: true, PreBuy: true}\n"
               "  - {Key: Red, Material: Materials/Red}\n");
  const auto own = Engine::Resources::Load<Engine::Material>("Materials/Own");
  const auto red = Engine::Resources::Load<Engine::Material>("Materials/Red");

  SceneObject& object = SceneObject::Create("Forklift");
  Engine::MeshRenderer& body = object.AddComponent<Engine::MeshRenderer>();
  Forklift& forklift = object.AddComponent<Forklift>();
  forklift.ChangeMatRenderer = &body;
  forklift.DefaultMaterial = own;
  forklift.Init();
  EXPECT_EQ(body.SharedMaterial().Get(), own.Get());

  CarMaterialSetting::Ins().Find("Red")->Select();
  forklift.RefreshRender();
  EXPECT_EQ(body.SharedMaterial().Get(), red.Get());
  CarMaterialSetting::Ins().Find("Default")->Select();
  forklift.RefreshRender();
  EXPECT_EQ(body.SharedMaterial().Get(), own.Get());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(CosmeticsTest, AGroupGivesEachSlotItsTemplateAndTheLastOnePastTheEnd) {
  Testing::TestEngine engine;
  ItemGroupData group;
  EXPECT_FALSE(group.Item(0));
  SceneObject& a = SceneObject::Create("a");
  SceneObject& b = SceneObject::Create("b");
  SceneObject& c = SceneObject::Create("c");
  group.Templates = {Core::Ref<SceneObject>(&a), Core::Ref<SceneObject>(&b), Core::Ref<SceneObject>(&c)};
  for (const auto& [index, wanted] : std::vector<std::pair<int, SceneObject*>>{{0, &a}, {2, &c}, {5, &c}})
    EXPECT_EQ(group.Item(index).Get(), wanted) << index;
}

}  // namespace
