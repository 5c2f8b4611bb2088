/*
 * Builds rows, columns and grids of elements, lets a frame run the layout and compares the
 * children's rectangles with values worked out by hand. Changes to a group or its children take
 * effect when the next frame runs, so every check of a rectangle follows a call to Frames.
 * ChildRects measures from the parent's pivot, which lies in its middle here, so an area 400 high
 * runs from -200 to 200. The last test also counts layout passes, to show that work is done only
 * after a real change.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_builder.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using namespace UiTest;

/// Each child's rectangle in the group's local units, as (x, y, width, height) of its lower-left corner.
std::vector<Core::Rect> ChildRects(SceneObject& group) {
  std::vector<Core::Rect> rects;
  const RectTransform& parent = Rect(group);
  // Walks all children, inactive ones too, so the indices in the expected lists follow the order
  // of creation.
  for (Transform* child = parent.FirstChild(); child; child = child->NextSibling()) {
    const auto& rect = static_cast<const RectTransform&>(*child);
    // Corner 0 is the lower left; going through world space makes the result independent of the
    // child's own anchors and pivot.
    const Vector3 corner = parent.InverseTransformPoint(rect.GetWorldCorners()[0]);
    rects.push_back({corner.x, corner.y, rect.Rect().width, rect.Rect().height});
  }
  return rects;
}

void ExpectRects(const std::vector<Core::Rect>& actual, const std::vector<Core::Rect>& expected) {
  // The loop below indexes both lists by the same number, so a difference in size has to end the
  // function first.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE("child " + std::to_string(i));
    EXPECT_NEAR(actual[i].x, expected[i].x, 0.01f);
    EXPECT_NEAR(actual[i].y, expected[i].y, 0.01f);
    EXPECT_NEAR(actual[i].width, expected[i].width, 0.01f);
    EXPECT_NEAR(actual[i].height, expected[i].height, 0.01f);
  }
}

TEST(LayoutGroup, RowSharesFlexibleSpaceAfterPreferredSizes) {
  ::Testing::TestEngine engine;
  SceneObject& canvas = MakeCanvas();
  // A row 500 wide and 100 high, its pivot in the middle: local x runs from -250, y from -50.
  SceneObject& row = Element("Row", &canvas.GetTransform(), {}, {500, 100});
  auto& group = row.AddComponent<HorizontalLayoutGroup>();
  // The first two values are the sides, the last two the top and bottom: 500 - 10 - 10 leaves the
  // 480 used below.
  group.SetPadding({10, 10, 5, 5});
  group.SetSpacing(20);
  // Without forced expansion the spare width goes only to the child that asks for it with a
  // flexible width.
  group.SetChildForceExpandWidth(false);
  group.SetChildForceExpandHeight(false);
  for (float preferred : {100.f, 60.f, 40.f}) {
    SceneObject& child = Element("Child", &row.GetTransform());
    auto& element = child.AddComponent<LayoutElement>();
    element.SetPreferredWidth(preferred);
    element.SetPreferredHeight(50);
    if (preferred == 40) element.SetFlexibleWidth(1);
  }
  engine.Frames(1);
  // 480 inside the padding; 200 preferred and 40 spacing leave 240 for the flexible child.
  ExpectRects(ChildRects(row), {{-240, -5, 100, 50}, {-120, -5, 60, 50}, {-40, -5, 280, 50}});
  // Comes to 250. The flexible child counts with its preferred 40, not with the 280 it was given.
  EXPECT_FLOAT_EQ(group.PreferredWidth(), 10 + 100 + 20 + 60 + 20 + 40 + 10);
}

TEST(LayoutGroup, ColumnWithoutControlKeepsSizesAndAligns) {
  ::Testing::TestEngine engine;
  SceneObject& canvas = MakeCanvas();
  SceneObject& column = Element("Column", &canvas.GetTransform(), {}, {300, 400});
  auto& group = column.AddComponent<VerticalLayoutGroup>();
  // The group now only places the children; their widths and heights stay as created.
  group.SetChildControlWidth(false);
  group.SetChildControlHeight(false);
  group.SetChildForceExpandHeight(false);
  group.SetSpacing(10);
  group.SetChildAlignment(TextAnchor::UpperCenter);
  Element("A", &column.GetTransform(), {}, {100, 50});
  Element("B", &column.GetTransform(), {}, {200, 80});
  SceneObject& hidden = Element("Hidden", &column.GetTransform(), {}, {200, 80});
  hidden.SetActive(false);
  engine.Frames(1);
  // The column's top is at 200. A, 50 high, starts at 150; B lies 10 + 80 lower, at 60. Hidden
  // keeps the place it was created in, centred on the column, with its lower edge at -40.
  ExpectRects(ChildRects(column), {{-50, 150, 100, 50}, {-100, 60, 200, 80}, {-100, -40, 200, 80}});
  // The inactive child took no place; showing it lays the column out again in the next frame.
  hidden.SetActive(true);
  engine.Frames(1);
  // Now placed below B: 60 - 10 - 80 = -30.
  EXPECT_NEAR(ChildRects(column)[2].y, -30, 0.01f);
}

TEST(LayoutGroup, GridFillsRowsFromTheStartCorner) {
  struct Case {
    GridCorner corner;
    GridConstraint constraint;
    Core::Rect fourth;  // where the fourth cell lands
  };
  // Five cells in three columns make two rows, so the fourth cell opens the second. The block is
  // 320 wide and 200 high and sits at the grid's upper left, x from -200 to 120 and y from 0 to
  // 200. Starting at the lower right, the first row is the lower one and fills leftwards, so the
  // fourth cell lands above it in the right column, at (20, 100).
  const Case cases[] = {
      {GridCorner::UpperLeft, GridConstraint::FixedColumnCount, {-200, 0, 100, 100}},
      {GridCorner::LowerRight, GridConstraint::FixedColumnCount, {20, 100, 100, 100}},
      {GridCorner::UpperLeft, GridConstraint::Flexible, {-200, 0, 100, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.corner));
    ::Testing::TestEngine engine;
    SceneObject& canvas = MakeCanvas();
    SceneObject& grid = Element("Grid", &canvas.GetTransform(), {}, {400, 400});
    auto& group = grid.AddComponent<GridLayoutGroup>();
    group.SetCellSize({100, 100});
    group.SetSpacing({10, 0});
    group.SetStartCorner(c.corner);
    group.SetConstraint(c.constraint);
    group.SetConstraintCount(3);
    for (int i = 0; i < 5; ++i) Element("Cell", &grid.GetTransform());
    engine.Frames(1);
    if (c.constraint == GridConstraint::Flexible) {
      // 3 cells of 110 fit in 400: the same as three fixed columns.
      EXPECT_NEAR(ChildRects(grid)[3].x, c.fourth.x, 0.01f);
      continue;
    }
    const Core::Rect fourth = ChildRects(grid)[3];
    EXPECT_NEAR(fourth.x, c.fourth.x, 0.01f);
    EXPECT_NEAR(fourth.y, c.fourth.y, 0.01f);
  }
}

TEST(LayoutGroup, FitterSizesToContentAndUnchangedSettersLayOutNothing) {
  ::Testing::TestEngine engine;
  SceneObject& canvas = MakeCanvas();
  SceneObject& list = Element("List", &canvas.GetTransform(), {}, {300, 10});
  auto& group = list.AddComponent<VerticalLayoutGroup>();
  group.SetPadding({0, 0, 20, 20});
  group.SetChildForceExpandHeight(false);
  auto& fitter = list.AddComponent<ContentSizeFitter>();
  fitter.SetVerticalFit(FitMode::PreferredSize);
  for (int i = 0; i < 3; ++i) Element("Row", &list.GetTransform()).AddComponent<LayoutElement>().SetPreferredHeight(70);
  engine.Frames(1);
  // The list was made 10 high; the fitter replaces that with the group's preferred height, 250.
  EXPECT_FLOAT_EQ(Rect(list).Rect().height, 20 + 3 * 70 + 20);

  // Read once the layout has settled; the setters that follow repeat values already in force and
  // must not ask for a pass.
  const int passes = LayoutRebuilder::PassCount();
  group.SetPadding({0, 0, 20, 20});
  group.SetSpacing(0);
  fitter.SetVerticalFit(FitMode::PreferredSize);
  engine.Frames(2);
  EXPECT_EQ(LayoutRebuilder::PassCount(), passes);
  // Several changes in one frame make one layout pass.
  group.SetSpacing(5);
  group.SetSpacing(10);
  engine.Frames(1);
  EXPECT_EQ(LayoutRebuilder::PassCount(), passes + 1);
  // Only the last spacing counts: two gaps of 10 raise the height from 250 to 270.
  EXPECT_FLOAT_EQ(Rect(list).Rect().height, 20 + 3 * 70 + 2 * 10 + 20);
}

}  // namespace
}  // namespace Engine
