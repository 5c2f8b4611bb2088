/*
 * Follows a buff offer from the item in the world to the buff running on the player, through the
 * window opened by the controller and through a panel that opens itself. The saved level decides
 * the terms: on the first level, three different buffs are given away and others are free at a
 * press, while later levels ask for a video or diamonds. The tests build the window from bare
 * parts with short times, open it with an item, then let time pass or call UseBuff, and read the
 * player's buffs, the diamonds and the buttons. The list of gifts is shared through PlayerBuff, so
 * the order of offers within a test matters.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"
#include "game/flow/game_settings.h"
#include "gameplay/items/item_buff.h"
#include "gameplay/play_scene.h"
#include "sdk/abtest/ab_test_setting.h"
#include "ui/buff/kw_ui_rv_buff.h"
#include "ui/buff/ui_rv_buff.h"
#include "ui/framework/ui_controller.h"

namespace {

using Engine::SceneObject;
using Testing::PlayScene;

// Creates a named child with one component and returns that component. The child takes its parent
// without keeping its world position, so it sits at the parent's origin.
template <class T>
T& Part(SceneObject& parent, const char* name) {
  SceneObject& object = SceneObject::Create(name);
  object.GetTransform().SetParent(&parent.GetTransform(), false);
  return object.AddComponent<T>();
}

SceneObject& Child(SceneObject& parent, const char* name) {
  SceneObject& object = SceneObject::Create(name);
  object.GetTransform().SetParent(&parent.GetTransform(), false);
  return object;
}

// Members are built in order of declaration, so engine has to come before scene, which needs it.
// The three pointers are filled in SetUp, since their targets need the running scene.
class UIRvBuffTest : public testing::Test {
 protected:
  void SetUp() override {
    player = &scene.MakePlayer();
    GeneralSetting& general = GeneralSetting::Ins();
    general.ItemList.clear();
    // Each description is made from the type's name, so a test can tell from the text that the
    // window looked up the right buff.
    for (const Core::Type* type : Buffs()) general.ItemList.push_back({type, {}, {}, "buff " + type->Name()});
    general.ItemDic.clear();
    // Filled in a second loop because the map points into the list: taking the addresses while the
    // list still grows would leave them dangling.
    for (BuffItemData& item : general.ItemList) general.ItemDic[item.Type] = &item;

    SceneObject& root = SceneObject::Create("UI");
    // The root is inactive until the window has its parts and the controller is added last, so
    // both become active with the whole tree in place.
    root.SetActive(false);
    SceneObject& object = Child(root, "UIRvBuff");
    window = &object.AddComponent<UIRvBuff>();
    window->Icon = &Part<Engine::Image>(object, "Icon");
    window->Description = &Part<Engine::TextMeshLabel>(object, "Description");
    window->BtnGet = &Part<Engine::Button>(object, "BtnGet");
    window->BtnRv = &Part<Engine::Button>(object, "BtnRv");
    window->BtnDiamond = &Part<Engine::Button>(object, "BtnDiamond");
    window->TextDiamond = &Part<Engine::TextMeshLabel>(object, "TextDiamond");
    window->FreeTip = &Child(object, "FreeTip");
    window->CloseBtn = &Child(object, "CloseBtn");
    window->CostDiamond = 30;
    // The notice lasts 1 second and the flight 0.5 seconds; the waits in the tests are chosen
    // around these two values.
    window->FreeBuffDuration = 1;
    window->FlyTime = 0.5f;
    controller = &root.AddComponent<UIController>();
    root.SetActive(true);
  }
  // The order counts: the gift test gives away the first three and uses the fourth as the class
  // that comes too late.
  static std::vector<const Core::Type*> Buffs() {
    return {&Core::Type::Of<BuffMaxBrush>(), &Core::Type::Of<BuffMaxCapacity>(), &Core::Type::Of<BuffMaxMoveSpeed>(),
            &Core::Type::Of<BuffMaxPickupRange>()};
  }
  ItemRvBuff& MakeItem(const Core::Type& buff, float duration = 20) {
    SceneObject& object = SceneObject::Create("SuperItem");
    // Away from the origin in both x and z, so that a flight towards the player has a distance to
    // cover, about 6 x 1.4142 = 8.49.
    object.GetTransform().SetPosition({6, 0, 6});
    ItemRvBuff& item = object.AddComponent<ItemRvBuff>();
    item.Type = Zyn::Types::TypeReference(buff);
    item.Duration = duration;
    return item;
  }
  void Offer(ItemRvBuff& item) { controller->ShowWindow<UIRvBuff>({Core::Any(Core::Ref<ItemRvBuff>(&item))}); }
  bool Shown(const Core::Ref<Engine::Button>& button) const { return button->Owner().ActiveSelf(); }
  bool Running(const Core::Type& buff) const { return player->Buff->HasBuff(&buff); }

  Testing::TestEngine engine;
  PlayScene scene{engine};
  Player* player = nullptr;
  UIRvBuff* window = nullptr;
  UIController* controller = nullptr;
};

TEST_F(UIRvBuffTest, TheFirstLevelGivesThreeDifferentBuffsAwayThenOffersTheRest) {
  const std::vector<const Core::Type*> buffs = Buffs();
  for (int i = 0; i < 3; ++i) {
    ItemRvBuff& item = MakeItem(*buffs[size_t(i)]);
    Offer(item);
    EXPECT_TRUE(window->FreeTip->ActiveSelf()) << i;
    EXPECT_FALSE(window->CloseBtn->ActiveSelf()) << i;
    EXPECT_FALSE(Shown(window->BtnGet)) << i;
    EXPECT_FALSE(Shown(window->BtnRv)) << i;
    EXPECT_EQ(window->Description->GetText(), "buff " + buffs[size_t(i)]->Name());
    // Half of the notice's 1 second has passed, so the buff must not run yet. The next wait brings
    // the total to 1.2 seconds, past its end.
    engine.Seconds(0.5);
    EXPECT_FALSE(Running(*buffs[size_t(i)])) << "the notice stays first";
    engine.Seconds(0.7);
    EXPECT_TRUE(Running(*buffs[size_t(i)])) << i;
    EXPECT_TRUE(item.isFly);
    EXPECT_FALSE(item.Owner().ActiveSelf()) << "the taken item goes back";
    EXPECT_FALSE(window->Owner().ActiveSelf()) << "the gift closes the offer";
  }
  // The fourth class, and a class given before, get the normal first-level offer.
  for (const Core::Type* buff : {buffs[3], buffs[0]}) {
    // Three gifts have been made, so neither buff is a gift now: the fourth finds the limit
    // reached and the first is already in the list. Both can be closed or taken for free, and the
    // list stays at three.
    Offer(MakeItem(*buff));
    EXPECT_FALSE(window->FreeTip->ActiveSelf()) << buff->Name();
    EXPECT_TRUE(window->CloseBtn->ActiveSelf());
    EXPECT_TRUE(Shown(window->BtnGet));
    EXPECT_FALSE(Shown(window->BtnRv));
    EXPECT_FALSE(Shown(window->BtnDiamond));
    window->Back();
  }
  EXPECT_EQ(PlayerBuff::NoobFreeBuffList().size(), 3u);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(UIRvBuffTest, AGiftCancelledByClosingTheOfferGrantsNothing) {
  Offer(MakeItem(Core::Type::Of<BuffMaxCapacity>()));
  // The offer is closed halfway through the notice. The 2 seconds that follow would be ample for
  // the grant if closing did not cancel it.
  engine.Seconds(0.5);
  window->Back();
  engine.Seconds(2);
  EXPECT_FALSE(Running(Core::Type::Of<BuffMaxCapacity>()));
  // The class enters the list when the gift is offered, not when it is granted, so a cancelled
  // gift still uses one of the three.
  ASSERT_EQ(PlayerBuff::NoobFreeBuffList().size(), 1u) << "the class still counts as given";
}

TEST_F(UIRvBuffTest, LaterLevelsSellForDiamondsAndEachGrantRestartsTheRunningBuffs) {
  SaveManager::Ins->LevelIndex.SetValue(2);
  // One diamond short of the price, to test the boundary: the button is shown but cannot be
  // pressed.
  SaveManager::Ins->Diamond.SetValue(29);
  ItemRvBuff& first = MakeItem(Core::Type::Of<BuffMaxBrush>(), 20);
  Offer(first);
  EXPECT_FALSE(window->FreeTip->ActiveSelf());
  EXPECT_FALSE(Shown(window->BtnGet));
  EXPECT_TRUE(Shown(window->BtnRv));
  EXPECT_TRUE(Shown(window->BtnDiamond));
  EXPECT_FALSE(window->BtnDiamond->Interactable()) << "29 diamonds do not pay 30";
  EXPECT_EQ(window->TextDiamond->GetText(), "30");
  // UseBuff is called directly with the way of unlocking, which stands for a video watched to its
  // end. Without the SuperItem test group there is no flight, so the buff runs as soon as the call
  // returns.
  window->UseBuff(UIRvBuff::UnlockVideo);
  EXPECT_TRUE(Running(Core::Type::Of<BuffMaxBrush>())) << "the buff starts without the flight as well";
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 29) << "a video costs nothing";

  engine.Seconds(5);
  BuffBase* brush = player->Buff->BuffManager.GetBuff(&Core::Type::Of<BuffMaxBrush>());
  ASSERT_NE(brush, nullptr);
  // The timer counts up, so after 5 seconds it is above 4; this makes the later reset to 0
  // visible.
  EXPECT_GT(brush->Timer, 4);
  SaveManager::Ins->Diamond.SetValue(40);
  Offer(MakeItem(Core::Type::Of<BuffMaxCapacity>()));
  EXPECT_TRUE(window->BtnDiamond->Interactable());
  window->BtnDiamond->onClick.persistent.clear();
  window->UseBuff(UIRvBuff::UnlockDiamond);
  // 40 - 30 = 10, and the same 30 is added to the player's record of diamonds spent.
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 10);
  EXPECT_EQ(player->State->CostDiamond, 30);
  EXPECT_TRUE(Running(Core::Type::Of<BuffMaxCapacity>()));
  // The pointer taken before the second grant is still used here: the brush buff keeps its object
  // and only its timer goes back to 0.
  EXPECT_FLOAT_EQ(brush->Timer, 0) << "the other running buff starts over";
  EXPECT_FALSE(window->Owner().ActiveSelf());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(UIRvBuffTest, UnderTheNewSuperItemGroupTheItemFliesToTheVehicleFirst) {
  ABTestSetting& ab = ABTestSetting::Ins();
  ABTestGroup group;
  group.Key = "SuperItem";
  // Puts the player into group B of the SuperItem test, which turns the flight on. Init comes
  // after the group is added so that it can take the group into account.
  group.ConfigList = {{"B", 0, "B"}};
  ab.GroupList.push_back(group);
  ab.Init();
  SaveManager::Ins->LevelIndex.SetValue(3);
  ItemRvBuff& item = MakeItem(Core::Type::Of<BuffMaxMoveSpeed>());
  Offer(item);
  window->UseBuff(UIRvBuff::UnlockVideo);
  EXPECT_FALSE(window->Owner().ActiveSelf()) << "the offer closes before the flight";
  EXPECT_FALSE(Running(Core::Type::Of<BuffMaxMoveSpeed>()));
  // Halfway through the 0.5 second flight the item is nearer to the player than at its start and
  // still active. After 0.5 seconds more, 0.75 in all, it has arrived, and only then does the buff
  // run.
  engine.Seconds(0.25);
  EXPECT_LT(Core::Vector3::Distance(item.Position(), player->Position()), 6 * 1.4142f);
  EXPECT_TRUE(item.Owner().ActiveSelf());
  engine.Seconds(0.5);
  EXPECT_TRUE(Running(Core::Type::Of<BuffMaxMoveSpeed>()));
  EXPECT_FALSE(item.Owner().ActiveSelf());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(UIRvBuffTest, ShowingWithoutAnItemOffersThePreviousOneAgain) {
  SaveManager::Ins->LevelIndex.SetValue(2);
  ItemRvBuff& item = MakeItem(Core::Type::Of<BuffMaxPickupRange>());
  Offer(item);
  window->Back();
  // Without an argument the window keeps the item of its last offer, so that item must still exist
  // when the window is shown again.
  controller->ShowWindow<UIRvBuff>();
  EXPECT_EQ(window->Item.Get(), &item);
  EXPECT_TRUE(Shown(window->BtnRv));
  EXPECT_EQ(UIRvBuff::GetSuperType("BuffMaxPickupRange"), 2);
  // A buff that is not sold as a super item gives 0.
  EXPECT_EQ(UIRvBuff::GetSuperType("BuffMoreIncome"), 0);
}

TEST_F(UIRvBuffTest, ThePanelFormSlidesInOffersWithTheSameRulesAndSlidesOutAfterTheTake) {
  SaveManager::Ins->LevelIndex.SetValue(2);
  SaveManager::Ins->Diamond.SetValue(50);
  SceneObject& object = SceneObject::CreateWith<Engine::RectTransform>("Panel");
  object.SetActive(false);
  // The authored position is the place the panel slides to. It has to be set before the
  // activation, which moves the panel to -2000.
  static_cast<Engine::RectTransform&>(object.GetTransform()).SetAnchoredPosition({0, 300});
  KWUIRvBuff& panel = object.AddComponent<KWUIRvBuff>();
  panel.BtnRv = &Part<Engine::Button>(object, "BtnRv");
  panel.BtnDiamond = &Part<Engine::Button>(object, "BtnDiamond");
  panel.FreeTip = &Child(object, "FreeTip");
  panel.CostDiamond = 20;
  object.SetActive(true);
  auto position = [&] { return static_cast<Engine::RectTransform&>(object.GetTransform()).AnchoredPosition(); };
  EXPECT_FLOAT_EQ(position().y, -2000) << "hidden below the screen once active";

  // The panel is reached through a static call, without the controller, so it must have been
  // active before.
  KWUIRvBuff::SShowMe(&MakeItem(Core::Type::Of<BuffMaxCapacity>()));
  EXPECT_FLOAT_EQ(position().y, 300);
  EXPECT_TRUE(Shown(panel.BtnRv));
  EXPECT_TRUE(panel.BtnDiamond->Interactable());
  panel.UseBuff(UIRvBuff::UnlockDiamond);
  EXPECT_EQ(SaveManager::Ins->Diamond.Value(), 30);
  EXPECT_TRUE(Running(Core::Type::Of<BuffMaxCapacity>()));
  // Hiding is a move back to -2000, not a deactivation: the object stays active and can be shown
  // again.
  EXPECT_FLOAT_EQ(position().y, -2000);
  EXPECT_TRUE(object.ActiveSelf()) << "the panel stays active";
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
