/*
 * Finds the scene's manager and keeps the process-wide registry of groups. The first GetAudioGroup
 * call runs Init, which reads the mixer map and then calls GetAudioGroup again for each type to
 * create the groups. The registry is static, so a later manager gets the groups that already
 * exist.
 */
#include "runtime/audio/audio_manager.h"

#include "engine/scene/scene_object.h"

namespace Zyn::Media::Audio {

AudioManager* AudioManager::Ins() {
  if (AudioManager* live = instance_.Get(); live && !Engine::IsDestroyed(*live)) return live;
  AudioManager* found = FindObjectOfType<AudioManager>();
  // A failed search stores an empty reference, so the next call searches again.
  instance_ = Ref<AudioManager>(found);
  return found;
}

void AudioManager::Init() {
  AudioManager* manager = Ins();
  if (!manager) return;
  // Must exist before the GetAudioGroup calls below, which would otherwise call Init again without
  // end.
  groups_.emplace();
  mixerGroups_.clear();
  for (const AudioMixerGroupMap& map : manager->GroupMaps) {
    if (!mixerGroups_.emplace(map.Type, map.Group).second) {
      // Drops the registry so that HasGroups stays false and the next request tries the build
      // again.
      groups_.reset();
      throw DuplicateKeyError("the group " + NameOf(map.Type) + " is mapped twice");
    }
  }
  manager->Master = &manager->GetAudioGroup(AudioGroupType::Master);
  manager->BGM = &manager->GetAudioGroup(AudioGroupType::BGM);
  manager->BGS = &manager->GetAudioGroup(AudioGroupType::BGS);
  manager->SE = &manager->GetAudioGroup(AudioGroupType::SE);
  manager->ME = &manager->GetAudioGroup(AudioGroupType::ME);
  manager->Voice = &manager->GetAudioGroup(AudioGroupType::Voice);
}

IAudioGroup& AudioManager::GetAudioGroup(AudioGroupType type) {
  if (!groups_) Init();
  if (!groups_) throw NullReferenceError("no audio manager in the loaded scenes");
  if (const auto found = groups_->find(type); found != groups_->end()) return Require(found->second.Get());
  SceneObject& object = SceneObject::Create("AudioGroup - " + NameOf(type), &Owner().GetScene());
  object.GetTransform().SetParent(&GetTransform(), false);
  AudioGroup& group = object.AddComponent<AudioGroup>();
  group.Type = type;
  group.AudioMixer = AudioMixer;
  const auto mapped = mixerGroups_.find(type);
  // A type missing from the map gets an empty reference.
  group.AudioMixerGroup = mapped != mixerGroups_.end() ? mapped->second : Ref<AudioMixerGroup>();
  // Comes after the fields are set, because the default agent made here copies AudioMixerGroup to
  // its source.
  group.Init();
  (*groups_)[type] = Ref<AudioGroup>(&group);
  return group;
}

void Describe(TypeBuilder<AudioMixerGroupMap>& type) {
  type.Name("AudioMixerGroupMap", "Zyn.Media.Audio")
      .Field("Type", &AudioMixerGroupMap::Type)
      .Field("Group", &AudioMixerGroupMap::Group);
}

void Describe(TypeBuilder<AudioManager>& type) {
  type.Name("AudioManager", "Zyn.Media.Audio")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("AudioMixer", &AudioManager::AudioMixer)
      .Field("GroupMaps", &AudioManager::GroupMaps);
}

}  // namespace Zyn::Media::Audio
