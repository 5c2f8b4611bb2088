/*
 * Checks how a vehicle and its attachments pick their looks: the paint chosen in the store, the
 * template for an item slot, and the scrolling of the tracks. Each test builds its own engine, so
 * a selection made in one does not reach the next. The two vehicle tests write their materials
 * into the content folder first and then load them by path, which needs the root that PlayScene
 * has set.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "gameplay/items/item_group.h"
#include "gameplay/play_scene.h"
#include "gameplay/player/player_render_base.h"
#include "ui/store/store_tables.h"
#include "ui/widgets/scroll.h"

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
  // The checks compare pointers, so they hold only if the store setting's own reference to
  // Materials/Red resolves to this same object.
  const auto red = Engine::Resources::Load<Engine::Material>("Materials/Red");

  SceneObject& object = SceneObject::Create("Forklift");
  Engine::MeshRenderer& body = object.AddComponent<Engine::MeshRenderer>();
  Forklift& forklift = object.AddComponent<Forklift>();
  forklift.ChangeMatRenderer = &body;
  forklift.DefaultMaterial = own;
  forklift.Init();
  // The Default row names no material, so the vehicle falls back to its DefaultMaterial.
  EXPECT_EQ(body.SharedMaterial().Get(), own.Get());

  // Red is neither pre-unlocked nor pre-bought, and Select is still expected to take effect. The
  // repaint is asked for separately through RefreshRender.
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
  // An empty group must give an empty reference; there is no last template to fall back on.
  EXPECT_FALSE(group.Item(0));
  SceneObject& a = SceneObject::Create("a");
  SceneObject& b = SceneObject::Create("b");
  SceneObject& c = SceneObject::Create("c");
  group.Templates = {Core::Ref<SceneObject>(&a), Core::Ref<SceneObject>(&b), Core::Ref<SceneObject>(&c)};
  // With three templates the last index is 2, so slot 5 gets c as slot 2 does.
  for (const auto& [index, wanted] : std::vector<std::pair<int, SceneObject*>>{{0, &a}, {2, &c}, {5, &c}})
    EXPECT_EQ(group.Item(index).Get(), wanted) << index;
}

TEST(CosmeticsTest, TheTracksRunOnlyWhileTheVehicleIsDriven) {
  Testing::TestEngine engine;
  Testing::PlayScene scene(engine);
  SceneObject& object = SceneObject::Create("Crawler");
  Forklift& forklift = object.AddComponent<Forklift>();
  SceneObject& tread = SceneObject::Create("Tread");
  tread.GetTransform().SetParent(&object.GetTransform(), false);
  Engine::MeshRenderer& renderer = tread.AddComponent<Engine::MeshRenderer>();
  engine.DataFolder().Write("content/Materials/Tread.yaml", "class: Material\nshader: Standard\n");
  renderer.SetSharedMaterial(Engine::Resources::Load<Engine::Material>("Materials/Tread"));
  Scroll& track = tread.AddComponent<Scroll>();
  forklift.Tracks = {Core::Ref<Scroll>(&track)};
  forklift.TrackSpeed = {1.5f, -0.5f};
  forklift.Init();

  // Init alone must leave the tracks still; they take TrackSpeed only after EnableMove.
  engine.Frames(1);
  EXPECT_EQ(track.ScrollX, 0);
  EXPECT_EQ(track.ScrollY, 0);
  forklift.EnableMove();
  engine.Seconds(1);
  // Exact comparison works because 1.5 and -0.5 have exact float values and are expected to arrive
  // unchanged.
  EXPECT_EQ(track.ScrollX, 1.5f);
  EXPECT_EQ(track.ScrollY, -0.5f);
  EXPECT_NE(renderer.Material()->MainTextureOffset().x, 0) << "the renderer's own material runs";
  forklift.DisableMove();
  engine.Frames(1);
  EXPECT_EQ(track.ScrollX, 0);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
