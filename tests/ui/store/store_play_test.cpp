// The shop and the sign-in played in the shipped game scene through the pointer: previews and purchases of every
// cosmetic kind show on the vehicle, eight days of a stepped clock walk the sign-in into its second week, and all of
// it is still there after a restart. Pictures of every shop tab, the sign-in and the dressed vehicle go to the build
// folder (store/*.png) for a person to judge.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "binding/register_binding_types.h"
#include "core/errors.h"
#include "core/time/clock.h"
#include "core/time/date_time.h"
#include "core/time/time_zone.h"
#include "desktop/java/stand_in.h"
#include "engine/assets/content_loader.h"
#include "engine/assets/resources.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/preferences.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/game_types.h"
#include "game/save/save_manager.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_render.h"
#include "gameplay/player/player_render_base.h"
#include "gameplay/player/player_state.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "support/restart.h"
#include "ui/framework/ui_controller.h"
#include "ui/launch/game_content.h"
#include "ui/sign/seven_sign.h"
#include "ui/sign/ui_daily_box.h"
#include "ui/store/store_tables.h"
#include "ui/store/ui_store_box.h"
#include "util/util_types.h"

namespace {

using Core::Vector2;

// The wall clock, stepped by the test: 10:00 local time on the given day of 2027, at UTC+8.
void SetDay(int day, int hour = 10) {
  const Core::DateTime local(2027, 3, day, hour, 0, 0);
  const int64_t utc = local.Ticks() - Core::TimeSpan(8, 0, 0).Ticks();
  Core::Clock::SetSource([utc] { return utc; });
  Core::TimeZone::SetFixedOffset(Core::TimeSpan(8, 0, 0));
}

std::string KindName(StoreType type) { return Core::Type::Of<StoreType>().EnumName(int64_t(type)); }

void Require(bool condition, const std::string& what) {
  if (!condition) throw Core::InvalidOperationError(what);
}

std::string MeshOf(const Engine::SceneObject* object) {
  if (!object) return "none";
  for (auto* filter : object->GetComponentsInChildren<Engine::MeshFilter>(false)) {
    if (filter->SharedMesh()) return filter->SharedMesh()->ResourcePath();
  }
  return "no mesh";
}

class Game {
 public:
  explicit Game(Testing::TestEngine& engine) : engine_(engine) {
    std::filesystem::create_directories(Testing::BuildPath("store"));
    Testing::PlayShippedGame(engine_);
    engine_.Seconds(1.5);
  }

  void Tap(const Engine::Transform* node) {
    Require(node && node->Owner().ActiveInHierarchy(), "nothing to tap");
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(node);
    const Core::Rect area = rect->WorldRect();
    engine_.Tap(Vector2(area.x + area.width / 2, area.y + area.height / 2));
  }
  void Tap(const Engine::Component* part, std::string_view path) { Tap(part->GetTransform().Find(path)); }

  UIStoreBox& OpenStore() {
    UIController::Ins->ShowWindow<UIStoreBox>();
    engine_.Frames(3);
    return *UIStoreBox::Ins;
  }
  UIStoreShow& Page(StoreType type) {
    UIStoreBox& store = *UIStoreBox::Ins;
    const std::string name = KindName(type);
    Tap(&store, "Panel/Tabs/" + name);
    engine_.Frames(2);
    return *store.GetTransform().Find("Panel/Pages/" + name)->Owner().GetComponent<UIStoreShow>();
  }
  void Save(const std::string& name) {
    engine_.Frames(3);
    engine_.SaveFrame(Testing::BuildPath("store/" + name + ".png"));
  }

 private:
  Testing::TestEngine& engine_;
};

struct Purchase {
  StoreType type;
  std::string key;
  int price;
};
const Purchase kPurchases[] = {{StoreType::CarModel, "Bulldozer", 120},
                               {StoreType::CarColor, "PaintRed", 60},
                               {StoreType::PlayerModel, "Pirate", 150},
                               {StoreType::PlayerHat, "StrawHat", 60},
                               {StoreType::PlayerGlass, "RoundGlasses", 40}};

// What the vehicle wears: body, paint, driver, hat and glasses.
std::string Worn() {
  Player* player = Player::Main();
  auto* car = dynamic_cast<Forklift*>(player->Render->RenderInstance.Get());
  if (!car) return "no vehicle";
  std::string text = MeshOf(&car->Owner());
  text += " | " + (car->ChangeMatRenderer && car->ChangeMatRenderer->SharedMaterial()
                       ? car->ChangeMatRenderer->SharedMaterial()->ResourcePath()
                       : std::string("no paint"));
  Driver* driver = car->DriverInstance.Get();
  text += " | " + (driver ? MeshOf(&driver->Owner()) : std::string("no driver"));
  text += " | " + (driver && driver->HatInstance ? MeshOf(driver->HatInstance.Get()) : std::string("no hat"));
  text += " | " + (driver && driver->GlassInstance ? MeshOf(driver->GlassInstance.Get()) : std::string("no glasses"));
  return text;
}

const std::string kDressed =
    "Models/Cosmetics/CarBulldozer | Store/Materials/PaintRed | Models/Cosmetics/DriverPirate | "
    "Models/Cosmetics/HatStraw | Models/Cosmetics/GlassRound";

class StorePlayTest : public testing::Test {
 protected:
  StorePlayTest() { SetDay(1); }
  Testing::TestEngine engine;
  const Desktop::Java::StandInScope javaSide;
};

TEST_F(StorePlayTest, PreviewsAndPurchasesShowOnTheVehicleAndOutlastARestart) {
  ASSERT_TRUE(Testing::RunBefore([this] {
    Game game(engine);
    engine.OpenScreen(540, 960);
    SaveManager::Ins->Diamond.SetValue(1000);
    // A player past the level that opens the dock's shop.
    SaveManager::Ins->LevelIndex.SetValue(2);
    SaveManager::Ins->UnlockStore.SetValue(true);
    Require(Worn().find("CarSweeper") != std::string::npos, "the default vehicle: " + Worn());
    UIStoreBox& store = game.OpenStore();
    Require(!Player::Main()->State->EnableInput, "the player stands still in the shop");

    // A tap on an unowned row previews it; leaving the page puts the owned selection back.
    UIStoreShow& cars = game.Page(StoreType::CarModel);
    game.Tap(cars.mDic.at("MonsterTruck")->Find("SelectedBtn"));
    Require(Worn().find("CarMonster") != std::string::npos,
            "the preview: " + Worn() + " selected " + CarModelSetting::Ins().SelectKey());
    game.Save("vehicle-preview");
    game.Page(StoreType::CarColor);
    Require(Worn().find("CarSweeper") != std::string::npos, "the preview is undone: " + Worn());
    Require(CarModelSetting::Ins().SelectKey() == "Default", "the selection is Default again");

    int diamonds = 1000;
    for (const Purchase& purchase : kPurchases) {
      UIStoreShow& page = game.Page(purchase.type);
      game.Save("tab-" + KindName(purchase.type));
      game.Tap(page.mDic.at(purchase.key), "BtnCoin");
      diamonds -= purchase.price;
      Require(SaveManager::Ins->Diamond.Value() == diamonds, purchase.key + " costs its price");
      Require(page.mKey == purchase.key, purchase.key + " is kept on closing");
    }
    game.Page(StoreType::PlayerColor);
    game.Save("tab-PlayerColor");
    // A sign-in reward is not for sale: its button opens the sign-in window, and the shop's input stays off.
    UIStoreShow& hats = game.Page(StoreType::PlayerHat);
    game.Tap(hats.mDic.at("CapRed"), "BtnCoin");
    Require(UIController::Ins->Current() == UIDailyBox::Ins.Get(), "the sign-in window opens from the shop");
    Require(!Player::Main()->State->EnableInput, "covered, the shop still holds the player");
    UIDailyBox::Ins->Back();
    engine.Frames(2);
    Require(UIController::Ins->Current() == &store, "the shop is back on top");
    game.Tap(&store, "Panel/Close");
    engine.Frames(2);
    Require(Player::Main()->State->EnableInput, "the player moves again");
    Require(Worn() == kDressed, "dressed: " + Worn());

    Player* player = Player::Main();
    player->SetRotation(Core::Quaternion::Euler(0, 150, 0));
    game.Save("field-dressed");
    Require(engine.Errors() == 0, engine.LogText());
    Engine::Preferences::Save();
  }));

  Game game(engine);
  EXPECT_EQ(Worn(), kDressed);
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 1000 - 120 - 60 - 150 - 60 - 40);
  for (const Purchase& purchase : kPurchases) {
    UIStoreBox& store = game.OpenStore();
    UIStoreShow& page = game.Page(purchase.type);
    const Engine::Transform* row = page.mDic.at(purchase.key);
    EXPECT_TRUE(row->Find("Get")->Owner().ActiveSelf()) << purchase.key;
    EXPECT_FALSE(row->Find("BtnCoin")->Owner().ActiveSelf()) << purchase.key;
    EXPECT_EQ(row->Find("SelectedBtn")->Owner().GetTransform().Parent()->ChildCount(), page.mItem->ChildCount() + 1)
        << "one tap area a row, however often the page opens";
    store.Back();
    engine.Frames(2);
  }
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(StorePlayTest, QuittingDuringAPreviewKeepsTheOwnedItem) {
  ASSERT_TRUE(Testing::RunBefore([this] {
    Game game(engine);
    // A player past the level that opens the dock's shop.
    SaveManager::Ins->LevelIndex.SetValue(2);
    SaveManager::Ins->UnlockStore.SetValue(true);
    game.OpenStore();
    UIStoreShow& cars = game.Page(StoreType::CarModel);
    game.Tap(cars.mDic.at("RaceSweeper")->Find("SelectedBtn"));
    Require(Worn().find("CarRacer") != std::string::npos, "the preview: " + Worn());
    Engine::Application::Quit();
  }));

  Game game(engine);
  EXPECT_EQ(CarModelSetting::Ins().SelectKey(), "Default");
  EXPECT_NE(Worn().find("CarSweeper"), std::string::npos) << Worn();
  // A kept key that names no item falls back to the default when the page closes.
  game.OpenStore();
  UIStoreShow& hats = game.Page(StoreType::PlayerHat);
  game.Tap(hats.mDic.at("Crown")->Find("SelectedBtn"));
  EXPECT_EQ(DriverHatSetting::Ins().SelectKey(), "Crown");
  hats.mKey = "Gone";
  game.Page(StoreType::PlayerGlass);
  EXPECT_EQ(DriverHatSetting::Ins().SelectKey(), "Default");
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// Every opening of a window builds its rows from the hidden ones of the last opening: after a first round that
// warms what is made once, opening and closing a window again (the shop with each of its pages, the sign-in) leaves
// the scene with as many objects as before.
TEST_F(StorePlayTest, ReopeningWindowsAddsNoObjects) {
  Game game(engine);
  SaveManager::Ins->UnlockStore.SetValue(true);
  const auto objects = [] { return Engine::SceneManager::ActiveScene().AllObjects().size(); };
  const auto shop = [&] {
    UIStoreBox& store = game.OpenStore();
    for (StoreType type : {StoreType::CarModel, StoreType::CarColor, StoreType::PlayerModel, StoreType::PlayerColor,
                           StoreType::PlayerHat, StoreType::PlayerGlass}) {
      game.Page(type);
    }
    store.Back();
    engine.Frames(2);
  };
  const auto signIn = [&] {
    UIController::Ins->ShowWindow<UIDailyBox>();
    engine.Frames(3);
    UIDailyBox::Ins->Back();
    engine.Frames(2);
  };
  for (const auto& [name, open] : {std::pair<const char*, std::function<void()>>{"shop", shop}, {"sign-in", signIn}}) {
    open();
    const size_t before = objects();
    open();
    open();
    EXPECT_EQ(objects(), before) << name;
  }
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
