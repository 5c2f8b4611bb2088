/*
 * Checks how comma-separated text becomes typed upgrade rows, and how a track built on such rows
 * spends coins and limits its level. The parser tests hand text straight to ConfigTable through
 * one helper, with a sample row type. The manager test goes the long way: its fixture registers
 * the types, writes tables into the engine's data folder and points Resources at it, and only then
 * does UpgradeManager look a table up by row type.
 */
#include <gtest/gtest.h>

#include "core/maths/color32.h"
#include "engine/assets/resources.h"
#include "game/config/config_table.h"
#include "game/config/upgrade_manager.h"
#include "game/game_types.h"
#include "game/save/save_manager.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"

namespace {

enum class Shade { Zero, One, Two };
REFLECT_ENUM(Shade, Zero, One, Two);

// The initial values matter to the tests: a cell that is empty or does not convert leaves its
// field as it was, so "none", Zero and the grey tint show that nothing was written.
class SampleData : public CostUpgradeData {
 public:
  Shade Kind = Shade::Zero;
  Core::Vector3 Offset;
  std::string Label = "none";
  Core::Color Tint{0.5f, 0.5f, 0.5f, 0.5f};
  REFLECT(SampleData);
};
void Describe(Core::TypeBuilder<SampleData>& type) {
  type.Name("SampleData", "Sample")
      .Base<CostUpgradeData>()
      .Field("Kind", &SampleData::Kind)
      .Field("Offset", &SampleData::Offset)
      .Field("Label", &SampleData::Label)
      .Field("Tint", &SampleData::Tint);
}

std::vector<std::shared_ptr<UpgradeData>> Parse(std::string_view text) {
  return ConfigTable::Parse(Core::Type::Of<SampleData>(), text, [] { return std::make_shared<SampleData>(); });
}

TEST(ConfigTableTest, CellsConvertByTheFieldTypeInTheInvariantFormat) {
  // Four lines give two rows, as the header and the blank line make none, and both line endings
  // are accepted. Cells are trimmed, so "  7" is 7 and "a b  " is "a b", and the parentheses
  // around a vector are optional.
  auto rows = Parse(
      "ID,Value,CostCoin,Kind,Offset,Label\r\n"
      "  7,1.5,,2,(1 2 3),a b  \r\n"
      "\n"
      "8,-2.5e1,x,Two,1  2,\n");
  ASSERT_EQ(rows.size(), 2u);
  auto& first = static_cast<SampleData&>(*rows[0]);
  EXPECT_EQ(first.ID, 7);
  EXPECT_FLOAT_EQ(first.Value, 1.5f);
  EXPECT_EQ(first.CostCoin, 0);
  EXPECT_EQ(first.Kind, Shade::Two);
  EXPECT_EQ(first.Offset, (Core::Vector3{1, 2, 3}));
  EXPECT_EQ(first.Label, "a b");
  auto& second = static_cast<SampleData&>(*rows[1]);
  EXPECT_FLOAT_EQ(second.Value, -25);
  EXPECT_EQ(second.CostCoin, 0);        // not a number: left alone
  EXPECT_EQ(second.Kind, Shade::Zero);  // names are not read
  // The two spaces in "1  2" enclose an empty middle component, which stays 0 while the outer two
  // are set.
  EXPECT_EQ(second.Offset, (Core::Vector3{1, 0, 2}));
  EXPECT_EQ(second.Label, "none");

  // An unknown column is refused only once a cell under it holds text, which is why "1,2" throws
  // and "1," does not. A repeated column, a row shorter than the header and a vector of two
  // components throw as well.
  EXPECT_THROW(Parse("ID,Nothing\n1,2\n"), Core::FormatError);
  EXPECT_NO_THROW(Parse("ID,Nothing\n1,\n"));
  EXPECT_THROW(Parse("ID,ID\n1,2\n"), Core::FormatError);
  EXPECT_THROW(Parse("ID,Value\n1\n"), Core::FormatError);
  EXPECT_THROW(Parse("ID,Offset\n1,1 2\n"), Core::FormatError);
}

// Colour cells read as the engine reads colours everywhere: hexadecimal forms and colour names.
TEST(ConfigTableTest, ColourCellsTakeHexadecimalAndNames) {
  struct Case {
    const char* cell;
    Core::Color32 color;
  };
  // A short form doubles each digit: "#f808" is FF, 88, 00, 88, that is 255, 136, 0, 136. Without
  // alpha digits the alpha is 255. Text that is no colour gives transparent black, not an
  // exception.
  const Case cases[] = {
      {"#FF8000", {255, 128, 0, 255}}, {"#ff800040", {255, 128, 0, 64}}, {"#f80", {255, 136, 0, 255}},
      {"#f808", {255, 136, 0, 136}},   {"red", {255, 0, 0, 255}},        {"Green", {0, 128, 0, 255}},
      {"grey", {128, 128, 128, 255}},  {"#12345", {0, 0, 0, 0}},         {"#GG0000", {0, 0, 0, 0}},
      {"reddish", {0, 0, 0, 0}},       {"FF0000", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    auto rows = Parse(std::string("ID,Tint\n1,") + c.cell + "\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(static_cast<SampleData&>(*rows[0]).Tint, Core::Color(c.color)) << c.cell;
  }
  auto empty = Parse("ID,Tint\n1,\n");  // an empty cell keeps the initial value
  EXPECT_EQ(static_cast<SampleData&>(*empty[0]).Tint, (Core::Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

class UpgradeManagerTest : public testing::Test {
 protected:
  UpgradeManagerTest() {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    engine.DataFolder().Write("content/Setting/ABTestSetting.yaml",
                              "class: ABTestSetting\n"
                              "GroupList:\n"
                              "  - {Key: CapacityData, ConfigList: [{Key: A, Value: B}]}\n");
    // The folder B is the Value of the CapacityData entry in the setting above.
    engine.DataFolder().Write("content/Config/B/CapacityData.csv",
                              "ID,Value,CostCoin,CostDiamond\n1,10,50,0\n2,20,0,0\n3,30,0,0\n");
    engine.DataFolder().Write("content/Config/MoveSpeedData.csv", "ID,Value\n1,4\n");
    Engine::Resources::SetRoot(engine.DataFolder().Path() + "/content");
    profile = &Engine::SceneObject::Create("SaveManager").AddComponent<SaveManager>();
  }
  Testing::TestEngine engine;
  SaveManager* profile = nullptr;
};

TEST_F(UpgradeManagerTest, ATrackPaysTheCurrentRowAndKeepsItsLevel) {
  UpgradeInfoOf<CapacityData>& track = UpgradeManager::GetInfo<CapacityData>();
  EXPECT_EQ(&UpgradeManager::GetInfo<CapacityData>(), &track);
  EXPECT_EQ(track.Count(), 3);
  EXPECT_EQ(track.Level(), 1);
  EXPECT_FALSE(track.CanUpgrade());
  EXPECT_FALSE(track.Upgrade());

  // The row being left sets the price: row 1 costs 50, so the coins drop from 50 to 0 while the
  // value goes from 10 to 20.
  profile->Coin.SetValue(50);
  EXPECT_TRUE(track.Upgrade());
  EXPECT_EQ(profile->Coin.Value(), 0);
  EXPECT_EQ(track.Current()->Value, 20);
  EXPECT_TRUE(track.ForceUpgrade());
  EXPECT_TRUE(track.IsMaxLevel());
  // Row 3 is the last, and even a forced upgrade does not go past it.
  EXPECT_FALSE(track.ForceUpgrade());

  // A stored level outside the table gives the nearest row and stays stored.
  track.SetLevel(9);
  EXPECT_EQ(track.Current()->ID, 3);
  EXPECT_EQ(track.Level(), 9);
  EXPECT_EQ(track.GetData(-5)->ID, 1);

  // Without an A/B folder the table comes from "Config/".
  EXPECT_EQ(UpgradeManager::GetData<MoveSpeedData>(0)->Value, 4);
  // No table was written for this type, and the lookup throws instead of giving an empty track.
  EXPECT_THROW(UpgradeManager::GetInfo<IncomeData>(), Core::InvalidOperationError);
}

}  // namespace
