/*
 * Opens one breakable box and follows its items until they land. The level supplies the landing
 * points from the vertices of an area mesh, the box picks those within its range, and copies of an
 * inactive template fly there and become children of the level. One stay call opens the box, and
 * the engine must then run for longer than the flight before the result is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/mesh_filter.h"
#include "game/flow/level_manager.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "gameplay/items/item_breakable_spawner.h"
#include "gameplay/items/item_pickups.h"
#include "gameplay/play_scene.h"

namespace {

using Engine::SceneObject;

TEST(ItemBreakableSpawnerTest, TheOpenedBoxScattersItsItemsOverNearbyLandPointsUnderTheLevel) {
  Testing::TestEngine engine;
  Testing::PlayScene scene(engine);
  Player& player = scene.MakePlayer();

  // A level whose one spawn area has two points near the box and one far away.
  LevelManager& levels = SceneObject::Create("Levels").AddComponent<LevelManager>();
  SceneObject& levelObject = SceneObject::Create("Level");
  Level& level = levelObject.AddComponent<Level>();
  levels.Level = Core::Ref<Level>(&level);
  level.LandArea = Core::Ref<LandArea>(&SceneObject::Create("Land").AddComponent<LandArea>());
  SceneObject& area = SceneObject::Create("Area");
  Engine::MeshFilter& surface = area.AddComponent<Engine::MeshFilter>();
  // With the box at (20, 0, 20) these points lie 10, 10 and 100 away, so a SpawnRange of 20 leaves
  // out the third.
  surface.Mesh()->SetVertices({{30, 0, 20}, {20, 0, 30}, {120, 0, 20}});
  level.AreaDatas.resize(1);
  level.AreaDatas[0].AreaMesh = &surface;

  SceneObject& gem = SceneObject::Create("Gem");
  gem.SetActive(false);
  gem.AddComponent<ItemDiamond>();
  SceneObject& boxObject = SceneObject::Create("Box");
  boxObject.GetTransform().SetPosition({20, 0, 20});
  ItemBreakableSpawner& box = boxObject.AddComponent<ItemBreakableSpawner>();
  box.EffectMode = ItemEffectMode::Stay;
  box.DeSpawnMode = ItemDeSpawnMode::None;
  // With no waiting time in these steps, a single stay call brings the box to step 3.
  box.Step2Duration = box.Step3Duration = 0;
  box.ItemTemplate = &gem;
  // Equal bounds fix the number of items at two, one for each near point.
  box.SpawnCount = {2, 2};
  box.SpawnRange = 20;
  box.SpawnDuration = 0.3f;
  box.Init();

  box.OnTargetStay(&player);
  ASSERT_TRUE(box.IsStep3());
  engine.Seconds(0.5);

  std::vector<ItemDiamond*> landed;
  for (ItemDiamond* item : levelObject.GetComponentsInChildren<ItemDiamond>()) landed.push_back(item);
  ASSERT_EQ(landed.size(), 2u);
  // Sorting by x makes the check independent of spawn order. The scatter cannot swap the two: the
  // first has x of at least 28, the second at most 22.
  std::sort(landed.begin(), landed.end(), [](auto* a, auto* b) { return a->Position().x > b->Position().x; });
  // Each takes one point (the area scatters its points by up to 2 in x and z).
  const std::vector<Core::Vector3> points = {{30, 0, 20}, {20, 0, 30}};
  for (size_t i = 0; i < landed.size(); ++i) {
    // An offset of 2 in both x and z is √8 ≈ 2.83 away, just under this bound.
    EXPECT_LE(Core::Vector3::Distance(landed[i]->Position(), points[i]), 2.9f) << i;
    EXPECT_EQ(landed[i]->Parent(), &levelObject.GetTransform()) << i;
    EXPECT_TRUE(landed[i]->Active) << "initialised on landing";
  }
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
