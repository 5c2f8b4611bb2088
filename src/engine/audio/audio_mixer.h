#pragma once

// A mixer: an asset holding a tree of groups under one top group, and parameters exposed by name. Content gives a
// mixer as a settings asset of class AudioMixer whose "layout" describes it (see content/sounds/Mixer.yaml).
//
// An exposed parameter is a float that game code reads and writes by name. A volume parameter stands for the volume
// of one group, in decibels (writes are clamped as group volumes are); any other parameter holds its value and no
// more. Searches and listings go depth first from the top group, each group's children in the order they were added.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/type.h"
#include "engine/assets/asset.h"
#include "engine/audio/fwd.h"

namespace Engine {

/// A group as content describes it. The parent is named; the top group has none.
struct AudioMixerGroupDescription {
  std::string name;
  std::string parent;
  float volume = 0;  // decibels
  friend bool operator==(const AudioMixerGroupDescription&, const AudioMixerGroupDescription&) = default;
  REFLECT(AudioMixerGroupDescription);
};

/// An exposed parameter as content describes it: a group's volume when `group` is given (`value` is then the
/// group's volume, read and ignored when written), else a value.
struct AudioMixerParameterDescription {
  std::string name;
  std::string group;
  float value = 0;
  friend bool operator==(const AudioMixerParameterDescription&, const AudioMixerParameterDescription&) = default;
  REFLECT(AudioMixerParameterDescription);
};

/// A whole mixer as content describes it; the first group is the top one, and parents come before their children.
struct AudioMixerDescription {
  std::vector<AudioMixerGroupDescription> groups;
  std::vector<AudioMixerParameterDescription> parameters;
  friend bool operator==(const AudioMixerDescription&, const AudioMixerDescription&) = default;
  REFLECT(AudioMixerDescription);
};

class AudioMixer final : public Asset {
 public:
  /// A mixer whose only group is "Master".
  AudioMixer();
  ~AudioMixer() override;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  /// A mixer built from its description. Raises ArgumentError for a description without groups, a group whose
  /// parent is not listed before it, a volume parameter whose group is not listed, and DuplicateKeyError for a
  /// parameter named twice.
  static std::unique_ptr<AudioMixer> Create(const AudioMixerDescription& description);

  /// The mixer as a description: its groups depth first, each naming its parent, and its parameters in the order
  /// they were exposed, with the values they have now.
  AudioMixerDescription Layout() const;
  /// Rebuilds the mixer from a description (content sets it as the property "layout"); its former groups are gone
  /// and handles to them read null. Raises as `Create` does, changing nothing then.
  void SetLayout(const AudioMixerDescription& description);

  AudioMixerGroup& Master() const { return *groups_.front(); }
  /// Adds a group below `parent`, which must belong to this mixer (else ArgumentError). Names need not be unique.
  AudioMixerGroup& AddGroup(std::string groupName, AudioMixerGroup& parent);
  /// Every group, depth first from the top.
  std::vector<AudioMixerGroup*> Groups() const;
  /// The first group of that name, or null.
  AudioMixerGroup* FindGroup(std::string_view groupName) const;
  /// A group by name, as `FindGroup`: content names one as `{asset: sounds/Mixer, part: SE}`.
  Object* FindPart(std::string_view partName) const override;
  /// The groups whose path ("Master/SE") holds the names of `subPath` ("SE", "Master/SE") as a run of whole names;
  /// an empty sub-path matches every group.
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

  /// Exposes the volume of `group` (of this mixer, else ArgumentError) as the parameter `parameter`. A name exposed
  /// already raises DuplicateKeyError.
  void ExposeVolume(std::string parameter, AudioMixerGroup& group);
  /// Exposes a parameter that holds a value.
  void ExposeParameter(std::string parameter, float value);
  /// The exposed names in the order they were exposed.
  std::vector<std::string> ExposedParameters() const;

  /// Writes an exposed parameter; false, changing nothing, when the name is not exposed. A volume parameter raises
  /// ArgumentError for a value that is not a number.
  bool SetFloat(std::string_view parameter, float value);
  /// Reads an exposed parameter into `value`; false, leaving `value` as it was, when the name is not exposed.
  bool GetFloat(std::string_view parameter, float& value) const;
  /// Returns a parameter to the value it had when exposed; false when the name is not exposed.
  bool ClearFloat(std::string_view parameter);

  REFLECT(AudioMixer);

 private:
  struct Parameter {
    std::string name;
    AudioMixerGroup* group;  // null for a parameter that holds a value
    float value;             // the value, or the group's volume when exposed
    float initial;
  };
  Parameter* FindParameter(std::string_view parameter) const;
  void RequireOwn(const AudioMixerGroup& group) const;
  /// The groups and parameters that `description` gives, made for this mixer but not yet its own.
  void Build(const AudioMixerDescription& description, std::vector<std::unique_ptr<AudioMixerGroup>>& groups,
             std::vector<Parameter>& parameters);

  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // in the order added; the top group first
  std::vector<Parameter> parameters_;
};

}  // namespace Engine
