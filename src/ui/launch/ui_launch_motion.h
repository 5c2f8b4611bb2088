#pragma once

// The launch page's idle motion: each entry sways its rect transform round the pose it had when the page started,
// by an offset and a tilt that follow one sine wave of its own period and phase. Real time drives it, so it moves
// while the game is paused or the scene is loading in the background. Main thread only.

#include <vector>

#include "core/maths/vector2.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"

struct UILaunchMotionData {
  Core::Ref<Engine::RectTransform> Target;
  /// Largest offset from the rest position, in canvas units.
  Core::Vector2 Offset;
  /// Largest tilt from the rest angle, in degrees.
  float Tilt = 0;
  /// Seconds of one full swing; zero or less keeps the entry still.
  float Period = 2;
  /// Share of a period by which the entry is ahead, 0 to 1.
  float Phase = 0;
  REFLECT(UILaunchMotionData);
};

class UILaunchMotion : public Engine::Behaviour {
 public:
  std::vector<UILaunchMotionData> Entries;

  void OnStart() override;
  void OnFrame() override;
  /// Poses every entry for the given seconds since the start.
  void Pose(float seconds);

  REFLECT(UILaunchMotion);

 private:
  struct Rest {
    Core::Vector2 position;
    float angle = 0;
  };
  std::vector<Rest> rests_;
  float startedAt_ = 0;
};
