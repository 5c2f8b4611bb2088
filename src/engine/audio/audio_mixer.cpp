/*
 * Builds and edits a tree of mixer groups and the named parameters that reach into it. The mixer
 * owns its groups in `groups_`, while parent, child and parameter links are plain pointers to
 * them, which stay valid as the vector grows because each group has its own allocation.
 * Descriptions pass through SetLayout to Build, and Layout turns the current state back into one.
 * Searches run over the depth-first list from Groups, so among groups of the same name the first
 * in that order wins.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/audio/audio_mixer_group.h"

namespace Engine {
namespace {

// Puts a group before its children, so a parent comes ahead of everything below it; Layout needs
// this order.
void Visit(AudioMixerGroup& group, std::vector<AudioMixerGroup*>& into) {
  into.push_back(&group);
  for (AudioMixerGroup* child : group.Children()) Visit(*child, into);
}

// Empty names are skipped, so "/Master//SE/" gives "Master" and "SE". The results are views into
// `path`, whose text must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> names;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    if (slash != 0) names.push_back(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return names;
}

}  // namespace

// Master() reads the front of `groups_`, so the list must never be empty: a group is made here,
// and Build refuses a description without one.
AudioMixer::AudioMixer() {
  name = "AudioMixer";
  groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", *this, nullptr)));
}

AudioMixer::~AudioMixer() = default;

std::unique_ptr<AudioMixer> AudioMixer::Create(const AudioMixerDescription& description) {
  auto mixer = std::make_unique<AudioMixer>();
  mixer->SetLayout(description);
  return mixer;
}

// Fills only the two vectors passed in, so a throw partway leaves the mixer's own groups and
// parameters untouched.
void AudioMixer::Build(const AudioMixerDescription& description, std::vector<std::unique_ptr<AudioMixerGroup>>& groups,
                       std::vector<Parameter>& parameters) {
  if (description.groups.empty()) throw ArgumentError("a mixer needs a group", "description");
  // Looks among the groups made so far, which is why a parent must be listed before its children.
  auto find = [&](const std::string& groupName) -> AudioMixerGroup* {
    for (const auto& group : groups) {
      if (group->Name() == groupName) return group.get();
    }
    return nullptr;
  };
  for (const AudioMixerGroupDescription& group : description.groups) {
    AudioMixerGroup* parent = nullptr;
    // The first group becomes the top one and its parent name is not looked at. A later group with
    // an empty parent name is looked up like any other, so it cannot quietly become a second top.
    if (!groups.empty() && !(parent = find(group.parent))) {
      throw ArgumentError("the mixer group \"" + group.name + "\" names the parent \"" + group.parent +
                              "\", which is not listed before it",
                          "description");
    }
    groups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(group.name, *this, parent)));
    groups.back()->SetVolume(group.volume);
    if (parent) parent->children_.push_back(groups.back().get());
  }
  for (const AudioMixerParameterDescription& parameter : description.parameters) {
    for (const Parameter& made : parameters) {
      if (made.name == parameter.name) {
        throw DuplicateKeyError("the mixer parameter \"" + parameter.name + "\" is given twice");
      }
    }
    AudioMixerGroup* group = nullptr;
    if (!parameter.group.empty() && !(group = find(parameter.group))) {
      throw ArgumentError(
          "the mixer parameter \"" + parameter.name + "\" names the unknown group \"" + parameter.group + "\"",
          "description");
    }
    // Read back from the group after SetVolume, so it is the volume the group really has. It also
    // serves as the initial value that ClearFloat restores.
    const float value = group ? group->Volume() : parameter.value;
    parameters.push_back({parameter.name, group, value, value});
  }
}

// Volumes are read from the groups, so changes made since the mixer was built are included. In a
// mixer rebuilt from the result, ClearFloat returns to these values, not to the earlier initial
// ones.
AudioMixerDescription AudioMixer::Layout() const {
  AudioMixerDescription description;
  for (const AudioMixerGroup* group : Groups()) {
    description.groups.push_back({group->Name(), group->Parent() ? group->Parent()->Name() : "", group->Volume()});
  }
  for (const Parameter& parameter : parameters_) {
    description.parameters.push_back({parameter.name, parameter.group ? parameter.group->Name() : "",
                                      parameter.group ? parameter.group->Volume() : parameter.value});
  }
  return description;
}

void AudioMixer::SetLayout(const AudioMixerDescription& description) {
  std::vector<std::unique_ptr<AudioMixerGroup>> groups;
  std::vector<Parameter> parameters;
  // Everything that can fail happens before the members are replaced. Both are then replaced
  // together, because the parameters point into the group list made with them.
  Build(description, groups, parameters);
  groups_ = std::move(groups);
  parameters_ = std::move(parameters);
}

void AudioMixer::RequireOwn(const AudioMixerGroup& group) const {
  if (&group.Mixer() != this) throw ArgumentError("the group belongs to another mixer", "group");
}

// Adds the group twice: to `groups_`, which owns it, and to the parent's children, through which
// Groups and the searches reach it.
AudioMixerGroup& AudioMixer::AddGroup(std::string groupName, AudioMixerGroup& parent) {
  RequireOwn(parent);
  groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(groupName), *this, &parent)));
  parent.children_.push_back(groups_.back().get());
  return *groups_.back();
}

std::vector<AudioMixerGroup*> AudioMixer::Groups() const {
  std::vector<AudioMixerGroup*> all;
  Visit(Master(), all);
  return all;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const {
  for (AudioMixerGroup* group : Groups()) {
    if (group->Name() == groupName) return group;
  }
  return nullptr;
}

Object* AudioMixer::FindPart(std::string_view partName) const { return FindGroup(partName); }

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  const std::vector<std::string_view> wanted = SplitPath(subPath);
  std::vector<AudioMixerGroup*> found;
  for (AudioMixerGroup* group : Groups()) {
    // Kept in a local because the names split from it are views into this string.
    const std::string path = group->Path();
    const std::vector<std::string_view> names = SplitPath(path);
    // Names are compared whole and must be adjacent: "Master/SE/UI" matches "SE" and "SE/UI", but
    // not "Master/UI" or "S".
    if (wanted.empty() || std::search(names.begin(), names.end(), wanted.begin(), wanted.end()) != names.end()) {
      found.push_back(group);
    }
  }
  return found;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup& group) {
  RequireOwn(group);
  if (FindParameter(parameter)) throw DuplicateKeyError("the mixer parameter \"" + parameter + "\" is exposed already");
  // The volume at this moment becomes the value that ClearFloat restores.
  parameters_.push_back({std::move(parameter), &group, group.Volume(), group.Volume()});
}

void AudioMixer::ExposeParameter(std::string parameter, float value) {
  if (FindParameter(parameter)) throw DuplicateKeyError("the mixer parameter \"" + parameter + "\" is exposed already");
  parameters_.push_back({std::move(parameter), nullptr, value, value});
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
  std::vector<std::string> names;
  for (const Parameter& parameter : parameters_) names.push_back(parameter.name);
  return names;
}

// Serves const and non-const callers alike, hence the cast. The pointer leads into `parameters_`,
// so it must not be kept across a call that exposes a parameter or sets a layout.
AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view parameter) const {
  for (const Parameter& exposed : parameters_) {
    if (exposed.name == parameter) return const_cast<Parameter*>(&exposed);
  }
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  Parameter* exposed = FindParameter(parameter);
  if (!exposed) return false;
  // A volume parameter writes straight to its group and leaves its own `value` alone. GetFloat
  // likewise asks the group, so it also sees volumes set there directly.
  if (exposed->group) {
    exposed->group->SetVolume(value);
  } else {
    exposed->value = value;
  }
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
  const Parameter* exposed = FindParameter(parameter);
  if (!exposed) return false;
  value = exposed->group ? exposed->group->Volume() : exposed->value;
  return true;
}

// A volume exposed at -6 and later set to -20 goes back to -6.
bool AudioMixer::ClearFloat(std::string_view parameter) {
  Parameter* exposed = FindParameter(parameter);
  if (!exposed) return false;
  if (exposed->group) {
    exposed->group->SetVolume(exposed->initial);
  } else {
    exposed->value = exposed->initial;
  }
  return true;
}

void Describe(TypeBuilder<AudioMixerGroupDescription>& type) {
  type.Name("AudioMixerGroupDescription", "Engine")
      .Module("Engine")
      .Field("name", &AudioMixerGroupDescription::name)
      .Field("parent", &AudioMixerGroupDescription::parent)
      .Field("volume", &AudioMixerGroupDescription::volume);
}

void Describe(TypeBuilder<AudioMixerParameterDescription>& type) {
  type.Name("AudioMixerParameterDescription", "Engine")
      .Module("Engine")
      .Field("name", &AudioMixerParameterDescription::name)
      .Field("group", &AudioMixerParameterDescription::group)
      .Field("value", &AudioMixerParameterDescription::value);
}

void Describe(TypeBuilder<AudioMixerDescription>& type) {
  type.Name("AudioMixerDescription", "Engine")
      .Module("Engine")
      .Field("groups", &AudioMixerDescription::groups)
      .Field("parameters", &AudioMixerDescription::parameters);
}

// Having a setter makes "layout" writable, so content that gives it runs SetLayout, which replaces
// the "Master" group from the constructor.
void Describe(TypeBuilder<AudioMixer>& type) {
  type.Name("AudioMixer", "Engine")
      .Module("Engine")
      .Base<Asset>()
      .Property("layout", &AudioMixer::Layout, &AudioMixer::SetLayout);
}

}  // namespace Engine
