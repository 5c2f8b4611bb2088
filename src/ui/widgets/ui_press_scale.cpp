/*
 * Moves a scale factor towards PressedScale or back to 1 and writes it times the remembered rest
 * scale. A factor of exactly 1 means no press is shown, and the frame then ends without touching
 * the transform.
 */
#include "ui/widgets/ui_press_scale.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

void UIPressScale::OnStart() {
  if (!Target) Target = Core::Ref<Engine::Selectable>(Owner().GetComponent<Engine::Selectable>());
}

void UIPressScale::OnFrame() {
  const Engine::Selectable* target = Target.Get();
  const bool held = target && target->CurrentSelectionState() == Engine::SelectionState::Pressed;
  if (!held && factor_ == 1) return;
  // Taken only when leaving rest: a new press during the release would otherwise record a shrunken
  // scale as the rest scale.
  if (held && factor_ == 1) rest_ = GetTransform().LocalScale();
  const float goal = held ? PressedScale : 1.f;
  // The step crosses the whole gap in Duration: with 0.9, 0.06 s and a 0.02 s frame it is about
  // 0.033, so three frames. The clamp below lands exactly on the goal, which the comparisons with
  // 1 rely on.
  const float step = Duration > 0 ? (1.f - PressedScale) * Engine::Time::UnscaledDeltaTime() / Duration : 1.f;
  factor_ = factor_ < goal ? std::min(goal, factor_ + step) : std::max(goal, factor_ - step);
  Apply();
}

void UIPressScale::OnDisable() {
  // A window closed by the press itself comes back at rest.
  if (factor_ == 1) return;
  factor_ = 1;
  Apply();
}

void UIPressScale::Apply() { GetTransform().SetLocalScale(rest_ * factor_); }

void Describe(Core::TypeBuilder<UIPressScale>& type) {
  type.Name("UIPressScale")
      .Module("Game")
      .Base<Engine::Component>()
      .Field("Target", &UIPressScale::Target)
      .Field("PressedScale", &UIPressScale::PressedScale)
      .Field("Duration", &UIPressScale::Duration);
}
