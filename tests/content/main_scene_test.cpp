// The shipped game scene, played as a person plays it: the stored level loads behind the slide, a drag on the screen
// is the joystick, the brush sweeps the rubbish onto the carried pile, the crusher takes the pile and pays bundles
// onto the money pile, and driving over the pile turns them into coins. Pictures of the field, the dock and the
// stations go to the build folder (content/*.png) for a person to judge.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/halcy_tu_cache.h"
#include "ads/sdk_util.h"
#include "binding/register_binding_types.h"
#include "desktop/java/stand_in.h"
#include "engine/assets/content_loader.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"
#include "engine/ui/world_label.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "game/flow/level_manager.h"
#include "game/game_types.h"
#include "game/guide/guide.h"
#include "game/level/land_area.h"
#include "game/level/level.h"
#include "game/level/upgrade_area.h"
#include "game/save/save_manager.h"
#include "game/upgrade/buff.h"
#include "gameplay/items/item_buff.h"
#include "gameplay/items/item_money.h"
#include "gameplay/items/item_pickups.h"
#include "gameplay/items/item_recycle_bin.h"
#include "gameplay/items/item_spawner.h"
#include "gameplay/items/item_transporter.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_buff.h"
#include "gameplay/player/player_item.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/stack_list.h"
#include "gameplay/rubbish/rubbish.h"
#include "gameplay/rubbish/step_rubbish.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "ui/buff/rv_buff_offer.h"
#include "ui/buff/ui_rv_buff.h"
#include "ui/framework/ui_controller.h"
#include "ui/upgrade/ui_transporter_hire.h"
#include "util/util_types.h"

namespace {

using Core::Vector2;
using Core::Vector3;

class MainSceneTest : public testing::Test {
 protected:
  MainSceneTest() {
    Zyn::Runtime::RegisterTypes();
    Zyn::Util::RegisterTypes();
    Zyn::DataBinding::RegisterBindingTypes();
    RegisterGameTypes();
    Engine::Resources::SetRoot(Testing::SourcePath("content"));
    std::filesystem::create_directories(Testing::BuildPath("content"));
  }

  void LoadMain() {
    Engine::SceneManager::SetSource(Engine::ContentLoader::MakeSceneSource());
    Engine::SceneManager::LoadScene("Main");
  }

  // Runs frames until the level plays and the sweeper may move; false after `seconds`.
  bool WaitForPlay(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      Player* player = Player::Main();
      if (GameManager::Ins && GameManager::Ins->GamePhase == GamePhaseType::Gaming && !LevelManager::Ins->IsLoading() &&
          player && player->State->EnableInput)
        return true;
      engine.Seconds(0.1);
    }
    return false;
  }

  static Player& Sweeper() { return *Player::Main(); }
  static int Carried() { return Sweeper().Render->StackList->Count(); }

  // One stretch of joystick: a drag from the screen's centre in the ground direction (x, z).
  void Steer(Vector3 direction, int frames) {
    const Vector2 centre(270, 480);
    const Vector3 flat = Vector3(direction.x, 0, direction.z).Normalized();
    engine.Drag(centre, centre + Vector2(flat.x, flat.z) * 160, frames);
  }

  // Steers in short stretches until the sweeper is within `reach` of the point; false when it never gets there.
  bool DriveTo(Vector3 target, float reach = 1.2f, int stretches = 120) {
    for (int i = 0; i < stretches; ++i) {
      const Vector3 offset = target - Sweeper().Position();
      if (std::hypot(offset.x, offset.z) <= reach) return true;
      Steer(offset, 8);
    }
    const Vector3 offset = target - Sweeper().Position();
    return std::hypot(offset.x, offset.z) <= reach;
  }

  // Drawing costs most of a frame's time, so the screen opens only for the pictures.
  void Save(const std::string& name) {
    if (!screen_) engine.OpenScreen(540, 960);
    screen_ = true;
    engine.SaveFrame(Testing::BuildPath("content/" + name + ".png"));
  }

  std::string State() const {
    std::string text = "phase " + std::to_string(GameManager::Ins ? int(GameManager::Ins->GamePhase) : -9);
    Player* player = Player::Main();
    text += player ? " player input " + std::to_string(player->State->EnableInput) : " no player";
    return text + "\n" + engine.LogText();
  }

  // Hires the truck of `level` (which has one or not) through the upgrade window's video, ends the level with the
  // truck busy, and plays the next level until its super items show: they open the buff window and the sweeper
  // drives on.
  void HireTheTruckByVideoAndPlayTheNextLevel(int level, bool truck) {
    if (!Player::Main()) {
      LoadMain();
      ASSERT_TRUE(WaitForPlay(12)) << State();
      // The video plays as in the game, whose launch starts the ad services.
      AdManager::Instance()->Init();
      HalcyTuCache::Instance()->Init();
    }
    UIController& ui = *UIController::Ins;
    const Core::Type& upgradeWindow = *Core::Type::Find("UIUpgradeBrush");
    if (level > 1) {
      SaveManager::Ins->LevelIndex.SetValue(level);
      LevelManager::Ins->LevelStartLoading(level, false);
      engine.Seconds(1);
      ASSERT_TRUE(WaitForPlay(12)) << State();
    }
    ASSERT_EQ(bool(Level::Current()->LandArea->Transporter), truck);
    ui.ShowWindow(upgradeWindow);
    engine.Seconds(0.5);
    UIWindow* window = ui.GetWindow(upgradeWindow);
    ASSERT_NE(window, nullptr);
    UITransporterHire* hire = window->Owner().GetComponentInChildren<UITransporterHire>(true);
    ASSERT_NE(hire, nullptr);
    ASSERT_TRUE(hire->HireBtn);
    hire->HireBtn->onClick.Invoke();
    engine.Seconds(1);
    EXPECT_GT(SDKUtil::GameTimeHolds(), 0);
    // The ad side answers on its own threads, in real time.
    for (int i = 0; i < 600 && SDKUtil::GameTimeHolds() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      engine.Seconds(0.05);
    }
    EXPECT_EQ(SDKUtil::GameTimeHolds(), 0);
    EXPECT_EQ(Sweeper().State->EnableTransporter, truck);
    window->Back();
    engine.Seconds(0.5);
    if (truck) {
      // A load for the truck, which is on its way when the level ends.
      for (const Vector3& point : {Vector3(0, 0, 30), Vector3(6, 0, 30), Vector3(6, 0, 12)}) DriveTo(point);
      ItemTransporter& transporter = *Level::Current()->LandArea->Transporter->GetComponent<ItemTransporter>();
      DriveTo(transporter.Position(), 1.5f);
      for (int i = 0; i < 100 && transporter.State == TransporterState::Collect; ++i) engine.Seconds(0.05);
      EXPECT_NE(transporter.State, TransporterState::Collect);
    }

    const int next = level + 1;
    SaveManager::Ins->LevelIndex.SetValue(next);
    LevelManager::Ins->LevelStartLoading(next, false);
    engine.Seconds(1);
    ASSERT_TRUE(WaitForPlay(12)) << State();
    // Sweeping the field far from the dock brings super items.
    std::vector<ItemRvBuff*> supers;
    for (int round = 0; round < 4 && supers.empty(); ++round) {
      for (const Vector3& point : {Vector3(0, 0, 30), Vector3(8, 0, 40), Vector3(-8, 0, 40), Vector3(0, 0, 12)}) {
        DriveTo(point);
        for (const auto& spawner : Sweeper().Item->ItemSpawnerList)
          if (spawner && spawner->Instance && spawner->Instance->Active) supers.push_back(spawner->Instance.Get());
        if (!supers.empty()) break;
      }
    }
    ASSERT_FALSE(supers.empty()) << State();
    for (ItemRvBuff* item : supers) {
      item->ShowWindow();
      engine.Seconds(0.5);
      ASSERT_NE(ui.GetWindow<UIRvBuff>(), nullptr);
      item->HideWindow();
      engine.Seconds(0.5);
    }
    const Vector3 start = Sweeper().Position();
    Steer(Vector3(0, 0, 1), 30);
    EXPECT_GT(Vector3::Distance(Sweeper().Position(), start), 0.5f) << State();
    EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
  }

  bool screen_ = false;

  Testing::TestEngine engine;
  // The phone's side, as the program offers it.
  const Desktop::Java::StandInScope javaSide;
};

TEST(ShippedContent, HasNoFault) {
  Testing::TestEngine engine;
  const Desktop::Java::StandInScope javaSide;
  Zyn::Runtime::RegisterTypes();
  Zyn::Util::RegisterTypes();
  Zyn::DataBinding::RegisterBindingTypes();
  RegisterGameTypes();
  Engine::Resources::SetRoot(Testing::SourcePath("content"));
  const std::vector<std::string> faults = Engine::ContentLoader::Check();
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_TRUE(faults.empty()) << all;

  // Each buff item of the settings is known by the buff its template offers, as the buff window looks it up.
  const GeneralSetting& general = GeneralSetting::Ins();
  ASSERT_FALSE(general.ItemList.empty());
  for (const BuffItemData& item : general.ItemList) {
    EXPECT_NE(item.Type, nullptr) << item.Description;
    // Its video button asks for the buff's own position key of the ad settings.
    EXPECT_NO_THROW(RvBuffOffer::RvKey(item.Type)) << item.Description;
  }
  EXPECT_EQ(general.ItemDic.size(), general.ItemList.size());
}

TEST_F(MainSceneTest, TheSweeperCollectsRubbishUnloadsItAtTheBinAndCashesTheMoney) {
  LoadMain();
  ASSERT_TRUE(WaitForPlay(12)) << State();
  Level& level = *LevelManager::Ins->Level;
  EXPECT_EQ(level.LevelIndex, 1);
  EXPECT_EQ(level.LandArea->Position(), Vector3::zero);
  const size_t lying = level.LandArea->RubbishList.size();
  EXPECT_EQ(lying, 500u);

  // Up the field, then across and back down a lane beside it: the pile grows as the brush passes.
  std::vector<int> carried{Carried()};
  for (const Vector3& point :
       {Vector3(0, 0, 30), Vector3(6, 0, 30), Vector3(6, 0, 8), Vector3(-6, 0, 8), Vector3(-6, 0, 40)}) {
    ASSERT_TRUE(DriveTo(point)) << "stuck at " << Sweeper().Position().z;
    carried.push_back(Carried());
  }
  EXPECT_EQ(carried.front(), 0);
  EXPECT_TRUE(std::is_sorted(carried.begin(), carried.end()));
  EXPECT_GE(carried.back(), 8);
  EXPECT_LT(level.LandArea->RubbishList.size(), lying);

  // Onto the bin's pad: the pile flies into the crusher and bundles land on the money pile.
  ASSERT_TRUE(DriveTo(Vector3(-6, 0, -3.5)));
  engine.Seconds(4);
  EXPECT_EQ(Carried(), 0);
  ASSERT_TRUE(ItemMoney::Current);
  const int bundles = ItemMoney::Current->Coin;
  EXPECT_GT(bundles, 0);
  // The tutorial has moved on to the money pile.
  EXPECT_TRUE(Guide::IsGuideComplete("Recycle"));
  EXPECT_TRUE(Guide::IsGuideShow("Money"));

  // Over the money pile: each bundle becomes the level's price in coins.
  const int coins = SaveManager::Ins->Coin.Value();
  ASSERT_TRUE(DriveTo(ItemMoney::Current->Position() + Vector3(2.4f, 0, 1)));
  engine.Seconds(3);
  EXPECT_EQ(ItemMoney::Current->Coin, 0);
  EXPECT_EQ(SaveManager::Ins->Coin.Value(), coins + bundles * 10);

  // The next level takes the swept pieces again from the pool: each can be swept again.
  LevelManager::Ins->LevelStartLoading(2, false);
  engine.Seconds(1);
  ASSERT_TRUE(WaitForPlay(12)) << State();
  size_t sweepable = 0;
  for (const auto& member : LevelManager::Ins->Level->LandArea->RubbishList) {
    const auto* piece = dynamic_cast<const Rubbish*>(member.Get());
    if (piece && piece->Collider && piece->Collider->Enabled()) ++sweepable;
  }
  EXPECT_EQ(sweepable, LevelManager::Ins->Level->LandArea->RubbishList.size());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// The truck of level 2 waits beside the bin; hired, it takes the load a player brings to it, drives its route and
// tips it into the crusher, which pays bundles onto the money pile.
TEST_F(MainSceneTest, TheHiredTruckOfLevelTwoTakesTheLoadToTheBin) {
  LoadMain();
  ASSERT_TRUE(WaitForPlay(12)) << State();
  SaveManager::Ins->LevelIndex.SetValue(2);
  LevelManager::Ins->LevelStartLoading(2, false);
  engine.Seconds(1);
  ASSERT_TRUE(WaitForPlay(12)) << State();
  Engine::SceneObject* truckObject = Level::Current()->LandArea->Transporter.Get();
  ASSERT_NE(truckObject, nullptr);
  ItemTransporter& truck = *truckObject->GetComponent<ItemTransporter>();
  truck.ActiveTransporter();
  ASSERT_TRUE(Sweeper().State->EnableTransporter);

  for (const Vector3& point : {Vector3(0, 0, 30), Vector3(6, 0, 30), Vector3(6, 0, 12)})
    ASSERT_TRUE(DriveTo(point)) << "stuck at " << Sweeper().Position().z;
  const int load = Carried();
  ASSERT_GE(load, 5);
  ASSERT_TRUE(DriveTo(truck.Position(), 1.5f));
  // Loaded, the truck sets off on its route, and the crusher pays for what it tips in; the bin itself is not visited.
  bool drove = false;
  for (int i = 0; i < 200 && ItemMoney::Current->Coin == 0; ++i) {
    engine.Seconds(0.1);
    drove = drove || truck.State == TransporterState::Move;
  }
  EXPECT_LT(Carried(), load);
  EXPECT_TRUE(drove);
  EXPECT_GT(ItemMoney::Current->Coin, 0);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(MainSceneTest, ATruckHiredByVideoWhereThereIsNoneLeavesTheNextLevelWhole) {
  HireTheTruckByVideoAndPlayTheNextLevel(1, false);
}

// The same in level 1 and then in level 2, whose truck is on its way when the level ends: the truck's trip ends with
// the level, and what its drive held goes once, while level 3 plays on.
TEST_F(MainSceneTest, ATruckBusyWhenItsLevelEndsLeavesTheNextLevelWhole) {
  HireTheTruckByVideoAndPlayTheNextLevel(1, false);
  HireTheTruckByVideoAndPlayTheNextLevel(2, true);
}

// The first levels bring what a player is meant to meet there: level 2 opens the shop and level 3 the daily box
// (which starts the sign-in) with a camera swing each, and both hold a bomb whose touch loses the level.
TEST_F(MainSceneTest, LevelsTwoAndThreeOpenTheShopAndTheDailyBoxAndABombLosesThem) {
  LoadMain();
  ASSERT_TRUE(WaitForPlay(12)) << State();
  SaveManager& profile = *SaveManager::Ins;
  EXPECT_FALSE(profile.UnlockStore.Value());
  struct Case {
    int level;
    bool store;
    bool daily;
  };
  for (const Case& expected : {Case{2, true, false}, Case{3, true, true}}) {
    profile.LevelIndex.SetValue(expected.level);
    LevelManager::Ins->LevelStartLoading(expected.level, false);
    engine.Seconds(1);
    ASSERT_TRUE(WaitForPlay(12)) << "level " << expected.level << "\n" << State();
    engine.Seconds(3);
    EXPECT_EQ(profile.UnlockStore.Value(), expected.store) << "level " << expected.level;
    EXPECT_EQ(profile.UnlockDaily.Value(), expected.daily) << "level " << expected.level;

    const std::vector<ItemDeathBlock*> bombs = Level::Current()->GetItems<ItemDeathBlock>();
    ASSERT_EQ(bombs.size(), 1u) << "level " << expected.level;
    // The bomb lies off the way between the dock and the middle of the field.
    EXPECT_GT(std::abs(bombs.front()->Position().x), 15) << "level " << expected.level;
    Sweeper().GetTransform().SetPosition(bombs.front()->Position());
    engine.Seconds(1);
    EXPECT_EQ(GameManager::Ins->GamePhase, GamePhaseType::Lose) << "level " << expected.level;
  }
}

// Every level of the tables builds from its template: its rubbish, its truck where it has a route, its heaps and its
// stations, without a fault.
// A super item's buff shows on the heads-up display as a badge with its icon and the time left, under the stars.
TEST_F(MainSceneTest, ARunningSuperItemShowsItsBadgeAndTimeLeft) {
  LoadMain();
  ASSERT_TRUE(WaitForPlay(12)) << State();
  Engine::SceneObject* row = Engine::SceneObject::Find("UIRoot/SafeArea/UIController/UIGame/SuperBuffs");
  ASSERT_NE(row, nullptr);
  Engine::Transform* render = row->GetTransform().Find("BrushBuff/Render");
  ASSERT_NE(render, nullptr);
  EXPECT_FALSE(render->Owner().ActiveInHierarchy()) << "no badge before the buff";
  Sweeper().Buff->AddBuff(&Core::Type::Of<BuffMaxBrush>(), 30);
  engine.Seconds(1.2);
  EXPECT_TRUE(render->Owner().ActiveInHierarchy());
  const std::string left = render->Find("Time")->Owner().GetComponent<Engine::TextMeshLabel>()->GetText();
  EXPECT_TRUE(left == "0:29" || left == "0:28") << left;
  Save("super-item-badge");
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(MainSceneTest, EveryLevelLoadsWithItsRubbishTruckAndHeaps) {
  LoadMain();
  ASSERT_TRUE(WaitForPlay(12)) << State();
  struct Case {
    int level;
    bool bonus;
    size_t pieces;
    bool truck;
    size_t heaps;
  };
  const Case cases[] = {
      {2, false, 600, true, 0},  {3, false, 600, false, 5},  {4, false, 550, false, 3}, {5, false, 600, true, 4},
      {6, false, 650, true, 3},  {7, false, 650, false, 4},  {8, false, 650, true, 4},  {9, false, 700, false, 5},
      {10, false, 700, true, 5}, {11, false, 700, false, 4}, {12, false, 700, true, 5}, {13, false, 700, false, 5},
      {14, false, 700, true, 6}, {15, false, 750, true, 6},  {1, true, 400, false, 0},  {2, true, 450, false, 0},
      {1, false, 500, false, 0},
  };
  for (const Case& c : cases) {
    LevelManager::Ins->LevelStartLoading(c.level, c.bonus);
    engine.Seconds(1);
    ASSERT_TRUE(WaitForPlay(12)) << c.level << " " << State();
    Level& level = *LevelManager::Ins->Level;
    EXPECT_EQ(level.LevelIndex, c.level);
    EXPECT_EQ(level.IsBonusLevel, c.bonus);
    EXPECT_EQ(level.LandArea->RubbishList.size(), c.pieces) << c.level;
    EXPECT_EQ(bool(level.LandArea->Transporter), c.truck) << c.level;
    EXPECT_EQ(level.Owner().GetComponentsInChildren<StepRubbish>().size(), c.heaps) << c.level;
    EXPECT_EQ(level.LandArea->Position(), Vector3::zero);
    EXPECT_TRUE(ItemRecycleBin::Current && ItemMoney::Current);
    // The bonus gate stands on the dock of every level but the bonus levels.
    Engine::SceneObject* bonusGate = level.UpgradeArea ? level.UpgradeArea->ItemBonusLevel.Get() : nullptr;
    ASSERT_TRUE(bonusGate) << c.level;
    EXPECT_EQ(bonusGate->ActiveSelf(), !c.bonus) << c.level;
  }
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// Seen from every stop of the dock's round (the way in from the field, the start, the bin, the money pile, the way
// out past the upgrade pad), no station a player drives to lies under a button or a bar of the screen, nor under the
// banner strip at its foot: the pads, their edges and their signs stay in plain view.
TEST_F(MainSceneTest, TheDockStationsStayClearOfTheScreensButtonsAndBars) {
  LoadMain();
  ASSERT_TRUE(WaitForPlay(12)) << State();
  const UpgradeArea& dock = *Level::Current()->UpgradeArea;
  const std::vector<std::pair<std::string, Engine::SceneObject*>> stations{
      {"bin", dock.ItemRecycleBin.Get()},
      {"money pile", dock.ItemMoney.Get()},
      {"upgrade pad", dock.ItemUpgrade.Get()},
      {"finish gate", dock.ItemFinishGame.Get()},
      {"bonus gate", dock.ItemBonusLevel.Get()},
      {"shop", dock.ItemStoreBox.Get()},
      {"daily box", &dock.Owner().GetTransform().Find("DailyBox")->Owner()}};
  // The money pile's pad lies beside its root, where the bundles stack.
  const Vector3 pileOffset(2.4f, 0, 1);
  const Vector3 upgrade = dock.ItemUpgrade->GetTransform().Position();
  const std::vector<std::pair<std::string, Vector3>> stops{
      {"the way in on the left", Vector3(-12, 0, 2)},
      {"the way in in the middle", Vector3(0, 0, 2)},
      {"the way in on the right", Vector3(12, 0, 2)},
      {"the start", Vector3(0, 0, -4)},
      {"the bin", dock.ItemRecycleBin->GetTransform().Position()},
      {"the money pile", dock.ItemMoney->GetTransform().Position() + pileOffset},
      {"the way out past the upgrade pad", Vector3(upgrade.x + 5, 0, upgrade.z + 4)}};
  // The banner strip of the stand-in ads is 50 / 320 of the width high.
  const float banner = Engine::Screen::Width() * 50.0f / 320;
  for (const auto& [stop, place] : stops) {
    Sweeper().GetTransform().SetPosition(place);
    engine.Seconds(1.5);
    std::vector<std::pair<std::string, Core::Rect>> covers{
        {"the banner strip", Core::Rect(0, 0, float(Engine::Screen::Width()), banner)}};
    for (Engine::Button* button : Engine::FindObjectsOfType<Engine::Button>())
      if (auto* rect = button->Owner().GetComponent<Engine::RectTransform>())
        covers.emplace_back(button->Owner().name, rect->WorldRect());
    for (const char* bar : {"LoadTrans", "LevelStarTrans"})
      if (Engine::SceneObject* found = Engine::SceneObject::Find(bar))
        covers.emplace_back(bar, found->GetComponent<Engine::RectTransform>()->WorldRect());
    ASSERT_GE(covers.size(), 5u) << stop;
    for (const auto& [name, station] : stations) {
      ASSERT_NE(station, nullptr) << name;
      const Vector3 root = station->GetTransform().Position() + (name == "money pile" ? pileOffset : Vector3());
      std::vector<Vector3> points{root, root + Vector3(-2, 0, 0), root + Vector3(2, 0, 0)};
      // Each shown sign, and the ends of its words: a Chinese glyph is about one font size wide.
      for (Engine::WorldLabel* label : station->GetComponentsInChildren<Engine::WorldLabel>()) {
        int glyphs = 0;
        for (const unsigned char c : label->text) glyphs += (c & 0xC0) != 0x80;
        const float half = glyphs * label->fontSize * label->unitSize / 2;
        for (const float dx : {-half, 0.0f, half})
          points.push_back(label->GetTransform().Position() + Vector3(dx, 0, 0));
      }
      for (const Vector3& point : points) {
        const Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(point);
        for (const auto& [cover, rect] : covers)
          EXPECT_FALSE(screen.z > 0 && rect.Contains(Vector2(screen.x, screen.y)))
              << "the " << name << " lies under " << cover << " seen from " << stop << " (at " << point.x << ", "
              << point.y << ", " << point.z << ")";
      }
    }
  }
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// Pictures for a person to judge: the island as the level loads, the dock as the level starts, the field behind a
// sweeper that has cleared a lane, and the stations close up.
TEST_F(MainSceneTest, PicturesOfTheDockTheFieldAndTheStations) {
  LoadMain();
  engine.Seconds(0.5);
  Save("island");  // the new field sliding in beside the dock
  ASSERT_TRUE(WaitForPlay(12)) << State();
  engine.Seconds(1);
  Save("dock");

  ASSERT_TRUE(DriveTo(Vector3(0, 0, 34)));
  engine.Seconds(0.5);
  Save("field");

  ASSERT_TRUE(DriveTo(Vector3(-6, 0, -3.5)));
  engine.Seconds(2);
  Save("stations");
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
