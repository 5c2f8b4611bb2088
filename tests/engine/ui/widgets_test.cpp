/*
 * Runs labels, sliders, toggles, clipped content, text fields and dropdowns through a test engine
 * and checks what they report, draw and catch. Each test makes its own engine first and then
 * builds its objects under a 1080 x 1920 canvas. Frames are run after building and after queued
 * input, before the test looks at the result. Drawing goes through CanvasUpdate into a draw list,
 * while taps and raycasts take screen points that Screen derives from canvas positions.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/ui/canvas_update.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using namespace UiTest;

// Turns a position measured from the canvas centre into a screen point by adding half of 1080 x
// 1920, so {0, 300} becomes {540, 1260}. This holds only while one canvas unit is one pixel.
Vector2 Screen(Vector2 position) { return {540 + position.x, 960 + position.y}; }

TEST(Widgets, SettersNotifyOnlyOnARealChange) {
  ::Testing::TestEngine engine;
  SceneObject& canvas = MakeCanvas();
  SceneObject& object = Element("Label", &canvas.GetTransform(), {}, {400, 100});
  Text& label = AddText(object, "金币");
  engine.Frames(1);
  CanvasDrawList list;
  CanvasUpdate::Draw(list);
  // Read after the first draw, so the label's initial build is not counted as a change.
  const int built = label.RebuildCount();
  // The text and size 40 repeat what AddText set; white has to match the label's own default,
  // since AddText sets no colour.
  label.SetText("金币");
  label.SetColor(Core::Color::white);
  label.SetFontSize(40);
  CanvasUpdate::Draw(list);
  EXPECT_EQ(label.RebuildCount(), built);
  // Several changes before a draw rebuild the mesh once.
  label.SetText("钻石");
  label.SetColor(Core::Color::red);
  CanvasUpdate::Draw(list);
  EXPECT_EQ(label.RebuildCount(), built + 1);

  SceneObject& sliderObject = Element("Slider", &canvas.GetTransform());
  Slider& slider = sliderObject.AddComponent<Slider>();
  SceneObject& toggleObject = Element("Toggle", &canvas.GetTransform());
  Toggle& toggle = toggleObject.AddComponent<Toggle>();
  std::vector<std::string> heard;
  slider.onValueChanged.AddListener(
      [&heard](float value) { heard.push_back("slider " + std::to_string(int(value * 10))); });
  toggle.onValueChanged.AddListener([&heard](bool on) { heard.push_back(on ? "on" : "off"); });
  slider.SetValue(0.5f);
  slider.SetValue(0.5f);
  // 7 is heard as 1, so the next call with 1 is no change and stays silent.
  slider.SetValue(7);  // clamped to 1
  slider.SetValue(1);
  // Moves the value without calling the listener: the last entry heard stays "slider 10" while
  // Value() reads 0.2.
  slider.SetValueWithoutNotify(0.2f);
  toggle.SetIsOn(true);  // already on
  toggle.SetIsOn(false);
  toggle.SetIsOn(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"slider 5", "slider 10", "off"}));
  EXPECT_FLOAT_EQ(slider.Value(), 0.2f);
}

TEST(Widgets, ToggleGroupKeepsOneOn) {
  ::Testing::TestEngine engine;
  SceneObject& canvas = MakeCanvas();
  ToggleGroup& group = canvas.AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    Toggle& toggle = Element("Tab", &canvas.GetTransform()).AddComponent<Toggle>();
    // A new toggle starts on, so its state is set before it joins the group. Otherwise the second
    // and third would join while another is already on.
    toggle.SetIsOnWithoutNotify(i == 0);
    toggle.SetGroup(&group);
    toggles.push_back(&toggle);
  }
  engine.Frames(1);
  toggles[2]->SetIsOn(true);
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[2]->IsOn());
  toggles[2]->SetIsOn(false);  // the last one on stays on
  EXPECT_TRUE(toggles[2]->IsOn());
  // With this flag the same call that was refused above may leave the whole group off.
  group.allowSwitchOff = true;
  toggles[2]->SetIsOn(false);
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST(Widgets, ScrollViewClipsItsContentForDrawingAndThePointer) {
  ::Testing::TestEngine engine;
  SceneObject& canvas = MakeCanvas();
  SceneObject& view = Element("View", &canvas.GetTransform(), {0, 0}, {400, 300});
  AddImage(view);
  view.AddComponent<RectMask2D>();
  SceneObject& content = Element("Content", &view.GetTransform(), {}, {400, 1200});
  // Row centres run 500, 300, 100, -100, -300, -500, each 180 high, and the view spans -150 to
  // 150. Only the rows at 100 and -100 reach into it, yet all six are submitted and count below.
  for (int i = 0; i < 6; ++i)
    AddImage(Element("Row", &content.GetTransform(), {0, 500 - 200.f * float(i)}, {380, 180}));
  // Sits under the canvas rather than the view, so its command must carry no clip.
  SceneObject& outside = Element("Badge", &canvas.GetTransform(), {0, 400}, {100, 100});
  AddImage(outside);
  engine.Frames(1);

  CanvasDrawList list;
  CanvasUpdate::Draw(list);
  int clipped = 0;
  for (const CanvasCommand& command : list.Commands()) {
    if (!command.clipped) continue;
    clipped += command.indexCount;
    // The clip is in screen pixels from its lower left corner: the view's half size, 200 x 150,
    // taken from the screen centre.
    EXPECT_FLOAT_EQ(command.clip.x, 540 - 200);
    EXPECT_FLOAT_EQ(command.clip.y, 960 - 150);
    EXPECT_FLOAT_EQ(command.clip.width, 400);
    EXPECT_FLOAT_EQ(command.clip.height, 300);
  }
  // The six rows, two triangles each, and nothing else.
  EXPECT_EQ(clipped, 6 * 6);

  // A row's part outside the view catches nothing; inside it does.
  std::vector<RaycastResult> hits;
  // The middle of the second row, which lies above the view's top edge at 150. The badge starts at
  // 350, so nothing else can answer here.
  EventSystem::Current()->RaycastAll(Screen({0, 300}), hits);
  EXPECT_TRUE(hits.empty());
  EventSystem::Current()->RaycastAll(Screen({0, 100}), hits);
  ASSERT_FALSE(hits.empty());
  // The view's own image lies under this point too; the row comes first because it is drawn over
  // it.
  EXPECT_EQ(hits.front().gameObject->name, "Row");
}

TEST(Widgets, InputFieldTakesTypedTextAndDropdownChoosesAnOption) {
  ::Testing::TestEngine engine;
  SceneObject& canvas = MakeCanvas();
  SceneObject& fieldObject = Element("Name", &canvas.GetTransform(), {0, 300}, {500, 100});
  AddImage(fieldObject);
  InputField& field = fieldObject.AddComponent<InputField>();
  Text& shown = AddText(Stretched("Text", &fieldObject.GetTransform(), 20, 0, 20, 0), "");
  field.textComponent = &shown;
  field.characterLimit = 4;
  std::string ended;
  field.onEndEdit.AddListener([&ended](std::string text) { ended = text; });
  engine.Frames(1);
  Input::Tap(Screen({0, 300}));
  engine.Frames(1);
  EXPECT_TRUE(field.IsFocused());
  // Typing stops at four characters, not bytes: "小明ab" fills the field, the backspace removes b, c
  // takes its place and d is dropped.
  Input::TypeText("小明ab\bcd");
  engine.Frames(1);
  EXPECT_EQ(field.GetText(), "小明ac");
  EXPECT_EQ(shown.GetText(), "小明ac");
  Input::TypeText("\n");
  engine.Frames(1);
  EXPECT_EQ(ended, "小明ac");
  EXPECT_FALSE(field.IsFocused());

  // A dropdown with a template of one item.
  SceneObject& dropObject = Element("Language", &canvas.GetTransform(), {0, -200}, {500, 100});
  AddImage(dropObject);
  Dropdown& dropdown = dropObject.AddComponent<Dropdown>();
  dropdown.captionText = &AddText(Stretched("Caption", &dropObject.GetTransform()), "");
  SceneObject& list = Element("Template", &dropObject.GetTransform(), {0, -60}, {500, 300}, {0.5f, 0});
  // With its pivot on the top edge, the list hangs down from 60 below the dropdown's bottom: -200
  // - 50 - 60 puts its top at -310.
  Rect(list).SetPivot({0.5f, 1});
  AddImage(list);
  SceneObject& items = Stretched("Content", &list.GetTransform());
  // The first item's middle is 50 below the content's top and items are 100 high, which puts the
  // second one's middle at 150.
  SceneObject& item = Element("Item", &items.GetTransform(), {0, -50}, {480, 100}, {0.5f, 1});
  AddImage(item);
  item.AddComponent<Toggle>();
  AddText(Stretched("Item Label", &item.GetTransform()), "");
  list.SetActive(false);
  dropdown.templateRect = &Rect(list);
  dropdown.AddOptions({"简体中文", "English", "日本語"});
  // -1 is no option's index, so a 1 later can only come from the listener.
  int chosen = -1;
  dropdown.onValueChanged.AddListener([&chosen](int value) { chosen = value; });
  engine.Frames(1);
  // The caption shows option 0 before anything is chosen.
  EXPECT_EQ(static_cast<Text*>(dropdown.captionText.Get())->GetText(), "简体中文");
  Input::Tap(Screen({0, -200}));
  engine.Frames(1);
  ASSERT_TRUE(dropdown.IsExpanded());
  // The template's top is 60 under the dropdown's bottom; the second item's middle lies 150 below that.
  Input::Tap(Screen({0, -250 - 60 - 150}));
  engine.Frames(2);
  EXPECT_EQ(chosen, 1);
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(static_cast<Text*>(dropdown.captionText.Get())->GetText(), "English");
  EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
}

}  // namespace
}  // namespace Engine
