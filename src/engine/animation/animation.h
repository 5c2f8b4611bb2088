#pragma once

// The clip-list animation component: named clips, each with a state (enabled, weight, speed, time) that its frame
// hook advances by the scaled frame time and samples onto the object. Events of a playing clip call their method by
// name on the object's components as its time passes them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/type_builder.h"
#include "engine/animation/animation_clip.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

struct AnimationState {
  std::string name;
  Ref<AnimationClip> clip;
  bool enabled = false;
  float weight = 0;
  float speed = 1;
  /// Seconds into the clip.
  float time = 0;
  WrapMode wrapMode = WrapMode::Once;
  float Length() const { return clip.Get() ? clip->Length() : 0.f; }
  float NormalizedTime() const { return Length() > 0 ? time / Length() : 0.f; }
  void SetNormalizedTime(float value) { time = value * Length(); }
};

class Animation : public Component {
 public:
  /// The clip that Play() plays; also among the states.
  Ref<AnimationClip> clip;
  /// The clips as authored; each gets a state named after it when the component is created.
  std::vector<Ref<AnimationClip>> clips;
  bool playAutomatically = true;

  /// Plays the default clip (or the named one) from its start, stopping the others. False when there is none.
  bool Play();
  bool Play(std::string_view name);
  /// Fades the named clip in over `fadeLength` seconds while the others fade out.
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;
  /// The state of a clip, or null.
  AnimationState* State(std::string_view name);
  std::vector<AnimationState>& States() { return states_; }
  void AddClip(Ref<AnimationClip> clip, std::string name);
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  /// Writes the enabled states' clips at their times onto the object.
  void Sample();
  /// Advances by `deltaTime` seconds, fires events and samples (what the frame hook does).
  void Step(float deltaTime);

  // Hooks.
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  REFLECT(Animation);

 private:
  void EnsureStates();
  std::vector<AnimationState> states_;
  struct Fade {
    std::string name;
    float target;
    float rate;
  };
  std::vector<Fade> fades_;
  bool statesMade_ = false;
};

}  // namespace Engine
