/*
 * Drives an Engine::Animation from the real-time clock by setting its state by hand and sampling
 * it. OnCreate looks up the component, Play resets progress and clock, and OnFrame does the work
 * until the clip ends.
 */
#include "util/real_time_animation.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Zyn::Util {

void RealTimeAnimation::OnCreate() {
  Animation = Ref<Engine::Animation>(Owner().GetComponent<Engine::Animation>());
  IsPlaying = false;
}

void RealTimeAnimation::OnEnable() {
  if (Engine::Animation* animation = Animation.Get(); animation && animation->playAutomatically) Play();
}

void RealTimeAnimation::Play() {
  progressTime_ = 0;
  // Without this reset the first frame would count the time since the previous playback as
  // progress.
  lastFrameTime_ = Engine::Time::RealtimeSinceStartup();
  IsPlaying = true;
}

void RealTimeAnimation::OnFrame() {
  if (!IsPlaying) return;
  Engine::Animation* animation = Animation.Get();
  Engine::AnimationClip* clip = animation ? animation->clip.Get() : nullptr;
  if (!clip) return;
  Engine::AnimationState* state = animation->State(clip->name);
  // These early returns leave the clock untouched, so the gap counts as progress once clip and
  // state are found again.
  if (!state) return;
  const float now = Engine::Time::RealtimeSinceStartup();
  progressTime_ += (now - lastFrameTime_) * state->speed;
  lastFrameTime_ = currentTime_ = now;
  const float length = clip->Length();
  // Sampling writes enabled states only.
  state->enabled = true;
  state->weight = 1;
  // Half a second into a two-second clip gives 0.25. The test avoids dividing by a zero length.
  state->SetNormalizedTime(length > 0 ? progressTime_ / length : 0);
  animation->Sample();
  // Checked after sampling, so the end pose is applied before playback stops.
  if (progressTime_ >= length) IsPlaying = false;
}

void Describe(TypeBuilder<RealTimeAnimation>& type) {
  type.Name("RealTimeAnimation", "Zyn.Util")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("Animation", &RealTimeAnimation::Animation)
      .Field("IsPlaying", &RealTimeAnimation::IsPlaying);
}

}  // namespace Zyn::Util
