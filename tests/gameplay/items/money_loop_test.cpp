/*
 * Follows the money loop from both ends: a recycle bin takes pieces off the player's stack and
 * turns their cost into coins on a pile, and the pile pays its coins to a player standing on it.
 * The bin is driven by direct calls and the pile by moving the player onto it. Crushing, spawning
 * and paying take engine time, so totals are read after a wait. A last test checks where the money
 * objects are placed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/box_collider.h"
#include "game/save/save_manager.h"
#include "gameplay/items/item_money.h"
#include "gameplay/items/item_recycle_bin.h"
#include "gameplay/play_scene.h"
#include "gameplay/player/stack_list.h"

namespace {

using Engine::SceneObject;
using Testing::PlayScene;

class MoneyLoopTest : public testing::Test {
 protected:
  MoneyLoopTest() {
    moneyTemplate.SetActive(false);
    SceneObject& pileObject = SceneObject::Create("Money");
    // The pile stays inactive until its collider, template and grid are set; Init follows the
    // activation.
    pileObject.SetActive(false);
    pileObject.GetTransform().SetPosition({0, 0, 20});
    auto& box = pileObject.AddComponent<Engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({4, 2, 4});
    pile = &pileObject.AddComponent<ItemMoney>();
    pile->MoneyTemplate = &moneyTemplate;
    pile->MoneyGrid = {2, 2};
    pile->EffectMode = ItemEffectMode::Stay;
    pile->EffectInterval = 0.1f;
    pile->DeSpawnMode = ItemDeSpawnMode::None;
    pile->LayerMask = 1;
    pileObject.SetActive(true);
    pile->Init();

    SceneObject& binObject = SceneObject::Create("Bin");
    binObject.GetTransform().SetPosition({10, 0, 0});
    SceneObject& mouth = SceneObject::Create("RecyclePos");
    mouth.GetTransform().SetParent(&binObject.GetTransform(), false);
    bin = &binObject.AddComponent<ItemRecycleBin>();
    bin->RecyclePos = &mouth.GetTransform();
    bin->RecycleSpeed = 3;
    bin->EffectMode = ItemEffectMode::Stay;
    bin->DeSpawnMode = ItemDeSpawnMode::None;
    bin->Init();
  }

  // Puts `count` pieces of that cost on the player's stack, bottom first.
  std::vector<Rubbish*> Load(Player& player, int count, float cost) {
    std::vector<Rubbish*> pieces;
    for (int i = 0; i < count; ++i) {
      Rubbish& piece = scene.MakePiece({0, 0, 0}, 1, cost);
      player.Render->StackList->Add(piece, true);
      pieces.push_back(&piece);
    }
    return pieces;
  }

  // Members are built in this order, so the engine and the scene exist before the template object
  // is created.
  Testing::TestEngine engine;
  PlayScene scene{engine, 100, 5};
  SceneObject& moneyTemplate = SceneObject::Create("MoneyTemplate");
  ItemMoney* pile = nullptr;
  ItemRecycleBin* bin = nullptr;
};

TEST_F(MoneyLoopTest, TheBinUnloadsTheStackFromTheTopAndEveryTenUnitsOfCostBecomeOneMoney) {
  Player& player = scene.MakePlayer();
  const std::vector<Rubbish*> pieces = Load(player, 7, 4);
  StackList& stack = *player.Render->StackList;
  ASSERT_EQ(stack.Count(), 7);
  // Seven layers have six gaps: 6 × 0.5 = 3.
  EXPECT_NEAR(stack.Height, 3.0f, 1e-4);  // seven single-slot layers 0.5 apart

  // Nothing is taken before the player has entered with its brush.
  bin->OnTargetStay(&player);
  EXPECT_EQ(stack.Count(), 7);
  bin->OnTargetEffect(&player);
  ASSERT_TRUE(bin->IsEnter);

  // Each call takes at most RecycleSpeed pieces, and at most half the stack rounded up, from the top.
  std::vector<int> left;
  for (int call = 0; call < 4; ++call) {
    bin->OnTargetStay(&player);
    left.push_back(stack.Count());
  }
  // Half the stack rounded up is 4, 2, 1 and 1 over the four calls. The limit of 3 matters just
  // for the first: 7 - 3 = 4, then 4 - 2 = 2, 2 - 1 = 1 and 1 - 1 = 0.
  EXPECT_EQ(left, (std::vector<int>{4, 2, 1, 0}));
  // The last piece added was the top one, and it has been detached from the stack.
  EXPECT_EQ(pieces[6]->Parent(), nullptr);

  // 7 × 4 = 28 units of cost: two crushes, two money objects on the pile, 8 units carried over.
  engine.Seconds(2.5);
  EXPECT_EQ(pile->Coin, 2);
  EXPECT_EQ(pile->CacheMoneyList.size(), 2u);
  EXPECT_FLOAT_EQ(bin->_spawnMoneyCounter, 8);
  EXPECT_EQ(bin->CrushCount, 0);

  // One piece of cost 25 makes two crushes at once (8 + 25 = 33: three).
  Load(player, 1, 25);
  bin->OnTargetStay(&player);
  engine.Seconds(2.5);
  // The 2 coins from before plus 3 new ones; 33 - 30 leaves 3 units for the next piece.
  EXPECT_EQ(pile->Coin, 5);
  EXPECT_FLOAT_EQ(bin->_spawnMoneyCounter, 3);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(MoneyLoopTest, StandingOnThePilePaysTheCoins) {
  Player& player = scene.MakePlayer();
  pile->Coin = 3;
  // Coin was set directly, so the money objects have to be brought in line with it before they can
  // be checked.
  pile->RefreshShowMoney();
  ASSERT_EQ(pile->CacheMoneyList.size(), 3u);
  // With two slots to a row, slots 0 and 1 fill row 0 and slot 2 moves 1 along x from the pile at
  // x 0.
  EXPECT_NEAR(pile->CacheMoneyList[2]->GetTransform().Position().x, 21 - 20 + 0, 1e-4);  // slot 2 starts row 1

  player.SetPosition(pile->Position());
  // One second spans about ten effect intervals of 0.1 s, enough to pay out all three coins.
  engine.Seconds(1);

  EXPECT_EQ(pile->Coin, 0);
  EXPECT_TRUE(pile->CacheMoneyList.empty());
  // Three coins pay 15, which is 5 each, and the saved total and the player's own gain must agree.
  EXPECT_EQ(SaveManager::Ins->Coin.Value(), 15);
  EXPECT_EQ(player.State->GainCoin, 15);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(MoneySlots, FillAlongZThenXThenUp) {
  Testing::TestEngine engine;
  PlayScene scene(engine);
  ItemMoney& pile = SceneObject::Create("Pile").AddComponent<ItemMoney>();
  pile.MoneyGrid = {3, 2};
  pile.MoneySize = {1, 0.5f, 2};
  // A grid of {3, 2} holds 3 places along z and 2 rows along x, six to a layer. Index 7 is
  // therefore place 1 of row 0 in layer 1: y is 1 × 0.5 and z is 1 × 2.
  const std::vector<std::pair<int, Core::Vector3>> slots = {
      {0, {0, 0, 0}}, {2, {0, 0, 4}}, {3, {1, 0, 0}}, {6, {0, 0.5f, 0}}, {7, {0, 0.5f, 2}}};
  for (const auto& [index, offset] : slots) EXPECT_EQ(pile.GetMoneyPosition(index), offset) << index;
}

}  // namespace
