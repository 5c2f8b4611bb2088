#pragma once

// A group of a mixer: a named node of the mixer's tree with a volume in decibels. What a source sends to a group is
// attenuated by the group's volume and by the volume of every group above it, as linear gains multiplied together.
// The mixer owns its groups; sources hold a `Ref<AudioMixerGroup>`, and a source whose group is gone plays unrouted.

#include <string>
#include <vector>

#include "core/object.h"
#include "core/type.h"
#include "engine/audio/fwd.h"

namespace Engine {

class AudioMixerGroup final : public Object {
 public:
  /// Volumes are kept within these decibels; at the lowest the group is silent.
  static constexpr float MinVolume = -80;
  static constexpr float MaxVolume = 20;

  const std::string& Name() const { return name_; }
  AudioMixer& Mixer() const { return *mixer_; }
  /// The group above this one; null for the mixer's top group.
  AudioMixerGroup* Parent() const { return parent_; }
  /// The groups below, in the order they were added.
  const std::vector<AudioMixerGroup*>& Children() const { return children_; }
  /// The names from the top group down to this one, joined by "/": "Master/SE".
  std::string Path() const;

  /// The group's own volume, in decibels; 0 unless set.
  float Volume() const { return volume_; }
  /// Clamps to MinVolume..MaxVolume. Raises ArgumentError for a value that is not a number.
  void SetVolume(float decibels);
  /// The linear gain of this group and all above it: the product of 10^(dB/20), where a group at MinVolume gives 0.
  float Gain() const;

  /// 10^(dB/20); 0 at MinVolume and below.
  static float DecibelsToGain(float decibels);

  std::string ToString() const override { return name_; }

  REFLECT(AudioMixerGroup);

 private:
  friend class AudioMixer;
  AudioMixerGroup(std::string name, AudioMixer& mixer, AudioMixerGroup* parent);

  std::string name_;
  AudioMixer* mixer_;
  AudioMixerGroup* parent_;
  std::vector<AudioMixerGroup*> children_;
  float volume_ = 0;
};

}  // namespace Engine
