/*
 * Drives items through their contact callbacks, called directly instead of by physics, and checks
 * when an item acts, retires and leaves the scene. Init arms an item; OnEnter then passes through
 * its conditions and effect mode before the effect runs, and the despawn mode decides whether the
 * object goes at the effect or at OnExit. Further tests cover the guides and vibration tied to an
 * effect, the arithmetic of a point gate, and conditions read from a template. The tests end by
 * checking that the engine logged no errors, except for the one on point gates.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "game/guide/guide.h"
#include "game/guide/guide_condition.h"
#include "gameplay/items/item_point.h"
#include "gameplay/play_scene.h"
#include "sdk/platform/haptics.h"

namespace {

using Engine::SceneObject;
using Testing::PlayScene;

// Counts its effects and does nothing else, so a test sees the base class's decisions alone.
class ProbeItem : public ItemBaseOf<Player> {
 public:
  int effects = 0;
  void OnTargetEffect(Player* player) override {
    (void)player;
    ++effects;
  }
  REFLECT(ProbeItem);
};
void Describe(Core::TypeBuilder<ProbeItem>& type) { type.Name("ProbeItem", "Sample").Base<ItemBase>(); }

TEST(ItemBaseTest, EffectModesDecideHowOftenAnItemActsAndWhenItLeaves) {
  Testing::TestEngine engine;
  PlayScene scene(engine);
  Player& player = scene.MakePlayer();
  struct Case {
    const char* name;
    ItemEffectMode mode;
    int count;
    ItemDeSpawnMode deSpawn;
    int effectsAfterFour;
    bool activeAfterFour;
    bool shownAfterExit;
    bool listSwitched;  // the first-effect switch needs an effect at the first counted contact
  };
  const Case cases[] = {
      {"once", ItemEffectMode::Once, 1, ItemDeSpawnMode::Effect, 1, false, false, true},
      {"count 3", ItemEffectMode::Count, 3, ItemDeSpawnMode::None, 1, false, true, false},
      {"count 0", ItemEffectMode::Count, 0, ItemDeSpawnMode::None, 4, true, true, true},
      {"unlimited until exit", ItemEffectMode::UnLimit, 1, ItemDeSpawnMode::Exit, 4, true, false, true},
  };
  for (const Case& c : cases) {
    SceneObject& object = SceneObject::Create(c.name);
    SceneObject& shown = SceneObject::Create("shown");
    ProbeItem& item = object.AddComponent<ProbeItem>();
    item.EffectMode = c.mode;
    item.EffectCount = c.count;
    item.DeSpawnMode = c.deSpawn;
    item.ActiveList = {Core::Ref<SceneObject>(&shown)};
    item.Init();
    // Init hides the objects of ActiveList; the switch at the first effect shows them again.
    EXPECT_FALSE(shown.ActiveSelf()) << c.name;
    for (int contact = 0; contact < 4; ++contact) {
      item.OnEnter(&player);
      // An Exit item would leave at its first OnExit, so that case stays in contact until its
      // effects have been counted. An object already despawned gets no exit here either.
      if (object.ActiveSelf() && c.deSpawn != ItemDeSpawnMode::Exit) item.OnExit(&player);
    }
    EXPECT_EQ(item.effects, c.effectsAfterFour) << c.name;
    EXPECT_EQ(item.Active, c.activeAfterFour && object.ActiveSelf()) << c.name;
    // For the Exit case this is the first exit, and the one that hides the object. The Once object
    // is already hidden, and the two None cases stay shown.
    item.OnExit(&player);
    EXPECT_EQ(object.ActiveSelf(), c.shownAfterExit) << c.name;
    EXPECT_EQ(shown.ActiveSelf(), c.listSwitched) << c.name;
  }

  // A failing condition counts nothing.
  class Never : public ItemCondition {
   public:
    bool CheckCondition(Core::Object*) override { return false; }
  };
  ProbeItem& guarded = SceneObject::Create("guarded").AddComponent<ProbeItem>();
  guarded.Conditions.push_back(std::make_shared<Never>());
  guarded.Init();
  guarded.OnEnter(&player);
  EXPECT_EQ(guarded.effects, 0);
  EXPECT_EQ(guarded.EffectCounter, 0);
  EXPECT_TRUE(guarded.Active);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(ItemBaseTest, AnEffectCompletesItsShowingGuidesInOrderAndVibratesAtMostTwiceASecond) {
  Testing::TestEngine engine;
  PlayScene scene(engine);
  Player& player = scene.MakePlayer();
  // Builds a guide whose single condition is fixed to true or false. Key and condition are set
  // while the object is inactive, so both are in place when SetActive(true) enables it.
  auto guide = [](const char* key, bool shows) -> Guide& {
    SceneObject& object = SceneObject::Create(key);
    object.SetActive(false);  // the key is its identity from its first enable on
    Guide& made = object.AddComponent<Guide>();
    made.Key = key;
    if (shows) {
      made.ShowConditionList.push_back(std::make_shared<GuideTrue>());
    } else {
      made.ShowConditionList.push_back(std::make_shared<GuideFalse>());
    }
    object.SetActive(true);
    return made;
  };
  Guide& first = guide("First", true);
  Guide& hidden = guide("Hidden", false);
  Guide& after = guide("After", true);

  // The first step completes; the hidden one stops the walk, so the item stays and the last step waits.
  ProbeItem& item = SceneObject::Create("taught").AddComponent<ProbeItem>();
  item.VibrationType = 1;
  item.GuideList = {Core::Ref<Guide>(&first), Core::Ref<Guide>(&hidden), Core::Ref<Guide>(&after)};
  item.Init();
  // The effect itself still runs; the guide that is not showing holds back the rest of the list
  // and the item's departure.
  item.OnEnter(&player);
  EXPECT_EQ(item.effects, 1);
  EXPECT_TRUE(first.IsComplete());
  EXPECT_FALSE(after.IsComplete());
  EXPECT_TRUE(item.Owner().ActiveSelf());

  // Without a linked guide in the way the once-item leaves; the second vibration within 0.5 s is dropped.
  ProbeItem& plain = SceneObject::Create("plain").AddComponent<ProbeItem>();
  plain.VibrationType = 1;
  plain.Init();
  // Read after the first item has vibrated. No time passes before the next contact, so that one
  // falls inside the half second and the number must not change.
  const int played = Haptics::Current().played;
  plain.OnEnter(&player);
  EXPECT_FALSE(plain.Owner().ActiveSelf());
  EXPECT_EQ(Haptics::Current().played, played);
  engine.Seconds(0.6);
  item.OnEnter(&player);  // inactive since its once-effect: no effect, no vibration
  // Init arms the retired item again, so its once-effect can run a second time. With 0.6 s gone
  // the vibration is played, and the total rises by exactly one because the other item stayed
  // silent.
  plain.Init();
  plain.OnEnter(&player);
  EXPECT_EQ(Haptics::Current().played, played + 1);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(ItemPointTest, TheGateShowsItsRuleAndChangesThePoints) {
  struct Text {
    int add;
    float multiply;
    std::string text;
  };
  // A factor of 1 means the text shows the added value; otherwise it shows the factor. A factor
  // below 1 is written as a division by its reciprocal: 0.5 becomes ÷2. The signs are full-width
  // characters, so ASCII + or - would not match.
  for (const Text& t : {Text{-3, 1, "－3"}, Text{4, 1, "＋4"}, Text{0, 0.5f, "÷2"}, Text{0, 1.5f, "×1.5"}})
    EXPECT_EQ(ItemPoint::FormatValue(t.add, t.multiply), t.text) << t.text;

  Testing::TestEngine engine;
  PlayScene scene(engine);
  Player& player = scene.MakePlayer();
  ItemPoint& gate = SceneObject::Create("gate").AddComponent<ItemPoint>();
  gate.MultiplyValue = 1.5f;
  player.State->Point = 7;
  gate.OnTargetEffect(&player);
  // 7 × 1.5 = 10.5, and the points are whole, so 10 remain.
  EXPECT_EQ(player.State->Point, 10);
  gate.AddValue = -20;
  gate.MultiplyValue = 1;
  // An invincible player keeps its 10 points at a losing gate. Without the flag, 10 - 20 would be
  // -10, and the result is held at 0.
  player.State->IsInvincible = true;
  gate.OnTargetEffect(&player);
  EXPECT_EQ(player.State->Point, 10);
  player.State->IsInvincible = false;
  gate.OnTargetEffect(&player);
  EXPECT_EQ(player.State->Point, 0);

  // A gate authored with a label shows its rule on it when created.
  SceneObject& labelled = SceneObject::Create("labelled");
  // The label and the factor must be set before activation, because that is when the rule is
  // written to the label.
  labelled.SetActive(false);
  auto& label = labelled.AddComponent<Engine::TextMeshLabel>();
  ItemPoint& shown = labelled.AddComponent<ItemPoint>();
  shown.MultiplyValue = 0.5f;
  shown.Text = &label;
  labelled.SetActive(true);
  EXPECT_EQ(label.GetText(), "÷2");
}

TEST(ItemConditionTest, ConditionsGivenInATemplateGateTheEffect) {
  Testing::TestEngine engine;
  PlayScene scene(engine);
  Player& player = scene.MakePlayer();
  engine.DataFolder().Write("content/Items/RankGate.yaml",
                            "name: RankGate\ncomponents:\n  - class: ItemPoint\n    EffectMode: UnLimit\n"
                            "    DeSpawnMode: None\n    AddValue: 1\n"
                            "    Conditions: [{class: PlayerRankCondition, Type: GreaterEqual, Rank: 2}]\n");
  const auto source = Engine::Resources::Load<Engine::Template>("Items/RankGate");
  // Stops the test here if the template did not load, since the next line dereferences both the
  // template and its root.
  ASSERT_TRUE(source && source->Root());
  ItemPoint& gate = *Engine::Instantiate(*source->Root()).GetComponent<ItemPoint>();
  ASSERT_EQ(gate.Conditions.size(), 1u);
  gate.Init();

  struct Case {
    int rank;
    int point;
  };
  player.State->Point = 0;
  // The expected points are running totals: ranks -1 and 1 are refused, then 2 and 3 add one point
  // each. UnLimit keeps the gate active between the contacts.
  for (const Case& c : {Case{-1, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}}) {
    player.State->Rank = c.rank;
    gate.OnEnter(&player);
    EXPECT_EQ(player.State->Point, c.point) << "rank " << c.rank;
  }
  EXPECT_EQ(gate.EffectCounter, 2) << "a failing condition counts nothing";
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
