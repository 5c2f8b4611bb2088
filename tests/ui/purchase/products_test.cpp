// Every product class earned by rewarded videos, kept across a restart, and the purchase results.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ads/sdk_util.h"
#include "engine/system/preferences.h"
#include "game/config/upgrade_data.h"
#include "game/save/save_manager.h"
#include "game/upgrade/buff.h"
#include "gameplay/player/brush_data.h"
#include "gameplay/player/player_buff.h"
#include "support/restart.h"
#include "ui/purchase/iap_callbacks.h"
#include "ui/purchase/iap_setting.h"
#include "ui/purchase/purchase_scene.h"
#include "ui/store/store_tables.h"

namespace {

// Compares the addresses of the type objects and wants exactly one entry, so a buff that was put
// on the list twice fails as well.
bool Disabled(const Core::Type& buff) {
  const auto& list = PlayerBuff::DisableBuffTypeList();
  return std::count(list.begin(), list.end(), &buff) == 1;
}

bool AdsRemoved() { return Zyn::Data::Persistent::sBool("RemoveAds", false).Value(); }

// `granted` is a function, not a value, because the same case is asked before and after the last
// video.
struct ProductCase {
  const char* key;
  int videos;
  std::function<bool()> granted;
};

// What each product gives, read from the profile; true once it is granted.
const std::vector<ProductCase>& Products() {
  // Built once for all tests, which works because each function looks up SaveManager::Ins when it
  // is called and keeps no pointer to a profile. The exact amounts fit a profile that starts empty
  // and gets the product once: a second coin pack would make 4000 and read as not granted.
  static const std::vector<ProductCase> cases = {
      {"CoinPack", 2, [] { return SaveManager::Ins->Coin.Value() == 2000; }},
      {"DiamondPack", 3, [] { return SaveManager::Ins->Diamond.Value() == 100; }},
      {"RemoveAds", 5, [] { return AdsRemoved(); }},
      {"ForeverTruck", 5, [] { return SaveManager::Ins->EnableForeverTransporter.Value(); }},
      {"MonsterTruckPack", 4, [] { return CarModelSetting::Ins().Find("MonsterTruck")->IsBuy->Value(); }},
      {"MaxBrush", 4,
       [] { return UpgradeManager::GetInfo<BrushData>().Level() == 5 && Disabled(Core::Type::Of<BuffMaxBrush>()); }},
      {"MaxCapacity", 4,
       [] {
         return UpgradeManager::GetInfo<CapacityData>().Level() == 5 && Disabled(Core::Type::Of<BuffMaxCapacity>());
       }},
      {"MaxMoveSpeed", 4,
       [] {
         return UpgradeManager::GetInfo<MoveSpeedData>().Level() == 5 && Disabled(Core::Type::Of<BuffMaxMoveSpeed>());
       }},
  };
  return cases;
}

void EarnEverything(Testing::PurchaseScene& scene) {
  for (const ProductCase& product : Products()) {
    RewardAdCountdownButton& button = scene.Button(product.key, product.videos);
    for (int k = 0; k < product.videos; ++k) button.OnVideoFinished();
  }
}

TEST(PurchaseProducts, EachProductIsGrantedAtItsLastVideoOnly) {
  Testing::TestEngine engine;
  Testing::PurchaseScene scene(engine);
  for (const ProductCase& product : Products()) {
    SCOPED_TRACE(product.key);
    RewardAdCountdownButton& button = scene.Button(product.key, product.videos);
    // Starts at 1 to stop one video short: a pack of five has had four here and must still be
    // withheld.
    for (int k = 1; k < product.videos; ++k) button.OnVideoFinished();
    EXPECT_FALSE(product.granted());
    EXPECT_EQ(button.GetCountById(), product.videos - 1);
    button.OnVideoFinished();
    engine.Frames(2);
    EXPECT_TRUE(product.granted());
    EXPECT_EQ(button.GetCountById(), 0);
    // A product with a purchase limit can no longer be bought after its grant. One without a limit
    // passes by the first half of the condition, as it may be earned again.
    EXPECT_FALSE(IAPSetting::Ins().Find(product.key)->BuyLimit > 0 && IAPSetting::Ins().Find(product.key)->CanBuy());
  }
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(PurchaseProducts, EverythingEarnedIsThereAfterARestart) {
  Testing::TestEngine engine;
  ASSERT_TRUE(Testing::RunBefore([&] {
    Testing::PurchaseScene scene(engine);
    IAPSetting::Ins();
    EarnEverything(scene);
    // One product half-way: its count survives too.
    scene.Button("DiamondPack", 3).OnVideoFinished();
    engine.Frames(2);
    // Writes the preferences out before this run ends, so that the next one has them to read.
    Engine::Preferences::Save();
  }));
  Testing::PurchaseScene scene(engine);
  // Emptied so that no leftover entry can satisfy Disabled; the buffs found below must have been
  // put back from what was saved.
  PlayerBuff::DisableBuffTypeList().clear();
  IAPSetting::Ins();
  for (const ProductCase& product : Products()) {
    SCOPED_TRACE(product.key);
    EXPECT_TRUE(product.granted());
    EXPECT_TRUE(IAPSetting::Ins().Find(product.key)->Bought());
  }
  // The full pack brought the count to three and so back to zero; the extra video afterwards makes
  // it one.
  EXPECT_EQ(scene.Button("DiamondPack", 3).mCurrentCount, 1);
  EXPECT_TRUE(IAPSetting::Ins().HasFunction<IAPRemoveAds>());
}

TEST(PurchaseProducts, NoOrderOfVideosAndResultsGrantsTwiceOrChargesForNothing) {
  Testing::TestEngine engine;
  Testing::PurchaseScene scene(engine);
  SaveManager::Ins->LevelIndex.SetValue(2);
  IAPSetting& products = IAPSetting::Ins();

  // Two buttons of one product share its count: four videos across them make one grant of a two-video product.
  RewardAdCountdownButton& first = scene.Button("CoinPack", 2);
  // The count belongs to the product key, not to the button. The first pair of videos grants 2000;
  // then one on the first button shows as 1 on the second, whose own video completes the next
  // 2000.
  RewardAdCountdownButton& second = scene.Button("CoinPack", 2);
  first.OnVideoFinished();
  second.OnVideoFinished();
  EXPECT_EQ(SaveManager::Ins->Coin.Value(), 2000);
  first.OnVideoFinished();
  EXPECT_EQ(second.GetCountById(), 1);
  second.OnVideoFinished();
  EXPECT_EQ(SaveManager::Ins->Coin.Value(), 4000);

  // The gift package once: more videos reset the count and grant nothing.
  RewardAdCountdownButton& gift = scene.Button("LimitGift", 5);
  // Ten videos are two full rounds of five. The first gives 5000 coins and 200 diamonds; the
  // second only brings the count back to zero.
  for (int k = 0; k < 10; ++k) gift.OnVideoFinished();
  EXPECT_EQ(products.Find("LimitGift")->Count(), 1);
  EXPECT_EQ(SaveManager::Ins->Coin.Value(), 4000 + 5000);
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 200);
  EXPECT_EQ(gift.GetCountById(), 0);

  // A video that does not come to its end counts nothing (this build has no rewarded video to show).
  RewardAdCountdownButton& diamonds = scene.Button("DiamondPack", 3);
  diamonds.OnClick();
  diamonds.OnClick();
  EXPECT_EQ(diamonds.GetCountById(), 0);
  EXPECT_FALSE(diamonds.Waiting());

  // A result for a key of no product grants nothing and reports no success; a failure grants nothing.
  int successes = 0;
  // The handler refers to a local counter, so it must be cleared before the test returns. The
  // checks in between are EXPECTs, which do not leave early and skip that.
  SDKUtil::OnIAPSuccess = [&](std::string) { ++successes; };
  IAPCallbacks::IapSuccessCallback("NoSuchProduct");
  IAPCallbacks::IapFailCallback("DiamondPack", "cancelled");
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 200);
  // A purchase result grants the product at once, with no videos: 200 + 100 = 300 diamonds.
  IAPCallbacks::IapSuccessCallback("DiamondPack");
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 300);
  EXPECT_NE(engine.LogText().find("NoSuchProduct"), std::string::npos);
  SDKUtil::OnIAPSuccess = {};
}

}  // namespace
