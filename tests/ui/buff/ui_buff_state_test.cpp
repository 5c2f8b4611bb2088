/*
 * Checks how a badge turns the state of the player's buffs into what it displays: the time left
 * while its buff runs, a video button once the buff may be offered, or nothing, in which case it
 * leaves its layout. The tests build a badge by hand, change the player's buffs, and run frames so
 * that the badge can follow before they read it. Two things live outside the badge: the stored
 * flag that a buff has run, and the list of disabled buffs kept by PlayerBuff.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout_element.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_mesh_label.h"
#include "gameplay/play_scene.h"
#include "ui/buff/ui_buff_state.h"

namespace {

using Engine::SceneObject;
using Testing::PlayScene;

TEST(UIBuffStateFormat, TheTimeLeftReadsAsMinutesAndTwoDigitSeconds) {
  // Seconds are rounded before they are split into minutes: 59.6 becomes 60 and reads 1:00, while
  // 59.4 becomes 59 and reads 0:59. A negative time counts as zero.
  const std::pair<float, const char*> cases[] = {
      {125.3f, "2:05"}, {60.0f, "1:00"}, {9.2f, "0:09"},  {59.6f, "1:00"},
      {59.4f, "0:59"},  {0.0f, "0:00"},  {-1.0f, "0:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(UIBuffState::FormatRemain(seconds), text) << seconds;
}

class UIBuffStateTest : public testing::Test {
 protected:
  // Plain pointers to the parts of one badge, for the tests to read; the objects themselves belong
  // to the scene.
  struct Badge {
    UIBuffState* state;
    SceneObject* render;
    Engine::TextMeshLabel* text;
    Engine::Button* video;
    Engine::LayoutElement* layout;
  };
  Badge MakeBadge(const Core::Type& buff) {
    SceneObject& object = SceneObject::Create("Badge");
    // The object stays inactive while its parts are wired, so that the badge first becomes active
    // with all its references, its buff type and its duration in place.
    object.SetActive(false);
    SceneObject& render = SceneObject::Create("Render");
    render.GetTransform().SetParent(&object.GetTransform(), false);
    Engine::TextMeshLabel& text = render.AddComponent<Engine::TextMeshLabel>();
    SceneObject& button = SceneObject::Create("RvBtn");
    button.GetTransform().SetParent(&object.GetTransform(), false);
    Engine::Button& video = button.AddComponent<Engine::Button>();
    Engine::LayoutElement& layout = object.AddComponent<Engine::LayoutElement>();
    UIBuffState& state = object.AddComponent<UIBuffState>();
    state.BuffType = Zyn::Types::TypeReference(buff);
    state.Render = &render;
    state.DurationText = &text;
    state.RvBtn = &video;
    state.LayoutElement = &layout;
    state.BuffDuration = 30;
    object.SetActive(true);
    return {&state, &render, &text, &video, &layout};
  }

  Testing::TestEngine engine;
  PlayScene scene{engine};
};

TEST_F(UIBuffStateTest, TheVideoIsOfferedOnceTheBuffHasRunAndTheIncomeBuffFromTheStart) {
  Player& player = scene.MakePlayer();
  Badge income = MakeBadge(Core::Type::Of<BuffMoreIncome>());
  Badge brush = MakeBadge(Core::Type::Of<BuffMaxBrush>());
  // The income badge offers its video although its buff has not run; the brush badge has neither a
  // running buff nor a past run, so it shows nothing.
  engine.Frames(2);
  EXPECT_TRUE(income.video->Owner().ActiveSelf());
  EXPECT_FALSE(income.render->ActiveSelf());
  EXPECT_FALSE(brush.video->Owner().ActiveSelf());
  EXPECT_TRUE(brush.layout->IgnoreLayout()) << "a badge showing nothing leaves its layout";

  // 65 seconds are one minute and five seconds, hence 1:05 below even after two frames, thanks to
  // the rounding.
  player.Buff->AddBuff(&Core::Type::Of<BuffMaxBrush>(), 65);
  engine.Frames(2);
  EXPECT_TRUE(brush.render->ActiveSelf());
  EXPECT_EQ(brush.text->GetText(), "1:05");
  EXPECT_FALSE(brush.video->Owner().ActiveSelf()) << "no video while it runs";
  EXPECT_FALSE(brush.layout->IgnoreLayout());

  player.Buff->StopBuff(&Core::Type::Of<BuffMaxBrush>());
  engine.Frames(2);
  EXPECT_FALSE(brush.render->ActiveSelf());
  EXPECT_TRUE(brush.video->Owner().ActiveSelf());
  // The flag's key ends in the name of the buff type, so renaming the type would lose what players
  // have stored.
  EXPECT_TRUE(Zyn::Data::Persistent::sBool("Buff Rv Active BuffMaxBrush", false).Value()) << "kept for later runs";

  // The reward starts the buff for the badge's own BuffDuration of 30, not the 65 of the earlier
  // run. The badge shows it at once, as no frame runs before the checks.
  brush.state->OnRewarded();
  BuffBase* running = player.Buff->BuffManager.GetBuff(&Core::Type::Of<BuffMaxBrush>());
  ASSERT_NE(running, nullptr);
  EXPECT_FLOAT_EQ(running->Duration, 30);
  EXPECT_TRUE(brush.render->ActiveSelf());
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST_F(UIBuffStateTest, ABuffDisabledByAPurchaseNeverOffersTheVideo) {
  scene.MakePlayer();
  PlayerBuff::DisableBuffTypeList().push_back(&Core::Type::Of<BuffMoreIncome>());
  Badge income = MakeBadge(Core::Type::Of<BuffMoreIncome>());
  engine.Frames(2);
  EXPECT_FALSE(income.video->Owner().ActiveSelf());
  EXPECT_TRUE(income.layout->IgnoreLayout());
}

}  // namespace
