// The world map played in the shipped game scene through the pointer: level 1 is won with two stars, the win
// window's next button opens the map, a tap on the locked level 3 does nothing, a tap on level 2 loads it, and after
// a restart the map shows level 1 passed, level 2 as the current one and level 3 still locked. A drag is no tap and
// moves the map no deeper than the open areas, and later areas wear their own scenery. Pictures of the map go to the
// build folder (ui/world-map-*.png).
#include <gtest/gtest.h>

#include <string>

#include "binding/register_binding_types.h"
#include "core/errors.h"
#include "core/maths/ray.h"
#include "core/time/date_time.h"
#include "desktop/java/stand_in.h"
#include "engine/assets/content_loader.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/preferences.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_phase_handlers.h"
#include "game/flow/level_manager.h"
#include "game/game_types.h"
#include "game/level/level.h"
#include "game/level/world_area.h"
#include "game/save/level_info.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_state.h"
#include "runtime/physical/physics_util.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "support/restart.h"
#include "ui/flow/ui_win.h"
#include "ui/flow/ui_world.h"
#include "ui/framework/ui_controller.h"
#include "ui/launch/game_content.h"
#include "util/util_types.h"

namespace {

void Require(bool condition, const std::string& what) {
  if (!condition) throw Core::InvalidOperationError(what);
}

class WorldMapPlayTest : public testing::Test {
 protected:
  void StartGame() {
    Testing::PlayShippedGame(engine);
    engine.OpenScreen(540, 960);
  }
  static bool OnMap() {
    return GameManager::Ins->GamePhase == GamePhaseType::World && UIController::Ins->Current() == UIWorld::Ins.Get();
  }

  // The button of a level on the map, as the blocks show it now.
  static SceneLevelItem& Button(int level) {
    for (const Core::Ref<WorldBlock>& block : WorldArea::Ins->BlockList) {
      for (const Core::Ref<SceneLevelItem>& button : block->LevelList) {
        if (button && button->Owner().ActiveInHierarchy() && button->LevelIndex == level) return *button;
      }
    }
    throw Core::InvalidOperationError("no button of level " + std::to_string(level) + " on the map");
  }
  static Core::Vector2 OnScreen(const SceneLevelItem& button) {
    const Core::Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(button.Position());
    return {at.x, at.y};
  }
  static bool Shown(const Core::Ref<Engine::SceneObject>& part) { return part && part->ActiveInHierarchy(); }

  void TapNext() {
    const Engine::RectTransform* next = nullptr;
    for (Engine::Button* button : UIWin::Ins->Owner().GetComponentsInChildren<Engine::Button>()) {
      if (button->Owner().name == "Next") next = dynamic_cast<const Engine::RectTransform*>(&button->GetTransform());
    }
    Require(next, "the win window has a next button");
    const Core::Rect area = next->WorldRect();
    engine.Tap(Core::Vector2(area.x + area.width / 2, area.y + area.height / 2));
  }
  void Save(const std::string& name) {
    engine.Frames(3);
    engine.SaveFrame(Testing::PicturePath("world-map-" + name));
  }

  Testing::TestEngine engine;
  const Desktop::Java::StandInScope javaSide;
};

TEST_F(WorldMapPlayTest, TheNextLevelIsPickedOnTheMapByPointerAndTheMapRemembersItAfterARestart) {
  ASSERT_TRUE(Testing::RunBefore([this] {
    StartGame();
    Require(::Level::Current()->LevelIndex == 1, "a new profile starts at level 1");
    Player::Main()->State->RecycleCount = 280;  // two of the three star targets
    GameManager::Ins->Enter<GameWin>();
    engine.Seconds(1.5);
    Require(UIController::Ins->Current() == UIWin::Ins.Get(), "the win window is up");
    TapNext();
    engine.Seconds(1);
    Require(OnMap(), "the next button opens the world map\n" + engine.LogText());
    Require(SaveManager::Ins->LevelIndex.Value() == 2, "the profile moved on to level 2");
    Require(Shown(Button(2).CurrentLevelTip) && Shown(Button(2).BtnLevel), "level 2 is open and marked current");
    Save("after-level-1");

    // The locked level takes no notice of a tap.
    engine.Tap(OnScreen(Button(3)));
    engine.Seconds(1);
    Require(OnMap() && !LevelManager::Ins->IsLoading(), "a tap on locked level 3 changes nothing");

    engine.Tap(OnScreen(Button(2)));
    Require(UIWorld::Ins->Owner().ActiveSelf() == false, "a tap on level 2 closes the map");
    engine.Seconds(1);
    Require(LevelManager::Ins->IsLoading(), "level 2 is loading");
    Testing::WaitUntilPlaying(engine);
    Require(::Level::Current()->LevelIndex == 2, "level 2 is played");
    Engine::Preferences::Save();
  })) << "the first run failed";

  // A second start resumes level 2; the map opened from it shows what the first run left.
  StartGame();
  EXPECT_EQ(::Level::Current()->LevelIndex, 2);
  GameManager::Ins->Enter<GameWorld>();
  UIController::Ins->ShowWindow<UIWorld>();
  engine.Seconds(1);
  ASSERT_TRUE(OnMap());

  SceneLevelItem& first = Button(1);
  EXPECT_EQ(first.Info->Star->Value(), 2);
  EXPECT_TRUE(Shown(first.StarTrans));
  const auto material = [&first](int star) {
    return first.StarList[size_t(star)]->GetComponent<Engine::Renderer>()->SharedMaterial();
  };
  EXPECT_EQ(material(0), first.StarOn);
  EXPECT_EQ(material(1), first.StarOn);
  EXPECT_EQ(material(2), first.StarOff);
  EXPECT_TRUE(Shown(first.RubbishList[0]));
  EXPECT_FALSE(Shown(first.RubbishList[1]));
  EXPECT_FALSE(Shown(first.CurrentLevelTip));

  SceneLevelItem& second = Button(2);
  EXPECT_TRUE(Shown(second.CurrentLevelTip));
  EXPECT_TRUE(Shown(second.BtnLevel));
  EXPECT_EQ(second.LevelTitle->text, "2");
  SceneLevelItem& third = Button(3);
  EXPECT_TRUE(Shown(third.Lock));
  EXPECT_FALSE(Shown(third.BtnLevel));
  EXPECT_EQ(third.LevelTitle->text, "");
  EXPECT_TRUE(Shown(WorldArea::Ins->BlockList[1]->Lock)) << "the beach is closed";
  Save("after-restart");

  // A drag that starts on level 2 and follows the button as the map carries it away is no tap.
  Core::Vector2 finger = OnScreen(second);
  engine.Press(finger);
  for (int step = 0; step < 40; ++step) {
    finger = step < 20 ? finger + Core::Vector2(0, 12) : OnScreen(second);
    Engine::Input::MovePointer(finger);
    engine.Frames(1);
  }
  const Core::Ray ray = Engine::Camera::Main()->ScreenPointToRay(finger);
  ASSERT_EQ(Zyn::Physical::PhysicsUtil::Raycast<SceneLevelItem>(ray.origin, ray.direction, 1000, ~0), &second)
      << "the finger is let go over level 2";
  engine.Release(finger);
  engine.Seconds(1);
  EXPECT_TRUE(OnMap());
  EXPECT_FALSE(LevelManager::Ins->IsLoading());

  // Only the park is open: a long drag down the screen stops one block deep.
  WorldArea& map = *WorldArea::Ins;
  EXPECT_EQ(map.LockNextBlock(), 1);
  engine.Drag({270, 800}, {270, 50}, 20);
  EXPECT_LT(map.Offset.z, 0);
  engine.Drag({270, 900}, {270, 100}, 20);
  engine.Drag({270, 900}, {270, 100}, 20);
  EXPECT_FLOAT_EQ(map.Offset.z, -map.BlockSize.z);
  Save("dragged");

  // Further on: twelve levels passed (the twelfth just now, so it counts down) and the thirteenth the profile's. The
  // blocks wear the look of the area they show; the one past the table shows none and stays closed.
  for (int level = 1; level <= 13; ++level) {
    LevelInfo& info = LevelManager::Ins->GetInfo(level, false);
    info.Lock->SetValue(false);
    info.Star->SetValue(level == 13 ? 0 : 1 + level % 3);
    info.LastEnterTime->SetDateTimeValue(level == 12 ? Core::DateTime::Now() : Core::DateTime(2020, 1, 1));
  }
  SaveManager::Ins->LevelIndex.SetValue(13);
  GameManager::Ins->Enter<GameWorld>();
  engine.Seconds(1);
  EXPECT_EQ(map.Index, 1);
  const WorldBlock& harbour = *map.BlockList[1];
  EXPECT_EQ(harbour.Index, 2);
  EXPECT_TRUE(Shown(harbour.AreaLooks[2]));
  EXPECT_FALSE(Shown(harbour.AreaLooks[1]));
  const WorldBlock& beyond = *map.BlockList[2];
  EXPECT_TRUE(Shown(beyond.Lock));
  EXPECT_FALSE(Shown(beyond.AreaLooks[0]) || Shown(beyond.AreaLooks[1]) || Shown(beyond.AreaLooks[2]));
  EXPECT_TRUE(Shown(Button(12).BtnRbLevel));
  Save("harbour");
  map.JumpToLevel(8);
  Save("beach");
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
