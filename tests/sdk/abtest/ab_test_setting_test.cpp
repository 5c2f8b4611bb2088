/*
 * Checks how a test group settles on its variant and how the variant's value is read. A
 * hand-picked key comes first, then the index from the server, and the first variant stands in for
 * a missing or unusable index. The tests write small settings files into the engine's data folder
 * and load them through the same resource path as the game, and the last test loads the shipped
 * file. Storage is checked as well: the first start draws and stores a pick per group, which
 * CurrentKey does not use.
 */
#include "sdk/abtest/ab_test_setting.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "engine/assets/resources.h"
#include "game/game_types.h"
#include "sdk/abtest/remote_ab_test_fixture.h"
#include "storage/s_string.h"
#include "support/paths.h"

namespace {

using Zyn::Data::Persistent::sString;

// Only Off has weight in Flag, so the draw is certain, and it differs from the fallback On, so the
// two cannot be confused. SuperItem has both B and b to show that letter case counts in keys.
constexpr const char* TwoGroups =
    "class: ABTestSetting\n"
    "GroupList:\n"
    "  - Key: Flag\n"
    "    Div: DIV_FLAG\n"
    "    Param: flag_index\n"
    "    ConfigList:\n"
    "      - {Key: On, Weight: 0, Value: \"true\"}\n"
    "      - {Key: Off, Weight: 1, Value: \"False\"}\n"
    "      - {Key: One, Weight: 0, Value: \"1\"}\n"
    "  - Key: SuperItem\n"
    "    Div: DIV_SUPER\n"
    "    Param: super_index\n"
    "    ConfigList:\n"
    "      - {Key: A, Weight: 1, Value: A}\n"
    "      - {Key: B, Weight: 1, Value: B}\n"
    "      - {Key: C, Weight: 1, Value: C}\n"
    "      - {Key: b, Weight: 1, Value: b}\n";

class ABTestSettingTest : public Testing::RemoteParamsTest {
 protected:
  ABTestSettingTest() { RegisterGameTypes(); }

  ABTestSetting& Use(const std::string& yaml) {
    engine.DataFolder().Write("content/Setting/ABTestSetting.yaml", yaml);
    // The root must point at the folder just written before Ins loads the setting from it.
    Engine::Resources::SetRoot(engine.DataFolder().Path() + "/content");
    return ABTestSetting::Ins();
  }
};

TEST_F(ABTestSettingTest, TheServerIndexPicksTheVariantAndAnythingElseGivesTheFirst) {
  ABTestSetting& setting = Use(TwoGroups);
  ABTestGroup& group = *setting.GetGroup("Flag");
  struct Case {
    const char* text;  // nullptr: the server has no value
    const char* expected;
  };
  // Spaces around the number are allowed, but an index past the end, a negative one, a decimal or
  // a word gives the first variant. No value and an empty value are separate cases with the same
  // result.
  const Case cases[] = {{nullptr, "On"}, {"1", "Off"}, {"2", "One"},  {" 1 ", "Off"}, {"", "On"},
                        {"3", "On"},     {"-1", "On"}, {"one", "On"}, {"1.0", "On"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(none)");
    // Removes the value of the case before, which the nullptr case relies on.
    Clear();
    if (c.text) Set("flag_index", c.text);
    EXPECT_EQ(group.CurrentKey(), c.expected);
  }
  EXPECT_EQ(java.Diversions(), std::vector<std::string>{"DIV_FLAG"}) << "each read triggers the diversion";

  Set("flag_index", "1");
  // The server asks for Off and the pick says One, so the result shows which of them won.
  group.TestKey = "One";
  const int calls = java.CountCalls("getParamStringValue(");
  EXPECT_EQ(group.CurrentKey(), "One") << "a hand-picked variant wins, without asking the server";
  EXPECT_EQ(java.CountCalls("getParamStringValue("), calls);
  group.TestKey = "Missing";
  EXPECT_EQ(group.CurrentKey(), "Off") << "an unknown pick is as none";
  group.TestKey = "One";
  setting.ClearAllTest();
  EXPECT_EQ(group.CurrentKey(), "Off");
}

TEST_F(ABTestSettingTest, ValuesConvertToFlagsNumbersAndTexts) {
  ABTestSetting& setting = Use(TwoGroups);
  EXPECT_TRUE(setting.GetValue<bool>("Flag")) << "\"true\" in any letter case";
  EXPECT_FALSE(setting.GetValue<bool>("Flag", "Off"));
  // A text that is no flag gives false and a log entry instead of an error to the caller. The same
  // "1" reads well as a number just below.
  EXPECT_FALSE(setting.GetValue<bool>("Flag", "One")) << "\"1\" is no flag";
  EXPECT_EQ(Logged("'1' was not recognized"), 1) << "the failed conversion is logged";
  EXPECT_EQ(setting.GetValue<int>("Flag", "One"), 1);
  EXPECT_EQ(setting.GetValue<std::string>("Flag", "Off"), "False");
  EXPECT_EQ(setting.GetValue("Flag", "Missing", std::optional<std::string>("dflt")), "dflt");
  EXPECT_EQ(setting.GetValue("NoGroup", "", std::optional<std::string>("dflt")), "dflt");
  EXPECT_TRUE(setting.GetValue<bool>("NoGroup", "", true)) << "a missing group gives the caller's default";
  // This file has no WorldMap group, so the named question falls back to false.
  EXPECT_FALSE(setting.UseWorldMap()) << "a missing named group gives false";
  EXPECT_EQ(setting.ConfigPath(), "");

  ABTestGroup& super = *setting.GetGroup("SuperItem");
  for (const auto& [index, newItem] :
       std::vector<std::pair<const char*, bool>>{{"0", false}, {"1", true}, {"2", true}, {"3", false}}) {
    SCOPED_TRACE(index);
    Set("super_index", index);
    EXPECT_EQ(setting.NewSuperItem(), newItem);
  }
  super.TestKey = "B";
  EXPECT_EQ(setting.SuperItemGroup(), "B");
}

TEST_F(ABTestSettingTest, TheFirstStartStoresOneWeightedPickPerGroupAndKeepsIt) {
  sString stored("SuperItem", std::nullopt);
  // Stored before Use, because loading the setting draws a pick for each group that has none yet.
  stored.SetValue("C");
  Use(TwoGroups);
  EXPECT_EQ(sString("Flag", std::nullopt).Value(), "Off") << "the only variant of positive weight";
  EXPECT_EQ(stored.Value(), "C") << "a stored pick is never drawn again";
  Set("flag_index", "0");
  // The server's 0 gives On although Off was stored, which shows that the stored pick has no say.
  EXPECT_EQ(ABTestSetting::Ins().GetGroup("Flag")->CurrentKey(), "On") << "and the stored pick is not read";
}

TEST_F(ABTestSettingTest, AnAssetWithRepeatedKeysOrAnEmptyGroupFailsToLoad) {
  // In turn: two groups with one key, two variants with one key inside a group, and a group
  // without variants.
  const char* faulty[] = {
      "class: ABTestSetting\nGroupList:\n  - {Key: G, ConfigList: [{Key: A, Value: x}]}\n"
      "  - {Key: G, ConfigList: [{Key: A, Value: y}]}\n",
      "class: ABTestSetting\nGroupList:\n  - {Key: G, ConfigList: [{Key: A, Value: x}, {Key: A, Value: y}]}\n",
      "class: ABTestSetting\nGroupList:\n  - {Key: G, ConfigList: []}\n",
  };
  for (const char* yaml : faulty) {
    SCOPED_TRACE(yaml);
    engine.DataFolder().Write("content/Setting/ABTestSetting.yaml", yaml);
    Engine::Resources::SetRoot(engine.DataFolder().Path() + "/content");
    EXPECT_THROW(ABTestSetting::Load(), Core::Error);
  }
}

TEST_F(ABTestSettingTest, TheShippedGroupsPlayTheirFirstVariantAndEveryOtherLoads) {
  Engine::Resources::SetRoot(Testing::SourcePath("content"));
  ABTestSetting& setting = ABTestSetting::Ins();
  EXPECT_TRUE(setting.UseWorldMap());
  EXPECT_TRUE(setting.LevelSave());
  EXPECT_EQ(setting.SuperItemGroup(), "B");
  EXPECT_TRUE(setting.NewSuperItem());
  EXPECT_TRUE(setting.RequireSpeed());
  EXPECT_TRUE(setting.EnableLandBg());
  EXPECT_FALSE(setting.NearCameraParam());
  EXPECT_FALSE(setting.StackEffect());
  EXPECT_FALSE(setting.ADBreak());
  for (ABTestGroup& group : setting.GroupList) {
    for (const ABTestConfig& config : group.ConfigList) {
      SCOPED_TRACE(group.Key + "/" + config.Key);
      // Picking each variant by hand makes every one current without needing a server index.
      group.TestKey = config.Key;
      EXPECT_EQ(group.CurrentKey(), config.Key);
      // A value that fails to convert is only logged, so the log count after the loop is the real
      // check. SuperItem is left out because its variants are told apart by letter and are not
      // flags.
      if (group.Key != "SuperItem") setting.GetValue<bool>(group.Key);
    }
  }
  EXPECT_EQ(Logged("not recognized"), 0) << "every variant's value converts\n" << engine.LogText();
}

}  // namespace
