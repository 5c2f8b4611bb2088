/*
 * Plays one state machine per layer and writes the blended clip values to the object's properties.
 * Rebind turns the controller into values_ and layers_, which match the controller's own lists
 * index for index, and playback needs it first. Play and the cross-fade methods change a layer's
 * state directly, while the parameter setters just store numbers that Advance later tests through
 * Holds. Update advances the layers in order and then calls Apply, which samples, blends and
 * writes once per property. The playing states are pointers into the controller, so a different
 * controller calls for a new Rebind.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "core/maths/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"

namespace Engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetRuntimeAnimatorController(Ref<AnimatorController> controller) {
  controllerRef_ = controller;
  Rebind();
}

// Everything derived from the previous controller is dropped first, since the layers hold pointers
// into it. With no controller the lists stay empty, and the range checks in the setters and layer
// queries then turn calls into no-ops. warned_ is kept, so a name already reported stays quiet.
void Animator::Rebind() {
  values_.clear();
  layers_.clear();
  bindings_.clear();
  controller_ = controllerRef_.Get();
  if (!controller_) return;
  for (const auto& parameter : controller_->parameters) {
    // Every parameter type shares one float: bools and triggers are 0 or 1, and a trigger starts
    // unset.
    Value value{parameter.type, 0};
    switch (parameter.type) {
      case AnimatorControllerParameterType::Float: value.number = parameter.defaultFloat; break;
      case AnimatorControllerParameterType::Int: value.number = float(parameter.defaultInt); break;
      case AnimatorControllerParameterType::Bool: value.number = parameter.defaultBool ? 1.f : 0.f; break;
      case AnimatorControllerParameterType::Trigger: break;
    }
    values_.push_back(value);
  }
  for (size_t i = 0; i < controller_->layers.size(); ++i) {
    const auto& source = controller_->layers[i];
    Layer layer;
    layer.weight = i == 0 ? 1.f : source.defaultWeight;
    // A defaultState that matches no state gives null. Advance and Apply skip such a layer until
    // Play or a cross-fade gives it a state.
    layer.current.state = source.defaultState.empty() ? (source.states.empty() ? nullptr : &source.states.front())
                                                      : source.FindState(source.defaultState);
    layers_.push_back(layer);
  }
}

// Enabling starts over: parameter values set earlier and states reached earlier are lost.
void Animator::OnEnable() { Rebind(); }

void Animator::OnFrame() {
  if (controller_) Update(Engine::Time::DeltaTime());
}

// The index of the first parameter with this name, which also serves for values_, or -1. warned_
// is mutable so that const getters can record what they reported.
int Animator::Find(std::string_view name, bool warn) const {
  if (controller_) {
    for (size_t i = 0; i < controller_->parameters.size(); ++i)
      if (controller_->parameters[i].name == name) return int(i);
  }
  if (warn && std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
    warned_.emplace_back(name);
    Log::Warning("the animator of " + Owner().name + " has no parameter '" + std::string(name) + "'");
  }
  return -1;
}

int Animator::ParameterCount() const { return controller_ ? int(controller_->parameters.size()) : 0; }

// These are the definitions with their defaults, not the current values. The static empty list
// gives the reference a lasting target when no controller is bound.
const std::vector<AnimatorControllerParameter>& Animator::Parameters() const {
  static const std::vector<AnimatorControllerParameter> none;
  return controller_ ? controller_->parameters : none;
}

// The other setters end here too. The parameter's type is not checked, and the size test covers a
// parameter list that has grown since the last Rebind.
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Find(name, true); i >= 0 && size_t(i) < values_.size()) values_[size_t(i)].number = value;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = Find(name, true);
  return i >= 0 && size_t(i) < values_.size() ? values_[size_t(i)].number : 0.f;
}
void Animator::SetInteger(std::string_view name, int value) { SetFloat(name, float(value)); }
// Rounds to the nearest whole number, so a stored 2.6 reads as 3 rather than 2.
int Animator::GetInteger(std::string_view name) const { return int(std::lround(GetFloat(name))); }
void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) > 0.5f; }
void Animator::SetTrigger(std::string_view name) { SetFloat(name, 1); }
void Animator::ResetTrigger(std::string_view name) { SetFloat(name, 0); }

int Animator::LayerCount() const { return int(layers_.size()); }

std::string Animator::GetLayerName(int layer) const {
  if (!controller_ || layer < 0 || size_t(layer) >= controller_->layers.size()) return {};
  return controller_->layers[size_t(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
  if (!controller_) return -1;
  for (size_t i = 0; i < controller_->layers.size(); ++i)
    if (controller_->layers[i].name == name) return int(i);
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && size_t(layer) < layers_.size() ? layers_[size_t(layer)].weight : 0.f;
}

// Layer 0 stores and reports its weight like the others, but Apply blends it at 1 regardless.
void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && size_t(layer) < layers_.size()) layers_[size_t(layer)].weight = Mathf::Clamp01(weight);
}

// A missing or zero-length clip counts as 1 second, so callers can divide by the result and exit
// times still come due.
float Animator::LengthOf(const AnimatorState& state) {
  const float length = state.motion.Get() ? state.motion->Length() : 0.f;
  return length > 0 ? length : 1.f;
}

bool Animator::HasState(int layer, int stateNameHash) const {
  if (!controller_ || layer < 0 || size_t(layer) >= controller_->layers.size()) return false;
  return controller_->layers[size_t(layer)].FindState(stateNameHash) != nullptr;
}

// Switches at once when there is no duration or nothing to fade from. Otherwise the source stays
// in current and the target waits in next until Advance completes the fade. A call during a fade
// replaces next and restarts the fade time, with current still the source. The state must not be
// null, because Advance reads next.state unchecked while fading.
void Animator::Begin(Layer& layer, const AnimatorState* state, float duration, float offsetSeconds) {
  if (duration <= 0 || !layer.current.state) {
    layer.current = {state, offsetSeconds};
    layer.fading = false;
    return;
  }
  layer.next = {state, offsetSeconds};
  layer.fading = true;
  layer.fadeTime = 0;
  layer.fadeLength = duration;
}

void Animator::Play(std::string_view stateName, int layerIndex, float normalizedTime) {
  if (!controller_) return;
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layerIndex >= 0 && size_t(layerIndex) != i) continue;
    const AnimatorState* state = controller_->layers[i].FindState(stateName);
    if (!state) continue;
    Layer& layer = layers_[i];
    float time = 0;
    // The default of minus infinity and a NaN both fail this test, so the position is kept or
    // starts at 0. With a 2 second clip, 0.5 starts at 1 second.
    if (normalizedTime >= 0 && std::isfinite(normalizedTime)) {
      time = normalizedTime * LengthOf(*state);
    } else if (layer.current.state == state) {
      time = layer.current.time;
    }
    layer.current = {state, time};
    // Drops a running fade, so next no longer counts.
    layer.fading = false;
    return;
  }
  Log::Warning("the animator of " + Owner().name + " has no state '" + std::string(stateName) + "'");
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layerIndex,
                         float normalizedTimeOffset) {
  if (!controller_) return;
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layerIndex >= 0 && size_t(layerIndex) != i) continue;
    if (!controller_->layers[i].FindState(stateName)) continue;
    const Layer& layer = layers_[i];
    // The share is taken of the state being left, not of the target: 0.25 while a 2 second clip
    // plays gives a fade of 0.5 seconds. The layer index found here is passed on, so the second
    // search stays on the same layer.
    const float length = layer.current.state ? LengthOf(*layer.current.state) : 1.f;
    CrossFadeInFixedTime(stateName, std::max(0.f, normalizedTransitionDuration) * length, int(i), normalizedTimeOffset);
    return;
  }
  Log::Warning("the animator of " + Owner().name + " has no state '" + std::string(stateName) + "'");
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layerIndex,
                                    float normalizedTimeOffset) {
  if (!controller_) return;
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layerIndex >= 0 && size_t(layerIndex) != i) continue;
    const AnimatorState* state = controller_->layers[i].FindState(stateName);
    if (!state) continue;
    // A negative or non-finite offset means the start of the target state. Unlike Play, a state
    // that is already playing does not keep its position.
    const float offset = normalizedTimeOffset >= 0 && std::isfinite(normalizedTimeOffset)
                             ? normalizedTimeOffset * LengthOf(*state)
                             : 0.f;
    Begin(layers_[i], state, std::max(0.f, fixedTransitionDuration), offset);
    return;
  }
  Log::Warning("the animator of " + Owner().name + " has no state '" + std::string(stateName) + "'");
}

namespace {

// The length comes in as an argument because LengthOf is private to Animator and this is a free
// function. A null state gives the default, empty information.
AnimatorStateInfo InfoOf(const AnimatorControllerLayer& layer, const AnimatorState* state, float time, float length) {
  AnimatorStateInfo info;
  if (!state) return info;
  info.shortNameHash = StringToHash(state->name);
  info.fullPathHash = StringToHash(layer.name + "." + state->name);
  info.tagHash = StringToHash(state->tag);
  info.speed = state->speed;
  info.loop = state->motion.Get() && state->motion->IsLooping();
  // A 2 second clip at speed 2 reports 1 second. The lower bound keeps speed 0 from dividing by
  // zero. The normalized time uses the unscaled length, because Advance has already applied the
  // speed to the time.
  info.length = length / std::max(std::abs(state->speed), 1e-6f);
  info.normalizedTime = time / length;
  return info;
}

}  // namespace

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (!controller_ || layer < 0 || size_t(layer) >= layers_.size()) return {};
  const Playing& playing = layers_[size_t(layer)].current;
  if (!playing.state) return {};
  return InfoOf(controller_->layers[size_t(layer)], playing.state, playing.time, LengthOf(*playing.state));
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (!controller_ || layer < 0 || size_t(layer) >= layers_.size() || !layers_[size_t(layer)].fading) return {};
  // While fading is set, next.state is not null: Begin is the one place that sets the flag, and
  // its callers pass a state they have found.
  const Playing& playing = layers_[size_t(layer)].next;
  return InfoOf(controller_->layers[size_t(layer)], playing.state, playing.time, LengthOf(*playing.state));
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && size_t(layer) < layers_.size() && layers_[size_t(layer)].fading;
}

// A transition with neither conditions nor an exit time does not fire. An unknown parameter also
// makes the whole transition fail.
bool Animator::Holds(const AnimatorStateTransition& transition, const Playing& playing) const {
  if (transition.conditions.empty() && !transition.hasExitTime) return false;
  if (transition.hasExitTime && playing.state) {
    // The time is not wrapped for loops, so the share keeps growing. An exit time of 0.75 on a 2
    // second clip is met from 1.5 seconds on, in later loops as well.
    if (playing.time / LengthOf(*playing.state) < transition.exitTime) return false;
  }
  for (const AnimatorCondition& condition : transition.conditions) {
    const int i = Find(condition.parameter, true);
    if (i < 0 || size_t(i) >= values_.size()) return false;
    const float value = values_[size_t(i)].number;
    bool holds = false;
    switch (condition.mode) {
      case AnimatorConditionMode::If: holds = value > 0.5f; break;
      case AnimatorConditionMode::IfNot: holds = value <= 0.5f; break;
      case AnimatorConditionMode::Greater: holds = value > condition.threshold; break;
      case AnimatorConditionMode::Less: holds = value < condition.threshold; break;
      case AnimatorConditionMode::Equals: holds = value == condition.threshold; break;
      case AnimatorConditionMode::NotEqual: holds = value != condition.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

// Called once a transition is certain to fire, so a trigger is not used up by one whose other
// conditions fail. Holds has already looked up the names, hence no warning here.
void Animator::Consume(const AnimatorStateTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    const int i = Find(condition.parameter, false);
    if (i >= 0 && size_t(i) < values_.size() && values_[size_t(i)].type == AnimatorControllerParameterType::Trigger)
      values_[size_t(i)].number = 0;
  }
}

// Moves the time on first and tests transitions after, starting at most one per call. While a fade
// runs no transition is tested, so a trigger set meanwhile waits until a later update.
void Animator::Advance(Layer& layer, float deltaTime) {
  if (!layer.current.state) return;
  layer.current.time += deltaTime * layer.current.state->speed;
  if (layer.fading) {
    layer.next.time += deltaTime * layer.next.state->speed;
    layer.fadeTime += deltaTime;
    if (layer.fadeTime >= layer.fadeLength) {
      // The target keeps the time it gained during the fade, so its motion continues without a
      // jump.
      layer.current = layer.next;
      layer.fading = false;
    }
    return;
  }
  // The index is worked out from the address, so the layer passed in must be an element of
  // layers_, not a copy.
  const size_t index = size_t(&layer - layers_.data());
  const AnimatorControllerLayer& source = controller_->layers[index];
  auto tryAll = [&](const std::vector<AnimatorStateTransition>& transitions, bool anyState) {
    for (const AnimatorStateTransition& transition : transitions) {
      const AnimatorState* destination = source.FindState(transition.destination);
      // Without the anyState test, a condition that stays true would restart the same state again
      // and again. A state's own transitions may lead back to itself.
      if (!destination || (anyState && destination == layer.current.state)) continue;
      if (!Holds(transition, layer.current)) continue;
      // Layers advance in order, so a trigger consumed here is already reset when later layers
      // test it in the same update.
      Consume(transition);
      const float duration =
          transition.hasFixedDuration ? transition.duration : transition.duration * LengthOf(*layer.current.state);
      Begin(layer, destination, duration, transition.offset * LengthOf(*destination));
      return true;
    }
    return false;
  };
  if (!tryAll(source.anyStateTransitions, true)) tryAll(layer.current.state->transitions, false);
}

// Maps the state's running time into the clip according to its wrap mode. The state must have a
// clip, which Apply checks beforehand.
float Animator::Sample(const AnimatorState& state, float time, const ClipCurve& curve) {
  const float length = state.motion->Length();
  float at = time;
  if (length > 0) {
    if (state.motion->wrapMode == WrapMode::Loop) {
      at = std::fmod(time, length);
      // fmod keeps the sign of the time, as when playing backwards: -0.5 in a 2 second clip
      // becomes 1.5.
      if (at < 0) at += length;
    } else if (state.motion->wrapMode == WrapMode::PingPong) {
      // One cycle runs forth and back. With a length of 2, time 3 lies on the way back and samples
      // at 4 - 3 = 1.
      const float cycle = std::fmod(std::abs(time), 2 * length);
      at = cycle > length ? 2 * length - cycle : cycle;
    } else {
      at = std::clamp(time, 0.f, length);
    }
  }
  return curve.curve.Evaluate(at);
}

// Makes one binding per path and property and keeps it until Rebind. Failed bindings are kept too,
// so a missing target is not looked up afresh each frame. The unique_ptr keeps the returned
// pointers steady when bindings_ grows, which Apply relies on.
PropertyBinding* Animator::BindingFor(const std::string& path, const std::string& property) {
  for (Binding& binding : bindings_)
    if (binding.path == path && binding.property == property)
      return binding.binding->Valid() ? binding.binding.get() : nullptr;
  bindings_.push_back({path, property, std::make_unique<PropertyBinding>(Owner(), path, property)});
  return bindings_.back().binding->Valid() ? bindings_.back().binding.get() : nullptr;
}

// Collects the values of all layers in results and writes them at the end, so a property driven by
// several layers is written once with the final blend.
void Animator::Apply() {
  struct Result {
    PropertyBinding* binding;
    float value;
  };
  std::vector<Result> results;
  // Finds the property's running value, which begins as what the object holds now. The reference
  // lasts only until the next call, since push_back may move the list.
  auto slot = [&](PropertyBinding* binding) -> Result& {
    for (Result& result : results)
      if (result.binding == binding) return result;
    results.push_back({binding, binding->Read()});
    return results.back();
  };
  struct Pose {
    PropertyBinding* binding;
    float current;
    float next;
    bool hasCurrent;
    bool hasNext;
  };
  std::vector<Pose> pose;
  for (size_t i = 0; i < layers_.size(); ++i) {
    const Layer& layer = layers_[i];
    const float weight = i == 0 ? 1.f : layer.weight;
    if (weight <= 0 || !layer.current.state) continue;
    // The layer's own pose: the current state, cross-faded into the next one.
    pose.clear();
    auto gather = [&](const Playing& playing, bool isNext) {
      if (!playing.state || !playing.state->motion.Get()) return;
      for (const ClipCurve& curve : playing.state->motion->curves) {
        // An empty curve is skipped before a binding is made for it.
        if (curve.curve.Length() == 0) continue;
        PropertyBinding* binding = BindingFor(curve.path, curve.property);
        if (!binding) continue;
        const float value = Sample(*playing.state, playing.time, curve);
        auto found = std::find_if(pose.begin(), pose.end(), [&](const Pose& p) { return p.binding == binding; });
        if (found == pose.end()) found = pose.insert(pose.end(), {binding, 0, 0, false, false});
        (isNext ? found->next : found->current) = value;
        (isNext ? found->hasNext : found->hasCurrent) = true;
      }
    };
    gather(layer.current, false);
    if (layer.fading) gather(layer.next, true);
    const float fade = layer.fading ? Mathf::Clamp01(layer.fadeTime / std::max(layer.fadeLength, 1e-6f)) : 0.f;
    const bool additive = controller_->layers[i].blendingMode == AnimatorLayerBlendingMode::Additive;
    for (const Pose& p : pose) {
      Result& result = slot(p.binding);
      // A value that only one side animates fades from or to what lies under the layer.
      const float from = p.hasCurrent ? p.current : result.value;
      // If only the next state animates a property, with 4 below and 10 as the target, a fade of
      // 0.25 gives 5.5.
      const float to = p.hasNext ? p.next : result.value;
      const float value = layer.fading ? Mathf::Lerp(from, to, fade) : from;
      // With 10 below, a value of 2 and weight 0.5, an additive layer gives 11 and an overriding
      // one gives 6.
      result.value = additive ? result.value + value * weight : Mathf::Lerp(result.value, value, weight);
    }
  }
  for (const Result& result : results) result.binding->Write(result.value);
}

void Animator::Update(float deltaTime) {
  // Catches a reference that now resolves to another controller, or to none, before the old state
  // pointers are used again.
  if (controller_ && controllerRef_.Get() != controller_) Rebind();
  if (!controller_ || layers_.empty()) return;
  const float step = deltaTime * speed;
  for (Layer& layer : layers_) Advance(layer, step);
  Apply();
}

// The controller is registered as a property, so setting it by reflection goes through the setter
// and rebinds.
void Describe(TypeBuilder<Animator>& type) {
  type.Name("Animator", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Field("speed", &Animator::speed)
      .Property("runtimeAnimatorController", &Animator::RuntimeAnimatorController,
                &Animator::SetRuntimeAnimatorController)
      .Method("SetTrigger", &Animator::SetTrigger, {"name"})
      .Method("ResetTrigger", &Animator::ResetTrigger, {"name"})
      .Method("SetBool", &Animator::SetBool, {"name", "value"})
      .Method("SetFloat", &Animator::SetFloat, {"name", "value"})
      .Method("SetInteger", &Animator::SetInteger, {"name", "value"});
}

}  // namespace Engine
