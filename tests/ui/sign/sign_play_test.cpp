// The sign-in played in the shipped game scene through the pointer over eight days of a stepped wall clock: each day
// signs once, the first week's cosmetics land in the store, the eighth day starts the repeating week, and the
// count and the rewards are still there after a restart. Pictures of the window go to the build folder (sign/*.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "binding/register_binding_types.h"
#include "core/errors.h"
#include "core/time/clock.h"
#include "core/time/date_time.h"
#include "core/time/time_zone.h"
#include "desktop/java/stand_in.h"
#include "engine/assets/content_loader.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/preferences.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/game_types.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_state.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "support/restart.h"
#include "ui/framework/ui_controller.h"
#include "ui/launch/game_content.h"
#include "ui/sign/seven_sign.h"
#include "ui/sign/ui_daily_box.h"
#include "ui/store/store_tables.h"
#include "util/util_types.h"

namespace {

// Local time at UTC+8 on a day of March 2027.
void SetClock(int day, int hour, int minute = 0) {
  const Core::DateTime local(2027, 3, day, hour, minute, 0);
  const int64_t utc = local.Ticks() - Core::TimeSpan(8, 0, 0).Ticks();
  Core::Clock::SetSource([utc] { return utc; });
  Core::TimeZone::SetFixedOffset(Core::TimeSpan(8, 0, 0));
}

void Require(bool condition, const std::string& what) {
  if (!condition) throw Core::InvalidOperationError(what);
}

class SignPlayTest : public testing::Test {
 protected:
  SignPlayTest() { SetClock(1, 9); }

  void StartGame() {
    std::filesystem::create_directories(Testing::BuildPath("sign"));
    Testing::PlayShippedGame(engine);
    SaveManager::Ins->UnlockDaily.SetValue(true);
    engine.OpenScreen(540, 960);
  }

  UIDailyBox& Open() {
    UIController::Ins->ShowWindow<UIDailyBox>();
    engine.Frames(3);
    return *UIDailyBox::Ins;
  }
  Engine::Transform& Cell(int day) {
    return *UIDailyBox::Ins->GetTransform().Find("Panel/Grid/Day" + std::to_string(day));
  }
  static bool Shown(Engine::Transform& cell, const char* mark) { return cell.Find(mark)->Owner().ActiveSelf(); }
  void TapDay(int day) {
    const auto& rect = dynamic_cast<const Engine::RectTransform&>(Cell(day));
    const Core::Rect area = rect.WorldRect();
    engine.Tap(Core::Vector2(area.x + area.width / 2, area.y + area.height / 2));
  }
  void Save(const std::string& name) {
    engine.Frames(3);
    engine.SaveFrame(Testing::BuildPath("sign/" + name + ".png"));
  }
  static int Count() { return SevenSignDay::Ins().Count(); }
  static int Diamonds() { return SaveManager::Ins->Diamond.Value(); }

  Testing::TestEngine engine;
  const Desktop::Java::StandInScope javaSide;
};

TEST_F(SignPlayTest, EightDaysOfSigningWalkIntoTheSecondWeekAndOutlastARestart) {
  ASSERT_TRUE(Testing::RunBefore([this] {
    StartGame();
    Open();
    Require(Shown(Cell(1), "Active") && !Shown(Cell(2), "Active"), "day 1 is today's");
    Save("first-day");
    // A tap on a later day changes nothing.
    TapDay(2);
    Require(Count() == 0, "day 2 cannot be signed first");
    TapDay(1);
    Require(Count() == 1 && SaveManager::Ins->Coin.Value() >= 500, "day 1 pays its coins");
    Require(Shown(Cell(1), "Get") && !Shown(Cell(1), "Active"), "day 1 is marked signed");
    // Later the same day nothing more can be signed; just after midnight it can.
    SetClock(1, 23, 59);
    TapDay(2);
    Require(Count() == 1, "one sign a day");
    SetClock(2, 0, 1);
    UIDailyBox::Ins->Back();
    Open();
    TapDay(2);
    Require(Count() == 2, "the next calendar day signs");
    for (int day = 3; day <= 6; ++day) {
      SetClock(day, 10);
      UIDailyBox::Ins->Back();
      Open();
      TapDay(day);
      Require(Count() == day, "day " + std::to_string(day) + " signs");
    }
    Save("sixth-day");
    Require(DriverHatSetting::Ins().Find("CapRed")->IsBuy->Value(), "the third day's cap is owned");
    Require(CarMaterialSetting::Ins().Find("PaintBlue")->IsBuy->Value(), "the fifth day's paint is owned");
    Engine::Preferences::Save();
  }));

  // After a restart, on the seventh and eighth days.
  SetClock(7, 10);
  StartGame();
  EXPECT_EQ(Count(), 6);
  EXPECT_TRUE(DriverHatSetting::Ins().Find("CapRed")->IsBuy->Value());
  Open();
  const int before = Diamonds();
  TapDay(7);
  EXPECT_EQ(Count(), 7);
  EXPECT_EQ(Diamonds(), before + 100);
  EXPECT_TRUE(DriverGlassSetting::Ins().Find("Sunglasses")->IsBuy->Value());
  // On the day the first week is done, it stays on screen, all signed.
  for (int day = 1; day <= 7; ++day) {
    EXPECT_TRUE(Shown(Cell(day), "Get")) << day;
    EXPECT_FALSE(Shown(Cell(day), "Active")) << day;
  }
  Save("week-done");

  SetClock(8, 10);
  UIDailyBox::Ins->Back();
  Open();
  EXPECT_TRUE(Shown(Cell(1), "Active"));
  EXPECT_FALSE(Shown(Cell(1), "Get"));
  const int coins = SaveManager::Ins->Coin.Value();
  TapDay(1);
  EXPECT_EQ(Count(), 8);
  EXPECT_EQ(SaveManager::Ins->Coin.Value(), coins + 750) << "the repeating week's first day";
  Save("second-week");
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
