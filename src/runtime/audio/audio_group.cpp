/*
 * Hands out agents by bound transform and controls the volume of one mixer parameter.
 * GetAudioAgent looks for a live entry in agents_, then takes a released agent from unused_, then
 * creates one; ReleaseAudioAgent moves an entry from the first container to the second. Init must
 * run before the group plays an asset, since that goes to the default agent it makes. Calls
 * without an asset go to each bound agent, which then acts on its own clip.
 */
#include "runtime/audio/audio_group.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "runtime/audio/audio_mixer_extension.h"

namespace Zyn::Media::Audio {

const std::string& AudioGroup::Name() {
  // Built once, so Type has to be set before the first volume or name call.
  if (!name_) name_ = NameOf(Type);
  return *name_;
}

float AudioGroup::Volume() { return AudioMixerExtension::GetVolume(AudioMixer.Get(), Name()); }

void AudioGroup::SetVolume(float volume) {
  volume_ = volume;
  AudioMixerExtension::SetVolume(AudioMixer.Get(), Name(), volume);
}

void AudioGroup::SetMute(bool mute) {
  if (mute) {
    // A second mute would otherwise remember the silence.
    if (!Mute()) volume_ = Volume();
    // Writes to the mixer directly, because SetVolume would overwrite the remembered volume with
    // 0. Muting at 0.7 keeps 0.7 in volume_ for the unmute.
    AudioMixerExtension::SetVolume(AudioMixer.Get(), Name(), 0);
  } else {
    SetVolume(volume_);
  }
}

void AudioGroup::Init() {
  agents_.clear();
  unused_.clear();
  defaultAgent_ = Ref<AudioAgent>(&static_cast<AudioAgent&>(GetAudioAgent(nullptr)));
}

IAudioAgent& AudioGroup::GetAudioAgent(Transform* bindTarget) {
  // A null or destroyed target falls back to the group's own transform, which is the default
  // agent's key.
  Transform* key = bindTarget && !Engine::IsDestroyed(*bindTarget) ? bindTarget : &GetTransform();
  for (const auto& [transform, agent] : agents_) {
    if (transform.Get() == key && agent) return *agent;
  }
  const bool own = key == &GetTransform();
  const std::string name = "AudioAgent - " + (own ? std::string("Default") : key->Owner().name);
  AudioAgent* agent = nullptr;
  // Agents destroyed while they waited are dropped until a live one turns up.
  while (!agent && !unused_.empty()) {
    agent = unused_.front().Get();
    unused_.pop_front();
  }
  if (agent) {
    agent->Owner().name = name;
    agent->Owner().SetActive(true);
  } else {
    SceneObject& object = SceneObject::Create(name, &Owner().GetScene());
    object.GetTransform().SetParent(&GetTransform(), false);
    agent = &object.AddComponent<AudioAgent>();
  }
  // Init comes before BindTarget because it clears the target and sets the spatial blend to 0.
  agent->Init(this);
  if (!own) agent->BindTarget(key);
  agents_.emplace_back(Ref<Transform>(key), Ref<AudioAgent>(agent));
  return *agent;
}

void AudioGroup::ReleaseAudioAgent(IAudioAgent* audioAgent) {
  const auto found = std::find_if(agents_.begin(), agents_.end(), [&](const auto& entry) {
    // The null test keeps a null argument from matching an entry whose agent is gone.
    return static_cast<IAudioAgent*>(entry.second.Get()) == audioAgent && audioAgent;
  });
  if (found == agents_.end()) return;
  // Copied first, since the erase destroys the entry that found points to.
  const Ref<AudioAgent> agent = found->second;
  agents_.erase(found);
  agent->Reset();
  agent->Owner().SetActive(false);
  unused_.push_back(agent);
}

template <class F>
void AudioGroup::ForEachAgent(F&& f) {
  // Works on a copy, so a call that binds or releases agents cannot invalidate the loop.
  std::vector<Ref<AudioAgent>> agents;
  for (const auto& entry : agents_) agents.push_back(entry.second);
  for (const Ref<AudioAgent>& agent : agents) {
    if (AudioAgent* live = agent.Get()) f(*live);
  }
}

void AudioGroup::Play(const Ref<Object>& audioAsset, bool loop, float fadeInTime) {
  Require(DefaultAudioAgent()).Play(audioAsset, loop, fadeInTime);
}
void AudioGroup::PlayOneShot(const Ref<Object>& audioAsset, float volumeScale) {
  Require(DefaultAudioAgent()).PlayOneShot(audioAsset, volumeScale);
}
void AudioGroup::Play(bool loop, float fadeInTime) {
  ForEachAgent([&](AudioAgent& agent) { agent.Play(loop, fadeInTime); });
}
void AudioGroup::Pause(float fadeOutTime) {
  ForEachAgent([&](AudioAgent& agent) { agent.Pause(fadeOutTime); });
}
void AudioGroup::Resume(float fadeInTime) {
  ForEachAgent([&](AudioAgent& agent) { agent.Resume(fadeInTime); });
}
void AudioGroup::Stop(float fadeOutTime) {
  ForEachAgent([&](AudioAgent& agent) { agent.Stop(fadeOutTime); });
}

void Describe(TypeBuilder<AudioGroup>& type) {
  type.Name("AudioGroup", "Zyn.Media.Audio").Module("Zyn").Base<Behaviour>();
}

}  // namespace Zyn::Media::Audio
