// An item view of the generic store window earning its item through the ad layer's rewarded videos over the stand-in
// Java side, pumped by hand.
#include <gtest/gtest.h>

#include "ads/ad_fixture.h"
#include "game/save/save_manager.h"
#include "ui/store/store_tables.h"
#include "ui/store/ui_store_item_base.h"

namespace {

// Gives the window's item view one item to earn, the Racer at 200 diamonds, beside a Default that
// is owned from the start.
class StoreItemVideoTest : public Testing::AdLayerTest {
 protected:
  StoreItemVideoTest() {
    engine.DataFolder().Write("content/Setting/Store/CarModelSetting.yaml",
                              "class: CarModelSetting\nDataList:\n"
                              "- {Key: Default, PreUnlock: true, PreBuy: true}\n"
                              "- {Key: Racer, Diamond: 200}\n");
    view = &Engine::SceneObject::Create("View").AddComponent<UIStoreItemBase>();
    // Has to follow the write above, because racer() dereferences the row that Find returns from
    // that table.
    view->Init(&racer());
  }
  static CarModelData& racer() { return *CarModelSetting::Ins().Find("Racer"); }

  UIStoreItemBase* view = nullptr;
};

TEST_F(StoreItemVideoTest, AWatchedVideoUnlocksThenBuysFreeOfChargeAndAFailedOneGivesNothing) {
  SaveManager::Ins->Diamond.SetValue(500);
  EXPECT_EQ(view->SaveKey(), "CarModel");

  // Faults are set on two units, so the failure does not hang on which of them is shown.
  java.Faults().FailShows(1001, 1);
  java.Faults().FailShows(1002, 1);
  view->RewardUnlock();
  Run(40);
  EXPECT_FALSE(racer().IsUnLock->Value());

  java.Faults().Clear();
  view->RewardUnlock();
  Run(40);
  EXPECT_TRUE(racer().IsUnLock->Value());
  EXPECT_FALSE(racer().IsSelected()) << "not bought, so not selected";

  // Unlocking and buying are separate steps, and each takes a video of its own.
  view->RewardBuy();
  Run(40);
  EXPECT_TRUE(racer().IsBuy->Value());
  EXPECT_TRUE(racer().IsSelected());
  // A charge for the item would have left 300 of the 500 diamonds.
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 500);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
