// Rect-transform shortcuts on a 400 x 200 parent, and button colours.
#include "extensions/rect_transform_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "extensions/button_extension.h"
#include "support/engine_fixture.h"

namespace Zyn::Extension {
namespace {

using namespace RectTransformExtension;

// Checks shortcuts that place a rect transform inside its parent, and button colour setters.
// Layout supplies a fresh engine, a 400 x 200 parent and a child rect for the rect tests. These go
// from anchor presets, through offsets measured from the anchors, to sizes and corners. Results
// are read back from the transform itself, mostly through ExpectNear, because layout arithmetic in
// floats need not be exact.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct Layout {
  // Members are built in the order they are declared, so the engine exists before the two objects
  // are created. Keep it first.
  Testing::TestEngine engine;
  RectTransform& parent = static_cast<RectTransform&>(SceneObject::CreateWith<RectTransform>("parent").GetTransform());
  RectTransform& rect = static_cast<RectTransform&>(SceneObject::CreateWith<RectTransform>("rect").GetTransform());
  Layout() {
    parent.SetSizeDelta({400, 200});
    // False keeps the local placement instead of the world one, so the child is laid out relative
    // to its new parent.
    rect.SetParent(&parent, false);
  }
};

TEST(RectTransformExtension, AnchorPresets) {
  struct Case {
    int type;
    Vector2 min, max;
  };
  const std::vector<Case> cases = {
      {0, {0, 1}, {0, 1}},       {2, {1, 1}, {1, 1}},       {3, {0, 1}, {1, 1}},  {5, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {7, {0, 0.5f}, {1, 0.5f}}, {9, {0.5f, 0}, {0.5f, 0}}, {11, {0, 0}, {1, 0}}, {13, {0.5f, 0}, {0.5f, 1}},
      {14, {1, 0}, {1, 1}},      {15, {0, 0}, {1, 1}},
  };
  for (const Case& c : cases) {
    Layout layout;
    EXPECT_EQ(&SetAnchor(layout.rect, AnchorType(c.type)), &layout.rect);
    ExpectNear(layout.rect.AnchorMin(), c.min, "min of " + std::to_string(c.type));
    ExpectNear(layout.rect.AnchorMax(), c.max, "max of " + std::to_string(c.type));
  }
  Layout layout;
  // The two-number form sets both anchors to the same point, which gives the unknown preset below
  // a recognisable state to preserve.
  SetAnchor(layout.rect, 0.25f, 0.75f);
  EXPECT_EQ(&SetAnchor(layout.rect, AnchorType(16)), &layout.rect);
  ExpectNear(layout.rect.AnchorMin(), {0.25f, 0.75f}, "16 changes nothing");
  ExpectNear(layout.rect.AnchorMax(), {0.25f, 0.75f}, "16 changes nothing");
  SetAnchor(layout.rect, 0.1f, 0.2f, 0.3f, 0.4f);
  ExpectNear(layout.rect.AnchorMin(), {0.1f, 0.2f}, "four numbers");
  ExpectNear(layout.rect.AnchorMax(), {0.3f, 0.4f}, "four numbers");
}

TEST(RectTransformExtension, StretchesAndPaddings) {
  Layout layout;
  RectTransform& rect = layout.rect;
  EXPECT_EQ(&SetStretchFill(rect), &rect);
  ExpectNear(rect.OffsetMin(), {0, 0}, "fill");
  ExpectNear(rect.OffsetMax(), {0, 0}, "fill");
  ExpectNear(GetSize(rect), {400, 200}, "fill");
  // Padding is taken off at both ends of each axis: 400 - 2 * 5 = 390 and 200 - 2 * 5 = 190.
  SetStretchFill(rect, 5);
  ExpectNear(GetSize(rect), {390, 190}, "fill with padding");

  // The arguments run top, bottom, left, right. Left and bottom go into the lower offset as they
  // are, right and top into the upper one with their sign flipped.
  SetStretch(rect, 10, 20, 30, 40);
  ExpectNear(rect.OffsetMin(), {30, 20}, "stretch");
  ExpectNear(rect.OffsetMax(), {-40, -10}, "stretch pulls right and top inward");
  // Unlike SetStretch, the single-edge setters store the number unchanged, so a positive value
  // pushes the right edge outward.
  SetRight(rect, 40);
  EXPECT_NEAR(rect.OffsetMax().x, 40, 1e-3f) << "not negated";
  SetTop(rect, 7);
  SetLeft(rect, 1);
  SetBottom(rect, 2);
  ExpectNear(rect.OffsetMin(), {1, 2}, "left and bottom");
  ExpectNear(rect.OffsetMax(), {40, 7}, "right and top");
  SetHorizontalStretch(rect, 3, 4);
  ExpectNear(rect.OffsetMin(), {3, 2}, "horizontal keeps y");
  ExpectNear(rect.OffsetMax(), {4, 7}, "horizontal keeps y");
  // Top comes first, then bottom: 5 goes to the upper offset and 6 to the lower one.
  SetVerticalStretch(rect, 5, 6);
  ExpectNear(rect.OffsetMin(), {3, 6}, "vertical keeps x");
  ExpectNear(rect.OffsetMax(), {4, 5}, "vertical keeps x");
}

TEST(RectTransformExtension, SizesPositionsAndCorners) {
  Layout layout;
  RectTransform& rect = layout.rect;
  EXPECT_EQ(&SetSize(rect, 60, 30), &rect);
  ExpectNear(GetSize(rect), {60, 30}, "size");
  SetSize(rect, Vector2(80, 40));
  SetHeight(SetWidth(rect, 50), 20);
  ExpectNear(GetSize(rect), {50, 20}, "width and height");
  SetAnchorY(SetAnchorX(rect, 10), 5);
  ExpectNear(rect.AnchoredPosition(), {10, 5}, "anchored position");

  // Corners run left bottom, left top, right top, right bottom. Local ones are measured from the
  // pivot, so a centred 50 x 20 rect starts at x = -25 and ends at y = 10.
  const auto local = GetCorners(rect, false);
  EXPECT_NEAR(local[0].x, -25, 1e-3f);
  EXPECT_NEAR(local[2].y, 10, 1e-3f);
  const auto world = GetCorners(rect);
  EXPECT_EQ(GetLeftBottomCorner(rect), world[0]);
  EXPECT_EQ(GetLeftTopCorner(rect), world[1]);
  EXPECT_EQ(GetRightTopCorner(rect), world[2]);
  EXPECT_EQ(GetRightBottomCorner(rect), world[3]);
  // The anchored position (10, 5) shifts the local corner (-25, 10) to (-15, 15) in the world.
  EXPECT_NEAR(world[1].x, 10 - 25, 1e-3f);
  EXPECT_NEAR(world[1].y, 5 + 10, 1e-3f);
  EXPECT_EQ(GetLeftTopCorner(rect, false), local[1]);
}

TEST(ButtonExtension, EachSetterReplacesOneColour) {
  Testing::TestEngine engine;
  Button& button = SceneObject::CreateWith<RectTransform>("button").AddComponent<Button>();
  ColorBlock colors;
  // Multiplier and fade get recognisable values, because a setter replaces one colour inside the
  // whole block and must carry the rest over.
  colors.colorMultiplier = 2;
  colors.fadeDuration = 0.5f;
  button.SetColors(colors);
  using namespace ButtonExtension;
  EXPECT_EQ(&SetNormalColor(button, Color::red), &button);
  SetHighLightedColor(button, Color::green);
  SetPressedColor(button, Color::blue);
  SetDisabledColor(button, Color::black);
  colors.normalColor = Color::red;
  colors.highlightedColor = Color::green;
  colors.pressedColor = Color::blue;
  colors.disabledColor = Color::black;
  EXPECT_EQ(button.Colors(), colors) << "the selected colour, the multiplier and the fade stay";
}

}  // namespace
}  // namespace Zyn::Extension
