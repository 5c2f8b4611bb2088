// The grid stacker of scrolling lists and the element that follows a scene transform.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/entity/content.h"
#include "game/game_types.h"
#include "runtime/runtime_types.h"
#include "support/engine_fixture.h"
#include "ui/framework/ui_controller.h"
#include "ui/layout/ui_follow.h"
#include "ui/layout/ui_set_top_pos.h"

namespace {

using Engine::RectTransform;
using Engine::SceneObject;

class LayoutComponentsTest : public testing::Test {
 protected:
  // The engine member is already built when this body runs, and the types are registered before a
  // test makes its first object.
  LayoutComponentsTest() {
    Zyn::Runtime::RegisterTypes();
    RegisterGameTypes();
  }
  static SceneObject& Child(const char* name, SceneObject& parent) {
    SceneObject& child = SceneObject::CreateWith<RectTransform>(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
  }
  // Makes `items` cells but activates only the first `active` of them. A row takes 110 units, the
  // cell's 100 and the spacing of 10, and the padding adds 20 once.
  static Engine::GridLayoutGroup& Grid(SceneObject& object, int items, int active) {
    auto& grid = object.AddComponent<Engine::GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    grid.SetSpacing({10, 10});
    grid.SetPadding({0, 0, 20, 0});
    for (int i = 0; i < items; ++i) Child("Cell", object).SetActive(i < active);
    return grid;
  }
  Testing::TestEngine engine;
};

TEST_F(LayoutComponentsTest, TheLowerGridSitsBelowTheWholeRowsOfTheUpperOne) {
  SceneObject& content = SceneObject::CreateWith<RectTransform>("Content");
  Grid(Child("Above", content), 9, 7);
  SceneObject& me = Child("Me", content);
  // Kept inactive until mParent is set, so that the stacker does not start working without its
  // parent.
  me.SetActive(false);
  Grid(Child("Own", me), 3, 3);
  auto& stack = me.AddComponent<UISetTopPos>();
  stack.mParent = Core::Ref<Engine::Transform>(&content.GetTransform());
  me.SetActive(true);
  engine.Frames(2);
  // Seven items in five columns are two rows: 80 + 20 + 2 x 110 below the top.
  EXPECT_FLOAT_EQ(static_cast<RectTransform&>(me.GetTransform()).AnchoredPosition().y, -320);
  // The content grows to hold both grids: 320 down to the lower one, then its own 80, 20 and a
  // single row of 110 for three cells, 530 in all.
  EXPECT_FLOAT_EQ(static_cast<RectTransform&>(content.GetTransform()).Rect().height, 320 + 80 + 20 + 110);
}

TEST_F(LayoutComponentsTest, AFollowerStandsOverItsTargetInReferenceUnits) {
  SceneObject& cameraObject = SceneObject::Create("UICamera");
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  SceneObject& controllerObject = SceneObject::Create("UIController");
  // The follower is given only a target and an offset; the camera is set on the controller, before
  // the follower is made.
  controllerObject.AddComponent<UIController>().Camera = Core::Ref<Engine::Camera>(&camera);
  SceneObject& target = SceneObject::Create("Target");
  target.GetTransform().SetPosition({1, 2, 0});
  SceneObject& label = SceneObject::CreateWith<RectTransform>("Label");
  auto& follow = label.AddComponent<UIFollow>();
  follow.Target = Core::Ref<Engine::Transform>(&target.GetTransform());
  follow.Offset = {0, 50, 0};
  engine.Frames(3);
  // Repeats the expected path by hand: project the target to screen pixels, let FormatPosition
  // convert the vector in place, then add the offset. The 50 is added after the conversion, so it
  // is in reference units and does not scale with the screen.
  Core::Vector3 expected = camera.WorldToScreenPoint({1, 2, 0});
  Content::FormatPosition(expected);
  EXPECT_NEAR(follow._position.x, expected.x, 0.01f);
  EXPECT_NEAR(follow._position.y, expected.y + 50, 0.01f);
  EXPECT_NEAR(label.GetTransform().LocalPosition().y, expected.y + 50, 0.01f);
}

}  // namespace
