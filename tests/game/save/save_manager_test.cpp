/*
 * Checks that the player's profile and level records are stored, recovered, reported and applied
 * at start. Each test registers the types, then creates a SaveManager, which works on values held
 * in the preferences store. Two tests first play an earlier run through RunBefore, so the profile
 * made afterwards reads what that run left behind. Others change values and look at the usage
 * records, the countdown text, or the sound and vibration switches.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "desktop/java/stand_in.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/system/preferences.h"
#include "game/config/upgrade_manager.h"
#include "game/game_types.h"
#include "game/save/level_info.h"
#include "game/save/save_manager.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/audio_manager.h"
#include "runtime/runtime_types.h"
#include "sdk/platform/vibration_controller.h"
#include "support/engine_fixture.h"
#include "support/restart.h"

namespace {

void RegisterAll() {
  Zyn::Runtime::RegisterTypes();
  RegisterGameTypes();
}

// The callers run RegisterAll first. Values that must already be stored when the profile starts
// have to be written before this call.
SaveManager& MakeProfile() { return Engine::SceneObject::Create("SaveManager").AddComponent<SaveManager>(); }

// The records the Java side's usage recorder got on "path_asset", one a line: path, event and the pairs.
std::string Tracking(const Desktop::Java::StandIn& java) {
  std::string lines;
  for (const Desktop::Java::UsageRecord& record : java.UsageRecords()) {
    if (record.path != "path_asset") continue;
    // The event name appears twice in a line, once here and again among the pairs, because the
    // loop below prints every value of the record.
    lines += record.path + " " + record.Value("event");
    for (const auto& [key, value] : record.values) lines += " " + key + "=" + value;
    lines += "\n";
  }
  return lines;
}

TEST(SaveManagerTest, ProfileAndLevelRecordsSurviveAReopenOfTheStore) {
  Testing::TestEngine engine;
  ASSERT_TRUE(Testing::RunBefore([] {
    RegisterAll();
    SaveManager& save = MakeProfile();
    EXPECT_EQ(save.LevelIndex.Value(), 1);
    EXPECT_TRUE(save.EnableSound.Value());
    save.Coin.SetValue(150);
    save.LevelIndex.SetValue(4);
    save.EnableSound.SetValue(false);
    // Both records carry the number 12 and differ only in the bonus flag. The different star
    // counts, 2 and 3, would reveal it if they shared one stored value.
    LevelInfo main(12, false);
    LevelInfo bonus(12, true);
    main.Lock->SetValue(false);
    main.Star->SetValue(2);
    bonus.Star->SetValue(3);
    Engine::Preferences::Save();
  }));
  RegisterAll();
  SaveManager& save = MakeProfile();
  // The profile of the earlier run counted the first launch and this one counts the second.
  EXPECT_EQ(save.LaunchTime.Value(), 2);
  EXPECT_EQ(save.Coin.Value(), 150);
  EXPECT_EQ(save.LevelIndex.Value(), 4);
  EXPECT_FALSE(save.EnableSound.Value());
  EXPECT_EQ(save.Diamond.Value(), 0);
  LevelInfo main(12, false);
  LevelInfo bonus(12, true);
  LevelInfo other(13, false);
  EXPECT_FALSE(main.Lock->Value());
  EXPECT_TRUE(main.Pass());
  EXPECT_EQ(main.Star->Value(), 2);
  EXPECT_EQ(bonus.Star->Value(), 3);
  // Level 13 was never written, so it shows the defaults: locked and not passed.
  EXPECT_TRUE(other.Lock->Value());
  EXPECT_FALSE(other.Pass());
}

// A store found damaged at start: the player is told once in the game what the last good copy (made when the run
// before paused) restored, or that nothing could be.
TEST(SaveManagerTest, ARecoveredProfileIsToldToThePlayerOnce) {
  Testing::TestEngine engine;
  ASSERT_TRUE(Testing::RunBefore([] {
    RegisterAll();
    SaveManager& save = MakeProfile();
    save.Coin.SetValue(1200);
    save.LevelIndex.SetValue(3);
    Engine::Preferences::CommitDurably();  // as at a pause
    // This change comes after the durable commit, so the good copy still holds 1200. The recovered
    // profile is expected to show that amount and not 1500.
    save.Coin.SetValue(1500);
    Engine::Preferences::Save();
  }));
  const std::string file = engine.DataFolder() / "preferences.sqlite";
  // The whole store is replaced by one repeated byte, and this must happen before the new profile
  // is made, since that is what reads the values back.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, '\x5A');
  RegisterAll();
  SaveManager& save = MakeProfile();
  EXPECT_EQ(save.LevelIndex.Value(), 3);
  EXPECT_EQ(save.Coin.Value(), 1200);
  engine.Frames(3);
  // The count covers the whole log since the engine started, so a second notice from the later
  // profile would raise it to 2.
  const auto told = [&engine] {
    int count = 0;
    for (const Engine::LogEntry& entry : engine.Log())
      count += entry.message.find("存档已损坏，已恢复最近的备份：第3关，金币1200") != std::string::npos;
    return count;
  };
  EXPECT_EQ(told(), 1) << engine.LogText();
  // The game scene loaded again does not tell it again.
  Engine::DestroyImmediate(save.Owner());
  MakeProfile();
  engine.Frames(3);
  EXPECT_EQ(told(), 1) << engine.LogText();
}

TEST(SaveManagerTest, CoinChangesAfterTheFirstAreReportedWithTheirSignedDifference) {
  Testing::TestEngine engine;
  RegisterAll();
  const Desktop::Java::StandInScope javaSide({.threaded = false});
  Engine::Preferences::SetInt("privacy_policy", 1);
  SaveManager& save = MakeProfile();
  // The first change, to 100, leaves no record. Going to 150 reports 50 with add_if=1, setting 150
  // again reports nothing, and dropping to 120 reports -30 with add_if=0. For diamonds, the step
  // from 5 to 7 reports 2.
  save.Coin.SetValue(100);
  save.Coin.SetValue(150);
  save.Coin.SetValue(150);
  save.Coin.SetValue(120);
  save.Diamond.SetValue(5);
  save.Diamond.SetValue(7);
  EXPECT_EQ(Tracking(*Desktop::Java::StandIn::Current()),
            "path_asset get_coin add_if=1 event=get_coin number=50\n"
            "path_asset get_coin add_if=0 event=get_coin number=-30\n"
            "path_asset get_diamond add_if=1 event=get_diamond number=2\n");

  // The upgrade rows pay from the profile.
  CostUpgradeData row;
  // The profile holds 120 coins and 7 diamonds here. A price equal to the balance is still enough,
  // and paying leaves 20 coins and 0 diamonds, so the same row cannot be paid twice.
  row.CostCoin = 100;
  row.CostDiamond = 7;
  EXPECT_TRUE(row.Enough());
  row.Upgrade();
  EXPECT_EQ(save.Coin.Value(), 20);
  EXPECT_EQ(save.Diamond.Value(), 0);
  EXPECT_FALSE(row.Enough());

  // After the manager is gone its handlers no longer run.
  Engine::DestroyImmediate(save.Owner());
  // This writes the same stored coin value without the manager, so a handler left attached after
  // the destruction would be called here.
  Zyn::Data::Persistent::sInt("Coin", 0).SetValue(0);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(SaveManagerTest, TheReplayCountdownCountsWholeSecondsAndDropsTheHours) {
  Testing::TestEngine engine;
  RegisterAll();
  engine.DataFolder().Write("content/Setting/ABTestSetting.yaml", "class: ABTestSetting\nGroupList: []\n");
  engine.DataFolder().Write("content/Config/LevelData.csv", "ID,Value,PlayCountDown\n1,0,300\n2,0,4000\n");
  Engine::Resources::SetRoot(engine.DataFolder().Path() + "/content");
  LevelInfo first(1, false);
  // The time is taken once before the loop, so by each check slightly more than secondsAgo has
  // passed.
  const Core::DateTime now = Core::DateTime::Now();
  struct Case {
    double secondsAgo;
    bool inCountDown;
    const char* text;
  };
  // The remaining time is rounded up to whole seconds. After 299.6 of 300 seconds, 0.4 are left
  // and show as 00:01, and just under 300 left still shows 05:00. After 301 seconds the countdown
  // is over, so no text is compared.
  for (const Case& c : {Case{299.6, true, "00:01"}, Case{0, true, "05:00"}, Case{301, false, nullptr}}) {
    first.LastEnterTime->SetDateTimeValue(now - Core::TimeSpan::FromSeconds(c.secondsAgo));
    EXPECT_EQ(first.IsInCountDown(), c.inCountDown) << c.secondsAgo;
    if (c.text) {
      EXPECT_EQ(first.CountDownStr(), c.text) << c.secondsAgo;
    }
  }
  LevelInfo second(2, false);
  second.LastEnterTime->SetDateTimeValue(now);
  // 4000 seconds are 1 hour, 6 minutes and 40 seconds, and the text keeps just the minutes and
  // seconds.
  EXPECT_EQ(second.CountDownStr(), "06:40");
  LevelInfo beyond(9, false);  // clamps to the last row
  EXPECT_EQ(beyond.Data, second.Data);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// The stored switches take effect as the profile starts: vibration at once, the master volume a frame later.
class StoredSwitchesTest : public testing::TestWithParam<bool> {};

TEST_P(StoredSwitchesTest, ApplyWhenTheProfileStarts) {
  const bool on = GetParam();
  Testing::TestEngine engine;
  RegisterAll();
  Zyn::Data::Persistent::sBool("EnableSound", true).SetValue(on);
  Zyn::Data::Persistent::sBool("EnableVibrate", true).SetValue(on);
  // Vibration, and the volume below, start out opposite to the stored switches. The checks can
  // then pass only if starting the profile really applies the stored values.
  Drevik::Ollivan::Vibration::VibrationController::EnableVibrate = !on;
  Engine::Resources::SetRoot(Testing::SourcePath("content"));
  Engine::SceneObject::Create("Audio").AddComponent<Zyn::Media::Audio::AudioManager>().AudioMixer =
      Engine::Resources::Load<Engine::AudioMixer>("sounds/Mixer");
  Zyn::Media::Audio::Audio::SetVolume(on ? 0.0f : 1.0f);

  MakeProfile();
  EXPECT_EQ(Drevik::Ollivan::Vibration::VibrationController::EnableVibrate, on);
  engine.Frames(2);
  EXPECT_EQ(Zyn::Media::Audio::Audio::GetVolume(), on ? 1.0f : 0.0f);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// Both values are run, so switching on is tested as well as switching off.
INSTANTIATE_TEST_SUITE_P(SaveManagerTest, StoredSwitchesTest, testing::Bool());

}  // namespace
