#pragma once

// One mixer group at run time: its volume on the mixer's exposed parameter, a default agent, and one further agent
// per transform that sounds are bound to. Agents are children of the group's object; released ones wait, inactive,
// and are reused oldest first. Group-wide play, pause, resume and stop reach every agent, the default one included,
// in the order they were bound.
//
// Volume: a write is remembered and sets the mixer (clamped to 0..1 there); muting sets the mixer to -80 dB and
// remembers the volume from before, so that unmuting restores it (muting twice keeps the first volume). Main thread
// only.

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/scene/behaviour.h"
#include "runtime/audio/audio_agent.h"
#include "runtime/audio/audio_group_type.h"

namespace Zyn::Media::Audio {

class IAudioGroup {
 public:
  virtual ~IAudioGroup() = default;
  virtual const std::string& Name() = 0;
  virtual IAudioAgent* DefaultAudioAgent() const = 0;
  /// Always empty: the group keeps no agent list.
  virtual const std::vector<IAudioAgent*>* AudioAgents() const = 0;
  virtual int Count() const = 0;
  /// 0..1 as the mixer holds it.
  virtual float Volume() = 0;
  virtual void SetVolume(float volume) = 0;
  virtual bool Mute() = 0;
  virtual void SetMute(bool mute) = 0;
  /// The agent bound to `bindTarget` (made and bound when missing), or the default one for a missing target.
  virtual IAudioAgent& GetAudioAgent(Transform* bindTarget = nullptr) = 0;
  virtual void ReleaseAudioAgent(IAudioAgent* audioAgent) = 0;
  virtual void Play(const Ref<Object>& audioAsset, bool loop = false, float fadeInTime = 0) = 0;
  virtual void Play(bool loop = false, float fadeInTime = 0) = 0;
  virtual void Pause(float fadeOutTime = 0) = 0;
  virtual void Resume(float fadeInTime = 0) = 0;
  virtual void Stop(float fadeOutTime = 0) = 0;
  virtual void PlayOneShot(const Ref<Object>& audioAsset, float volumeScale = 1) = 0;
};

class AudioGroup final : public Behaviour, public IAudioGroup {
 public:
  AudioGroupType Type = AudioGroupType::Master;
  Ref<Engine::AudioMixer> AudioMixer;
  /// The mixer group that `Type` maps to; unset plays unrouted.
  Ref<Engine::AudioMixerGroup> AudioMixerGroup;

  const std::string& Name() override;
  IAudioAgent* DefaultAudioAgent() const override { return defaultAgent_.Get(); }
  const std::vector<IAudioAgent*>* AudioAgents() const override { return nullptr; }
  int Count() const override { return static_cast<int>(agents_.size()); }
  float Volume() override;
  void SetVolume(float volume) override;
  bool Mute() override { return Volume() <= 0; }
  void SetMute(bool mute) override;
  /// Forgets every agent and makes the default one.
  void Init();
  IAudioAgent& GetAudioAgent(Transform* bindTarget = nullptr) override;
  void ReleaseAudioAgent(IAudioAgent* audioAgent) override;
  void Play(const Ref<Object>& audioAsset, bool loop = false, float fadeInTime = 0) override;
  void Play(bool loop = false, float fadeInTime = 0) override;
  void Pause(float fadeOutTime = 0) override;
  void Resume(float fadeInTime = 0) override;
  void Stop(float fadeOutTime = 0) override;
  void PlayOneShot(const Ref<Object>& audioAsset, float volumeScale = 1) override;

  /// The agents by bound transform, in the order bound; the default one under the group's own transform.
  const std::vector<std::pair<Ref<Transform>, Ref<AudioAgent>>>& AudioAgentDic() const { return agents_; }
  int UnusedCount() const { return static_cast<int>(unused_.size()); }

  REFLECT(AudioGroup);

 private:
  template <class F>
  void ForEachAgent(F&& f);

  std::vector<std::pair<Ref<Transform>, Ref<AudioAgent>>> agents_;
  std::deque<Ref<AudioAgent>> unused_;
  std::optional<std::string> name_;
  Ref<AudioAgent> defaultAgent_;
  float volume_ = 1;
};

}  // namespace Zyn::Media::Audio
