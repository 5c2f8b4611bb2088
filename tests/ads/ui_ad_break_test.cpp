// The ad-break notice as shipped: a window of the game scene's interface root, drawn for a look.
#include "ads/ui_ad_break.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/scene/scene_object.h"
#include "game/game_types.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "support/paths.h"
#include "ui/framework/ui_controller.h"

namespace {

TEST(UIADBreakTest, TheNoticeIsAWindowOfTheInterfaceRootAndDraws) {
  Testing::TestEngine engine;
  // Both sets of types must be registered before the template is loaded, because its components
  // are made from them by name.
  Zyn::Runtime::RegisterTypes();
  RegisterGameTypes();
  Engine::Resources::SetRoot(Testing::SourcePath("content"));
  engine.OpenScreen(540, 960);
  const Core::Ref<Engine::Template> root = Engine::Resources::Load<Engine::Template>("UI/UIRoot");
  ASSERT_TRUE(root);
  Engine::Instantiate(*root->Root());
  engine.Frames(2);
  ASSERT_TRUE(UIController::Ins);
  // The controller finds the window although it is still inactive, so the notice need not have
  // been shown before.
  UIADBreak* notice = UIController::Ins->GetWindow<UIADBreak>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->ShowDuration, 2);
  EXPECT_FALSE(notice->Owner().ActiveSelf()) << "hidden until an interstitial is on its way";
  notice->Show({});
  engine.Frames(2);
  EXPECT_TRUE(notice->Owner().ActiveSelf());
  // Keeps the picture for a person to look at; it is compared with nothing, and the test itself
  // only requires that drawing logged no errors.
  engine.SaveFrame(Testing::BuildPath("ui_ad_break.png"));
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
