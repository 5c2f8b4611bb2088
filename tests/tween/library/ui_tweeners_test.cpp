/*
 * Plays the UI tweeners against live scene objects and compares the properties they write with
 * worked-out numbers. The first test gives RunSampleCases a table of cases, each pairing a lambda
 * that starts a one-second tween with a lambda that expects the halfway value. The cases share one
 * set of components captured by reference, so a row can meet what an earlier row left behind. The
 * second test steps tweeners by hand, with PreSample ahead of SetValue, to pin down the location
 * table, default values and out-of-range arguments. The last test plays a location tweener to its
 * end and checks that the next request gets the same object, rewound.
 */
#include "tween/library/ui_tweeners.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"
#include "tween/api/movra_ui.h"
#include "tween/library/sample_cases.h"

namespace Zyn::Movrakit {
namespace {

using namespace Engine;

// The cast is unchecked, so the object must have been created with a RectTransform, as Element
// does. On an object with any other transform the returned reference would be undefined behaviour.
RectTransform& Rect(SceneObject& object) { return static_cast<RectTransform&>(object.GetTransform()); }

// Creates the object with a RectTransform from the start, which is what Rect relies on. With no
// parent given, SetParent is skipped and the object stays where CreateWith put it.
SceneObject& Element(const char* name, Transform* parent = nullptr) {
  SceneObject& object = SceneObject::CreateWith<RectTransform>(name);
  if (parent) object.GetTransform().SetParent(parent, false);
  return object;
}

// Most rows use ends that differ per axis or channel, so a tweener that swaps two components or
// writes a neighbouring property gives a wrong number instead of passing by luck.
TEST(UiTweeners, EveryRowWritesItsOwnProperty) {
  ::Testing::TestEngine engine;
  SceneObject& root = Element("root");
  RectTransform& rect = Rect(Element("rect", &root.GetTransform()));
  SceneObject& widgets = Element("widgets", &root.GetTransform());
  Image& image = widgets.AddComponent<Image>();
  // Starting from opaque red lets the image alpha row show that only alpha is written: it expects
  // 1, 0, 0 to survive while alpha reaches 0.5.
  image.SetColor(Color{1, 0, 0, 1});
  // Held as a Graphic, so the graphic rows pick their Movra overloads from the base type, while
  // the image rows pass the Image itself.
  Graphic& graphic = Element("graphic").AddComponent<Image>();
  CanvasGroup& group = widgets.AddComponent<CanvasGroup>();
  Outline& outline = widgets.AddComponent<Outline>();
  Shadow& shadow = Element("shadowed").AddComponent<Shadow>();
  InputField& input = Element("input").AddComponent<InputField>();
  Slider& slider = Element("slider").AddComponent<Slider>();
  Scrollbar& scrollbar = Element("scrollbar").AddComponent<Scrollbar>();
  Toggle& toggle = Element("toggle").AddComponent<Toggle>();
  Button& button = Element("button").AddComponent<Button>();
  GridLayoutGroup& grid = Element("grid").AddComponent<GridLayoutGroup>();
  HorizontalLayoutGroup& row = Element("row").AddComponent<HorizontalLayoutGroup>();
  VerticalLayoutGroup& column = Element("column").AddComponent<VerticalLayoutGroup>();
  LayoutElement& element = Element("element").AddComponent<LayoutElement>();
  // Grey is the midpoint between transparent black and Color::white with alpha included, because
  // the rows that use it compare all four channels.
  const Color black{0, 0, 0, 0}, grey{0.5f, 0.5f, 0.5f, 0.5f};
  const Vector2 zero{0, 0};
  // The lambdas hold references to the locals above, so those must stay alive until RunSampleCases
  // returns. Building the table starts no tween; that happens when a case's first lambda is
  // called.
  const std::vector<Testing::SampleCase> cases = {
      {"anchored position",
       [&]() -> Tweener& {
         // Half of 4 is 2 and half of 2 is 1, so the two axes can be told apart.
         return Movra::AnchoredPosition(rect, zero, Vector2{4, 2}, 1);
       },
       [&] {
         EXPECT_EQ(rect.AnchoredPosition(), (Vector2{2, 1}));
       }},
      {"anchored position 3D",
       [&]() -> Tweener& {
         return Movra::AnchoredPosition3D(rect, Vector3{0, 0, 0}, Vector3{2, 4, 6}, 1);
       },
       [&] {
         EXPECT_EQ(rect.AnchoredPosition3D(), (Vector3{1, 2, 3}));
       }},
      {"anchor min",
       [&]() -> Tweener& {
         return Movra::AnchorMin(rect, zero, Vector2{0.5f, 0.25f}, 1);
       },
       [&] {
         EXPECT_EQ(rect.AnchorMin(), (Vector2{0.25f, 0.125f}));
       }},
      {"anchor max",
       [&]() -> Tweener& {
         // The value falls here: 1 + (0.5 - 1) x 0.5 = 0.75 on both axes.
         return Movra::AnchorMax(rect, Vector2{1, 1}, Vector2{0.5f, 0.5f}, 1);
       },
       [&] {
         EXPECT_EQ(rect.AnchorMax(), (Vector2{0.75f, 0.75f}));
       }},
      {"anchors",
       [&]() -> Tweener& {
         // One Vector4 carries both anchors: x and y go to the min, z and w to the max. Halfway, 0
         // to 0.2 gives 0.1 for the min, and 1 to 0.6 gives 0.8 for the max.
         return Movra::Anchor(rect, Vector4{0, 0, 1, 1}, Vector4{0.2f, 0.2f, 0.6f, 0.6f}, 1);
       },
       [&] {
         EXPECT_EQ(rect.AnchorMin(), (Vector2{0.1f, 0.1f}));
         EXPECT_EQ(rect.AnchorMax(), (Vector2{0.8f, 0.8f}));
       }},
      {"offset min",
       [&]() -> Tweener& {
         return Movra::OffsetMin(rect, zero, Vector2{10, 20}, 1);
       },
       [&] {
         EXPECT_EQ(rect.OffsetMin(), (Vector2{5, 10}));
       }},
      {"offset max",
       [&]() -> Tweener& {
         return Movra::OffsetMax(rect, zero, Vector2{-10, -20}, 1);
       },
       [&] {
         EXPECT_EQ(rect.OffsetMax(), (Vector2{-5, -10}));
       }},
      {"offsets",
       [&]() -> Tweener& {
         // Packed like the anchors: halving 2, 4, 6, 8 gives 1, 2 for the min offset and 3, 4 for
         // the max.
         return Movra::Offset(rect, Vector4{0, 0, 0, 0}, Vector4{2, 4, 6, 8}, 1);
       },
       [&] {
         EXPECT_EQ(rect.OffsetMin(), (Vector2{1, 2}));
         EXPECT_EQ(rect.OffsetMax(), (Vector2{3, 4}));
       }},
      {"pivot",
       [&]() -> Tweener& {
         return Movra::Pivot(rect, zero, Vector2{1, 0.5f}, 1);
       },
       [&] {
         EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 0.25f}));
       }},
      {"size delta",
       [&]() -> Tweener& {
         return Movra::SizeDelta(rect, zero, Vector2{100, 50}, 1);
       },
       [&] {
         EXPECT_EQ(rect.SizeDelta(), (Vector2{50, 25}));
       }},
      {"width keeps height",
       [&]() -> Tweener& {
         // The size is set inside the start lambda, when the case begins, because the size delta
         // row animates the same rect. Width then goes from 100 to 300 and reads 200 halfway,
         // while the height must still be the 50 set here.
         rect.SetSizeDelta({100, 50});
         return Movra::Width(rect, 100.f, 300.f, 1);
       },
       [&] {
         EXPECT_EQ(rect.SizeDelta(), (Vector2{200, 50}));
       }},
      {"height keeps width",
       [&]() -> Tweener& {
         // Sets the size again because the width row changed it. Height reads 40 on its way from 0
         // to 80, and the width must still be 100.
         rect.SetSizeDelta({100, 50});
         return Movra::Height(rect, 0.f, 80.f, 1);
       },
       [&] {
         EXPECT_EQ(rect.SizeDelta(), (Vector2{100, 40}));
       }},
      {"location",
       [&]() -> Tweener& {
         // The ends are opposite corners, so halfway both the anchors and the pivot sit at the
         // centre. This form also expects the anchored position to be zero, whereas the next test
         // passes false as the last argument and sees the position left alone.
         return Movra::Location(rect, RectTransformLocationType::InnerLeftBottom,
                                RectTransformLocationType::InnerRightTop, 1);
       },
       [&] {
         EXPECT_EQ(rect.AnchorMin(), (Vector2{0.5f, 0.5f}));
         EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 0.5f}));
         EXPECT_EQ(rect.AnchoredPosition(), zero);
       }},
      {"graphic colour", [&]() -> Tweener& { return Movra::Color(graphic, black, Color::white, 1); },
       [&] { EXPECT_EQ(graphic.Color(), grey); }},
      {"graphic alpha", [&]() -> Tweener& { return Movra::Alpha(graphic, 0.f, 0.5f, 1); },
       [&] { EXPECT_FLOAT_EQ(graphic.Color().a, 0.25f); }},
      {"image alpha keeps red", [&]() -> Tweener& { return Movra::Alpha(image, 0.f, 1.f, 1); },
       [&] {
         EXPECT_EQ(image.Color(), (Color{1, 0, 0, 0.5f}));
       }},
      {"image colour",
       [&]() -> Tweener& {
         // Only blue differs between the ends, so red, green and alpha must come out unchanged.
         return Movra::Color(image, Color{1, 0, 0, 1}, Color{1, 0, 1, 1}, 1);
       },
       [&] {
         EXPECT_EQ(image.Color(), (Color{1, 0, 0.5f, 1}));
       }},
      {"fill", [&]() -> Tweener& { return Movra::FillAmount(image, 0.f, 0.8f, 1); },
       [&] { EXPECT_FLOAT_EQ(image.FillAmount(), 0.4f); }},
      {"canvas group", [&]() -> Tweener& { return Movra::Alpha(group, 1.f, 0.f, 1); },
       [&] { EXPECT_FLOAT_EQ(group.alpha, 0.5f); }},
      {"outline colour",
       [&]() -> Tweener& {
         // The start colour is transparent, so alpha climbs together with blue and both read 0.5.
         return Movra::Color(outline, black, Color{0, 0, 1, 1}, 1);
       },
       [&] {
         EXPECT_EQ(outline.EffectColor(), (Color{0, 0, 0.5f, 0.5f}));
       }},
      {"outline alpha", [&]() -> Tweener& { return Movra::Alpha(outline, 0.f, 0.2f, 1); },
       [&] { EXPECT_FLOAT_EQ(outline.EffectColor().a, 0.1f); }},
      {"outline distance",
       [&]() -> Tweener& {
         return Movra::Distance(outline, zero, Vector2{2, -2}, 1);
       },
       [&] {
         EXPECT_EQ(outline.EffectDistance(), (Vector2{1, -1}));
       }},
      {"shadow colour",
       [&]() -> Tweener& {
         return Movra::Color(shadow, black, Color{0, 1, 0, 1}, 1);
       },
       [&] {
         EXPECT_EQ(shadow.EffectColor(), (Color{0, 0.5f, 0, 0.5f}));
       }},
      {"shadow alpha", [&]() -> Tweener& { return Movra::Alpha(shadow, 0.f, 0.6f, 1); },
       [&] { EXPECT_FLOAT_EQ(shadow.EffectColor().a, 0.3f); }},
      {"shadow distance",
       [&]() -> Tweener& {
         return Movra::Distance(shadow, zero, Vector2{4, 4}, 1);
       },
       [&] {
         EXPECT_EQ(shadow.EffectDistance(), (Vector2{2, 2}));
       }},
      {"caret", [&]() -> Tweener& { return Movra::CaretColor(input, black, Color::white, 1); },
       [&] { EXPECT_EQ(input.caretColor, grey); }},
      {"selection",
       [&]() -> Tweener& {
         return Movra::SelectionColor(input, black, Color{1, 1, 0, 1}, 1);
       },
       [&] {
         EXPECT_EQ(input.selectionColor, (Color{0.5f, 0.5f, 0, 0.5f}));
       }},
      {"pressed colour only",
       [&]() -> Tweener& { return Movra::ColorBlock(button, ColorBlockPropertyType::Pressed, black, Color::white, 1); },
       [&] {
         EXPECT_EQ(button.Colors().pressedColor, grey);
         // A new ColorBlock supplies the expected defaults: tweening the pressed entry must leave
         // the normal colour and the fade duration as they were.
         EXPECT_EQ(button.Colors().normalColor, ColorBlock{}.normalColor);
         EXPECT_EQ(button.Colors().fadeDuration, ColorBlock{}.fadeDuration);
       }},
      {"slider", [&]() -> Tweener& { return Movra::Value(slider, 0.f, 1.f, 1.f); },
       [&] { EXPECT_FLOAT_EQ(slider.Value(), 0.5f); }},
      {"scrollbar", [&]() -> Tweener& { return Movra::Value(scrollbar, 0.f, 0.5f, 1.f); },
       [&] { EXPECT_FLOAT_EQ(scrollbar.Value(), 0.25f); }},
      {"toggle interactable, not on",
       [&]() -> Tweener& {
         toggle.SetIsOn(false);
         // The tween drives Interactable and not IsOn, in spite of the general name Value.
         return Movra::Value(toggle, true, false, 1.f);
       },
       [&] {
         // A bool has no midpoint: going from true to false, the halfway sample already holds the
         // end value.
         EXPECT_FALSE(toggle.Interactable());
         EXPECT_FALSE(toggle.IsOn());
       }},
      {"cell size",
       [&]() -> Tweener& {
         return Movra::CellSize(grid, zero, Vector2{50, 30}, 1);
       },
       [&] {
         EXPECT_EQ(grid.CellSize(), (Vector2{25, 15}));
       }},
      {"grid spacing",
       [&]() -> Tweener& {
         return Movra::Spacing(grid, zero, Vector2{4, 8}, 1);
       },
       [&] {
         EXPECT_EQ(grid.Spacing(), (Vector2{2, 4}));
       }},
      {"row spacing", [&]() -> Tweener& { return Movra::Spacing(row, 0.f, 10.f, 1); },
       [&] { EXPECT_FLOAT_EQ(row.Spacing(), 5); }},
      {"column spacing", [&]() -> Tweener& { return Movra::Spacing(column, 0.f, 20.f, 1); },
       [&] { EXPECT_FLOAT_EQ(column.Spacing(), 10); }},
      {"min size",
       [&]() -> Tweener& {
         return Movra::MinSize(element, zero, Vector2{10, 20}, 1);
       },
       [&] {
         // The tweened vector is spread over two separate properties, x to the width and y to the
         // height, and the two are joined here for one comparison. The preferred and flexible rows
         // work the same way.
         EXPECT_EQ((Vector2{element.MinWidth(), element.MinHeight()}), (Vector2{5, 10}));
       }},
      {"preferred size",
       [&]() -> Tweener& {
         return Movra::PreferredSize(element, zero, Vector2{30, 40}, 1);
       },
       [&] {
         EXPECT_EQ((Vector2{element.PreferredWidth(), element.PreferredHeight()}), (Vector2{15, 20}));
       }},
      {"flexible size",
       [&]() -> Tweener& {
         return Movra::FlexibleSize(element, zero, Vector2{2, 4}, 1);
       },
       [&] {
         EXPECT_EQ((Vector2{element.FlexibleWidth(), element.FlexibleHeight()}), (Vector2{1, 2}));
       }},
  };
  Testing::RunSampleCases(engine, cases);
  // An error logged by the engine during the run fails the test even when the sampled values are
  // right, and the log is printed with the failure.
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

TEST(UiTweeners, LocationsDefaultsAndGuards) {
  ::Testing::TestEngine engine;
  const auto& table = TweenRectTransformLocation::DataList();
  // Stops the test on a wrong size, because the lines below index into the table.
  ASSERT_EQ(table.size(), 25u);
  // A row's position must equal its enum value, since a location is looked up by using the enum as
  // the index. Inserting a row in the middle without changing the enum breaks this.
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(int(table[i].Type), int(i));
  // The comparison is exact: this row holds 0.51, and rounding it to 0.5 would fail here.
  EXPECT_EQ(table[size_t(RectTransformLocationType::OuterLeftMiddle)].AnchorMax, (Vector2{0, 0.51f}));

  RectTransform& rect = Rect(Element("slid"));
  // A position other than zero makes it visible whether the location tweener touches it.
  rect.SetAnchoredPosition({7, 7});
  TweenRectTransformLocation& slide = RectTransformExtension::TweenLocation(
      rect, RectTransformLocationType::OuterLeftMiddle, RectTransformLocationType::InnerCenterMiddle, 1, false);
  // PreSample comes before the first SetValue, as it does in a play. It is also the step that
  // rejects a bad location, as the end of this block shows.
  slide.PreSample();
  slide.SetValue(0);
  EXPECT_EQ(rect.Pivot(), (Vector2{1, 0.5f}));
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{7, 7}));  // without AutoPosition
  slide.SetValue(2);                                    // clamped to the end row
  EXPECT_EQ(rect.AnchorMin(), (Vector2{0.5f, 0.5f}));
  // The table has rows 0 to 24, so 30 lies outside it. PreSample throws instead of reading past
  // the end.
  slide.Start = RectTransformLocationType(30);
  EXPECT_THROW(slide.PreSample(), ArgumentOutOfRangeError);

  Shadow& shadow = Element("shadowed").AddComponent<Shadow>();
  // This tweener has no target and belongs to no animation, so To still holds the type's own
  // default.
  TweenShadowDistance& distance = Movra::CreateWithoutAnimation<TweenShadowDistance>();
  EXPECT_EQ(distance.To, (Vector2{1, -1}));
  EXPECT_EQ(Movra::CreateWithoutAnimation<TweenOutlineColor>().To, (Color{0, 0, 0, 0.5f}));
  Button& button = Element("button").AddComponent<Button>();
  // With this property value the start colour is taken from normalColor, and SetValue writes
  // nothing to the button.
  TweenSelectableColorBlock& odd = Movra::ColorBlock(button, ColorBlockPropertyType(4), Color::red, 1);
  EXPECT_EQ(odd.From, button.Colors().normalColor);
  // Must be a copy: a reference to the live block would compare the button with itself.
  const ColorBlock before = button.Colors();
  odd.SetValue(Color::red);
  EXPECT_EQ(button.Colors(), before);
  GridLayoutGroup& grid = Element("grid").AddComponent<GridLayoutGroup>();
  // With two vectors the first becomes From. The form on the next line takes only the end value
  // and starts from the grid's current cell size.
  EXPECT_EQ(GridLayoutGroupExtension::CellSize(grid, Vector2{1, 2}, Vector2{3, 4}, 1).From, (Vector2{1, 2}));
  EXPECT_EQ(GridLayoutGroupExtension::TweenCellSize(grid, Vector2{3, 4}, 1).From, grid.CellSize());
  (void)shadow;
}

// The generic to-form starts from the tweener's current value, so a pooled location tweener that kept its last
// play's progress would start at the end and never move.
TEST(UiTweeners, APooledLocationTweenerStartsFromTheBeginning) {
  ::Testing::TestEngine engine;
  RectTransform& rect = Rect(Element("slid"));
  // The address is kept so that the second request can be compared with it.
  TweenRectTransformLocation* first =
      &Movra::Detail::To(Movra::Detail::Begin<TweenRectTransformLocation>(rect), 1.f, 1);
  // Runs past the one-second length, so the tweener has finished and can be reused by the next
  // Begin.
  engine.Seconds(1.5);
  EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 0.5f}));
  TweenRectTransformLocation& again = Movra::Detail::To(Movra::Detail::Begin<TweenRectTransformLocation>(rect), 1.f, 1);
  EXPECT_EQ(&again, first) << "the pool hands back the finished tweener";
  // Had the stored progress stayed at 1, the to-form would run from 1 to 1 and the rect would
  // stand still.
  EXPECT_EQ(again.From, 0);
  engine.Seconds(0.5);
  // After half a second the pivot must be clearly away from its final 0.5. The open range allows
  // for where the frame times fall.
  EXPECT_GT(rect.Pivot().x, 0.55f);
  EXPECT_LT(rect.Pivot().x, 0.95f);
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Zyn::Movrakit
