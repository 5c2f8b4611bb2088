// The generic store window over a vehicle table of the test's own, in the shipped interface: its listing, the draw
// button's state and prices, the draw, and the item views' buy, unlock and video paths. A picture of the window goes
// to the build folder (ui/store-window*.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/type_builder.h"
#include "game/save/save_manager.h"
#include "ui/store/store_tables.h"
#include "ui/store/ui_store_window.h"
#include "ui/upgrade/look_scene.h"

// Adds nothing but its reflection; the behaviour under test is that of the generic item view.
class TestStoreItem : public UIStoreItemBaseOf<CarModelData> {
 public:
  REFLECT(TestStoreItem);
};

// Passes itself to the base template, so that Ins is typed as this window.
class TestStoreWindow : public UiStoreWindowOf<TestStoreWindow, TestStoreItem, CarModelData> {
 public:
  // Returns every item, Hidden included; leaving out what is not shown is the generic window's
  // work. The pointers lead into DataList and hold only while that list is not resized.
  std::vector<StoreData*> DataSources() override {
    std::vector<StoreData*> items;
    for (CarModelData& item : CarModelSetting::Ins().DataList) items.push_back(&item);
    return items;
  }
  void OnCreate() override {
    // Without this call the generic window's own creation step would be skipped, as this override
    // replaces it.
    UiStoreWindowOf::OnCreate();
    Setting = &CarModelSetting::Ins();
  }
  REFLECT(TestStoreWindow);
};

// Both descriptions name the plain base class, not the template that stands between it and the
// test's type.
void Describe(Core::TypeBuilder<TestStoreItem>& type) { type.Name("TestStoreItem", "Sample").Base<UIStoreItemBase>(); }
void Describe(Core::TypeBuilder<TestStoreWindow>& type) {
  type.Name("TestStoreWindow", "Sample").Base<UiStoreWindow>();
}

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Default is owned; Bulldozer and Racer are locked; Monster is unlocked but not bought; Hidden is never listed.
constexpr const char* Table = R"(class: CarModelSetting
DataList:
- {Key: Default, Icon: UI/Store/Icons/CarSweeper, PreUnlock: true, PreBuy: true}
- {Key: Bulldozer, Icon: UI/Store/Icons/CarBulldozer, Diamond: 120}
- {Key: Racer, Icon: UI/Store/Icons/CarRacer, Coin: 50, Diamond: 200}
- {Key: Monster, Icon: UI/Store/Icons/CarMonster, PreUnlock: true, Diamond: 350}
- {Key: Hidden, Icon: UI/Store/Icons/CarMonster, Show: false}
)";

class StoreWindowTest : public testing::Test {
 protected:
  // Returns a value only so that it can initialise a member, which puts it ahead of the engine and
  // the scene.
  static bool Register() {
    Engine::ComponentClasses::Register<TestStoreItem>();
    Engine::ComponentClasses::Register<TestStoreWindow>();
    return true;
  }
  // LookScene calls this after copying the shipped content, so the table written here replaces the
  // shipped one and UIRoot.yaml is already there to be extended.
  static void Prepare(const Testing::TemporaryFolder& folder) {
    folder.Write("content/Setting/Store/CarModelSetting.yaml", Table);
    folder.Write("content/UI/Store/TestStoreWindow.yaml",
                 ReadText(Testing::SourcePath("tests/ui/store/store_window.yaml")));
    // The window sits below the controller, as the shipped windows do.
    std::string root = ReadText(folder.Path() + "/content/UI/UIRoot.yaml");
    // Must match a line of the shipped root to the letter. The new entry goes right behind it with
    // the same indent, which makes it the next entry of the same list.
    const std::string anchor = "    - template: UI/Ads/UIADBreak\n";
    root.insert(root.find(anchor) + anchor.size(), "    - template: UI/Store/TestStoreWindow\n");
    folder.Write("content/UI/UIRoot.yaml", root);
  }

  // Shows the window and runs two frames before a test reads it. It can be called again after the
  // window was hidden.
  TestStoreWindow& Open() {
    look.controller->ShowWindow<TestStoreWindow>();
    engine.Frames(2);
    return *TestStoreWindow::Ins;
  }
  static CarModelData& Item(const std::string& key) { return *CarModelSetting::Ins().Find(key); }
  // Keeps the order of the window's views. A view without data appears as "?", so it fails the
  // comparison instead of crashing it.
  static std::vector<std::string> Listed(const TestStoreWindow& window) {
    std::vector<std::string> keys;
    for (TestStoreItem* view : window.Items()) keys.push_back(view->Data ? view->Data->Key : "?");
    return keys;
  }
  // Null for an item that is not listed, such as Hidden. The tests dereference the result, so they
  // ask only for listed keys.
  static TestStoreItem* ViewOf(const TestStoreWindow& window, const std::string& key) {
    for (TestStoreItem* view : window.Items()) {
      if (view->Data && view->Data->Key == key) return view;
    }
    return nullptr;
  }
  static int Diamonds() { return SaveManager::Ins->Diamond.Value(); }
  static int Coins() { return SaveManager::Ins->Coin.Value(); }

  // Members are built in this order: the classes are registered, then the engine starts, then the
  // scene loads the interface that names those classes.
  const bool registered_ = Register();
  Testing::TestEngine engine;
  Testing::LookScene look{engine, &Prepare};
};

TEST_F(StoreWindowTest, ListsTheShownItemsAndOffersTheDrawAtTheFirstLockedItemsPrices) {
  SaveManager::Ins->Diamond.SetValue(100);
  TestStoreWindow& window = Open();
  EXPECT_EQ(Listed(window), (std::vector<std::string>{"Default", "Bulldozer", "Racer", "Monster"}));
  ASSERT_TRUE(window.BtnBuy);
  EXPECT_TRUE(window.BtnBuy->Owner().ActiveSelf());
  EXPECT_FALSE(window.BtnBuy->Enabled()) << "120 diamonds for the first locked item, 100 held";
  // The first locked item is Bulldozer, at 120 diamonds and no coins. Racer is locked too, but its
  // 200 and 50 play no part yet.
  EXPECT_EQ(dynamic_cast<Engine::TextMeshLabel*>(window.TextCostDiamond.Get())->GetText(), "120");
  EXPECT_EQ(dynamic_cast<Engine::TextMeshLabel*>(window.TextCostCoin.Get())->GetText(), "0");

  // The views' marks follow the flags.
  TestStoreItem& bulldozer = *ViewOf(window, "Bulldozer");
  TestStoreItem& monster = *ViewOf(window, "Monster");
  TestStoreItem& owned = *ViewOf(window, "Default");
  // Three states are compared: locked shows the lock and the video button, unlocked but not bought
  // shows the buy button, and owned shows neither button.
  EXPECT_TRUE(bulldozer.Locked->ActiveSelf());
  EXPECT_FALSE(bulldozer.BuyBtn->Owner().ActiveSelf());
  EXPECT_TRUE(bulldozer.RewardUnlockBtn->Owner().ActiveSelf());
  EXPECT_FALSE(monster.Locked->ActiveSelf());
  EXPECT_TRUE(monster.BuyBtn->Owner().ActiveSelf());
  EXPECT_FALSE(owned.BuyBtn->Owner().ActiveSelf());
  EXPECT_FALSE(owned.RewardUnlockBtn->Owner().ActiveSelf());
  EXPECT_EQ(owned.SelectState->ActiveSelf(), Item("Default").IsSelected());
  EXPECT_FALSE(owned.Highlight->ActiveSelf());
  EXPECT_EQ(owned.Icon->Sprite(), Item("Default").Icon);

  // A second opening gives the views back to the pool and takes them again: no new objects.
  const size_t children = window.ItemTrans->ChildCount();
  look.controller->HideWindow(window);
  SaveManager::Ins->Diamond.SetValue(500);
  Open();
  EXPECT_EQ(window.ItemTrans->ChildCount(), children);
  EXPECT_EQ(Listed(window).size(), 4u);
  EXPECT_TRUE(window.BtnBuy->Enabled());
  look.Save("store-window");
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(StoreWindowTest, TheDrawLightsEveryLockedItemTwiceThenUnlocksBuysAndSelectsTheLastOne) {
  // Done before the window opens, so its first listing already has Racer as the only candidate for
  // the draw.
  Item("Bulldozer").Unlock();  // only Racer stays locked
  SaveManager::Ins->Diamond.SetValue(250);
  SaveManager::Ins->Coin.SetValue(60);
  TestStoreWindow& window = Open();
  TestStoreItem& racer = *ViewOf(window, "Racer");
  window.Buy();
  EXPECT_TRUE(window.Drawing());
  EXPECT_FALSE(window.BtnBuy->Owner().ActiveSelf());
  // The one candidate is lit twice in a row, 0.25 s each: half a second in all.
  int litFrames = 0;
  // The limit of 90 frames keeps a draw that never ends from hanging the test. The checks come
  // before the frame advances, so they see the state in which the draw was still running.
  for (int frame = 0; frame < 90 && window.Drawing(); ++frame) {
    litFrames += racer.Highlight->ActiveSelf();
    EXPECT_FALSE(Item("Racer").IsUnLock->Value());
    engine.Frames(1);
  }
  // Two times 0.25 s is 0.5 s, or 30 frames at 60 a second; 2 frames either way are allowed for
  // the start and the end.
  EXPECT_NEAR(litFrames, 30, 2);
  EXPECT_FALSE(window.Drawing());
  EXPECT_TRUE(Item("Racer").IsUnLock->Value());
  EXPECT_TRUE(Item("Racer").IsBuy->Value());
  EXPECT_TRUE(Item("Racer").IsSelected());
  // Racer costs 200 diamonds and 50 coins: 250 - 200 = 50 and 60 - 50 = 10.
  EXPECT_EQ(Diamonds(), 50);
  EXPECT_EQ(Coins(), 10);
  EXPECT_FALSE(window.BtnBuy->Owner().ActiveSelf()) << "nothing is locked now";
  EXPECT_TRUE(racer.SelectState->ActiveSelf());
  window.Buy();  // no draw without the button
  EXPECT_FALSE(window.Drawing());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(StoreWindowTest, AWinnerThatCannotBePaidForIsUnlockedOnlyAndTheDrawNeedsAnEnabledButton) {
  Item("Bulldozer").Unlock();
  SaveManager::Ins->Diamond.SetValue(250);
  SaveManager::Ins->Coin.SetValue(60);
  TestStoreWindow& window = Open();
  // Affordable when the draw starts, no longer when it ends.
  window.Buy();
  ASSERT_TRUE(window.Drawing());
  // Racer costs 200, so the payment at the end of the draw fails. The unlock does not depend on it
  // and stays.
  SaveManager::Ins->Diamond.SetValue(10);
  // Three times the half second that a single candidate takes.
  engine.Seconds(1.5);
  EXPECT_TRUE(Item("Racer").IsUnLock->Value());
  EXPECT_FALSE(Item("Racer").IsBuy->Value());
  EXPECT_FALSE(Item("Racer").IsSelected());
  EXPECT_EQ(Diamonds(), 10);

  // Nothing is locked at this point, so the button would be hidden. Locking Monster again brings
  // it back, but disabled: 350 diamonds asked, 10 held. The flag is set directly, hence the
  // Refresh.
  Item("Monster").IsUnLock->SetValue(false);
  window.Refresh();
  ASSERT_TRUE(window.BtnBuy->Owner().ActiveSelf());
  EXPECT_FALSE(window.BtnBuy->Enabled());
  // Called directly rather than by a press, so it is Buy itself that must refuse.
  window.Buy();
  EXPECT_FALSE(window.Drawing());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(StoreWindowTest, ItemViewsBuyUnlockAndSelectOnlyWhatIsOwned) {
  SaveManager::Ins->Diamond.SetValue(400);
  TestStoreWindow& window = Open();
  TestStoreItem& monster = *ViewOf(window, "Monster");
  TestStoreItem& bulldozer = *ViewOf(window, "Bulldozer");

  bulldozer.Select();  // not bought: no selection
  EXPECT_FALSE(Item("Bulldozer").IsSelected());
  // The view buys and then selects: 400 - 350 leaves 50.
  monster.BuyBtn->Press();
  EXPECT_TRUE(Item("Monster").IsBuy->Value());
  EXPECT_TRUE(Item("Monster").IsSelected());
  EXPECT_EQ(Diamonds(), 50);
  EXPECT_FALSE(monster.BuyBtn->Owner().ActiveSelf()) << "the window on top refreshed";
  EXPECT_TRUE(monster.SelectState->ActiveSelf());

  bulldozer.Unlock();  // unlocked, not bought, so not selected
  EXPECT_TRUE(Item("Bulldozer").IsUnLock->Value());
  EXPECT_TRUE(Item("Monster").IsSelected());
  bulldozer.Buy();  // 120 diamonds, 50 held
  EXPECT_FALSE(Item("Bulldozer").IsBuy->Value());
  EXPECT_EQ(Diamonds(), 50);

  // A tap on an owned item's view selects it.
  ViewOf(window, "Default")->Owner().GetComponent<Engine::Button>()->Press();
  EXPECT_TRUE(Item("Default").IsSelected());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
