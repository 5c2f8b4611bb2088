/*
 * Drives one audio source on behalf of a group. Init finds or adds the source and routes it to the
 * group's mixer group, so it has to run before any playback call; BindTarget then optionally ties
 * the agent to a transform. Play, pause, resume and stop all end in FadeVolume, which either acts
 * at once or starts FadeRoutine, and the two share the fade fields so that a new call can take
 * over from a fade under way. OnFrame follows the target and hands the agent back to its group
 * when the target is lost.
 */
#include "runtime/audio/audio_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "runtime/audio/audio_group.h"

namespace Zyn::Media::Audio {

Engine::AudioSource& AudioAgent::Source() const { return *AudioSource; }

float AudioAgent::Volume() const { return Source().volume; }
void AudioAgent::SetVolume(float volume) { Source().volume = std::clamp(volume, 0.0f, 1.0f); }
// Needs a live group: AudioGroup() is null before Init and after Reset.
float AudioAgent::VolumeInGroup() const { return Require(AudioGroup()).Volume(); }
void AudioAgent::SetVolumeInGroup(float volume) { Require(AudioGroup()).SetVolume(std::clamp(volume, 0.0f, 1.0f)); }
float AudioAgent::Time() const { return Source().Time(); }

float AudioAgent::Length() const {
  const AudioClip* clip = Source().Clip().Get();
  return clip ? clip->Length() : 0;
}

float AudioAgent::NormalizedTime() const {
  const float length = Length();
  // The threshold avoids dividing by zero when there is no clip; 3 s into a 12 s clip gives 0.25.
  return length < 0.000001f ? 0 : Time() / length;
}

bool AudioAgent::IsPlaying() const { return Source().IsPlaying(); }

void AudioAgent::Init(IAudioGroup* group) {
  group_ = group;
  // The raw group_ pointer cannot tell when the group is destroyed, so AudioGroup() tests this
  // reference first.
  groupObject_ = Ref<Object>(dynamic_cast<Object*>(group));
  // A reused agent still holds its source, so the lookup is done only while there is none.
  if (!AudioSource) {
    Engine::AudioSource* source = Owner().GetComponent<Engine::AudioSource>();
    if (!source) {
      source = &Owner().AddComponent<Engine::AudioSource>();
      // A reused agent must not replay its old clip when its object wakes again.
      source->playOnAwake = false;
    }
    AudioSource = Ref<Engine::AudioSource>(source);
  }
  const auto* audioGroup = dynamic_cast<Audio::AudioGroup*>(group);
  Source().outputAudioMixerGroup = audioGroup ? audioGroup->AudioMixerGroup : Ref<AudioMixerGroup>();
  ThisTrans = Ref<Transform>(&GetTransform());
  // Clears what an earlier use left behind, so a caller that wants a target must call BindTarget
  // after Init.
  Target = nullptr;
  IsAttaching = false;
  Source().spatialBlend = 0;
}

void AudioAgent::Reset() {
  group_ = nullptr;
  groupObject_ = nullptr;
  Target = nullptr;
  // Goes through Get rather than Source(), so an agent whose source is already gone can still be
  // reset.
  if (Engine::AudioSource* source = AudioSource.Get()) source->outputAudioMixerGroup = nullptr;
}

void AudioAgent::BindTarget(Transform* target) {
  // With a null or destroyed target the old Target stays stored, but OnFrame ignores it while this
  // is false.
  IsAttaching = false;
  if (target && !Engine::IsDestroyed(*target)) {
    Target = Ref<Transform>(target);
    TargetSceneObject = Ref<SceneObject>(&target->Owner());
    IsAttaching = true;
    Source().spatialBlend = 1;
  } else {
    Source().spatialBlend = 0;
  }
}

AudioClip& AudioAgent::RequireClip(const Ref<Object>& audioAsset) {
  // An id equal to the default means no asset was ever set; a set reference that is dead or of
  // another type fails the cast below instead.
  if (audioAsset.Id() == ObjectId{}) throw NullReferenceError("AudioAsset is NULL");
  auto* clip = dynamic_cast<AudioClip*>(audioAsset.Get());
  if (!clip) throw NullReferenceError("AudioClip is NULL");
  return *clip;
}

void AudioAgent::Play(const Ref<Object>& audioAsset, bool loop, float fadeInTime) {
  // Checked before the source is touched, so a bad asset leaves the clip, loop flag and fade as
  // they were.
  AudioClip& clip = RequireClip(audioAsset);
  Source().SetClip(Ref<AudioClip>(&clip));
  Source().loop = loop;
  FadeVolume(Action::Start, Action::None, fadeInTime, 0, 1);
}

void AudioAgent::Play(bool loop, float fadeInTime) {
  Source().loop = loop;
  FadeVolume(Action::Start, Action::None, fadeInTime, 0, 1);
}

void AudioAgent::Pause(float fadeOutTime) { FadeVolume(Action::None, Action::Pause, fadeOutTime, Volume(), 0); }
void AudioAgent::Resume(float fadeInTime) { FadeVolume(Action::Start, Action::None, fadeInTime, 0, 1); }
void AudioAgent::Stop(float fadeOutTime) { FadeVolume(Action::None, Action::Stop, fadeOutTime, Volume(), 0); }

void AudioAgent::PlayOneShot(const Ref<Object>& audioAsset, float volumeScale) {
  AudioClip& clip = RequireClip(audioAsset);
  // Bypasses FadeVolume, so a running fade goes on and also shapes the one-shot.
  Source().PlayOneShot(Ref<AudioClip>(&clip), volumeScale);
}

void AudioAgent::Run(Action action) {
  switch (action) {
    case Action::Start: Source().Play(); break;
    case Action::Pause: Source().Pause(); break;
    case Action::Stop: Source().Stop(); break;
    case Action::None: break;
  }
}

void AudioAgent::FadeVolume(Action before, Action after, float fadeTime, float fromVolume, float toVolume) {
  if (fadeTime < 0.000001f) {
    float volume = Volume();
    // Both tests are needed: a fade cut short by deactivation leaves fadingOut_ set, and a running
    // fade-in must not be ended here.
    if (before == Action::Start && fadingOut_ && fade_.IsRunning()) {
      // Playing again at once means the fade-out is no longer wanted: neither its pause or stop, nor its silence.
      StopRoutine(fade_);
      fade_ = {};
      fadingOut_ = false;
      volume = volumeBeforeFade_;
    }
    Run(before);
    // The target volume holds only while the action runs: an instant stop at 0.6 goes to 0, stops,
    // then returns to 0.6.
    SetVolume(toVolume);
    Run(after);
    SetVolume(volume);
    return;
  }
  // Two ramps must not write the volume in the same frames.
  StopRoutine(fade_);
  fadingOut_ = after != Action::None;
  // Read before the routine starts, because its first step already changes the volume.
  volumeBeforeFade_ = Volume();
  fade_ = StartRoutine(FadeRoutine(Ref<AudioAgent>(this), before, after, fadeTime, fromVolume, toVolume));
}

Routine AudioAgent::FadeRoutine(Ref<AudioAgent> self, Action before, Action after, float fadeTime, float fromVolume,
                                float toVolume) {
  self->Run(before);
  float timer = 0;
  while (timer < fadeTime) {
    timer += Time::DeltaTime();
    // Fading from 0.8 to 0 over 2 s, the volume after 0.5 s is 0.8 - 0.8 * 0.25 = 0.6. The cap
    // keeps a long last frame from overshooting.
    self->SetVolume(fromVolume + (toVolume - fromVolume) * std::min(timer / fadeTime, 1.0f));
    // The loop yields at least once, so the routine cannot finish inside FadeVolume before its
    // handle is stored in fade_.
    co_yield nullptr;
  }
  self->SetVolume(toVolume);
  self->Run(after);
  self->fade_ = {};
  self->fadingOut_ = false;
}

void AudioAgent::OnFrame() {
  if (!IsAttaching) return;
  Transform* target = Target.Get();
  SceneObject* object = TargetSceneObject.Get();
  if (!target || !object || !object->ActiveSelf()) {
    // Without a live group the agent stays attached and tries again next frame.
    if (IAudioGroup* group = AudioGroup()) group->ReleaseAudioAgent(this);
    return;
  }
  GetTransform().SetPosition(target->Position());
}

void Describe(TypeBuilder<AudioAgent>& type) {
  type.Name("AudioAgent", "Zyn.Media.Audio").Module("Zyn").Base<Behaviour>();
}

}  // namespace Zyn::Media::Audio
