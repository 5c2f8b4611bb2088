#pragma once

// An animator controller: typed parameters and layers of states, each state playing a clip, joined by transitions
// that fire on conditions over the parameters or at an exit time. Controllers are shared by the animators that run
// them; each animator keeps its own parameter values and playing states.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/object.h"
#include "core/type_builder.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/asset.h"
#include "engine/fwd.h"

namespace Engine {

enum class AnimatorControllerParameterType : uint8_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
REFLECT_ENUM(AnimatorControllerParameterType, Float, Int, Bool, Trigger);

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
  int NameHash() const;
  friend bool operator==(const AnimatorControllerParameter&, const AnimatorControllerParameter&) = default;
  REFLECT(AnimatorControllerParameter);
};

enum class AnimatorConditionMode : uint8_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
REFLECT_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
  friend bool operator==(const AnimatorCondition&, const AnimatorCondition&) = default;
  REFLECT(AnimatorCondition);
};

struct AnimatorStateTransition {
  /// The state it leads to, by name.
  std::string destination;
  /// Fires only once the state has played this share of its length (with `hasExitTime`).
  bool hasExitTime = false;
  float exitTime = 1;
  /// The cross-fade's length: seconds with `hasFixedDuration`, else a share of the source state's length.
  float duration = 0.25f;
  bool hasFixedDuration = true;
  /// Where the destination starts, as a share of its length.
  float offset = 0;
  /// All must hold.
  std::vector<AnimatorCondition> conditions;
  friend bool operator==(const AnimatorStateTransition&, const AnimatorStateTransition&) = default;
  REFLECT(AnimatorStateTransition);
};

struct AnimatorState {
  std::string name;
  std::string tag;
  /// May be empty: the state then holds still for `length` seconds... of nothing.
  Ref<AnimationClip> motion;
  float speed = 1;
  std::vector<AnimatorStateTransition> transitions;
  int NameHash() const;
  friend bool operator==(const AnimatorState&, const AnimatorState&) = default;
  REFLECT(AnimatorState);
};

enum class AnimatorLayerBlendingMode : uint8_t { Override = 0, Additive = 1 };
REFLECT_ENUM(AnimatorLayerBlendingMode, Override, Additive);

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1;
  AnimatorLayerBlendingMode blendingMode = AnimatorLayerBlendingMode::Override;
  std::vector<AnimatorState> states;
  /// The state entered first; the first state when empty.
  std::string defaultState;
  /// Transitions that may fire from whatever state plays.
  std::vector<AnimatorStateTransition> anyStateTransitions;
  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorState* FindState(int nameHash) const;
  friend bool operator==(const AnimatorControllerLayer&, const AnimatorControllerLayer&) = default;
  REFLECT(AnimatorControllerLayer);
};

class AnimatorController : public Asset {
 public:
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  /// Every clip of every state, each once, in the order first met.
  std::vector<Ref<AnimationClip>> AnimationClips() const;

  REFLECT(AnimatorController);
};

/// A name's number, as animators compare state and parameter names (a 32-bit FNV-1a hash).
int StringToHash(std::string_view name);

}  // namespace Engine
