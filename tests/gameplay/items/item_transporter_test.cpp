/*
 * Follows a transporter through one round trip: locked, loading from the player's stack, driving
 * to the bin, unloading and returning empty. Stay calls move the pieces, while flights, departure
 * and the trip itself run on engine time, so the test alternates between calling and waiting. The
 * pieces end in the recycle bin, which turns their cost into money.
 */
#include <gtest/gtest.h>

#include "gameplay/items/item_recycle_bin.h"
#include "gameplay/items/item_transporter.h"
#include "gameplay/play_scene.h"
#include "gameplay/player/player_render_base.h"
#include "gameplay/player/stack_list.h"

namespace {

using Engine::SceneObject;

TEST(ItemTransporterTest, TheTruckLoadsUpToItsCapacityDrivesOffAndUnloadsIntoTheBin) {
  Testing::TestEngine engine;
  Testing::PlayScene scene(engine, 100);
  Player& player = scene.MakePlayer();
  // Two pieces more than the truck can hold, so that a remainder shows where loading stops.
  for (int i = 0; i < 12; ++i) player.Render->StackList->Add(scene.MakePiece({0, 0, 0}, 1, 1), true);

  SceneObject& binObject = SceneObject::Create("Bin");
  SceneObject& mouth = SceneObject::Create("RecyclePos");
  mouth.GetTransform().SetParent(&binObject.GetTransform(), false);
  ItemRecycleBin& bin = binObject.AddComponent<ItemRecycleBin>();
  bin.RecyclePos = &mouth.GetTransform();
  bin.Init();

  SceneObject& truckObject = SceneObject::Create("Truck");
  // Kept inactive until the stack, the vehicle and the timings are assigned, then activated and
  // initialised.
  truckObject.SetActive(false);
  truckObject.GetTransform().SetPosition({0, 0, 20});
  SceneObject& stackObject = SceneObject::Create("TruckStack");
  stackObject.GetTransform().SetParent(&truckObject.GetTransform(), false);
  SceneObject& vehicle = SceneObject::Create("Vehicle");
  vehicle.GetTransform().SetParent(&truckObject.GetTransform(), false);
  ItemTransporter& truck = truckObject.AddComponent<ItemTransporter>();
  truck.StackList = &stackObject.AddComponent<StackList>();
  truck.Truck = &vehicle.AddComponent<Forklift>();
  truck.RecycleSpeed = 5;
  truck.FlyDuration = 0.2f;
  truck.WaitForReset = 0.5f;
  truck.EffectMode = ItemEffectMode::Stay;
  truck.DeSpawnMode = ItemDeSpawnMode::None;
  truckObject.SetActive(true);
  truck.Init();
  EXPECT_EQ(truck.Capacity, 10);

  // Nothing moves before the player owns the truck; unlocking twice starts one trip routine.
  truck.OnTargetStay(&player);
  EXPECT_EQ(player.Render->StackList->Count(), 12);
  truck.ActiveTransporter();
  truck.ActiveTransporter();
  truck.OnEnter(&player);

  std::vector<int> kept;
  // RecycleSpeed limits a call to 5 pieces: 12 becomes 7, then 2. By the third call the truck
  // holds its 10, so the last 2 stay. The half second between calls outlasts the 0.2 s flight.
  for (int call = 0; call < 3; ++call) {
    truck.OnTargetStay(&player);
    engine.Seconds(0.5);
    kept.push_back(player.Render->StackList->Count());
  }
  EXPECT_EQ(kept, (std::vector<int>{7, 2, 2}));
  EXPECT_EQ(truck.StackList->Count(), 10);

  // Full, the truck leaves FlyDuration + 1 s later, unloads at the bin and comes back empty.
  engine.Seconds(0.8);
  EXPECT_EQ(truck.State, TransporterState::Recycle);
  engine.Seconds(3);
  EXPECT_EQ(truck.StackList->Count(), 0);
  EXPECT_EQ(truck.State, TransporterState::Collect);
  engine.Seconds(2);
  EXPECT_FLOAT_EQ(bin._spawnMoneyCounter, 0);  // ten pieces of cost 1 made one crush
  // The truck is collecting again, but without another stay call it takes nothing from the player.
  EXPECT_EQ(player.Render->StackList->Count(), 2);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
