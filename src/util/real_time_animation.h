#pragma once

// Plays the clip-list animation of its object on real time, unaffected by the game's time scale: each frame while
// playing it advances the default clip's state by the real time passed times the state's speed, samples the
// animation, and stops at the clip's end. It starts when activated if the animation plays automatically. Main thread
// only.

#include "engine/animation/animation.h"
#include "engine/scene/behaviour.h"
#include "extensions/zyn.h"

namespace Zyn::Util {

class RealTimeAnimation : public Behaviour {
 public:
  Ref<Engine::Animation> Animation;
  bool IsPlaying = false;

  /// Plays from the start.
  void Play();
  /// Seconds into the clip.
  float ProgressTime() const { return progressTime_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  REFLECT(RealTimeAnimation);

 private:
  float lastFrameTime_ = 0;
  float currentTime_ = 0;
  float progressTime_ = 0;
};

}  // namespace Zyn::Util
