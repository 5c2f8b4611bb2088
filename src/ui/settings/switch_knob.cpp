/*
 * Places the knob from the toggle's state in every late frame, so a change made by code shows as
 * well as a click, without a listener.
 */
#include "ui/settings/switch_knob.h"

#include "engine/scene/scene_object.h"

void SwitchKnob::OnLateFrame() {
  auto* toggle = GetComponent<Engine::Toggle>();
  if (!toggle || !Knob) return;
  const bool on = toggle->IsOn();
  const float side = on ? 1.0f : 0.0f;
  // Anchors and pivot share one side, so the offset runs from edge to edge: with Inset 6 it is -6
  // when on and 6 when off.
  Knob->SetAnchorMin({side, 0.5f});
  Knob->SetAnchorMax({side, 0.5f});
  Knob->SetPivot({side, 0.5f});
  Knob->SetAnchoredPosition({on ? -Inset : Inset, 0});
}

void Describe(Core::TypeBuilder<SwitchKnob>& type) {
  type.Name("SwitchKnob")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Field("Knob", &SwitchKnob::Knob)
      .Field("Inset", &SwitchKnob::Inset);
}
