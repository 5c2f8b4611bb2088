/*
 * Drives upgrade rows and the brush window that holds them against small config tables written by
 * the fixture. A test builds its rows in code, sets track levels and the wallet, and has the row
 * redraw through the Upgrade event before reading its labels, progress and buttons. Pressing a
 * button, or calling the video's reward, then changes the level and the wallet, and the event that
 * follows redraws the row and the window. The levels in UpgradeManager and the money in
 * SaveManager are shared by the test and the row, so each test sets the ones it relies on.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"
#include "game/config/upgrade_manager.h"
#include "game/flow/game_event.h"
#include "gameplay/play_scene.h"
#include "gameplay/player/brush_data.h"
#include "ui/upgrade/ui_upgrade_brush.h"
#include "ui/upgrade/ui_upgrade_item.h"
#include "ui/widgets/ui_tab.h"

namespace {

using Engine::SceneObject;
using Testing::PlayScene;

/// A row with every part, each on an object of its own below the row.
struct Row {
  // Plain pointers to parts that belong to the scene, so a Row can be copied and returned freely.
  UIUpgradeItem* item = nullptr;
  Engine::TextMeshLabel* level = nullptr;
  Engine::TextMeshLabel* cost = nullptr;
  Engine::TextMeshLabel* costDiamond = nullptr;
  Engine::Image* progress = nullptr;
  Engine::Button* coinButton = nullptr;
  Engine::Button* diamondButton = nullptr;
  Engine::Button* videoButton = nullptr;

  // Being shown is the active flag of the button's object and is separate from Interactable: a row
  // short of coins shows a button that cannot be pressed.
  bool Shown(Engine::Button* button) const { return button->Owner().ActiveSelf(); }
};

// Each part gets an object of its own because a button is hidden by switching off its whole
// object; a label on the same object would vanish with it.
template <class T>
T& Part(SceneObject& row, const char* name) {
  SceneObject& object = SceneObject::Create(name);
  object.GetTransform().SetParent(&row.GetTransform(), false);
  return object.AddComponent<T>();
}

// Without `stages` the row counts over its whole track; with it, the row is bound to the stages of
// that second track.
Row MakeRow(const Core::Type& track, const Core::Type* stages = nullptr, UpgradeGroup group = UpgradeGroup::Sweeper) {
  SceneObject& object = SceneObject::Create("Row");
  // Kept inactive while it is put together, so the item first becomes active with its track, group
  // and parts already set.
  object.SetActive(false);
  Row row;
  row.level = &Part<Engine::TextMeshLabel>(object, "Level");
  row.cost = &Part<Engine::TextMeshLabel>(object, "Cost");
  row.costDiamond = &Part<Engine::TextMeshLabel>(object, "CostDiamond");
  row.progress = &Part<Engine::Image>(object, "Progress");
  row.coinButton = &Part<Engine::Button>(object, "Coin");
  row.diamondButton = &Part<Engine::Button>(object, "Diamond");
  row.videoButton = &Part<Engine::Button>(object, "Video");
  UIUpgradeItem& item = object.AddComponent<UIUpgradeItem>();
  item.Type = Zyn::Types::TypeReference(track);
  if (stages) item.UnlockType = Zyn::Types::TypeReference(*stages);
  item.Group = group;
  item.LevelText = row.level;
  item.CostText = row.cost;
  item.CostDiamondText = row.costDiamond;
  item.LevelProgress = row.progress;
  item.UpgradeBtn = row.coinButton;
  item.UpgradeDiamondBtn = row.diamondButton;
  item.RvUpgradeBtn = row.videoButton;
  row.item = &item;
  object.SetActive(true);
  return row;
}

class UIUpgradeItemTest : public testing::Test {
 protected:
  void SetUp() override {
    // All the tables must be in the folder before UpgradeManager is added at the end.
    const Testing::TemporaryFolder& folder = engine.DataFolder();
    // Capacity: coins only, 3 rows. Move speed: both prices. Brush, rotate speed and pickup range: 10 rows in two
    // stages of 5 (the car-unlock rows' values), with coin prices.
    folder.Write("content/Config/CapacityData.csv",
                 "ID,Value,CostCoin,CostDiamond\n1,10,100,0\n2,20,200,0\n3,30,300,0\n");
    folder.Write("content/Config/MoveSpeedData.csv", "ID,Value,CostCoin,CostDiamond\n1,12,100,5\n2,14,200,10\n");
    folder.Write("content/Config/IncomeData.csv", "ID,Value,CostCoin,CostDiamond\n1,0,50,0\n2,10,80,0\n");
    std::string brush = "ID,Value,MoveSpeed,Prefab,ScaleX,ScaleZ,RequireSpeed,CostCoin,CostDiamond\n";
    std::string rotate = "ID,Value,MoveSpeed,RequireSpeed,CostCoin,CostDiamond\n";
    std::string pickup = "ID,Value,RequireSpeed,CostCoin,CostDiamond\n";
    // The ten rows of a track differ only in their ID and cost 10 coins each, so level and stage
    // are all that sets them apart.
    for (int id = 1; id <= 10; ++id) {
      const std::string n = std::to_string(id);
      brush += n + ",1,0,Sweeper/Brush,1,1,0,10,0\n";
      rotate += n + ",90,0,0,10,0\n";
      pickup += n + ",1,0,10,0\n";
    }
    folder.Write("content/Config/BrushData.csv", brush);
    folder.Write("content/Config/RotateSpeedData.csv", rotate);
    folder.Write("content/Config/PickupRangeData.csv", pickup);
    folder.Write("content/Config/CarUnlockData.csv", "ID,Value,CostCoin,CostDiamond\n1,5,500,0\n2,5,900,0\n");
    SceneObject::Create("Upgrade").AddComponent<UpgradeManager>();
  }
  // Sets both amounts and then sends the event, so that a row redraws at once and not only at the
  // next frame.
  void Wallet(int coins, int diamonds) {
    SaveManager::Ins->Coin.SetValue(coins);
    SaveManager::Ins->Diamond.SetValue(diamonds);
    Dispatch();
  }
  // Also needed after SetLevel, which the tests use to move a track without an upgrade. Listeners
  // added by a test receive this event too.
  static void Dispatch() { GameEntity::Dispatch(GameEvent::Upgrade, {Core::Any(UpgradeGroup::Sweeper)}); }

  Testing::TestEngine engine;
  // Built from the engine, so it must stay declared after it.
  PlayScene scene{engine};
};

TEST_F(UIUpgradeItemTest, TheRowShowsLevelPricesProgressAndTheButtonsThatApply) {
  struct Case {
    const char* what;
    int level, coins, diamonds;
    std::string levelText, costText;
    float fill;
    bool coinShown, coinInteractable, videoShown;
  };
  // Fill is the level over the three rows: 1/3, 2/3, 1. The price is that of the current row, so
  // the last row still reads 300 although there is nothing left to buy. The video is offered only
  // where a next level exists and the coins fall short of it.
  const Case cases[] = {
      {"short of coins", 1, 50, 0, "1", "100", 1 / 3.0f, true, false, true},
      {"affordable", 2, 500, 0, "2", "200", 2 / 3.0f, true, true, false},
      {"last row", 3, 5000, 0, "3", "300", 1.0f, false, false, false},
  };
  // One row serves all the cases, so every redraw also has to undo what the case before it showed.
  Row row = MakeRow(Core::Type::Of<CapacityData>());
  for (const Case& c : cases) {
    // The level goes first, since the event sent by Wallet is what redraws the row.
    UpgradeManager::GetInfo<CapacityData>().SetLevel(c.level);
    Wallet(c.coins, c.diamonds);
    EXPECT_EQ(row.level->GetText(), c.levelText) << c.what;
    EXPECT_EQ(row.cost->GetText(), c.costText) << c.what;
    EXPECT_EQ(row.costDiamond->GetText(), "0") << c.what;
    EXPECT_NEAR(row.progress->FillAmount(), c.fill, 1e-6) << c.what;
    EXPECT_EQ(row.Shown(row.coinButton), c.coinShown) << c.what;
    EXPECT_EQ(row.coinButton->Interactable(), c.coinInteractable) << c.what;
    EXPECT_FALSE(row.Shown(row.diamondButton)) << c.what << ": a row priced in coins only";
    EXPECT_EQ(row.Shown(row.videoButton), c.videoShown) << c.what;
  }
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// Coins that land while the window is open (a flight, the money pile) make a level affordable without an upgrade
// event; the open row follows the wallet at the next frame.
TEST_F(UIUpgradeItemTest, AnOpenRowFollowsTheWalletAsCoinsArrive) {
  Row row = MakeRow(Core::Type::Of<CapacityData>());
  UpgradeManager::GetInfo<CapacityData>().SetLevel(1);
  Wallet(50, 0);
  ASSERT_FALSE(row.coinButton->Interactable());
  // Set without an event, so only the frame that follows can bring the row up to date.
  SaveManager::Ins->Coin.SetValue(150);
  engine.Frames(1);
  EXPECT_TRUE(row.coinButton->Interactable());
  EXPECT_FALSE(row.Shown(row.videoButton));
  // The same must hold downwards: 20 coins no longer cover the 100, and the video comes back.
  SaveManager::Ins->Coin.SetValue(20);
  engine.Frames(1);
  EXPECT_FALSE(row.coinButton->Interactable());
  EXPECT_TRUE(row.Shown(row.videoButton));
}

TEST_F(UIUpgradeItemTest, EitherButtonOfARowPricedInBothChargesBothAndAnnouncesTheGroup) {
  Player& player = scene.MakePlayer();
  // Given beforehand so that the upgrade has a buff to end.
  player.Buff->AddBuff(&Core::Type::Of<BuffMaxMoveSpeed>(), 30);
  Row row = MakeRow(Core::Type::Of<MoveSpeedData>(), nullptr, UpgradeGroup::Truck);
  // Set after the row became active; it matters only when an upgrade happens.
  row.item->BuffType = Zyn::Types::TypeReference(Core::Type::Of<BuffMaxMoveSpeed>());
  std::vector<Core::Any> groups;
  Zyn::Events::EventBus<GameEvent>::Listen(
      GameEvent::Upgrade, Zyn::Events::EventBus<GameEvent>::ArgsAction([&](const Zyn::Events::EventArgs& args) {
        if (!args.empty()) groups.push_back(args[0]);
      }));
  // The first row costs 100 coins and 5 diamonds, so the diamonds suffice exactly and 50 coins
  // remain.
  Wallet(150, 5);
  // Wallet sends the same event that the listener records, so its entry is dropped before the
  // press is counted.
  groups.clear();
  EXPECT_TRUE(row.Shown(row.coinButton));
  EXPECT_TRUE(row.Shown(row.diamondButton));
  EXPECT_TRUE(row.diamondButton->Interactable());

  // The diamond button takes the coins as well, and the player's state adds up both amounts as
  // spent.
  row.diamondButton->Press();
  EXPECT_EQ(SaveManager::Ins->Coin.Value(), 50);
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 0);
  EXPECT_EQ(player.State->CostCoin, 100);
  EXPECT_EQ(player.State->CostDiamond, 5);
  EXPECT_EQ(UpgradeManager::GetInfo<MoveSpeedData>().Level(), 2);
  EXPECT_FALSE(player.Buff->HasBuff(&Core::Type::Of<BuffMaxMoveSpeed>())) << "the upgrade ends the track's buff";
  ASSERT_EQ(groups.size(), 1u);
  ASSERT_TRUE(groups[0].Is<UpgradeGroup>());
  EXPECT_EQ(groups[0].Get<UpgradeGroup>(), UpgradeGroup::Truck);
  EXPECT_EQ(row.level->GetText(), "2") << "the row redraws on the upgrade it announced";
  EXPECT_FALSE(row.Shown(row.coinButton)) << "the last row";
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(UIUpgradeItemTest, APaidIncomeUpgradeReachesThePlayer) {
  // The player must exist before the press, as the upgrade is expected to hand it the new income
  // row.
  Player& player = scene.MakePlayer();
  Row row = MakeRow(Core::Type::Of<IncomeData>());
  Wallet(100, 0);
  row.coinButton->Press();
  ASSERT_NE(player.State->IncomeData, nullptr);
  // The first row costs 50 of the 100 coins, and the player then holds the second.
  EXPECT_EQ(player.State->IncomeData->ID, 2);
  EXPECT_EQ(SaveManager::Ins->Coin.Value(), 50);
}

TEST_F(UIUpgradeItemTest, AStageBoundRowCountsWithinItsStageAndStopsAtItsEnd) {
  Row row = MakeRow(Core::Type::Of<BrushData>(), &Core::Type::Of<CarUnlockData>());
  // The first stage covers rows 1 to 5, the second 6 to 10. Level 7 is therefore the second row of
  // its stage, and the progress is 2/5 rather than 7/10.
  UpgradeManager::GetInfo<CarUnlockData>().SetLevel(2);
  UpgradeManager::GetInfo<BrushData>().SetLevel(7);
  Wallet(1000, 0);
  EXPECT_NEAR(row.progress->FillAmount(), 2 / 5.0f, 1e-6);
  EXPECT_TRUE(row.Shown(row.coinButton));

  UpgradeManager::GetInfo<CarUnlockData>().SetLevel(1);
  UpgradeManager::GetInfo<BrushData>().SetLevel(5);
  // The levels were set directly, so the event is sent by hand before the row is read.
  Dispatch();
  EXPECT_NEAR(row.progress->FillAmount(), 1.0f, 1e-6);
  // 1000 coins against a price of 10 rule out the price as the reason why the button is hidden.
  EXPECT_FALSE(row.Shown(row.coinButton)) << "the end of the first stage, though the track goes on";
  EXPECT_FALSE(row.Shown(row.videoButton));
}

TEST_F(UIUpgradeItemTest, TheWindowShowsTheCarUnlockOnceTheStageIsReachedAndAVideoUnlocksForFree) {
  SceneObject& object = SceneObject::Create("UIUpgradeBrush");
  // Inactive until both panels are assigned, so the window does not start without them.
  object.SetActive(false);
  SceneObject& sweeper = SceneObject::Create("SweeperLab");
  sweeper.GetTransform().SetParent(&object.GetTransform(), false);
  SceneObject& unlock = SceneObject::Create("UnlockLab");
  unlock.GetTransform().SetParent(&object.GetTransform(), false);
  UIUpgradeBrush& window = object.AddComponent<UIUpgradeBrush>();
  window.SweeperLab = &sweeper;
  window.UnlockLab = &unlock;
  object.SetActive(true);
  Row car = MakeRow(Core::Type::Of<CarUnlockData>());
  // Placed below the unlock panel, so the row is visible only while the window shows that panel.
  car.item->Owner().GetTransform().SetParent(&unlock.GetTransform(), false);

  window.Refresh();
  EXPECT_TRUE(sweeper.ActiveSelf());
  EXPECT_FALSE(unlock.ActiveSelf());
  Wallet(1000, 0);
  // The price is 500 and 1000 coins are held, so money is not what blocks the button.
  EXPECT_FALSE(car.coinButton->Interactable()) << "the car unlock waits for the stage";

  // The three tracks have different info types, so they are cast to their common base to fit in
  // one list. Level 5 is the end of the first stage for each of them.
  for (auto* info : {static_cast<UpgradeInfo*>(&UpgradeManager::GetInfo<BrushData>()),
                     static_cast<UpgradeInfo*>(&UpgradeManager::GetInfo<RotateSpeedData>()),
                     static_cast<UpgradeInfo*>(&UpgradeManager::GetInfo<PickupRangeData>())}) {
    info->SetLevel(5);
  }
  Dispatch();
  EXPECT_FALSE(sweeper.ActiveSelf());
  EXPECT_TRUE(unlock.ActiveSelf());
  EXPECT_TRUE(car.coinButton->Interactable());

  // Stands in for a video watched to the end. It raises the car unlock from 1 to 2 and moves the
  // three tracks from 5 to 6, the first row of the second stage.
  car.item->OnRewardedUpgrade();
  EXPECT_EQ(UpgradeManager::GetInfo<CarUnlockData>().Level(), 2);
  EXPECT_EQ(UpgradeManager::GetInfo<BrushData>().Level(), 6);
  EXPECT_EQ(UpgradeManager::GetInfo<RotateSpeedData>().Level(), 6);
  EXPECT_EQ(UpgradeManager::GetInfo<PickupRangeData>().Level(), 6);
  EXPECT_EQ(SaveManager::Ins->Coin.Value(), 1000) << "the video upgrade is free";
  EXPECT_TRUE(sweeper.ActiveSelf()) << "the window redraws on the announced upgrade";
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(UIUpgradeItemTest, ShowingTheWindowReturnsToTheFirstPageAndEachPageKeepsItsOwnSelectAction) {
  SceneObject& object = SceneObject::Create("UIUpgradeBrush");
  object.SetActive(false);
  // Added to the same object before the window. The test never assigns the window's Tab; the
  // window has to find it by itself.
  Zyn::UI::UITab& tab = object.AddComponent<Zyn::UI::UITab>();
  int ownSelects = 0;
  for (const char* name : {"Vehicle", "Truck"}) {
    Zyn::UI::UITabItem item;
    item.TabButton = &SceneObject::Create(std::string(name) + "Button");
    item.TabPanel = &SceneObject::Create(std::string(name) + "Panel");
    // Both pages count into one number, so the test sees how many select actions ran, not whose
    // they were.
    item.OnTabSelect = Core::Action([&ownSelects] { ++ownSelects; });
    tab.Tabs.push_back(item);
  }
  UIUpgradeBrush& window = object.AddComponent<UIUpgradeBrush>();
  object.SetActive(true);
  ASSERT_EQ(window.Tab.Get(), &tab);
  // Leaves the first page, as otherwise the return to it could not be seen.
  tab.ActiveTab(1);
  EXPECT_TRUE(tab.Tabs[1].TabPanel->ActiveSelf());
  // Taken after the switch to the second page, so that selects up to here do not count.
  const int before = ownSelects;
  window.Show({});
  EXPECT_EQ(tab.Index, 0);
  EXPECT_TRUE(tab.Tabs[0].TabPanel->ActiveSelf());
  EXPECT_FALSE(tab.Tabs[1].TabPanel->ActiveSelf());
  // Exactly one more: returning to the first page runs a page's own action once, neither replaced
  // by the window's nor repeated.
  EXPECT_EQ(ownSelects, before + 1) << "the page's own select action still runs";
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
