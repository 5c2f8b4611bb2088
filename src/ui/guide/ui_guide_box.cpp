/*
 * Shows a hint in a label, either at once or through a typing routine. Show switches the box on
 * and hands its first argument to GuideGoal, which undoes escapes and picks the way of display.
 * The handle coWordDisplay holds the one typing routine, so a new hint or an empty one can stop
 * it.
 */
#include "ui/guide/ui_guide_box.h"

#include "ads/sdk_util.h"
#include "core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "ui/guide/typed_text.h"

void UIGuideBox::Show(const EventArgs& args) {
  Owner().SetActive(true);
  if (args.empty()) return;
  const std::string* text = args[0].TryGet<std::string>();
  GuideGoal(text ? *text : SDKUtil::Text(args[0]));
}

void UIGuideBox::Hide() { Owner().SetActive(false); }

void UIGuideBox::GuideGoal(const std::string& goal) {
  Log("UIGuideBox GuideGoal with " + goal);
  if (goal.empty()) {
    if (coWordDisplay.IsRunning()) StopRoutine(coWordDisplay);
    return;
  }
  const std::string content = TypedText::Unescape(goal);
  if (!needWordDelay) {
    if (txtGuide) txtGuide->SetText(content);
    return;
  }
  // Two running routines would write their prefixes to the same label in turn.
  if (coWordDisplay.IsRunning()) StopRoutine(coWordDisplay);
  // The routine's callback holds its own handle to the label and tests it before each write.
  Core::Ref<Engine::TextMeshLabel> label = txtGuide;
  coWordDisplay = StartRoutine(TypedText::Type(content, singleWordDelay, [label](const std::string& shown) {
    if (label) label->SetText(shown);
  }));
}

void Describe(Core::TypeBuilder<UIGuideBox>& type) {
  type.Name("UIGuideBox")
      .Module("Game")
      .Base<GameEntity>()
      .Field("txtGuide", &UIGuideBox::txtGuide)
      .Field("needWordDelay", &UIGuideBox::needWordDelay)
      .Field("singleWordDelay", &UIGuideBox::singleWordDelay)
      .Method("GuideGoal", &UIGuideBox::GuideGoal, {"goal"});
}
