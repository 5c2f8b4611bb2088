#pragma once

// Turns its object about the view axis in real time, so that it keeps turning while game time stands still (as it
// does while an advertisement loads). With Steps above 0 it turns in that many jumps a turn, as busy marks do.

#include "core/type_builder.h"
#include "engine/scene/component.h"

class UISpin : public Engine::Component {
 public:
  /// Negative turns clockwise.
  float DegreesPerSecond = -360;
  int Steps = 0;

  void OnFrame() override;

  REFLECT(UISpin);

 private:
  float angle_ = 0;
};
