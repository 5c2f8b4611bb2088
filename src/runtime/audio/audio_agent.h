#pragma once

// The wrapper around one audio source: play, pause, resume and stop with linear volume fades, one-shots layered over
// the clip, and, when bound to a target, following that target's position. Agents are made, bound, released and
// reused by their group (see audio_group.h).
//
// Fades: an instant call (fade time below 0.000001) runs its start, pause or stop with the source at the target volume
// and leaves the volume as it was; a running fade goes on, except that an instant play or resume ends a running
// fade-out and puts back the volume from before it. A faded call ends a running fade (its pause or stop never
// happens) and ramps the volume by scaled frame time, the first step inside the call: a faded play or resume from 0
// to 1, a faded pause or stop from the current volume to 0, where the volume stays. Deactivating the agent's object
// ends a fade without its last action. Main thread only.

#include "core/object.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/routines/routine.h"
#include "engine/routines/routine_handle.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"
#include "extensions/zyn.h"

namespace Zyn::Media::Audio {

class IAudioGroup;

class IAudioAgent {
 public:
  virtual ~IAudioAgent() = default;
  virtual IAudioGroup* AudioGroup() const = 0;
  /// 0..1.
  virtual float Volume() const = 0;
  virtual void SetVolume(float volume) = 0;
  /// Seconds into the clip.
  virtual float Time() const = 0;
  /// Seconds of the clip; 0 without one.
  virtual float Length() const = 0;
  /// Time / Length; 0 for a clip shorter than 0.000001 s.
  virtual float NormalizedTime() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual bool Mute() const = 0;
  virtual void SetMute(bool mute) = 0;
  virtual bool Loop() const = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual int Priority() const = 0;
  virtual void SetPriority(int priority) = 0;
  virtual float Pitch() const = 0;
  virtual void SetPitch(float pitch) = 0;
  virtual float PanStereo() const = 0;
  virtual void SetPanStereo(float pan) = 0;
  virtual float SpatialBlend() const = 0;
  virtual void SetSpatialBlend(float blend) = 0;
  virtual float MaxDistance() const = 0;
  virtual void SetMaxDistance(float distance) = 0;
  virtual float DopplerLevel() const = 0;
  virtual void SetDopplerLevel(float level) = 0;
  virtual void Init(IAudioGroup* group) = 0;
  virtual void Reset() = 0;
  virtual void BindTarget(Transform* target) = 0;
  /// Raises NullReferenceError "AudioAsset is NULL" for a null asset, "AudioClip is NULL" for one that is not a live
  /// clip; nothing changes then.
  virtual void Play(const Ref<Object>& audioAsset, bool loop = false, float fadeInTime = 0) = 0;
  virtual void Play(bool loop = false, float fadeInTime = 0) = 0;
  virtual void Pause(float fadeOutTime = 0) = 0;
  virtual void Resume(float fadeInTime = 0) = 0;
  virtual void Stop(float fadeOutTime = 0) = 0;
  /// Plays the clip once over whatever plays, at the source's volume times `volumeScale`.
  virtual void PlayOneShot(const Ref<Object>& audioAsset, float volumeScale = 1) = 0;
};

class AudioAgent final : public Behaviour, public IAudioAgent {
 public:
  Ref<Engine::AudioSource> AudioSource;
  Ref<Transform> ThisTrans;
  Ref<Transform> Target;
  Ref<SceneObject> TargetSceneObject;
  /// Whether the agent follows Target.
  bool IsAttaching = false;

  IAudioGroup* AudioGroup() const override { return groupObject_ ? group_ : nullptr; }
  float Volume() const override;
  void SetVolume(float volume) override;
  /// The group's volume.
  float VolumeInGroup() const;
  void SetVolumeInGroup(float volume);
  float Time() const override;
  float Length() const override;
  float NormalizedTime() const override;
  bool IsPlaying() const override;
  bool Mute() const override { return Source().mute; }
  void SetMute(bool mute) override { Source().mute = mute; }
  bool Loop() const override { return Source().loop; }
  void SetLoop(bool loop) override { Source().loop = loop; }
  int Priority() const override { return Source().priority; }
  void SetPriority(int priority) override { Source().priority = priority; }
  float Pitch() const override { return Source().pitch; }
  void SetPitch(float pitch) override { Source().pitch = pitch; }
  float PanStereo() const override { return Source().panStereo; }
  void SetPanStereo(float pan) override { Source().panStereo = pan; }
  float SpatialBlend() const override { return Source().spatialBlend; }
  void SetSpatialBlend(float blend) override { Source().spatialBlend = blend; }
  float MaxDistance() const override { return Source().maxDistance; }
  void SetMaxDistance(float distance) override { Source().maxDistance = distance; }
  float DopplerLevel() const override { return Source().dopplerLevel; }
  void SetDopplerLevel(float level) override { Source().dopplerLevel = level; }

  void Init(IAudioGroup* group) override;
  void Reset() override;
  void BindTarget(Transform* target) override;
  void Play(const Ref<Object>& audioAsset, bool loop = false, float fadeInTime = 0) override;
  void Play(bool loop = false, float fadeInTime = 0) override;
  void Pause(float fadeOutTime = 0) override;
  void Resume(float fadeInTime = 0) override;
  void Stop(float fadeOutTime = 0) override;
  void PlayOneShot(const Ref<Object>& audioAsset, float volumeScale = 1) override;

  void OnFrame() override;

  REFLECT(AudioAgent);

 private:
  enum class Action { None, Start, Pause, Stop };
  Engine::AudioSource& Source() const;
  static Engine::AudioClip& RequireClip(const Ref<Object>& audioAsset);
  void Run(Action action);
  void FadeVolume(Action before, Action after, float fadeTime, float fromVolume, float toVolume);
  static Routine FadeRoutine(Ref<AudioAgent> self, Action before, Action after, float fadeTime, float fromVolume,
                             float toVolume);

  IAudioGroup* group_ = nullptr;
  Ref<Object> groupObject_;  // the group's component, to notice when it is gone
  RoutineHandle fade_;
  bool fadingOut_ = false;
  float volumeBeforeFade_ = 1;
};

}  // namespace Zyn::Media::Audio
