#pragma once

// A keyframe clip: curves that animate properties of an object and its descendants by child path, and events that
// call methods by name at given times.
//
// A curve names its target by `path` (a child path from the animated object, "" for the object itself) and
// `property`:
//   localPosition.x|y|z, localEulerAngles.x|y|z, localScale.x|y|z   the transform
//   active                                                         the object's own active flag (on above 0.5)
//   material.<name>[.r|g|b|a|x|y|z|w]                              a float, colour or vector channel of the first
//                                                                  renderer's materials, through its property block
//   <Component>.<member>                                           a float, int or bool field or property of the
//                                                                  first component of that registered class
// Targets that are missing are skipped.

#include <memory>
#include <string>
#include <vector>

#include "core/maths/curve.h"
#include "core/object.h"
#include "core/type_builder.h"
#include "engine/assets/asset.h"
#include "engine/fwd.h"

namespace Engine {

enum class WrapMode : uint8_t { Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
REFLECT_ENUM(WrapMode, Once, Loop, PingPong, ClampForever);

struct ClipCurve {
  std::string path;
  std::string property;
  AnimationCurve curve;
  friend bool operator==(const ClipCurve&, const ClipCurve&) = default;
  REFLECT(ClipCurve);
};

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
  friend bool operator==(const AnimationEvent&, const AnimationEvent&) = default;
  REFLECT(AnimationEvent);
};

class AnimationClip : public Asset {
 public:
  float frameRate = 60;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<ClipCurve> curves;
  std::vector<AnimationEvent> events;

  /// Adds or replaces the curve of `path` and `property`.
  void SetCurve(std::string path, std::string property, AnimationCurve curve);
  void AddEvent(AnimationEvent event);
  /// The time of the last key over all curves (or the time set by SetLength, when later).
  float Length() const;
  void SetLength(float length) { length_ = length; }
  bool IsLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

  /// Writes every curve's value at `time` into `root` and its descendants.
  void SampleAnimation(SceneObject& root, float time) const;

  REFLECT(AnimationClip);

 private:
  float length_ = 0;
};

/// One animated value, found once by a binding and written many times.
class PropertyBinding {
 public:
  PropertyBinding(SceneObject& root, const std::string& path, const std::string& property);
  bool Valid() const { return kind_ != Kind::None; }
  /// The current value (for blending layers over what is there).
  float Read() const;
  void Write(float value) const;

 private:
  enum class Kind : uint8_t { None, Position, Euler, Scale, Active, Material, Member };
  Kind kind_ = Kind::None;
  int axis_ = 0;
  Ref<Object> target_;
  std::string name_;
  int channel_ = -1;              // -1: a float
  const void* member_ = nullptr;  // a FieldInfo or PropertyInfo
  bool isField_ = false;
};

}  // namespace Engine
