#pragma once

// The game's sound calls: the runtime's audio facade, made quiet where the game has nothing to play. A null clip, or
// a scene without an audio manager (a test, a scene that never plays sound), plays nothing and stops nothing.

#include "engine/audio/audio_clip.h"
#include "runtime/audio/audio_group_type.h"

namespace Sound {

using Group = Zyn::Media::Audio::AudioGroupType;

void PlayOneShot(Group group, const Core::Ref<Engine::AudioClip>& clip, float volumeScale = 1);
void Play(Group group, const Core::Ref<Engine::AudioClip>& clip, bool loop = false, float fadeInTime = 0);
/// Every agent of the group, one-shots included.
void Stop(Group group, float fadeOutTime = 0);

}  // namespace Sound
