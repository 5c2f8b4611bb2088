/*
 * The tests work from two sides: value objects such as sInt, sString and sDateTime, and the raw
 * text in the preferences store behind them. Comparing the two shows when a read writes its
 * default back, when a cached value is served and when callbacks run. Objects with the same key
 * share the stored text and the callback, but each has its own cache. Each test makes its engine
 * before it touches the store.
 */
#include "storage/save_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/system/preferences.h"
#include "storage/s_bool.h"
#include "storage/s_date_time.h"
#include "storage/s_string.h"
#include "storage/save_number.h"
#include "support/engine_fixture.h"

namespace Zyn::Data::Persistent {
namespace {

using Engine::Preferences;

// Both helpers add the prefix that the value classes put before their keys, so a test can see or
// plant the raw text.
std::string Stored(const std::string& key) { return Preferences::GetString("Sweep Isle." + key); }
void Store(const std::string& key, const std::string& text) { Preferences::SetString("Sweep Isle." + key, text); }

TEST(SaveValue, ReadsTheDeclaredDefaultForZeroValues) {
  Testing::TestEngine engine;
  struct Case {
    const char* stored;  // null: no entry
    int declared;
    int reads;
    const char* after;  // null: no entry
  };
  // An int that reads as 0, whether from no entry, empty text, "0" or text that is no number,
  // gives the declared default and writes it back. With a declared 0 there is nothing to write, so
  // no entry appears; a stored 7 wins over the default 1.
  const Case cases[] = {
      {nullptr, 1, 1, "1"}, {"", 1, 1, "1"},          {"0", 1, 1, "1"},
      {"abc", 5, 5, "5"},   {nullptr, 0, 0, nullptr}, {"7", 1, 7, "7"},
  };
  int index = 0;
  for (const Case& c : cases) {
    // A fresh key for each case keeps one case's written default out of the next.
    const std::string key = "LevelIndex" + std::to_string(index++);
    if (c.stored) Store(key, c.stored);
    sInt value(key, c.declared);
    EXPECT_EQ(value.Value(), c.reads) << key;
    EXPECT_EQ(Preferences::HasKey("Sweep Isle." + key), c.after != nullptr) << key;
    if (c.after) {
      EXPECT_EQ(Stored(key), c.after) << key;
    }
  }

  // A bool returns its default without writing it, unlike an int.
  sBool flag("Flag", true);
  EXPECT_TRUE(flag.Value());
  EXPECT_FALSE(Preferences::HasKey("Sweep Isle.Flag"));
  sBool stored("Stored", true);
  // The text is planted after the object is made and still counts, because reading waits for
  // Value().
  Store("Stored", "False");
  EXPECT_FALSE(stored.Value());
  sBool bad("Bad", true);
  Store("Bad", "maybe");
  // Text that is no bool reads as false, not as the declared true.
  EXPECT_FALSE(bad.Value());

  sString text("Group", "A");
  EXPECT_EQ(text.Value(), "A");
  EXPECT_EQ(Stored("Group"), "A");
  sString none("None", std::nullopt);
  EXPECT_EQ(none.Value(), std::nullopt);
  EXPECT_FALSE(Preferences::HasKey("Sweep Isle.None"));
}

TEST(SaveValue, WritesThroughAndCallsTheKeysCallback) {
  Testing::TestEngine engine;
  sInt level("Level", 1);
  sInt twin("Level", 1);
  std::vector<int> seen;
  // The callback is fetched, extended and set again. Because it belongs to the key, twin's fetch
  // below already holds level's function, and both run on one write.
  auto callback = level.OnChangeValue();
  callback += [&](int value) { seen.push_back(value); };
  level.SetOnChangeValue(callback);
  auto other = twin.OnChangeValue();
  other += [&](int value) { seen.push_back(-value); };
  twin.SetOnChangeValue(other);

  // This read fills twin's cache, which the write through level leaves alone.
  EXPECT_EQ(twin.Value(), 1);
  level.SetValue(0);
  EXPECT_EQ(Stored("Level"), "0");
  // Minus 0 is 0, so the two entries show that both functions ran, not in which order.
  EXPECT_EQ(seen, (std::vector<int>{0, 0}));
  // The write dropped only level's cache; twin keeps what it read.
  EXPECT_EQ(twin.Value(), 1);
  // Level reads the stored "0" afresh, takes it for unset and writes its default 1 back.
  EXPECT_EQ(level.Value(), 1);
  EXPECT_EQ(Stored("Level"), "1");

  level.SetValue(1);  // the value held is written and reported too
  EXPECT_EQ(seen.size(), 4u);
  const auto statements = Preferences::Store().Statistics().statements;
  EXPECT_EQ(level.Value(), 1);
  EXPECT_EQ(level.Value(), 1);
  // Reading right after a write runs no further statement in the store.
  EXPECT_EQ(Preferences::Store().Statistics().statements, statements);
  EXPECT_EQ(SaveValueOf<int32_t>::ParamDic().at("Level"), &twin);

  sFloat ratio("Ratio", 0);
  ratio.SetValue(1.0f / 3);
  EXPECT_EQ(Stored("Ratio"), "0.3333333");
  // The text keeps seven digits and parses to the float just below 1.0f / 3, so the round trip is
  // not exact.
  EXPECT_EQ(ratio.Value(), 0.3333333f);
}

TEST(SaveValue, NumbersWorkLikePlainNumbers) {
  Testing::TestEngine engine;
  sInt coins("Coins", 0);
  coins.SetValue(100);
  EXPECT_EQ(coins - 30, 70);
  EXPECT_EQ(coins * 3, 300);
  EXPECT_EQ(Stored("Coins"), "100");

  sInt counter("Counter", 1);
  std::vector<int> seen;
  counter.SetOnChangeValue(ChangeCallback<int32_t>([&](int value) { seen.push_back(value); }));
  Store("Counter", "0");
  // The stored "0" reads as the default 1, so the increment writes 2.
  ++counter;
  EXPECT_EQ(Stored("Counter"), "2");
  counter.SetValue(1);
  counter--;
  EXPECT_EQ(Stored("Counter"), "0");
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
  // The decrement stored 0, which again reads as the default 1.
  EXPECT_EQ(counter.Value(), 1);

  sInt top("Top", 0);
  top.SetValue(std::numeric_limits<int32_t>::max());
  // The increment wraps from the largest int to the smallest instead of throwing.
  ++top;
  EXPECT_EQ(Stored("Top"), "-2147483648");
  sInt seven("Seven", 7);
  EXPECT_EQ(seven / 2, 3);
  sInt minus("Minus", -7);
  // Integer division drops the fraction towards zero: -3.5 becomes -3.
  EXPECT_EQ(minus / 2, -3);
  EXPECT_THROW(seven / 0, Core::DivideByZeroError);
  sFloat half("Half", 7.5f);
  EXPECT_EQ(half / 2, 3.75f);

  sInt a("A", 5);
  sInt b("B", 5);
  EXPECT_TRUE(a == b);
  sString s1("S1", "x");
  sString s2("S2", "x");
  EXPECT_TRUE(s1 == s2);
  // Comparing values of different types throws rather than giving false.
  EXPECT_THROW(a.Equals(s1), Core::InvalidCastError);
}

TEST(SaveValue, ConversionMembers) {
  Testing::TestEngine engine;
  sFloat f("F", 2.5f);
  // Truncation and rounding to even both turn 2.5 into 2, so this does not tell them apart.
  EXPECT_EQ(f.ToInt32(), 2);
  EXPECT_EQ(f.ToDecimal().ToString(), "2.5");
  EXPECT_THROW(f.ToChar(), Core::InvalidCastError);
  sFloat nan("Nan", std::nanf(""));
  EXPECT_THROW(nan.ToInt64(), Core::OverflowError);
  sInt big("Big", 70000);
  // 70000 is above 32767, the largest 16-bit value.
  EXPECT_THROW(big.ToInt16(), Core::OverflowError);
  EXPECT_THROW(big.ToDateTime(), Core::InvalidCastError);
  EXPECT_TRUE(big.ToBoolean());
  EXPECT_EQ(big.ToString(Core::NumberFormat::Invariant()), "70000");
  EXPECT_EQ(big.GetTypeCode(), Core::TypeKind::Int32);
  sString none("None", std::nullopt);
  // An absent string converts to false and 0, but has no character to give.
  EXPECT_FALSE(none.ToBoolean());
  EXPECT_EQ(none.ToInt32(), 0);
  EXPECT_THROW(none.ToChar(), Core::ArgumentError);
  sString word("Word", "yes");
  EXPECT_THROW(word.ToBoolean(), Core::FormatError);
  EXPECT_THROW(word.ToDateTime(), Core::InvalidCastError);
  sBool flag("Flag", true);
  EXPECT_EQ(flag.ToByte(), 1);
  EXPECT_EQ(flag.ToType(Core::Type::Of<Core::Any>()), Core::Any(true));
}

TEST(SaveValue, DateTimeCounts) {
  Testing::TestEngine engine;  // the local zone is 8 hours ahead of UTC
  const Core::DateTime epoch(1970, 1, 1, 8, 0, 0);
  struct Case {
    int64_t count;
    Core::DateTime reads;
  };
  // The size of the count picks its unit: up to 9,999,999,999 it is seconds, from 10,000,000,000
  // on milliseconds. The last case is 09:00 UTC, hence 17:00 local.
  const Case cases[] = {
      {9'999'999'999, epoch.AddSeconds(9'999'999'999.0)},         // seconds: November 2286
      {10'000'000'000, epoch.AddMilliseconds(10'000'000'000.0)},  // milliseconds: April 1970
      {-1, epoch.AddSeconds(-1)},
      {1'772'355'600, Core::DateTime(2026, 3, 1, 17, 0, 0)},  // Unix seconds read as seconds
  };
  for (const Case& c : cases) EXPECT_EQ(sDateTime::TimeStamp2DateTime(c.count), c.reads) << c.count;
  EXPECT_EQ(sDateTime::TimeStamp2DateTime(-1).Kind(), Core::DateTimeKind::Local);

  sDateTime start("Start", Core::DateTime(1970, 1, 1));
  // Local midnight is 8 hours before the epoch, written as -28,800,000 milliseconds. A count that
  // small is read as seconds, so DateTimeValue gives a date that many seconds before the epoch.
  EXPECT_EQ(start.Value(), -28'800'000);
  EXPECT_EQ(Stored("Start"), "-28800000");
  EXPECT_EQ(start.DateTimeValue(), epoch.AddSeconds(-28'800'000.0));

  // The earliest date comes back, read as milliseconds.
  sDateTime earliest("Earliest", Core::DateTime::MinValue());
  EXPECT_EQ(earliest.DateTimeValue(), Core::DateTime::MinValue());
  sDateTime precise("Precise", Core::DateTime());
  // The extra 1234 ticks are less than a millisecond and do not survive the stored count.
  const Core::DateTime when = Core::DateTime(2026, 5, 6, 7, 8, 9, 10).AddTicks(1234);
  precise.SetDateTimeValue(when);
  EXPECT_EQ(precise.DateTimeValue(), Core::DateTime(2026, 5, 6, 7, 8, 9, 10));
  EXPECT_EQ(precise.ToString(), "05/06/2026 07:08:09");
  sDateTime same("Same", Core::DateTime(2026, 5, 6, 7, 8, 9, 10));
  EXPECT_TRUE(precise == same);
  EXPECT_TRUE(sDateTime::AreEqual(nullptr, nullptr));
  EXPECT_FALSE(sDateTime::AreEqual(&same, nullptr));
  // The number fits in 64 bits, but as milliseconds it lies beyond the last date, so the
  // conversion throws.
  Store("Far", "999999999999999999");
  sDateTime far("Far", Core::DateTime());
  EXPECT_THROW(far.DateTimeValue(), Core::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Zyn::Data::Persistent
