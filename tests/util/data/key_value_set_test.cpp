/*
 * Pins how a key-value set stores what is read from it and converts what goes in and out. A typed
 * set keeps its own value type and converts on request, while a plain set keeps text, so numbers
 * and objects pass through strings or JSON. Reading can add a key, so the order of the calls
 * decides the later sizes and the JSON.
 */
#include "util/data/key_value_set.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "storage/json/json_exception.h"
#include "support/engine_fixture.h"

namespace Zyn::Data {
namespace {

TEST(KeyValueSet, ReadingAMissingKeyStoresItsDefault) {
  KeyValueSetOf<int, int> set;
  EXPECT_EQ(set.Get(3, 7), 7);
  // The first Get stored 7 under 3, so the second default of 9 is ignored.
  EXPECT_EQ(set.Get(3, 9), 7);
  EXPECT_EQ(set[4], 0);
  EXPECT_EQ(set.Dic.Size(), 2u);
  set[4] = 12;
  EXPECT_EQ(set.Set(5, 1), 1);
  EXPECT_EQ(set.Get<std::string>(4), "12");
  EXPECT_EQ(set.Get<float>(6), 0.0f);  // stored as 0 on the way
  EXPECT_TRUE(set.Dic.Contains(6));
  EXPECT_EQ(set.ToJson(), "{\n\t\"3\":7,\n\t\"4\":12,\n\t\"5\":1,\n\t\"6\":0\n}");
  set.Clear();
  EXPECT_EQ(set.ToJson(), "{}");
  EXPECT_EQ(set.ToString(), "{}");
}

TEST(KeyValueSet, ConvertsOnSetAndGet) {
  Testing::TestEngine engine;
  KeyValueSet set;
  // The result is converted to int, but the text kept comes from the 2.5 passed in, which is why
  // the float read below loses nothing.
  EXPECT_EQ(set.Set<int>("n", 2.5), 2);
  EXPECT_EQ(set["n"], "2.5");
  EXPECT_EQ(set.Get<float>("n"), 2.5f);
  EXPECT_EQ(set.Set<bool>("b", true), true);
  EXPECT_EQ(set["b"], "True");
  EXPECT_TRUE(engine.Log().empty());
  EXPECT_EQ(set.Get<int>("b"), 0);  // "True" is no number: logged, zero
  EXPECT_EQ(engine.Log().size(), 1u);
}

struct Loot {
  std::string name;
  std::vector<int> counts;
  REFLECT(Loot);
};
void Describe(Core::TypeBuilder<Loot>& type) {
  type.Name("Loot", "Sample").Field("name", &Loot::name).Field("counts", &Loot::counts);
}

TEST(KeyValueSet, TextSetsHoldObjectsAsJson) {
  KeyValueSet set(std::string(R"({"a":"1","b":"text"})"));
  EXPECT_EQ(set["a"], "1");
  EXPECT_EQ(set["b"], "text");
  EXPECT_TRUE(KeyValueSet(std::nullopt).Dic.IsEmpty());
  EXPECT_TRUE(KeyValueSet(std::string()).Dic.IsEmpty());
  EXPECT_THROW(KeyValueSet(std::string("[1, 2]")), Json::JsonException);

  set.SetObject("loot", Loot{"coins", {1, 2}});
  EXPECT_EQ(set["loot"], R"({"name":"coins","counts":[1,2]})");
  const Loot loot = set.GetObject<Loot>("loot");
  EXPECT_EQ(loot.name, "coins");
  EXPECT_EQ(loot.counts, (std::vector<int>{1, 2}));

  EXPECT_THROW(set.GetObject<Loot>("missing"), Core::ArgumentNullError);
  // The key is in the set even though reading it as an object threw, so a failed read still
  // enlarges the set.
  EXPECT_TRUE(set.Dic.Contains("missing"));
  EXPECT_THROW(set.SetObject("none", std::shared_ptr<Loot>()), Core::ArgumentNullError);
  EXPECT_EQ(KeyValueSet(set.ToJson()).Dic.Size(), set.Dic.Size());
}

}  // namespace
}  // namespace Zyn::Data
