#pragma once

#include <initializer_list>
#include <vector>

namespace Core {

/// Which tangent weights of a key are meant to be used. Stored with the key; evaluation does not read it.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

/// One key of an AnimationCurve: the value at a time and the slopes (value per time) on either side of it. The weights
/// are kept as plain data for the tools that read them; evaluation is plain Hermite and ignores them.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  float inWeight = 1.f / 3.f;
  float outWeight = 1.f / 3.f;
  WeightedMode weightedMode = WeightedMode::None;

  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// A float curve through keys kept in time order. Between two keys it is the cubic Hermite spline of their values and
/// of the first key's out-tangent and the second key's in-tangent; an infinite tangent makes that span a step that
/// holds the first value. Before the first key it holds the first value, after the last the last; a curve without keys
/// is 0.
///
/// Key times must be finite (an ArgumentError otherwise). Evaluate allocates nothing and searches in O(log n).
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Sorts the keys by time, stably.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

  /// The straight line from (timeStart, valueStart) to (timeEnd, valueEnd); one key when the times are equal.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  /// An ease in and out between the two points (flat tangents); one key when the times are equal.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  /// `value` from timeStart to timeEnd.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return keys_; }
  /// Replaces every key; sorts them by time, stably.
  void SetKeys(std::vector<Keyframe> keys);
  int Length() const { return static_cast<int>(keys_.size()); }
  /// Throws IndexOutOfRangeError for an index outside the keys.
  const Keyframe& operator[](int index) const;

  /// Adds a key with smooth tangents (flat at the ends and at a peak or dip, else the slope between its neighbours)
  /// and returns its index; -1, with nothing added, when a key at that time exists.
  int AddKey(float time, float value);
  /// Adds the key as given and returns its index; -1, with nothing added, when a key at that time exists.
  int AddKey(const Keyframe& key);
  /// Replaces the key at `index` and returns its new index in time order. When another key already has the new time,
  /// the replaced key keeps its old time.
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);
  void ClearKeys() { keys_.clear(); }

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  int Insert(const Keyframe& key);

  std::vector<Keyframe> keys_;
};

}  // namespace Core
