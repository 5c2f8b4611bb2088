// Shows the shipped purchase window and gift offer over the game's interface and keeps pictures of them in the build
// folder (ui/purchase-window.png, ui/gift-offer.png), so that a person can judge the look; the taps are the player's.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text_mesh_label.h"
#include "game/save/save_manager.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_game_gift.h"
#include "ui/purchase/iap_setting.h"
#include "ui/purchase/purchase_scene.h"
#include "ui/purchase/ui_iap_box.h"
#include "ui/widgets/kw_button.h"

namespace {

// Taps the middle of the element at `path` below `root`, as the player would.
void TapAt(Testing::TestEngine& engine, Engine::Transform& root, const std::string& path) {
  auto* rect = dynamic_cast<Engine::RectTransform*>(root.Find(path));
  ASSERT_NE(rect, nullptr) << path;
  ASSERT_TRUE(rect->Owner().ActiveInHierarchy()) << path;
  const Core::Rect area = rect->WorldRect();
  engine.Tap(Core::Vector2{area.x + area.width / 2, area.y + area.height / 2});
}

std::string LabelText(Engine::Transform& root, const std::string& path) {
  Engine::Transform* found = root.Find(path);
  EXPECT_NE(found, nullptr) << path;
  return found ? found->Owner().GetComponent<Engine::TextMeshLabel>()->GetText() : "";
}

TEST(PurchaseLook, ThePurchaseWindowOffersEveryProductByVideos) {
  Testing::TestEngine engine;
  Testing::PurchaseScene scene(engine, true);
  SaveManager::Ins->LevelIndex.SetValue(2);
  scene.controller->ShowWindow<UIIAPBox>();
  engine.Frames(3);
  UIIAPBox& box = *UIIAPBox::Ins;
  EXPECT_TRUE(box.Owner().ActiveInHierarchy());
  EXPECT_EQ(LabelText(box.GetTransform(), "Panel/Rows/Diamonds/Watch/Caption"), "0/3");
  scene.Save("purchase-window");

  TapAt(engine, box.GetTransform(), "Panel/Close");
  EXPECT_FALSE(box.Owner().ActiveSelf());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(PurchaseLook, TheGiftButtonOpensTheGiftOffer) {
  Testing::TestEngine engine;
  Testing::PurchaseScene scene(engine, true);
  SaveManager::Ins->LevelIndex.SetValue(2);
  scene.controller->ShowWindow<UIGame>();
  engine.Frames(3);
  Engine::Transform& game = UIGame::Ins->GetTransform();
  Engine::Transform* offer = game.Find("UIGiftOffer");
  ASSERT_NE(offer, nullptr);
  EXPECT_FALSE(offer->Owner().ActiveSelf());
  // The display refreshes its gift button after the level start.
  UIGame::Ins->Owner().GetComponent<UIGameGift>()->ShowGift();
  engine.Frames(1);
  ASSERT_TRUE(game.Find("GiftBtn")->Owner().ActiveInHierarchy());
  engine.Tap("GiftBtn");
  EXPECT_TRUE(offer->Owner().ActiveInHierarchy());
  EXPECT_EQ(UIIAPBox::Ins->OpenFunction, 3);
  EXPECT_EQ(UIIAPBox::Ins->SourceOpenFunction, 1);
  scene.Save("gift-offer");

  // The offer counts down from twelve hours, and its close button hides it again.
  const std::string left = LabelText(*offer, "Panel/Timer/Label");
  EXPECT_TRUE(left == "12:00:00" || left.rfind("11:59:", 0) == 0) << left;
  TapAt(engine, *offer, "Panel/Close");
  EXPECT_FALSE(offer->Owner().ActiveSelf());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

// The wallet's plus buttons open the purchase window; tapped while it is open, they shake its panel.
TEST(PurchaseLook, TheWalletsPlusOpensThePurchaseWindowAndNudgesItWhenOpen) {
  Testing::TestEngine engine;
  Testing::PurchaseScene scene(engine, true);
  scene.controller->ShowWindow<UIGame>();
  engine.Frames(3);
  std::vector<Engine::Transform*> pluses;
  for (KWButton* button : Engine::FindObjectsOfType<KWButton>()) {
    if (button->Owner().name == "Add") pluses.push_back(&button->GetTransform());
  }
  ASSERT_EQ(pluses.size(), 2u) << "a plus beside the coins and one beside the diamonds";
  const auto tap = [&](Engine::Transform& plus) {
    const Core::Rect area = dynamic_cast<Engine::RectTransform&>(plus).WorldRect();
    engine.Tap(Core::Vector2{area.x + area.width / 2, area.y + area.height / 2});
  };
  tap(*pluses[0]);
  ASSERT_NE(UIIAPBox::Ins.Get(), nullptr);
  EXPECT_EQ(scene.controller->Current(), UIIAPBox::Ins.Get());
  Engine::Transform& panel = *UIIAPBox::Ins->GetTransform().Find("Panel");
  const Core::Vector3 rest = panel.LocalScale();
  tap(*pluses[1]);
  bool shook = false;
  for (int i = 0; i < 10 && !shook; ++i) {
    engine.Frames(1);
    shook = panel.LocalScale() != rest;
  }
  EXPECT_TRUE(shook);
  engine.Seconds(1);
  EXPECT_EQ(panel.LocalScale(), rest) << "the shake ends where it began";
  EXPECT_EQ(scene.controller->Current(), UIIAPBox::Ins.Get());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
