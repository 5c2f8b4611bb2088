/*
 * Turns two independent key lists into one colour for a given time. The setters and the
 * constructor that takes keys pass their lists through Prepare, and Sample depends on the clamped,
 * sorted times it leaves behind for its binary searches. Evaluate samples the colour list first
 * and then overwrites the alpha with the sample of the alpha list.
 */
#include "core/maths/gradient.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/errors.h"
#include "core/maths/mathf.h"

namespace Core {

namespace {

template <class Key>
void Prepare(std::vector<Key>& keys) {
  for (Key& key : keys) {
    // NaN must be refused before the sort: Clamp01 lets it through, and it would break the
    // ordering that stable_sort requires.
    if (std::isnan(key.time)) throw ArgumentError("A gradient key time must be a number.", "time");
    key.time = Mathf::Clamp01(key.time);
  }
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

/// The value of one key list at `time` (already clamped to 0..1); `none` for an empty list.
template <class Key, class Value, class Read>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value none, Read read) {
  if (keys.empty()) return none;
  const auto later = [](float t, const Key& key) { return t < key.time; };
  if (mode == GradientMode::Fixed) {
    // With keys at 0.25 and 0.75, a time of 0.5 reads the 0.75 key; a time past the last key reads
    // the last.
    const auto at =
        std::lower_bound(keys.begin(), keys.end(), time, [](const Key& key, float t) { return key.time < t; });
    return read(at == keys.end() ? keys.back() : *at);
  }
  if (time <= keys.front().time) return read(keys.front());
  if (time >= keys.back().time) return read(keys.back());
  // The two returns above leave a time strictly inside the keys, so `next` is never the first key
  // nor the end, and k1.time > k0.time keeps the division below from being by zero. Keys sharing a
  // time make a hard step: at that time the later one is k0, with t = 0.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time, later);
  const Key& k0 = *(next - 1);
  const Key& k1 = *next;
  const float t = (time - k0.time) / (k1.time - k0.time);
  const Value v0 = read(k0);
  const Value v1 = read(k1);
  return v0 + (v1 - v0) * t;
}

}  // namespace

Gradient::Gradient() : colorKeys_{{Color::white, 0.f}, {Color::white, 1.f}}, alphaKeys_{{1.f, 0.f}, {1.f, 1.f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode(mode) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Color Gradient::Evaluate(float time) const {
  time = std::isnan(time) ? 0.f : Mathf::Clamp01(time);
  Color color = Sample(colorKeys_, time, mode, Color::white, [](const GradientColorKey& key) { return key.color; });
  color.a = Sample(alphaKeys_, time, mode, 1.f, [](const GradientAlphaKey& key) { return key.alpha; });
  return color;
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
  Prepare(keys);
  colorKeys_ = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
  Prepare(keys);
  alphaKeys_ = std::move(keys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  // Both lists are checked before either changes.
  Prepare(colorKeys);
  Prepare(alphaKeys);
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

}  // namespace Core
