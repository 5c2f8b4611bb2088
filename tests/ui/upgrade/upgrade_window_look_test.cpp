// Shows the shipped upgrade window over a stand-in for the game and keeps pictures of it in the build folder
// (ui/upgrade-window*.png), so that a person can judge the look; checks that the rows show what the wallet allows.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/image.h"
#include "game/config/upgrade_manager.h"
#include "gameplay/player/brush_data.h"
#include "ui/upgrade/look_scene.h"
#include "ui/upgrade/ui_transporter_hire.h"
#include "ui/upgrade/ui_upgrade_brush.h"

namespace {

using Engine::SceneObject;

// Builds the price tables the window reads. Each call to track makes one file in which the coin
// price rises by a fixed step and the diamond price is 0, so a test can work out a price by hand
// from a level.
void WriteTables(const Testing::TemporaryFolder& folder) {
  // extraHeader and extra land in the same place, between Value and CostCoin, so both need the
  // same number of commas. One missing value would shift the prices into the wrong columns.
  auto track = [&](const std::string& name, const std::string& extraHeader, const std::string& extra, int rows,
                   int firstCost, int step) {
    std::string text = "ID,Value" + extraHeader + ",CostCoin,CostDiamond\n";
    for (int id = 1; id <= rows; ++id) {
      // Row id costs firstCost + step * (id - 1). For BrushData, row 3 becomes
      // "3,3,0,Sweeper/Brush,1,1,0,140,0", as 60 + 40 * 2 = 140.
      text += std::to_string(id) + "," + std::to_string(id) + extra + "," +
              std::to_string(firstCost + step * (id - 1)) + ",0\n";
    }
    folder.Write("content/Config/" + name + ".csv", text);
  };
  track("BrushData", ",MoveSpeed,Prefab,ScaleX,ScaleZ,RequireSpeed", ",0,Sweeper/Brush,1,1,0", 15, 60, 40);
  track("CapacityData", "", "", 20, 1500, 300);
  track("MoveSpeedData", "", "", 10, 150, 80);
  track("RotateSpeedData", ",MoveSpeed,RequireSpeed", ",0,0", 15, 120, 60);
  track("PickupRangeData", ",RequireSpeed", ",0", 15, 200, 90);
  track("IncomeData", "", "", 10, 500, 250);
  track("TransporterCapacityData", "", "", 8, 400, 200);
  track("TransporterMoveSpeedData", "", "", 8, 2400, 400);
  // Written by hand, because the prices do not rise evenly (5000, then 7000 more) and the Icon
  // column comes after the costs, which track cannot produce.
  folder.Write(
      "content/Config/CarUnlockData.csv",
      "ID,Value,CostCoin,CostDiamond,Icon\n1,5,3000,0,Icons/Truck\n2,5,8000,0,Icons/Truck\n3,5,15000,0,Icons/Truck\n");
}

// Shares one engine and one look scene per test. Buttons are reached by their path in the window,
// so renaming an object in the layout breaks these tests.
class UpgradeWindowLook : public testing::Test {
 protected:
  Engine::Button& Button(const std::string& path) const {
    UIUpgradeBrush* window = look.controller->GetWindow<UIUpgradeBrush>();
    Engine::Transform* found = window->GetTransform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found->Owner().GetComponent<Engine::Button>();
  }

  // The order of these members matters: look is built on engine and writes the tables while it is
  // built, and controller is copied out of look.
  Testing::TestEngine engine;
  Testing::LookScene look{engine, WriteTables};
  UIController* controller = look.controller;
};

TEST_F(UpgradeWindowLook, RowsOfferWhatTheWalletAllows) {
  // Levels and coins are chosen together: 1250 coins pay for the brush at level 3 (140) but not
  // for even the cheapest capacity row (1500).
  UpgradeManager::GetInfo<BrushData>().SetLevel(3);
  UpgradeManager::GetInfo<MoveSpeedData>().SetLevel(4);
  UpgradeManager::GetInfo<IncomeData>().SetLevel(2);
  SaveManager::Ins->Coin.SetValue(1250);
  controller->ShowWindow<UIUpgradeBrush>();
  engine.Frames(3);
  const std::string rows = "Panel/SweeperLab/Rows/";
  // A row that can be paid for has a live Buy button and no Video button. One that cannot has a
  // dead Buy button and shows Video in its place.
  EXPECT_TRUE(Button(rows + "Brush/Buttons/Buy").Interactable());
  EXPECT_FALSE(Button(rows + "Capacity/Buttons/Buy").Interactable());
  EXPECT_TRUE(Button(rows + "Capacity/Buttons/Video").Owner().ActiveInHierarchy());
  EXPECT_FALSE(Button(rows + "Brush/Buttons/Video").Owner().ActiveInHierarchy());
  // The look scene's level has no truck route, so no truck is offered for hire.
  EXPECT_FALSE(Button("Panel/TruckLab/Rows/Hire/Video").Owner().ActiveInHierarchy());
  const Engine::Transform* note =
      controller->GetWindow<UIUpgradeBrush>()->GetTransform().Find("Panel/TruckLab/Rows/Hire/Note");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Owner().GetComponent<Engine::TextMeshLabel>()->GetText(), "本关没有运输车");
  // Saved before the purchase below, so the picture shows the wallet at 1250.
  look.Save("upgrade-window");

  // A bought upgrade redraws the row at once.
  Button(rows + "Brush/Buttons/Buy").Press();
  engine.Frames(2);
  EXPECT_EQ(UpgradeManager::GetInfo<BrushData>().Level(), 4);
  // The price comes from the row of the level being left, 60 + 40 * 2 = 140 at level 3, not from
  // row 4, which costs 180.
  EXPECT_EQ(SaveManager::Ins->Coin.Value(), 1250 - 140);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(UpgradeWindowLook, TheCarUnlockTakesTheVehiclePageOnceTheStageIsDone) {
  // The casts give the three addresses one common type, which the braced list needs before the
  // loop can run over it.
  for (UpgradeInfo* info : {static_cast<UpgradeInfo*>(&UpgradeManager::GetInfo<BrushData>()),
                            static_cast<UpgradeInfo*>(&UpgradeManager::GetInfo<RotateSpeedData>()),
                            static_cast<UpgradeInfo*>(&UpgradeManager::GetInfo<PickupRangeData>())}) {
    info->SetLevel(5);
  }
  // Enough for the first car at 3000, so its Buy button is live, but not for the second at 8000.
  SaveManager::Ins->Coin.SetValue(3200);
  controller->ShowWindow<UIUpgradeBrush>();
  engine.Frames(3);
  UIUpgradeBrush& window = *controller->GetWindow<UIUpgradeBrush>();
  // The two pages exclude each other: the unlock page is shown where the sweeper page would be.
  EXPECT_FALSE(window.SweeperLab->ActiveSelf());
  EXPECT_TRUE(window.UnlockLab->ActiveSelf());
  EXPECT_TRUE(Button("Panel/UnlockLab/Rows/CarUnlock/Buttons/Buy").Interactable());
  look.Save("upgrade-window-unlock");

  // The close button hands the camera back to the game and hides the window.
  engine.Tap("Close");
  // The reference taken before the tap is still used here, so closing has to hide the window and
  // not destroy it.
  EXPECT_FALSE(window.Owner().ActiveSelf());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
