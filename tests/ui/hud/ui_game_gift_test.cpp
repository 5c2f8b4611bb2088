/*
 * Checks what becomes of the gift button, its offer and the daily box a second after a level
 * starts. Both tests replace GiftShop's package lookup with a lambda, so the test decides the
 * package's state. The table test builds its scene in code and also records the offer being
 * opened; the look test uses the shipped interface and saves a picture. In both, the display is
 * shown first, then GameEvent::Start is dispatched and the clock is run past one second.
 */
#include "ui/hud/ui_game_gift.h"

#include <gtest/gtest.h>

#include "game/flow/game_event.h"
#include "game/level/upgrade_area.h"
#include "game/save/save_manager.h"
#include "gameplay/items/item_show_ui.h"
#include "ui/hud/hud_scene.h"
#include "ui/hud/screen_fixture.h"

namespace {

using Engine::SceneObject;

// The last three fields are the expected results: the offer opens, the gift button is active, the
// daily box is active. Those before them set up the case.
struct GiftCase {
  const char* name;
  int limitLevel;
  bool bought, dailyUnlocked;
  int storeLevel;
  bool storeUnlocked;
  bool opens, shown, daily;
};

class UIGameGiftTest : public testing::TestWithParam<GiftCase> {};

// The profile plays level 1. A second after the level starts the gift button shows while its package is unbought;
// the offer opens by itself (source 2) on the package's level with the daily box unlocked; the daily box is prompted
// unless this is the store box's level while the store is locked.
TEST_P(UIGameGiftTest, OneSecondAfterTheStartTheGiftAndTheDailyBoxAreChecked) {
  const GiftCase& c = GetParam();
  Testing::TestEngine engine;
  Testing::HudScene scene(engine);
  SaveManager& save = *SaveManager::Ins;
  save.LevelIndex.SetValue(1);
  save.UnlockDaily.SetValue(c.dailyUnlocked);
  save.UnlockStore.SetValue(c.storeUnlocked);
  SceneObject& areaObject = SceneObject::Create("UpgradeArea");
  UpgradeArea& area = areaObject.AddComponent<UpgradeArea>();
  SceneObject& store = SceneObject::Create("StoreBox");
  store.AddComponent<ItemStoreBox>().UnlockLevel = c.storeLevel;
  area.ItemStoreBox = &store;
  scene.level->UpgradeArea = &area;

  SceneObject& hud = scene.hud->Owner();
  SceneObject& gift = Testing::HudScene::Element("GiftBtn", hud);
  // Must match the key the package lookup below answers to; another key finds no package.
  gift.AddComponent<UIGiftButton>().key = "LimitGift";
  SceneObject& daily = Testing::HudScene::Element("DailyBox", hud);
  // Starts inactive, so finding it active later proves the prompt.
  daily.SetActive(false);
  UIGameGift& check = hud.AddComponent<UIGameGift>();
  check.DailyBox = &daily;
  int checks = 0;
  int openedSource = 0;
  GiftShop::FindPackage = [&](const std::string& key) -> std::optional<GiftPackage> {
    if (key != "LimitGift") return std::nullopt;
    // The counter goes up when the package's callback is run, not when the package is looked up.
    return GiftPackage{true, c.limitLevel, true, c.bought, [&checks] { ++checks; }};
  };
  GiftShop::OpenOffer = [&](const std::string&, int source) { openedSource = source; };
  scene.ui->ShowWindow<UIGame>();
  engine.Frames(1);

  GameEntity::Dispatch(GameEvent::Start);
  // 0.9 s and then 0.2 s more bracket the one-second delay: no check before it, exactly one after.
  engine.Seconds(0.9);
  EXPECT_EQ(checks, 0);
  engine.Seconds(0.2);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(openedSource, c.opens ? 2 : 0);
  EXPECT_EQ(gift.ActiveSelf(), c.shown);
  EXPECT_EQ(daily.ActiveSelf(), c.daily);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// The profile is on level 1 throughout, so a limit level of 2 or a store level of 5 means "not
// this level". The last two cases differ only in the store's lock: on the store's own level the
// daily box stays hidden while it is locked and shows once it is open, and the offer opens either
// way.
INSTANTIATE_TEST_SUITE_P(
    UIGameGift, UIGameGiftTest,
    testing::Values(GiftCase{"OffersOnItsLevel", 1, false, true, 5, false, true, true, true},
                    GiftCase{"HidesWhenBought", 1, true, true, 5, false, false, false, true},
                    GiftCase{"WaitsForItsLevel", 2, false, true, 5, false, false, true, true},
                    GiftCase{"WaitsForTheDailyBox", 1, false, false, 5, false, false, true, false},
                    GiftCase{"LeavesTheStoreLevelToTheStore", 1, false, true, 1, false, true, true, false},
                    GiftCase{"PromptsOnceTheStoreIsOpen", 1, false, true, 1, true, true, true, true}),
    [](const testing::TestParamInfo<GiftCase>& info) { return std::string(info.param.name); });

// The gift button and the daily-box prompt on the display over the island (ui/hud-gift.png), to be looked at.
TEST(UIGameGiftLook, TheGiftButtonAndTheDailyBox) {
  Testing::ScreenFixture screen;
  SaveManager& save = Testing::ScreenFixture::Profile(12850, 36, 4);
  save.UnlockDaily.SetValue(true);
  // Unbought, so the button shows, but for level 9 while the profile is on 4, so the offer does
  // not open by itself over the picture.
  GiftShop::FindPackage = [](const std::string&) -> std::optional<GiftPackage> {
    return GiftPackage{true, 9, true, false, {}};
  };
  screen.Island(true);
  GameEntity::Dispatch(GameEvent::Start);
  screen.engine.Seconds(1.2);
  UIGameGift* check = UIGame::Ins->Owner().GetComponent<UIGameGift>();
  ASSERT_NE(check, nullptr);
  EXPECT_TRUE(check->DailyBox->ActiveSelf());
  EXPECT_TRUE(UIGame::Ins->Owner().GetTransform().Find("GiftBtn")->Owner().ActiveSelf());
  screen.Save("hud-gift");
  EXPECT_EQ(screen.engine.Errors(), 0) << screen.engine.LogText();
}

}  // namespace
