/*
 * Turns a tree of decibel volumes into one linear gain. A group stores only its own clamped
 * volume, and Gain and Path follow the parent pointers on each call, so a change higher up takes
 * effect at once with nothing to refresh.
 */
#include "engine/audio/audio_mixer_group.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/audio/audio_mixer.h"

namespace Engine {

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer& mixer, AudioMixerGroup* parent)
    : name_(std::move(name)), mixer_(&mixer), parent_(parent) {}

std::string AudioMixerGroup::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void AudioMixerGroup::SetVolume(float decibels) {
  if (std::isnan(decibels)) throw ArgumentError("a volume must be a number", "decibels");
  volume_ = std::clamp(decibels, MinVolume, MaxVolume);
}

float AudioMixerGroup::Gain() const {
  double gain = 1;
  for (const AudioMixerGroup* group = this; group && gain > 0; group = group->parent_) {
    gain *= DecibelsToGain(group->volume_);
  }
  return float(gain);
}

float AudioMixerGroup::DecibelsToGain(float decibels) {
  // The negated comparison also sends NaN to 0. The formula alone would give 0.0001 at -80, so
  // silence needs its own case.
  if (!(decibels > MinVolume)) return 0;
  return float(std::pow(10.0, double(decibels) / 20.0));
}

void Describe(TypeBuilder<AudioMixerGroup>& type) {
  type.Name("AudioMixerGroup", "Engine")
      .Module("Engine")
      .Property("name", &AudioMixerGroup::Name)
      .Property("volume", &AudioMixerGroup::Volume, &AudioMixerGroup::SetVolume);
}

}  // namespace Engine
