/*
 * Reads and writes exposed audio mixer floats for tweens, one tweener on a 0..1 volume scale and
 * one on raw values, and describes their fields.
 */
#include "tween/library/audio_tweeners.h"

#include <algorithm>

namespace Zyn::Movrakit {

float TweenAudioMixerVolume::Value() const {
  float decibels = 0;
  Target().GetFloat(Group + "Volume", decibels);
  // A level of -40 dB reads as 0.5. The result is not clamped, so 20 dB reads as 1.25.
  return (decibels + 80) / 80;
}

void TweenAudioMixerVolume::SetValue(const float& value) {
  const float t = std::clamp(value, 0.f, 1.f);
  // The inverse of the read within 0..1: 0.5 gives -40 dB, and 1.5 is clamped first and gives 0
  // dB.
  Target().SetFloat(Group + "Volume", -80 + 80 * t);
}

void TweenAudioMixerVolume::Reset() {
  TweenValueFloat::Reset();
  Group = "Master";
}

float TweenAudioMixerProperty::Value() const {
  float value = 0;
  Target().GetFloat(Property, value);
  return value;
}

void TweenAudioMixerProperty::SetValue(const float& value) { Target().SetFloat(Property, value); }

void TweenAudioMixerProperty::Reset() {
  TweenValueFloat::Reset();
  Property.clear();
}

void Describe(TypeBuilder<TweenAudioMixerVolume>& type) {
  DescribeTweener<TweenValueFloat>(type, "TweenAudioMixerVolume");
  type.Field("Group", &TweenAudioMixerVolume::Group);
}

void Describe(TypeBuilder<TweenAudioMixerProperty>& type) {
  DescribeTweener<TweenValueFloat>(type, "TweenAudioMixerProperty");
  type.Field("Property", &TweenAudioMixerProperty::Property);
}

#include "tween/library/tweener_rows_describe.h"

#include "tween/library/audio_tweeners.def"

}  // namespace Zyn::Movrakit
