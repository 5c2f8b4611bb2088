/*
 * Checks how assets are found, cached, dropped and built from files in a content folder. The small
 * types at the top pair a class with a Describe function, which gives the YAML reader the names
 * and members to fill. The fixture points Resources at a temporary folder and writes the starting
 * files; some tests then rewrite them to see which version comes back. An asset and the parsed
 * file behind it are kept separately, so the order of writing, unloading, forgetting and loading
 * decides the result.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/maths/vector3.h"
#include "core/type_builder.h"
#include "engine/assets/content_error.h"
#include "engine/assets/content_loader.h"
#include "engine/assets/content_node.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/value_reader.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/paths.h"

namespace Engine {
namespace {

struct Level {
  int id = 0;
  std::string name;
  Vector3 spawn;
  friend bool operator==(const Level&, const Level&) = default;
  REFLECT(Level);
};
// The order of the fields counts, since a Level may be written as a plain list: [2, Beach, [1, 0,
// 0]] gives id 2, name Beach and spawn (1, 0, 0).
void Describe(TypeBuilder<Level>& type) {
  type.Name("Level").Field("id", &Level::id).Field("name", &Level::name).Field("spawn", &Level::spawn);
}

class Effect {
 public:
  virtual ~Effect() = default;
  float power = 0;
  REFLECT(Effect);
};
void Describe(TypeBuilder<Effect>& type) { type.Name("Effect").Field("power", &Effect::power); }

class Burst : public Effect {
 public:
  int count = 0;
  REFLECT(Burst);
};
// Only count is listed here; power comes in through the base, so {class: Burst, power: 2, count:
// 5} fills both.
void Describe(TypeBuilder<Burst>& type) { type.Name("Burst").Base<Effect>().Field("count", &Burst::count); }

class GameSetting : public Asset {
 public:
  int coins = 0;
  float rate = 1;
  std::string title;
  // Starts with a value so that the null in the settings file has something to clear; with an
  // empty default, a skipped field would look the same.
  std::optional<std::string> motto = "none";
  std::optional<int> bonus;
  std::vector<Level> levels;
  std::map<std::string, int> prices;
  std::vector<std::shared_ptr<Effect>> effects;
  std::shared_ptr<Level> first;
  Ref<TextAsset> table;
  Ref<SceneObject> prefab;
  REFLECT(GameSetting);
};
void Describe(TypeBuilder<GameSetting>& type) {
  type.Name("GameSetting")
      .Base<Asset>()
      .Field("coins", &GameSetting::coins)
      .Field("rate", &GameSetting::rate)
      .Field("title", &GameSetting::title)
      .Field("motto", &GameSetting::motto)
      .Field("bonus", &GameSetting::bonus)
      .Field("levels", &GameSetting::levels)
      .Field("prices", &GameSetting::prices)
      .Field("effects", &GameSetting::effects)
      .Field("first", &GameSetting::first)
      .Field("table", &GameSetting::table)
      .Field("prefab", &GameSetting::prefab);
}

class Resource : public ::testing::Test {
 protected:
  void SetUp() override {
    Type::Of<GameSetting>();
    Type::Of<Burst>();
    RegisterPointerBase<Effect>();
    Resources::SetRoot(folder.Path());
    // Three bytes of UTF-8 byte order mark and five of text make 8. Loading keeps the mark in
    // bytes and strips it from text. The hex escape ends at I, which is no hex digit; a letter
    // from A to F there would be taken into it.
    folder.Write("CSV/Levels.csv", "\xEF\xBB\xBFID\n1\n");
    folder.Write("CSV/Sub/Rows.txt", "rows");
    folder.Write("CSV/Notes.md", "not an asset");
    folder.Write("Items/Shop.csv", "Key,Price\n");
    folder.Write("Items/Shop.yaml", "class: GameSetting\ncoins: 5\n");
    folder.Write("Prefabs/Coin.yaml", "tag: Money\n");
    folder.Write("scenes/Main.yaml", "objects: []\n");
  }
  Testing::TemporaryFolder folder;
};

TEST_F(Resource, LoadsByPathAndClassOnceAndIsNullWhenAbsent) {
  Ref<TextAsset> levels = Resources::Load<TextAsset>("CSV/Levels");
  ASSERT_TRUE(levels);
  EXPECT_EQ(levels, Resources::Load<TextAsset>("CSV/Levels"));
  EXPECT_EQ(levels->name, "Levels");
  EXPECT_EQ(levels->ResourcePath(), "CSV/Levels");
  EXPECT_EQ(levels->text, "ID\n1\n");
  EXPECT_EQ(levels->bytes.size(), 8u);

  // Absent, of another class, or not an asset at all: null, and no error.
  EXPECT_FALSE(Resources::Load<TextAsset>("CSV/Missing"));
  EXPECT_FALSE(Resources::Load<Template>("CSV/Levels"));
  EXPECT_FALSE(Resources::Load<Asset>("scenes/Main"));
  EXPECT_FALSE(Resources::Load<Asset>("../outside"));
  EXPECT_FALSE(Resources::Exists("CSV/Missing", Type::Of<TextAsset>()));

  // One path, two files: the class asked for picks the file.
  Ref<TextAsset> table = Resources::Load<TextAsset>("Items/Shop");
  Ref<GameSetting> shop = Resources::Load<GameSetting>("Items/Shop");
  ASSERT_TRUE(table && shop);
  EXPECT_EQ(table->text, "Key,Price\n");
  EXPECT_EQ(shop->coins, 5);
  EXPECT_EQ(Resources::Load<Asset>("Items/Shop"), shop);  // the first loader that fits: ".yaml"

  std::vector<std::string> names;
  // Subfolders are searched too, and the paths come back in the order compared below. Notes.md
  // lies in the same folder but is left out.
  for (const Ref<TextAsset>& text : Resources::LoadAll<TextAsset>("CSV")) names.push_back(text->ResourcePath());
  EXPECT_EQ(names, (std::vector<std::string>{"CSV/Levels", "CSV/Sub/Rows"}));

  // Another extension, added by the code that draws or plays it.
  int reads = 0;
  // The loader returns fixed text and counts its calls, so two loads with one read show that the
  // second came from the cache.
  Resources::AddLoader({".note", &Type::Of<TextAsset>(), nullptr, [&](const std::string&, const std::string&) {
                          ++reads;
                          auto made = std::make_shared<TextAsset>();
                          made->text = "note";
                          return made;
                        }});
  folder.Write("Notes/First.note", "");
  EXPECT_EQ(Resources::Load<TextAsset>("Notes/First")->text, "note");
  Resources::Load<TextAsset>("Notes/First");
  EXPECT_EQ(reads, 1);

  // A new root empties the cache.
  Testing::TemporaryFolder other;
  Resources::SetRoot(other.Path());
  // The variable still exists, but the asset went with the old root's cache, and a Ref to a
  // destroyed asset tests false.
  EXPECT_FALSE(levels);
  EXPECT_FALSE(Resources::Load<TextAsset>("CSV/Levels"));
}

// Parsed files are kept for the life of the root, past UnloadAll. A program that rewrites one (a fuzzer feeding inputs
// through one file name) unloads that path, or forgets the file, or it keeps reading the first version.
TEST_F(Resource, ARewrittenFileIsReadAgainOnlyOnceUnloadedOrForgotten) {
  ASSERT_EQ(Resources::Load<GameSetting>("Items/Shop")->coins, 5);
  folder.Write("Items/Shop.yaml", "class: GameSetting\ncoins: 9\n");
  Resources::UnloadAll();
  // A new asset is built here, but from the parsed content still in memory, hence 5 while the disk
  // already says 9.
  EXPECT_EQ(Resources::Load<GameSetting>("Items/Shop")->coins, 5);
  // The load above cached another asset made from the old content, so that one is dropped as well
  // before the file is forgotten.
  Resources::UnloadAll();
  // Takes a file name with its extension, unlike Load and Unload, which take the path without one.
  Detail::ForgetContentFile("Items/Shop.yaml");
  EXPECT_EQ(Resources::Load<GameSetting>("Items/Shop")->coins, 9);
  // Forgetting a file that was never read, or is not there, is no fault.
  Detail::ForgetContentFile("Items/Absent.yaml");

  // Unloading one path drops its assets of every class and its parsed file; the others stay as they were.
  Ref<GameSetting> shop = Resources::Load<GameSetting>("Items/Shop");
  Ref<TextAsset> table = Resources::Load<TextAsset>("Items/Shop");
  Ref<TextAsset> levels = Resources::Load<TextAsset>("CSV/Levels");
  folder.Write("Items/Shop.yaml", "class: GameSetting\ncoins: 12\n");
  Resources::Unload("Items/Shop");
  EXPECT_FALSE(shop);
  EXPECT_FALSE(table);
  ASSERT_TRUE(levels);
  EXPECT_EQ(Resources::Load<TextAsset>("CSV/Levels"), levels);
  EXPECT_EQ(Resources::Load<GameSetting>("Items/Shop")->coins, 12);
  Resources::Unload("Items/Absent");
  Resources::Unload("../outside");
}

TEST_F(Resource, SettingsAssetLoadsByClassNameWithEveryKindOfValue) {
  // The file mixes the forms a value may take: ~ is YAML's null and empties motto, a Level is
  // given by field names or by position, table is a bare asset path, and prefab names the template
  // whose object it wants.
  folder.Write("Setting/GameSetting.yaml", R"(
class: GameSetting
coins: 250
rate: 1.5
title: 清扫岛
motto: ~
bonus: 3
levels:
  - {id: 1, name: Dock, spawn: [0, 0, -5]}
  - [2, Beach, [1, 0, 0]]
prices: {Hat: 10, Cap: 25}
effects:
  - {class: Burst, power: 2, count: 5}
  - {power: 1}
first: {id: 7}
table: CSV/Levels
prefab: {template: Prefabs/Coin}
)");
  Ref<GameSetting> setting = Resources::Load<GameSetting>("Setting/" + Type::Of<GameSetting>().Name());
  ASSERT_TRUE(setting);
  EXPECT_EQ(setting->name, "GameSetting");
  EXPECT_EQ(setting->coins, 250);
  EXPECT_FLOAT_EQ(setting->rate, 1.5f);
  EXPECT_EQ(setting->title, "清扫岛");
  EXPECT_FALSE(setting->motto.has_value());
  EXPECT_EQ(setting->bonus, 3);
  ASSERT_EQ(setting->levels.size(), 2u);
  EXPECT_EQ(setting->levels[0].name, "Dock");
  EXPECT_EQ(setting->levels[0].spawn, (Vector3{0, 0, -5}));
  EXPECT_EQ(setting->levels[1].id, 2);
  EXPECT_EQ(setting->levels[1].spawn, (Vector3{1, 0, 0}));
  EXPECT_EQ(setting->prices, (std::map<std::string, int>{{"Cap", 25}, {"Hat", 10}}));
  ASSERT_EQ(setting->effects.size(), 2u);
  // The cast tells which class the reader built: the first entry names Burst, the second names
  // none and is not made one.
  auto* burst = dynamic_cast<Burst*>(setting->effects[0].get());
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->count, 5);
  EXPECT_FLOAT_EQ(burst->power, 2);
  EXPECT_EQ(dynamic_cast<Burst*>(setting->effects[1].get()), nullptr);
  ASSERT_TRUE(setting->first);
  EXPECT_EQ(setting->first->id, 7);
  EXPECT_EQ(setting->table, Resources::Load<TextAsset>("CSV/Levels"));
  ASSERT_TRUE(setting->prefab);
  EXPECT_EQ(setting->prefab->tag, "Money");

  // Shared: a write shows in every user. A copy is the caller's own.
  setting->coins = 300;
  EXPECT_EQ(Resources::Load<GameSetting>("Setting/GameSetting")->coins, 300);
  std::shared_ptr<GameSetting> copy = CopyAsset(*setting);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy->Id(), setting->Id());
  EXPECT_EQ(copy->coins, 300);
  // Writing through the copy shows how deep it goes: the Level behind first and the list elements
  // are the copy's own, so 8 and Pier do not reach the original. The table is a Ref and stays
  // shared.
  copy->first->id = 8;
  copy->levels[0].name = "Pier";
  EXPECT_EQ(setting->first->id, 7);
  EXPECT_EQ(setting->levels[0].name, "Dock");
  EXPECT_EQ(copy->table, setting->table);
}

TEST_F(Resource, FaultyFileRaisesInsteadOfReadingAsAbsent) {
  folder.Write("Setting/Broken.yaml", "class: GameSetting\ncoins: many\n");
  // The error is caught by hand because its contents matter: the file relative to the root with
  // its extension, and the line counted from 1, where "coins: many" is the second and cannot
  // become an int.
  try {
    Resources::Load<GameSetting>("Setting/Broken");
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_EQ(error.File(), "Setting/Broken.yaml");
    EXPECT_EQ(error.Line(), 2);
  }
  EXPECT_FALSE(Resources::Load<GameSetting>("Setting/Absent"));
}

TEST_F(Resource, AListThatFailsToReadIsLeftEmptyNotWithHoles) {
  // The second effect names no class: a fault. The list must not keep the null it appended for it, since code that
  // walks such lists (and destroys them) follows every element.
  const ContentNode node = ParseYaml("[{class: Burst, count: 2}, {class: Nowhere}, {class: Burst}]", "test.yaml");
  std::vector<std::shared_ptr<Effect>> effects;
  ContentFaults faults;
  ValueReader reader(faults, nullptr, false);
  // Read reports failure by its result and notes the fault in faults instead of throwing. The one
  // bad entry costs the whole list: the Burst with count 2 before it is dropped as well.
  EXPECT_FALSE(reader.Read(Type::Of<std::vector<std::shared_ptr<Effect>>>(), &effects, node));
  EXPECT_EQ(faults.Count(), 1u);
  EXPECT_TRUE(effects.empty());
}

}  // namespace
}  // namespace Engine
