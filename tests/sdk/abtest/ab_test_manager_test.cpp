/*
 * Checks the debug panel on which a tester picks a variant for each test group before the game
 * starts. Build puts a game manager and the shipped panel together, and the choice is switched on
 * or off before either exists. With it off the game starts at once; with it on the start waits
 * until EnterGame is called. Picks made in a row's list go into the shared ABTestSetting, whose
 * answers are read back to prove that they count.
 */
#include "sdk/abtest/ab_test_manager.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh_label.h"
#include "engine/ui/toggle.h"
#include "game/flow/game_manager.h"
#include "game/game_types.h"
#include "runtime/runtime_types.h"
#include "sdk/abtest/ab_key.h"
#include "sdk/abtest/ab_test_setting.h"
#include "sdk/abtest/remote_ab_test_fixture.h"
#include "support/paths.h"

namespace {

// A label may be of either text class, so both casts are tried. A null graphic fails both and
// gives the fixed text instead of a crash.
std::string LabelText(Engine::Graphic* graphic) {
  if (auto* label = dynamic_cast<Engine::TextMeshLabel*>(graphic)) return label->GetText();
  if (auto* text = dynamic_cast<Engine::Text*>(graphic)) return text->GetText();
  return "(no label)";
}

// The shipped panel before a game manager, as the game scene has them.
class ABTestManagerTest : public Testing::RemoteParamsTest {
 protected:
  ABTestManagerTest() {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
    Engine::Resources::SetRoot(Testing::SourcePath("content"));
  }

  void Build(bool reachable) {
    // Set before any object exists, because the game manager looks at it when it starts.
    ABTestManager::SetChoiceReachable(reachable);
    Engine::SceneObject& gameObject = Engine::SceneObject::Create("Game");
    // Kept inactive until TestManager is filled in, so that the manager does not start without its
    // panel.
    gameObject.SetActive(false);
    game = &gameObject.AddComponent<GameManager>();
    Engine::SceneObject& panelObject =
        Engine::Instantiate(*Engine::Resources::Load<Engine::Template>("UI/Debug/ABTestPanel")->Root());
    panel = panelObject.GetComponent<ABTestManager>();
    ASSERT_NE(panel, nullptr);
    game->TestManager = Core::Ref<Engine::SceneObject>(&panelObject);
    gameObject.SetActive(true);
    // Gives the manager a frame to start and, if the choice is on, to show the panel.
    engine.Frames(1);
  }

  std::vector<ABKey*> Rows() const { return panel->ABKeyGroupTrans->Owner().GetComponentsInChildren<ABKey>(true); }

  GameManager* game = nullptr;
  ABTestManager* panel = nullptr;
};

TEST_F(ABTestManagerTest, WithoutTheDebugOptionTheGameStartsAtOnce) {
  Build(false);
  EXPECT_FALSE(game->UseABTestChoose);
  EXPECT_FALSE(panel->Panel->ActiveSelf());
  EXPECT_TRUE(Rows().empty());
}

TEST_F(ABTestManagerTest, ThePanelListsTheGroupsPicksVariantsAndLetsTheGameStart) {
  Build(true);
  ASSERT_TRUE(panel->Panel->ActiveSelf()) << "the game manager showed it\n" << engine.LogText();
  EXPECT_TRUE(game->UseABTestChoose) << "the start waits";
  ABTestSetting& setting = ABTestSetting::Ins();
  const std::vector<ABKey*> rows = Rows();
  // Asserted rather than expected, since the loop uses one index for both lists.
  ASSERT_EQ(rows.size(), setting.GroupList.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(setting.GroupList[i].Key);
    EXPECT_EQ(LabelText(rows[i]->KeyName.Get()), setting.GroupList[i].Key);
    EXPECT_EQ(LabelText(rows[i]->TestKey.Get()), "");
    const Engine::Dropdown& list = *rows[i]->KeyList;
    // Option 0 is empty and means no pick, so option n stands for ConfigList[n - 1]; choosing 2
    // further down picks ConfigList[1].
    ASSERT_EQ(list.options.size(), setting.GroupList[i].ConfigList.size() + 1);
    EXPECT_EQ(list.options[0].text, "");
    EXPECT_EQ(list.options[1].text, setting.GroupList[i].ConfigList[0].Key);
    const auto* itemText = list.templateRect->Owner()
                               .GetComponentInChildren<Engine::Toggle>(true)
                               ->Owner()
                               .GetComponentInChildren<Engine::Text>(true);
    EXPECT_EQ(itemText->FontSize(), 16);
  }

  ABTestGroup& world = setting.GroupList[0];
  ASSERT_EQ(world.Key, "WorldMap");
  EXPECT_TRUE(setting.UseWorldMap());
  rows[0]->KeyList->SetValue(2);
  EXPECT_EQ(world.TestKey, world.ConfigList[1].Key);
  EXPECT_EQ(LabelText(rows[0]->TestKey.Get()), world.ConfigList[1].Key);
  EXPECT_FALSE(setting.UseWorldMap()) << "the hand-picked variant plays";
  rows[0]->KeyList->SetValue(0);
  EXPECT_EQ(world.TestKey, "") << "the empty option clears the pick";
  EXPECT_TRUE(setting.UseWorldMap());
  // Picked again so that the checks after EnterGame can show the pick outliving the panel.
  rows[0]->KeyList->SetValue(2);

  panel->EnterGame();
  EXPECT_TRUE(game->IsChooseAB);
  EXPECT_FALSE(panel->Panel->ActiveSelf());
  // EnterGame only sets the flag and hides the panel; the manager goes on with its start in the
  // frames that follow.
  engine.Frames(2);
  EXPECT_FALSE(game->UseABTestChoose) << "the game manager went on with its start";
  EXPECT_EQ(world.TestKey, world.ConfigList[1].Key) << "the pick lasts the run";

  panel->Show();
  // The rows of the first show are still there, so the new ones begin at index GroupList.size(),
  // which the next check uses to read the label of the first new row.
  EXPECT_EQ(Rows().size(), 2 * setting.GroupList.size()) << "rows are made anew at every show";
  EXPECT_EQ(LabelText(Rows()[setting.GroupList.size()]->TestKey.Get()), world.ConfigList[1].Key);
}

}  // namespace
