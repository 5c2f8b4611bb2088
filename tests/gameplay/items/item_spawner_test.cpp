/*
 * Lets a capacity spawner run on engine time and checks when it offers an item. The timer needs a
 * full player and no item in play; the first offer uses FirstDurationC, the next CheckDurationC,
 * and SpawnLimit ends the series.
 */
#include <gtest/gtest.h>

#include "gameplay/items/item_buff.h"
#include "gameplay/items/item_spawner.h"
#include "gameplay/play_scene.h"

namespace {

using Engine::SceneObject;

TEST(ItemSpawnerTest, AFullPlayerIsOfferedASuperItemAfterTheTimerWithinTheLimit) {
  Testing::TestEngine engine;
  Testing::PlayScene scene(engine, 10);
  Player& player = scene.MakePlayer();
  SceneObject& itemTemplate = SceneObject::Create("SuperItem");
  itemTemplate.SetActive(false);
  itemTemplate.AddComponent<ItemRvBuff>();
  auto spawner = std::make_shared<CapacityItemSpawner>();
  spawner->FirstDurationC = 1;
  spawner->CheckDurationC = 2;
  spawner->SpawnLimit = 2;
  spawner->ItemTemplate = {Core::Ref<SceneObject>(&itemTemplate)};
  player.Item->ItemSpawnerList = {spawner};
  player.Item->InitComponent();
  player.State->InUpgradeArea = false;
  player.SetPosition({3, 0, 30});

  // The timer counts only while the player is full.
  engine.Seconds(2);
  EXPECT_FALSE(spawner->Instance);
  // The player is full from here on. 0.9 s is short of the first duration of 1 and 1.1 s is past
  // it; had the earlier 2 s counted, the item would already be there.
  player.Render->Weight = 10;
  engine.Seconds(0.9);
  EXPECT_FALSE(spawner->Instance);
  engine.Seconds(0.2);
  ASSERT_TRUE(spawner->Instance);
  EXPECT_EQ(spawner->Instance->LineType, 2);
  EXPECT_EQ(spawner->Instance->ItemSource, 2);
  EXPECT_EQ(spawner->Instance->Position(), player.Position());

  // While its item is in play the spawner waits; once it retires, the later duration applies, up to the limit.
  engine.Seconds(3);
  EXPECT_EQ(spawner->SpawnCounter, 1);
  // Clearing Active retires the item by hand, without a pickup.
  spawner->Instance->Active = false;
  engine.Seconds(2.1);
  EXPECT_EQ(spawner->SpawnCounter, 2);
  spawner->Instance->Active = false;
  // Long enough for two more periods of 2 s, so it is the limit of 2 that holds the counter.
  engine.Seconds(5);
  EXPECT_EQ(spawner->SpawnCounter, 2);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
