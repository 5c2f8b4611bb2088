// Products earned through the ad layer's rewarded videos over the stand-in Java side, pumped by hand.
#include <gtest/gtest.h>

#include "ads/ad_fixture.h"
#include "engine/ui/selectable.h"
#include "game/save/save_manager.h"
#include "ui/purchase/iap_setting.h"
#include "ui/purchase/reward_ad_countdown_button.h"

namespace {

using Desktop::Java::StandIn;

// Writes its own purchase list, so the amounts checked below are fixed here: a CoinPack is worth
// 2000 coins.
class VideoPurchaseTest : public Testing::AdLayerTest {
 protected:
  VideoPurchaseTest() {
    engine.DataFolder().Write("content/Setting/IAPSetting.yaml",
                              "class: IAPSetting\nIAPFunctionList:\n"
                              "- {class: IAPCoin, Key: CoinPack, BuyLimit: 0, Value: 2000}\n"
                              "- {class: IAPRemoveAds, Key: RemoveAds, BuyLimit: 1}\n");
  }

  RewardAdCountdownButton& MakeButton(const std::string& id, int target) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Watch " + id);
    // Press() goes through this component, so it has to sit on the same object as the countdown
    // button.
    object.AddComponent<Engine::Button>();
    auto& button = object.AddComponent<RewardAdCountdownButton>();
    button.id = id;
    button.targetCount = target;
    engine.Frames(1);
    return button;
  }
  static void Press(RewardAdCountdownButton& button) { button.Owner().GetComponent<Engine::Button>()->Press(); }
};

TEST_F(VideoPurchaseTest, TapsEarnTheProductOnlyForVideosWatchedToTheEnd) {
  struct Step {
    const char* name;
    std::function<void(StandIn&)> fault;
    int presses;
    int countAfter;
    int coinsAfter;
  };
  // The steps share one button with a target of 2, so their order matters. The count goes to 1,
  // stays at 1, reaches 2, which pays 2000 coins and resets it to 0, and then goes to 1 again.
  const Step steps[] = {
      {"a watched video counts once however often the button is pressed", [](StandIn&) {}, 3, 1, 0},
      {"a failed show counts nothing", [](StandIn& java) { java.Faults().FailShows(1001); }, 1, 1, 0},
      {"the last video grants the product and starts the count again", [](StandIn&) {}, 1, 0, 2000},
      {"a show answered twice counts once", [](StandIn& java) { java.Faults().RepeatShows(2, 1001); }, 1, 1, 2000},
  };
  RewardAdCountdownButton& button = MakeButton("CoinPack", 2);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Faults and loaded units would carry over from the step before, so both are reset before this
    // step sets its own fault.
    java.Faults().Clear();
    for (int32_t unit : {1001, 1002, 2001, 3001}) java.SetLoaded(unit, false);
    step.fault(java);
    // No time is run between the presses, so the later ones arrive while the first is still
    // waiting for its video.
    for (int k = 0; k < step.presses; ++k) Press(button);
    Run(40);
    EXPECT_FALSE(button.Waiting());
    EXPECT_EQ(button.GetCountById(), step.countAfter);
    EXPECT_EQ(SaveManager::Ins->Coin.Value(), step.coinsAfter);
  }
  EXPECT_EQ(Records("iap_gem_suc").size(), 1u);
  // Three videos counted, in the first, third and fourth steps; the failed show and the repeated
  // answer add no record.
  EXPECT_EQ(Records("iap_gem_ad").size(), 3u);
}

}  // namespace
