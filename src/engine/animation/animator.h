#pragma once

// An animator: runs an animator controller on its object. Each frame (its frame hook, by the scaled frame time times
// `speed`) every layer advances its state, takes the first transition whose conditions hold (any-state transitions
// first, then the state's own, in order), cross-fades, and samples its clips; layers apply in order, each over the
// ones before by its weight. A trigger stays set until a transition consumes it or it is reset.
//
// Names are compared exactly. A parameter or state that the controller lacks is reported once as a warning and
// otherwise ignored, as are layer indices out of range (which read as weight 0 and empty state information).

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/type_builder.h"
#include "engine/animation/animator_controller.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

struct AnimatorStateInfo {
  int shortNameHash = 0;
  int fullPathHash = 0;
  int tagHash = 0;
  /// Plays so far as a share of the length: its whole part counts the loops.
  float normalizedTime = 0;
  /// Seconds one play takes at the state's speed.
  float length = 0;
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view name) const {
    return StringToHash(name) == shortNameHash || StringToHash(name) == fullPathHash;
  }
  bool IsTag(std::string_view tag) const { return StringToHash(tag) == tagHash; }
};

class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  /// A multiplier of the time each frame advances.
  float speed = 1;

  Ref<AnimatorController> RuntimeAnimatorController() const { return controllerRef_; }
  /// Sets the controller (whose owner keeps it alive) and starts every layer at its default state, parameters at
  /// their defaults.
  void SetRuntimeAnimatorController(Ref<AnimatorController> controller);
  bool HasController() const { return controllerRef_.Get() != nullptr; }

  // Parameters.
  int ParameterCount() const;
  const std::vector<AnimatorControllerParameter>& Parameters() const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Layers.
  int LayerCount() const;
  std::string GetLayerName(int layer) const;
  /// The layer's index, or -1.
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // States.
  /// Plays a state at once. `layer` -1 picks the first layer that has it; a `normalizedTime` below 0 keeps the
  /// position when the state already plays, else starts from 0.
  void Play(std::string_view state, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
  /// Cross-fades to a state over a share of the current state's length (or seconds, InFixedTime).
  void CrossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = -std::numeric_limits<float>::infinity());
  void CrossFadeInFixedTime(std::string_view state, float fixedTransitionDuration, int layer = -1,
                            float normalizedTimeOffset = -std::numeric_limits<float>::infinity());
  bool HasState(int layer, int stateNameHash) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  /// Advances every layer by `deltaTime` seconds (times `speed`) and writes the result; 0 just writes.
  void Update(float deltaTime);
  /// Back to the default states and parameter values.
  void Rebind();

  // Hooks.
  void OnEnable() override;
  void OnFrame() override;

  REFLECT(Animator);

 private:
  struct Playing {
    const AnimatorState* state = nullptr;
    float time = 0;  // seconds into the state
  };
  struct Layer {
    Playing current;
    Playing next;
    bool fading = false;
    float fadeTime = 0;
    float fadeLength = 0;
    float weight = 1;
  };
  struct Value {
    AnimatorControllerParameterType type;
    float number = 0;
  };
  struct Binding {
    std::string path;
    std::string property;
    std::unique_ptr<PropertyBinding> binding;
  };

  int Find(std::string_view name, bool warn) const;
  bool Holds(const AnimatorStateTransition& transition, const Playing& playing) const;
  void Consume(const AnimatorStateTransition& transition);
  void Begin(Layer& layer, const AnimatorState* state, float duration, float offsetSeconds);
  void Advance(Layer& layer, float deltaTime);
  void Apply();
  PropertyBinding* BindingFor(const std::string& path, const std::string& property);
  static float LengthOf(const AnimatorState& state);
  static float Sample(const AnimatorState& state, float time, const ClipCurve& curve);

  Ref<AnimatorController> controllerRef_;
  const AnimatorController* controller_ = nullptr;  // the controller the states point into
  std::vector<Value> values_;
  std::vector<Layer> layers_;
  std::vector<Binding> bindings_;
  mutable std::vector<std::string> warned_;
};

}  // namespace Engine
