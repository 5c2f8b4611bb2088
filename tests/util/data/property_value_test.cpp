/*
 * Checks values made of a base, a buff and an equip part, each of which can be written on its own.
 * For numbers the total is the sum of the parts, and handlers hear the change of a part before the
 * change of the total. Objects cannot be added, so the buff part replaces the base while it is
 * set.
 */
#include "util/data/property_value.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Zyn::Data {
namespace {

TEST(PropertyValue, PartsAddUpAndNotify) {
  PropertyInt stat(5);
  std::vector<std::string> heard;
  stat.OnBaseValueChange = [&](int from, int to) {
    heard.push_back("base " + std::to_string(from) + ">" + std::to_string(to));
  };
  stat.OnBuffValueChange = [&](int from, int to) {
    heard.push_back("buff " + std::to_string(from) + ">" + std::to_string(to));
  };
  stat.OnValueChange = [&](int from, int to) {
    heard.push_back("total " + std::to_string(from) + ">" + std::to_string(to));
  };
  stat.SetBuffValue(2);
  stat.SetEquipValue(1);
  EXPECT_EQ(stat.Value(), 8);
  stat.SetValue(10);  // writes the base part
  EXPECT_EQ(stat.BaseValue(), 10);
  EXPECT_EQ(stat.Value(), 13);
  stat.SetBuffValue(2);  // the same number still notifies
  // The equip write leaves only a total line, as no other handler in this test hears it.
  EXPECT_EQ(heard, (std::vector<std::string>{"buff 0>2", "total 5>7", "total 7>8", "base 5>10", "total 8>13",
                                             "buff 2>2", "total 13>13"}));
  heard.clear();
  stat.Reset(1);
  EXPECT_EQ(stat.Value(), 1);
  // Reset changes the parts one after another, so listeners see passing totals: 1 + 2 + 1 = 4,
  // then 1 + 0 + 1 = 2, and 1 at the end.
  EXPECT_EQ(heard, (std::vector<std::string>{"base 10>1", "total 13>4", "buff 2>0", "total 4>2", "total 2>1"}));

  EXPECT_EQ(stat.CompareTo(0), 1);
  EXPECT_TRUE(stat.Equals(1));
  EXPECT_EQ(stat.ToString(), "1");
  PropertyInt wrapping(2147483647);
  wrapping.SetBuffValue(1);
  // The sum wraps around to the smallest int instead of failing.
  EXPECT_EQ(wrapping.Value(), -2147483647 - 1);
}

TEST(PropertyValue, StepsMakeANewValue) {
  PropertyInt stat(5);
  stat.SetBuffValue(3);
  int calls = 0;
  stat.OnValueChange = [&](int, int) { ++calls; };
  // The step folds the old total into a new base, 5 + 3 + 1 = 9, and leaves the buff at zero.
  // Handlers have to be attached again after it.
  const PropertyInt before = stat++;
  EXPECT_EQ(before.Value(), 8);
  EXPECT_EQ(stat.Value(), 9);
  EXPECT_EQ(stat.BaseValue(), 9);
  EXPECT_EQ(stat.BuffValue(), 0);
  stat.SetBuffValue(1);
  EXPECT_EQ(calls, 0);  // the new value came with handlers that do nothing
  PropertyFloat speed(1.5f);
  --speed;
  EXPECT_EQ(speed.Value(), 0.5f);
}

TEST(PropertyValue, FloatsCompareWithATolerance) {
  // The two differ by about half a millionth. Both operators need the same tolerance, or a pair
  // could be equal and unequal at once.
  EXPECT_TRUE(PropertyFloat(1.0f) == PropertyFloat(1.0000005f));
  EXPECT_FALSE(PropertyFloat(1.0f) != PropertyFloat(1.0000005f));
  EXPECT_TRUE(PropertyFloat(1.0f) != PropertyFloat(1.1f));
  EXPECT_TRUE(PropertyFloat(0.25f).Equals(0.2500001f));
  PropertyFloat speed(1.5f);
  speed.SetEquipValue(0.25f);
  EXPECT_EQ(speed.ToString(), "1.75");
  EXPECT_EQ(speed.ToString("F3"), "1.750");
  EXPECT_EQ(static_cast<float>(speed), 1.75f);
}

TEST(PropertyValue, ObjectsPreferTheBuffPart) {
  const auto plain = std::make_shared<std::string>("plain");
  const auto shiny = std::make_shared<std::string>("shiny");
  PropertyObject<std::shared_ptr<std::string>> skin(plain);
  skin.SetEquipValue(std::make_shared<std::string>("unused"));
  // The equip part has no say in the choice, so without a buff the base comes back, and as the
  // same object, since pointers are compared.
  EXPECT_EQ(skin.Value(), plain);
  skin.SetBuffValue(shiny);
  EXPECT_EQ(static_cast<std::shared_ptr<std::string>>(skin), shiny);
  skin.Reset(plain);
  EXPECT_EQ(skin.Value(), plain);
  EXPECT_EQ(skin.EquipValue(), nullptr);
}

}  // namespace
}  // namespace Zyn::Data
