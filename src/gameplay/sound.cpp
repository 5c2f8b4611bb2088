/*
 * Forwards the game's sound calls to the runtime facade once an audio manager is known to exist,
 * because the facade raises an error without one; the two play calls also drop a null clip.
 */
#include "gameplay/sound.h"

#include "runtime/audio/audio.h"
#include "runtime/audio/audio_manager.h"

namespace Sound {

using Zyn::Media::Audio::Audio;
using Zyn::Media::Audio::AudioManager;

void PlayOneShot(Group group, const Core::Ref<Engine::AudioClip>& clip, float volumeScale) {
  if (clip && AudioManager::Ins()) Audio::PlayOneShot(group, clip, volumeScale);
}

void Play(Group group, const Core::Ref<Engine::AudioClip>& clip, bool loop, float fadeInTime) {
  if (clip && AudioManager::Ins()) Audio::Play(group, clip, loop, fadeInTime);
}

void Stop(Group group, float fadeOutTime) {
  if (AudioManager::Ins()) Audio::Stop(group, fadeOutTime);
}

}  // namespace Sound
