/*
 * Builds, edits and evaluates a keyframe curve. The keys stay sorted by finite time, which the
 * binary searches in Evaluate and the editing methods rely on: SetKeys checks and sorts a whole
 * list, while single keys are checked by AddKey or MoveKey and then placed by Insert. AddKey
 * refuses a time already present, but SetKeys keeps duplicates.
 */
#include "core/maths/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/errors.h"

namespace Core {

namespace {

void CheckTime(float time) {
  if (!std::isfinite(time)) throw ArgumentError("A key time must be a finite number.", "time");
}

// The argument orders differ because std::lower_bound passes the element first and
// std::upper_bound passes the searched value first.
bool EarlierThan(const Keyframe& key, float time) { return key.time < time; }
bool LaterThan(float time, const Keyframe& key) { return time < key.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would make the slope a division by zero.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe{timeStart, valueStart, 0.f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
  return AnimationCurve({Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({Keyframe{timeStart, value}, Keyframe{timeEnd, value}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.f;
  // Written so that a NaN time lands on the first key.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Finds the first key strictly later than time, so span is above zero even among keys that share
  // a time.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time, LaterThan);
  const Keyframe& k0 = *(next - 1);
  const Keyframe& k1 = *next;
  const float span = k1.time - k0.time;
  // Slopes are per unit of time, so they are scaled to the span before use with s, which runs from
  // 0 to 1.
  const float m0 = k0.outTangent * span;
  const float m1 = k1.inTangent * span;
  if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
  const float s = (time - k0.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // With flat tangents only the values count: from 0 to 1 at s = 0.25 this gives 0.15625.
  return (2.f * s3 - 3.f * s2 + 1.f) * k0.value + (s3 - 2.f * s2 + s) * m0 + (-2.f * s3 + 3.f * s2) * k1.value +
         (s3 - s2) * m1;
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Every time is checked before keys_ is touched, so a throw leaves the old curve in place; a NaN
  // would also break the sort's ordering.
  for (const Keyframe& key : keys) CheckTime(key.time);
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys_ = std::move(keys);
}

const Keyframe& AnimationCurve::operator[](int index) const { return At(keys_, index); }

int AnimationCurve::AddKey(float time, float value) {
  CheckTime(time);
  const int index = AddKey(Keyframe{time, value});
  // Covers a refused key (-1) as well as a new first or last key, which keeps its flat tangents.
  if (index <= 0 || index >= Length() - 1) return index;
  const Keyframe& previous = keys_[index - 1];
  const Keyframe& following = keys_[index + 1];
  Keyframe& key = keys_[index];
  const bool between =
      (previous.value <= value && value <= following.value) || (following.value <= value && value <= previous.value);
  // Between (0, 0) and (2, 4), a key of value 1 gets slope 2 and one of value 5 gets 0. The times
  // differ, as the new key lies strictly between them.
  const float slope = between ? (following.value - previous.value) / (following.time - previous.time) : 0.f;
  key.inTangent = key.outTangent = slope;
  return index;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  CheckTime(key.time);
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time, EarlierThan);
  if (at != keys_.end() && at->time == key.time) return -1;
  return Insert(key);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  CheckTime(key.time);
  // Copied first, since key may refer to an element of keys_ that the erase below would shift.
  Keyframe moved = key;
  const float oldTime = At(keys_, index).time;
  // Removing the old key before the search keeps it from counting as a clash with its own time.
  keys_.erase(keys_.begin() + index);
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), moved.time, EarlierThan);
  if (at != keys_.end() && at->time == moved.time) moved.time = oldTime;
  return Insert(moved);
}

void AnimationCurve::RemoveKey(int index) {
  // Called only for its range check, because erasing outside the vector is undefined.
  At(keys_, index);
  keys_.erase(keys_.begin() + index);
}

// Goes after any keys of equal time, and relies on the callers having checked that the time is
// finite.
int AnimationCurve::Insert(const Keyframe& key) {
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time, LaterThan);
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

}  // namespace Core
