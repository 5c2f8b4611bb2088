// Shows the shipped buff offer and buff badges over a stand-in for the game and keeps pictures of them in the build
// folder (ui/buff-offer*.png), so that a person can judge the look; checks the offer's wiring of its buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/ui_builder.h"
#include "game/flow/game_settings.h"
#include "ui/buff/ui_buff_state.h"
#include "ui/buff/ui_rv_buff.h"
#include "ui/upgrade/look_scene.h"

namespace {

using Engine::SceneObject;

// Gives both tests one running scene with a player and a window controller, and settings for two
// buffs. The member order matters: look is built on engine, and player and controller are copied
// out of look, so they must stay declared after it.
class BuffOfferLook : public testing::Test {
 protected:
  void SetUp() override {
    GeneralSetting& general = GeneralSetting::Ins();
    general.ItemList = {{&Core::Type::Of<BuffMaxBrush>(),
                         {},
                         Engine::Resources::Load<Engine::Sprite>("Icons/Broom"),
                         "清扫宽度临时升到满级！"},
                        {&Core::Type::Of<BuffMaxMoveSpeed>(),
                         {},
                         Engine::Resources::Load<Engine::Sprite>("Icons/Bolt"),
                         "移动速度临时升到满级！"}};
    // ItemDic holds pointers to the elements of ItemList, so the list has to be complete before
    // this loop. Growing it afterwards could move the elements and leave the pointers dangling.
    general.ItemDic.clear();
    for (BuffItemData& item : general.ItemList) general.ItemDic[item.Type] = &item;
  }
  ItemRvBuff& MakeItem(const Core::Type& buff) {
    ItemRvBuff& item = SceneObject::Create("SuperItem").AddComponent<ItemRvBuff>();
    item.Type = Zyn::Types::TypeReference(buff);
    item.Duration = 30;
    return item;
  }
  // The item travels as the window's single argument, a reference wrapped in an Any.
  void Offer(ItemRvBuff& item) { controller->ShowWindow<UIRvBuff>({Core::Any(Core::Ref<ItemRvBuff>(&item))}); }
  void Save(const std::string& name) { look.Save(name); }

  Testing::TestEngine engine;
  Testing::LookScene look{engine, [](const Testing::TemporaryFolder&) {}};
  Player* player = look.player;
  UIController* controller = look.controller;
};

TEST_F(BuffOfferLook, TheDiamondButtonPaysAndTheBadgesShowTheRunningBuff) {
  // Level 4 is past the first-level gifts, so the offer is for sale, and 45 diamonds are enough to
  // make its diamond button usable.
  SaveManager::Ins->LevelIndex.SetValue(4);
  SaveManager::Ins->Diamond.SetValue(45);
  // Two badges as the heads-up display holds them: a running one and one that offers its video.
  const Core::Ref<Engine::Template> badge = Engine::Resources::Load<Engine::Template>("UI/Buff/BuffState");
  ASSERT_TRUE(badge);
  for (const auto& [type, x] : {std::pair{&Core::Type::Of<BuffMaxMoveSpeed>(), -440.0f},
                                std::pair{&Core::Type::Of<BuffMoreIncome>(), -280.0f}}) {
    SceneObject& copy = Engine::Instantiate(*badge->Root(), look.root->GetTransform().Find("SafeArea"));
    copy.GetComponent<UIBuffState>()->BuffType = Zyn::Types::TypeReference(*type);
    Engine::UiTest::Rect(copy).SetAnchoredPosition({x, 720});
    copy.GetTransform().SetSiblingIndex(0);
  }
  // 95 seconds read as 1:35 on the move-speed badge. The income buff is not started, so its badge
  // has the video button to show.
  player->Buff->AddBuff(&Core::Type::Of<BuffMaxMoveSpeed>(), 95);

  Offer(MakeItem(Core::Type::Of<BuffMaxBrush>()));
  UIRvBuff& window = *controller->GetWindow<UIRvBuff>();
  EXPECT_TRUE(window.BtnRv->Owner().ActiveSelf());
  EXPECT_TRUE(window.BtnDiamond->Interactable());
  EXPECT_FALSE(window.BtnGet->Owner().ActiveSelf());
  Save("buff-offer");

  window.BtnDiamond->Press();
  // The price is 30, so 45 - 30 = 15 remain. No frame runs after the press: paying, starting the
  // buff and closing the window all happen within that call.
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 15);
  EXPECT_TRUE(player->Buff->HasBuff(&Core::Type::Of<BuffMaxBrush>()));
  EXPECT_FALSE(window.Owner().ActiveSelf());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(BuffOfferLook, TheFirstLevelGiftShowsItsNoticeAndTheFreeButtonTakesALaterOffer) {
  Offer(MakeItem(Core::Type::Of<BuffMaxMoveSpeed>()));
  Save("buff-offer-gift");
  // Long enough for the notice to end and the gift to be granted, which needs no press.
  engine.Seconds(2.2);
  EXPECT_TRUE(player->Buff->HasBuff(&Core::Type::Of<BuffMaxMoveSpeed>()));

  // Three entries use up the gifts. The gift above added one and the padding supplies the rest, so
  // the next offer shows its free button instead of the notice.
  PlayerBuff::NoobFreeBuffList().resize(3);
  Offer(MakeItem(Core::Type::Of<BuffMaxBrush>()));
  UIRvBuff& window = *controller->GetWindow<UIRvBuff>();
  ASSERT_TRUE(window.BtnGet->Owner().ActiveSelf());
  Save("buff-offer-first-level");
  window.BtnGet->Press();
  EXPECT_TRUE(player->Buff->HasBuff(&Core::Type::Of<BuffMaxBrush>())) << "the free button takes the offer";
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
