/*
 * Sways each target round the pose recorded for it in OnStart. Every frame computes the pose
 * afresh from that rest pose and the elapsed real time, not from the previous frame, so errors do
 * not add up.
 */
#include "ui/launch/ui_launch_motion.h"

#include <cmath>
#include <numbers>

#include "core/type_builder.h"
#include "engine/scene/time.h"

void UILaunchMotion::OnStart() {
  rests_.clear();
  for (const UILaunchMotionData& entry : Entries) {
    const Engine::RectTransform* target = entry.Target.Get();
    // An entry without a target still gets a rest, because Pose pairs the two lists by index.
    rests_.push_back(target ? Rest{target->AnchoredPosition(), target->LocalEulerAngles().z} : Rest{});
  }
  startedAt_ = Engine::Time::RealtimeSinceStartup();
}

void UILaunchMotion::OnFrame() { Pose(Engine::Time::RealtimeSinceStartup() - startedAt_); }

void UILaunchMotion::Pose(float seconds) {
  // Entries added after OnStart have no rest pose and are left alone.
  for (size_t i = 0; i < Entries.size() && i < rests_.size(); ++i) {
    const UILaunchMotionData& entry = Entries[i];
    Engine::RectTransform* target = entry.Target.Get();
    if (!target || entry.Period <= 0) continue;
    // With a period of 2 and phase 0 the wave is sin(pi/2) = 1 at 0.5 seconds, the full offset; a
    // phase of 0.25 puts it there at 0 seconds.
    const float wave = std::sin(2 * std::numbers::pi_v<float> * (seconds / entry.Period + entry.Phase));
    target->SetAnchoredPosition(rests_[i].position + entry.Offset * wave);
    // An entry without tilt keeps its rotation untouched; with tilt, only z is replaced and x and
    // y are written back as read.
    if (entry.Tilt != 0) {
      Core::Vector3 angles = target->LocalEulerAngles();
      angles.z = rests_[i].angle + entry.Tilt * wave;
      target->SetLocalEulerAngles(angles);
    }
  }
}

void Describe(Core::TypeBuilder<UILaunchMotionData>& type) {
  type.Name("UILaunchMotionData")
      .Module("Game")
      .Field("Target", &UILaunchMotionData::Target)
      .Field("Offset", &UILaunchMotionData::Offset)
      .Field("Tilt", &UILaunchMotionData::Tilt)
      .Field("Period", &UILaunchMotionData::Period)
      .Field("Phase", &UILaunchMotionData::Phase);
}

void Describe(Core::TypeBuilder<UILaunchMotion>& type) {
  type.Name("UILaunchMotion").Module("Game").Base<Engine::Behaviour>().Field("Entries", &UILaunchMotion::Entries);
}
