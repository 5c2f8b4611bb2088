#pragma once

// Tweeners over audio sources and mixers. A mixer group's volume runs on a 0..1 scale over its exposed parameter
// Group + "Volume" in decibels: read (dB + 80) / 80 (a parameter the mixer lacks reads as 0 dB, so 1), write the value
// clamped to 0..1 as -80 dB to 0 dB. The mixer property tweener reads and writes any exposed float as it is. The
// one-line classes come from audio_tweeners.def.

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "tween/library/bound_field.h"

namespace Zyn::Movrakit {

class TweenAudioMixerVolume final : public Fluent<TweenAudioMixerVolume, TweenValueFloat, Engine::AudioMixer> {
 public:
  std::string Group = "Master";
  float Value() const override;
  void SetValue(const float& value) override;
  TweenAudioMixerVolume& SetGroup(std::string group) { return Group = std::move(group), *this; }
  /// From 0, To 1, Group "Master".
  void Reset() override;
  REFLECT(TweenAudioMixerVolume);
};

class TweenAudioMixerProperty final : public Fluent<TweenAudioMixerProperty, TweenValueFloat, Engine::AudioMixer> {
 public:
  std::string Property;
  float Value() const override;
  void SetValue(const float& value) override;
  TweenAudioMixerProperty& SetProperty(std::string property) { return Property = std::move(property), *this; }
  /// From 0, To 1, Property empty.
  void Reset() override;
  REFLECT(TweenAudioMixerProperty);
};

#include "tween/library/tweener_rows_declare.h"

#include "tween/library/audio_tweeners.def"

}  // namespace Zyn::Movrakit
