#pragma once

// A frames-per-second label: every updateTimeT seconds of real time it shows the frames of that span divided by its
// length. The first frame shows the rate of that single frame. A label that is unset or hidden (isShowFPS false)
// is left alone.

#include "engine/scene/behaviour.h"
#include "engine/ui/text_mesh_label.h"

class FPSControl : public Engine::Behaviour {
 public:
  /// The label on the same object when not set.
  Core::Ref<Engine::TextMeshLabel> fpsText;
  bool isShowFPS = true;
  /// Seconds of real time between updates.
  float updateTimeT = 0.5f;
  int framesCount = 0;
  float accumTime = 0;
  float leftTime = 0;

  void OnCreate() override;
  void OnFrame() override;

  REFLECT(FPSControl);
};
