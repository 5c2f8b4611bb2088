/*
 * Exercises the save facade on its preferences back-end, comparing the raw stored entries with
 * what the typed calls wrote and read. Values go in through SaveData or through the sInt,
 * sDateTime, sList, sDictionary and sObject wrappers, and Stored looks at the resulting text
 * directly. Further tests cover defaults, failed writes, unsupported operations, encryption and a
 * restart. Each test first builds a TestEngine, whose log also shows whether anything went wrong
 * on the way.
 */
#include "storage/save_data_prefs.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "core/type_builder.h"
#include "engine/system/preferences.h"
#include "storage/crypto/md5_util.h"
#include "storage/crypto/security_settings.h"
#include "storage/s_date_time.h"
#include "storage/s_dictionary.h"
#include "storage/s_list.h"
#include "storage/s_object.h"
#include "storage/save_data.h"
#include "storage/save_number.h"
#include "support/engine_fixture.h"
#include "support/restart.h"

namespace Sample {

// Both names and positions matter to saved data: SetValue stores Gaming by name, Set stores it as
// 2. Renaming or reordering the entries changes what existing saves mean.
enum class Phase { Ready, Start, Gaming };
REFLECT_ENUM(Phase, Ready, Start, Gaming);

struct Point {
  int x = 0;
  int y = 0;
  REFLECT(Point);
};
void Describe(Core::TypeBuilder<Point>& type) {
  type.Name("Point", "Sample").Field("x", &Point::x).Field("y", &Point::y);
}

class Slot : public Zyn::Data::Persistent::sObjectOf<Slot> {
 public:
  Slot() = default;
  explicit Slot(std::string key) : sObjectOf(std::move(key)) {}
  int Level = 0;
  REFLECT(Slot);
};
// Only Level is listed here; Key comes from the described base and is written ahead of it, as in
// {"Key":"Slot","Level":3}.
void Describe(Core::TypeBuilder<Slot>& type) {
  type.Name("Slot", "Sample").Base<Zyn::Data::Persistent::sObject>().Field("Level", &Slot::Level);
}

}  // namespace Sample

namespace Zyn::Data::Persistent {
namespace {

using Engine::Preferences;

// Reads past the facade. An entry's name is the module, a dot and the key; with encryption on,
// entries have hashed names and are not found this way.
std::string Stored(const std::string& key) { return Preferences::GetString("Sweep Isle." + key); }

TEST(SaveDataPrefs, StoresTheExactTexts) {
  Testing::TestEngine engine;
  SaveData::SetValue<int32_t>("Int", -12);
  SaveData::SetValue<int64_t>("Long", 9'000'000'000);
  SaveData::SetValue<float>("Tenth", 0.1f);
  // Eight digits do not fit the 7 kept for a float, so 10000001 is stored as 1E+07 and the final 1
  // is lost.
  SaveData::SetValue<float>("Big", 10'000'001.0f);
  SaveData::SetValue<float>("Tiny", 0.00001f);
  // The sum is 0.30000000000000004 as a double; 15 digits round it to 0.3.
  SaveData::SetValue<double>("Sum", 0.1 + 0.2);
  // A decimal keeps its trailing zero, so the text stays "1.50".
  SaveData::SetValue<Core::Decimal>("Money", Core::Decimal::Parse("1.50"));
  SaveData::SetValue<bool>("Flag", true);
  SaveData::SetValue<std::string>("Name", "h\xC3\xA9llo");
  SaveData::SetValue<Sample::Phase>("Phase", Sample::Phase::Gaming);
  SaveData::SetValue<Core::DateTime>("When", Core::DateTime(2026, 7, 4, 18, 5, 9));
  sDateTime registered("Registered", Core::DateTime());
  // The wrapper stores milliseconds in UTC, not the date text SetValue gives. The expected number
  // places 17:00 local time at 09:00 UTC, which holds for a zone eight hours ahead.
  registered.SetDateTimeValue(Core::DateTime(2026, 3, 1, 17, 0, 0, Core::DateTimeKind::Local));
  sInt coins("Coin", 0);
  coins.SetValue(100);
  // Set writes JSON text, hence "true" here but "True" for the SetValue call above.
  SaveData::Set<bool>("Guide", true);
  SaveData::Set<int32_t>("Set", 7);
  SaveData::SetObject<Sample::Point>("Point", Sample::Point{1, -2});
  SaveData::SetObject<std::vector<std::string>>("Names", {"a", "b"});
  auto list = sList<int>::Load("List");
  // Each change to the list or dictionary reaches the store by itself, with no Save call.
  list.Add(3);
  list.Add(5);
  auto dictionary = sDictionary<std::string, int>::Load("Dictionary");
  dictionary.Add("a", 1);
  dictionary.Set("b", 2);
  Sample::Slot slot("Slot");
  slot.Level = 3;
  // Level is a plain field, so changing it stores nothing until Save is called.
  slot.Save();

  const std::map<std::string, std::string> expected = {
      {"Int", "-12"},
      {"Long", "9000000000"},
      {"Tenth", "0.1"},
      {"Big", "1E+07"},
      {"Tiny", "1E-05"},
      {"Sum", "0.3"},
      {"Money", "1.50"},
      {"Flag", "True"},
      {"Name", "h\xC3\xA9llo"},
      {"Phase", "Gaming"},
      {"When", "07/04/2026 18:05:09"},
      {"Registered", "1772355600000"},  // 2026-03-01 09:00 UTC in milliseconds
      {"Coin", "100"},
      {"Guide", "true"},
      {"Set", "7"},
      {"Point", "{\"x\":1,\"y\":-2}"},
      {"Names", "[\"a\",\"b\"]"},
      {"List", "[3,5]"},
      {"Dictionary", "{\"a\":1,\"b\":2}"},
      {"Slot", "{\"Key\":\"Slot\",\"Level\":3}"},
  };
  for (const auto& [key, text] : expected) EXPECT_EQ(Stored(key), text) << key;
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(SaveDataPrefs, ReadsBackWithDefaultsAndZeroValues) {
  Testing::TestEngine engine;
  SaveData::SetValue<int32_t>("A", -12);
  EXPECT_EQ(SaveData::GetValue<int32_t>("A", 5), -12);
  EXPECT_EQ(SaveData::GetValue<int32_t>("Missing", 5), 5);
  // An empty entry counts as missing: the default comes back and nothing is logged.
  Preferences::SetString("Sweep Isle.Empty", "");
  EXPECT_EQ(SaveData::GetValue<int32_t>("Empty", 5), 5);
  EXPECT_EQ(engine.Log().size(), 0u);

  Preferences::SetString("Sweep Isle.Bad", "abc");
  // Text that cannot be parsed gives zero, not the default of 5, and leaves one ordinary log entry
  // that is no error.
  EXPECT_EQ(SaveData::GetValue<int32_t>("Bad", 5), 0);
  // The check must stop the test on failure, as the next line reads the first entry.
  ASSERT_EQ(engine.Log().size(), 1u);
  EXPECT_EQ(engine.Log()[0].kind, Engine::LogKind::Log);

  // Reading a bool ignores letter case and surrounding blanks.
  for (const char* text : {"TRUE", " true ", "True"}) {
    Preferences::SetString("Sweep Isle.T", text);
    EXPECT_TRUE(SaveData::GetValue<bool>("T", false)) << text;
  }
  SaveData::SetValue<float>("F", 1.0f / 3);
  // The round trip goes through the 7 digits "0.3333333", so the result is the float nearest that
  // text and not exactly 1.0f / 3.
  EXPECT_EQ(SaveData::GetValue<float>("F", 0), 0.3333333f);
  SaveData::SetValue<Sample::Phase>("P", Sample::Phase::Start);
  EXPECT_EQ(SaveData::GetValue<Sample::Phase>("P", Sample::Phase::Ready), Sample::Phase::Start);
  SaveData::Set<bool>("G", true);
  EXPECT_TRUE(SaveData::Get<bool>("G", false));
  SaveData::Set<Sample::Phase>("E", Sample::Phase::Gaming);
  // Set stores an enum by number, and Gaming is the third entry, counted from 0.
  EXPECT_EQ(Stored("E"), "2");
  EXPECT_EQ(SaveData::Get<Sample::Phase>("E", Sample::Phase::Ready), Sample::Phase::Gaming);
  EXPECT_EQ(SaveData::Get<std::string>("Missing", "d"), "d");
  EXPECT_EQ(SaveData::GetObject<Sample::Point>("Missing", Sample::Point{4, 4}).x, 4);
  SaveData::SetObject<Sample::Point>("Q", Sample::Point{1, 2});
  EXPECT_EQ(SaveData::GetObject<Sample::Point>("Q", {}).y, 2);
  // An absent text overwrites the JSON stored under the same key with an empty entry.
  SaveData::SetValue<std::optional<std::string>>("Q", std::nullopt);
  EXPECT_EQ(Stored("Q"), "");
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(SaveDataPrefs, AFailedWriteKeepsTheEntry) {
  Testing::TestEngine engine;
  // The 4 is the earlier value that both failing writes below must leave untouched.
  SaveData::SetValue<int32_t>("Point", 4);
  SaveData::SetValue<Sample::Point>("Point", Sample::Point{1, 2});  // a record has no text form
  EXPECT_EQ(Stored("Point"), "4");
  std::vector<double> cycle{std::nan("")};
  SaveData::SetObject<std::vector<double>>("Point", cycle);  // JSON holds no NaN
  EXPECT_EQ(Stored("Point"), "4");
  // The two failed writes add just one error between them.
  EXPECT_EQ(engine.Errors(), 1) << engine.LogText();
}

TEST(SaveDataPrefs, OperationsAndBackEnds) {
  Testing::TestEngine engine;
  // This entry lies outside any module, to show below how far Clear reaches.
  Preferences::SetString("privacy_policy", "1");
  SaveData::SetValue<int32_t>("A", 1);
  SaveData::Delete("A");
  EXPECT_FALSE(Preferences::HasKey("Sweep Isle.A"));
  // This back-end supports neither loading nor clearing a single module, and says so by throwing.
  EXPECT_THROW(SaveData::Load(), Core::InvalidOperationError);
  EXPECT_THROW(SaveData::Clear("m"), Core::InvalidOperationError);
  bool done = false;
  try {
    SaveData::SaveAsync([&] { done = true; });
    ADD_FAILURE();
  } catch (const Core::InvalidOperationError& error) {
    EXPECT_STREQ(error.what(), "SaveData - Prefs not support async save!");
  }
  // The refused call must not run the callback either.
  EXPECT_FALSE(done);
  // Without a module name, Clear wipes the whole preference store, including entries SaveData
  // never wrote.
  SaveData::Clear();
  EXPECT_FALSE(Preferences::HasKey("privacy_policy"));

  SaveData::SetValue<int32_t>("B", 2);
  SaveData::SetType(SaveType::Json);
  // The back-ends do not share data: B is missing for JSON, yet its preference entry remains.
  EXPECT_EQ(SaveData::GetValue<int32_t>("B", 9), 9);
  EXPECT_EQ(Stored("B"), "2");
  // SetType accepts a number without a back-end; the exception comes on the first use.
  SaveData::SetType(static_cast<SaveType>(2));
  EXPECT_THROW(SaveData::Save(), Core::InvalidOperationError);
}

TEST(SaveDataPrefs, EncryptedEntriesHideNameAndValue) {
  Testing::TestEngine engine;
  // Key and vector must be in place before the first encrypted write. They are fixed because the
  // stored text is compared exactly.
  Security::SecuritySettings::Current().aesKey = "0123456789abcdef";
  Security::SecuritySettings::Current().aesIv = "fedcba9876543210";
  SaveData::SetEncryptSave(true);
  SaveData::SetValue<int32_t>("Secret", 42);
  EXPECT_FALSE(Preferences::HasKey("Sweep Isle.Secret"));
  // The hash covers the full entry name with its module prefix, not just the key.
  const std::string name = Security::MD5Util::GetMd5("Sweep Isle.Secret");
  EXPECT_EQ(Preferences::GetString(name), "vioIqfxh5ywGjmyTU2sCng==");
  EXPECT_EQ(SaveData::GetValue<int32_t>("Secret", 0), 42);
  // Delete takes the plain key and has to hash it in the same way to find the entry.
  SaveData::Delete("Secret");
  EXPECT_FALSE(Preferences::HasKey(name));
}

TEST(SaveDataPrefs, ValuesSurviveARestart) {
  Testing::TestEngine engine;
  ASSERT_TRUE(Testing::RunBefore([] {
    sInt coins("Coin", 0);
    coins.SetValue(250);
    sDateTime entered("LastEnterTime", Core::DateTime());
    // The 250 milliseconds survive because the wrapper stores whole milliseconds.
    entered.SetDateTimeValue(Core::DateTime(2026, 2, 14, 8, 30, 15, 250, Core::DateTimeKind::Local));
    auto list = sList<std::string>::Load("Unlocked");
    list.Add("truck");
    list.Add("brush");
    Sample::Slot slot("Slot");
    slot.Level = 7;
    // It stands last so that the entries written before it are flushed too.
    slot.Save();  // flushes the store
  }));
  sInt coins("Coin", 0);
  EXPECT_EQ(coins.Value(), 250);
  sDateTime entered("LastEnterTime", Core::DateTime());
  // Reading turns the stored UTC time back into local clock time.
  EXPECT_EQ(entered.DateTimeValue(), Core::DateTime(2026, 2, 14, 8, 30, 15, 250));
  EXPECT_EQ(sList<std::string>::Load("Unlocked").Items(), (std::vector<std::string>{"truck", "brush"}));
  const std::shared_ptr<Sample::Slot> slot = Sample::Slot::Load("Slot");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->Key(), "Slot");
  EXPECT_EQ(slot->Level, 7);
  // Loading a key that was never saved gives null rather than a default object.
  EXPECT_EQ(Sample::Slot::Load("Other"), nullptr);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Zyn::Data::Persistent
