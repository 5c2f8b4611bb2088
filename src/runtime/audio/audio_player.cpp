/*
 * Runs a clip list through a single routine: Play replaces the running one, Stop ends it, and the
 * routine takes clips off the front of clipsLeft_, refilling it from AudioClips when it is empty.
 * clipsLeft_ outlives a routine, while pass_ starts again at 0 with each one.
 */
#include "runtime/audio/audio_player.h"

#include <algorithm>

#include "engine/routines/waits.h"
#include "extensions/list_extension.h"
#include "runtime/audio/audio.h"
#include "util/rand_util.h"

namespace Zyn::Media::Audio {

Ref<AudioClip> AudioPlayer::CurrentClip() const { return clipsLeft_.empty() ? Ref<AudioClip>() : clipsLeft_.front(); }

void AudioPlayer::Play() {
  IsPlaying = true;
  // Two routines would play every clip twice.
  StopRoutine(routine_);
  routine_ = StartRoutine(PlayRoutine(Ref<AudioPlayer>(this)));
}

void AudioPlayer::Stop() {
  IsPlaying = false;
  StopRoutine(routine_);
  routine_ = {};
}

void AudioPlayer::OnEnable() {
  IsPlaying = false;
  if (AutoPlayOnEnable) Play();
}

void AudioPlayer::OnDisable() { Stop(); }

Routine AudioPlayer::PlayRoutine(Ref<AudioPlayer> self) {
  self->pass_ = 0;
  while (true) {
    if (self->clipsLeft_.empty()) {
      if (self->AudioClips.empty()) break;
      // Counts refills, not leftovers: without Loop, a play that starts with 2 clips left plays
      // those 2, then one whole pass.
      if (++self->pass_ > 1 && !self->Loop) break;
      // A copy, so shuffling leaves AudioClips in its own order and edits to it are heard from the
      // next refill on.
      self->clipsLeft_ = self->AudioClips;
      if (self->PlayMode == PlayModeType::Random) Extension::ListExtension::RandSort(self->clipsLeft_);
    }
    const Ref<AudioClip> clip = self->clipsLeft_.front();
    // Taken off before the wait, so a stop during the wait does not repeat this clip on the next
    // play.
    self->clipsLeft_.erase(self->clipsLeft_.begin());
    Audio::PlayOneShot(self->AudioGroup, self->BindTarget ? &self->GetTransform() : nullptr, clip, 1);
    // Counted from the clip's start: 2 s of clip and a drawn pause of 0.5 s give 2.5 s.
    const float wait = clip->Length() + Util::RandUtil::RandFloat(self->IntervalTimeMin, self->IntervalTimeMax);
    if (self->TimeScale) {
      co_yield WaitForSeconds(wait);
    } else {
      co_yield WaitForRealSeconds(wait);
    }
  }
  self->IsPlaying = false;
}

void Describe(TypeBuilder<AudioPlayer>& type) {
  type.Name("AudioPlayer", "Zyn.Media.Audio")
      .Module("Zyn")
      .Base<Behaviour>()
      .Field("AudioClips", &AudioPlayer::AudioClips)
      .Field("AudioGroup", &AudioPlayer::AudioGroup)
      .Field("PlayMode", &AudioPlayer::PlayMode)
      .Field("BindTarget", &AudioPlayer::BindTarget)
      .Field("Loop", &AudioPlayer::Loop)
      .Field("AutoPlayOnEnable", &AudioPlayer::AutoPlayOnEnable)
      .Field("IntervalTimeMin", &AudioPlayer::IntervalTimeMin)
      .Field("IntervalTimeMax", &AudioPlayer::IntervalTimeMax)
      .Field("TimeScale", &AudioPlayer::TimeScale)
      .Method("Play", &AudioPlayer::Play)
      .Method("Stop", &AudioPlayer::Stop);
}

}  // namespace Zyn::Media::Audio
