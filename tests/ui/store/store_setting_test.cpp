/*
 * Checks how a store table keeps its items' state: which item is selected, what is unlocked,
 * bought and shown, and what a purchase takes from the wallet. Most tests write a small car-model
 * table into the engine's data folder, point the resource root at it and work on the items through
 * the table's shared instance. Results are read back from the items' flags, from the saved keys
 * behind them and from the wallet in SaveManager. The last test turns the root to the shipped
 * content and gathers the faults of several tables into one list.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/resources.h"
#include "engine/scene/scene_object.h"
#include "game/game_types.h"
#include "game/save/save_manager.h"
#include "runtime/events/event_bus.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "ui/store/store_tables.h"

namespace {

using Zyn::Data::Persistent::sBool;
using Zyn::Data::Persistent::sString;

class StoreSettingTest : public testing::Test {
 protected:
  // Registration comes first: the tables loaded later name their class in the text, and the
  // manager is a component of a game type.
  void SetUp() override {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    Engine::SceneObject& managers = Engine::SceneObject::Create("Managers");
    managers.AddComponent<SaveManager>();
  }
  /// A car-model table of the given items, loaded from a content folder of the test's own.
  CarModelSetting& Table(const std::string& items) {
    // The items are appended as they are, so each must bring its own two-space indent and line end
    // to become an entry of DataList.
    engine.DataFolder().Write("content/Setting/Store/CarModelSetting.yaml",
                              "class: CarModelSetting\nDataList:\n" + items);
    // The file and the root must be in place before Ins() is asked for the table.
    Engine::Resources::SetRoot(engine.DataFolder().Path() + "/content");
    return CarModelSetting::Ins();
  }
  // Reads the save entry itself, not the item's flag. A key that was never written also reads as
  // false.
  static bool Stored(const std::string& key) { return sBool(key, false).Value(); }

  Testing::TestEngine engine;
};

TEST_F(StoreSettingTest, AFreshInstallSelectsTheFirstItemOwnedByDefault) {
  // Default stands first but has neither flag, and Blue is unlocked without being bought. Red is
  // the first with both, so it becomes the selection.
  CarModelSetting& table = Table(
      "  - {Key: Default, Diamond: 0}\n"
      "  - {Key: Red, PreUnlock: true, PreBuy: true}\n"
      "  - {Key: Blue, PreUnlock: true, Diamond: 20}\n");
  EXPECT_EQ(table.SaveKey(), "CarModel");
  EXPECT_EQ(table.SelectKey(), "Red");
  CarModelData& red = *table.Find("Red");
  EXPECT_TRUE(red.IsSelected());
  EXPECT_TRUE(red.IsUnLock->Value());
  EXPECT_TRUE(red.IsBuy->Value());
  EXPECT_TRUE(red.IsShow->Value()) << "shown defaults to unlocked and bought";
  CarModelData& blue = *table.Find("Blue");
  EXPECT_TRUE(blue.IsUnLock->Value());
  EXPECT_FALSE(blue.IsShow->Value());
  // Compares addresses: the table must hand out its own element, not a copy.
  EXPECT_EQ(table.CurrentSelectData(), &red);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(StoreSettingTest, WithoutAnOwnedDefaultOrWithAStaleSelectionTheTableFallsBackToDefault) {
  CarModelSetting& table = Table("  - {Key: Blue, Diamond: 20}\n  - {Key: Default}\n");
  // This check must precede the next one: once CurrentSelectData has fallen back, the key is no
  // longer empty.
  EXPECT_EQ(table.SelectKey(), "");
  EXPECT_EQ(table.CurrentSelectData(), table.Find("Default"));
  EXPECT_EQ(sString("CarModel_SelectKey", "").Value(), "Default") << "the fallback is stored";

  // No item has this key. Reading the current item replaces it with Default, so SelectKey is
  // checked only afterwards.
  table.SetSelectKey("Gone");
  EXPECT_EQ(table.CurrentSelectData(), table.Find("Default"));
  EXPECT_EQ(table.SelectKey(), "Default");
}

TEST_F(StoreSettingTest, SelectNeedsNoOwnershipAndDispatchesTheItemOnce) {
  CarModelSetting& table = Table("  - {Key: Default, PreUnlock: true, PreBuy: true}\n  - {Key: Gold, Diamond: 300}\n");
  std::vector<Core::Any> seen;
  Zyn::Events::EventBus<GameEvent>::Listen(
      GameEvent::ChangeAvatar, Zyn::Events::EventBus<GameEvent>::ArgsAction([&](const Zyn::Events::EventArgs& args) {
        // An event without arguments is kept as an empty value, so it still counts towards the
        // number of dispatches.
        seen.push_back(args.empty() ? Core::Any() : args[0]);
      }));
  CarModelData& gold = *table.Find("Gold");
  gold.Select();
  gold.Select();
  EXPECT_EQ(table.SelectKey(), "Gold");
  ASSERT_EQ(seen.size(), 1u) << "selecting the selected item does nothing";
  // The payload is a reference to the base StoreData; a reference to CarModelData would be a
  // different type to TryGet.
  const auto* item = seen[0].TryGet<Core::Ref<StoreData>>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Get(), &gold);
  // Shown defaults to unlocked and bought. Gold is neither, so this true comes from the selection.
  EXPECT_TRUE(gold.IsShow->Value());
  EXPECT_FALSE(gold.IsBuy->Value());
  EXPECT_FALSE(gold.IsUnLock->Value());

  // Unlock reports whether it changed anything: true the first time, false once the item is
  // unlocked.
  EXPECT_TRUE(gold.Unlock());
  EXPECT_FALSE(gold.Unlock());
  EXPECT_TRUE(Stored("CarModel_Gold_Unlock"));
}

TEST_F(StoreSettingTest, BuyPaysBothPricesOnlyWhenBothSuffice) {
  struct Case {
    bool needCost;
    int coins, diamonds, priceCoin, priceDiamond;
    bool bought;
    int coinsAfter, diamondsAfter;
  };
  const Case cases[] = {
      {true, 100, 50, 100, 50, true, 0, 0},      // exactly enough
      {true, 99, 50, 100, 50, false, 99, 50},    // coins short
      {true, 100, 49, 100, 50, false, 100, 49},  // diamonds short
      {false, 0, 0, 100, 50, true, 0, 0},        // a gift costs nothing
      {true, 10, 80, 0, 30, true, 10, 50},       // diamonds only
  };
  CarModelSetting& table =
      Table("  - {Key: Default}\n  - {Key: A}\n  - {Key: B}\n  - {Key: C}\n  - {Key: D}\n  - {Key: E}\n");
  SaveManager& save = *SaveManager::Ins;
  // One item per case, since a purchase lasts for the rest of the test. The list must be as long
  // as the cases.
  const char* keys[] = {"A", "B", "C", "D", "E"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    CarModelData& item = *table.Find(keys[i]);
    // Prices are set on the loaded item just before Buy, so the table text needs none.
    item.Coin = c.priceCoin;
    item.Diamond = c.priceDiamond;
    save.Coin.SetValue(c.coins);
    save.Diamond.SetValue(c.diamonds);
    EXPECT_EQ(item.Buy(c.needCost), c.bought) << i;
    EXPECT_EQ(save.Coin.Value(), c.coinsAfter) << i;
    EXPECT_EQ(save.Diamond.Value(), c.diamondsAfter) << i;
    EXPECT_EQ(Stored(std::string("CarModel_") + keys[i] + "_Buy"), c.bought) << i;
    EXPECT_FALSE(item.IsSelected()) << "buying does not select";
  }
  // With 1000 of each against A's prices of 100 and 50, only the earlier purchase can be the
  // reason for the refusal.
  save.Coin.SetValue(1000);
  save.Diamond.SetValue(1000);
  EXPECT_FALSE(table.Find("A")->Buy(true)) << "a bought item is not bought again";
  EXPECT_EQ(save.Diamond.Value(), 1000);
}

TEST_F(StoreSettingTest, ARepeatedKeyIsAFault) {
  engine.DataFolder().Write("content/Setting/Store/CarModelSetting.yaml",
                            "class: CarModelSetting\nDataList:\n  - {Key: Default}\n  - {Key: Default}\n");
  // Table() is not used here because it ends in Ins(); Load() is called directly so that the error
  // arises inside the check.
  Engine::Resources::SetRoot(engine.DataFolder().Path() + "/content");
  EXPECT_THROW(CarModelSetting::Load(), Core::DuplicateKeyError);
}

// Appends one line per fault instead of stopping at the first. `keys` is carried from table to
// table, so a key must be unique across all of them; Default is exempt, as each table needs one.
template <class TSetting>
void CollectShipped(std::set<std::string>& keys, std::vector<std::string>& faults) {
  TSetting& table = TSetting::Ins();
  const std::string name = Core::Type::Of<TSetting>().Name();
  if (table.DataList.size() < 4) faults.push_back(name + " holds fewer than 4 items");
  if (!table.Find(StoreData::DefaultKey)) faults.push_back(name + " has no Default");
  for (const auto& item : table.DataList) {
    if (!item.IsDefault() && !keys.insert(item.Key).second) faults.push_back(name + " repeats the key " + item.Key);
    if (item.Coin != 0) faults.push_back(name + "/" + item.Key + " is priced in coins");
    // A free item must be both unlocked and bought from the start. With PreUnlock alone and no
    // diamonds it is a fault; with a price of 20 it passes.
    if (!item.IsDefault() && item.Diamond <= 0 && !(item.PreUnlock && item.PreBuy)) {
      faults.push_back(name + "/" + item.Key + " has no diamond price");
    }
    if (!item.Icon) faults.push_back(name + "/" + item.Key + " has no icon");
  }
}

TEST_F(StoreSettingTest, TheShippedTablesAreComplete) {
  Engine::Resources::SetRoot(Testing::SourcePath("content"));
  std::set<std::string> keys;
  std::vector<std::string> faults;
  CollectShipped<CarModelSetting>(keys, faults);
  CollectShipped<CarMaterialSetting>(keys, faults);
  CollectShipped<DriverModelSetting>(keys, faults);
  CollectShipped<DriverMaterialSetting>(keys, faults);
  CollectShipped<DriverHatSetting>(keys, faults);
  CollectShipped<DriverGlassSetting>(keys, faults);
  CollectShipped<AvatarSetting>(keys, faults);
  // ADD_FAILURE does not end the test, so one run reports the whole list.
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
