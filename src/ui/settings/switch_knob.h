#pragma once

// Keeps a switch's knob on the side of its state: right while the toggle on the same object is on, left while it is
// off. Main thread only.

#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

class SwitchKnob : public Engine::Behaviour {
 public:
  Core::Ref<Engine::RectTransform> Knob;
  /// Canvas units between the knob and the switch's edge.
  float Inset = 6;

  void OnLateFrame() override;

  REFLECT(SwitchKnob);
};
