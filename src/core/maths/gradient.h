#pragma once

#include <vector>

#include "core/maths/color.h"

namespace Core {

/// A colour of a Gradient at a time (0..1). The colour's alpha is not used; alpha has keys of its own.
struct GradientColorKey {
  Color color;
  float time = 0;

  friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

/// An alpha of a Gradient at a time (0..1).
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;

  friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode {
  /// Linear between the keys around the time.
  Blend = 0,
  /// The first key at or after the time; no blending.
  Fixed = 1,
};

/// Colours over a time of 0..1, from two lists of keys: red, green and blue from the colour keys and alpha from the
/// alpha keys, each kept in time order. Outside its keys a list holds its first or last key. A new gradient is opaque
/// white; an empty colour list reads white and an empty alpha list 1.
///
/// Key times are clamped to 0..1 when set; NaN is an ArgumentError. Evaluate allocates nothing.
class Gradient {
 public:
  Gradient();
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
           GradientMode mode = GradientMode::Blend);

  GradientMode mode = GradientMode::Blend;

  /// The colour at `time`, clamped to 0..1 (NaN reads as 0).
  Color Evaluate(float time) const;

  const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
  /// Replace the keys; each list is sorted by time, stably.
  void SetColorKeys(std::vector<GradientColorKey> keys);
  void SetAlphaKeys(std::vector<GradientAlphaKey> keys);
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

  friend bool operator==(const Gradient&, const Gradient&) = default;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace Core
