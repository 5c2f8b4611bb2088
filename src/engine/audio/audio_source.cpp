/*
 * Plays one main voice and a list of one-shot voices, and keeps the source listed with the output
 * while it has either. Calls that start or end voices finish with UpdateListing, which adds or
 * removes the source only when HasVoices has changed. AudioOutput::Update then drives Render,
 * which works out gain and pan once per block and runs the voices with them. Voices that end
 * inside Render are dropped there, and the output takes the source off its list afterwards.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"

namespace Engine {
namespace {

// NaN becomes the low end, because std::clamp would hand it back unchanged and it would spread
// into the mixed block.
float Clamped(float value, float low, float high) { return std::isnan(value) ? low : std::clamp(value, low, high); }

}  // namespace

AudioSource::~AudioSource() {
  // The output holds a plain pointer, so a listed source has to leave the list before its memory
  // goes.
  if (listed_) AudioOutput::Remove(*this);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  if (clip == clip_) return;
  clip_ = clip;
  // Only the clip's voice ends here; one-shots play on, and the source stays listed while there
  // are some.
  StopClip();
  UpdateListing();
}

bool AudioSource::CanPlay(const char* what) const {
  if (IsActiveAndEnabled()) return true;
  Log::Warning(std::string(what) + ": the audio source on \"" + Name() + "\" is disabled or inactive and cannot play");
  return false;
}

void AudioSource::StopClip() {
  playing_ = false;
  // A new Voice releases the clip reference, returns the position to 0 and is fresh again.
  main_ = Voice{};
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  // If the clip was playing when paused, lifting the pause is enough. If only one-shots were held,
  // they go on and the clip is started below as well.
  if (paused_) {
    paused_ = false;
    if (playing_) return;
  }
  if (!clip_) return;
  // Only a restart rewinds. A clip that is not playing keeps its position, so a time set
  // beforehand is where it starts.
  if (playing_) main_.position = 0;
  main_.clip = clip_;
  main_.fresh = true;
  playing_ = true;
  UpdateListing();
}

void AudioSource::Pause() {
  // Without voices there is nothing to hold, so pausing an idle source has no effect on a later
  // PlayOneShot.
  if (HasVoices()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
  StopClip();
  oneShots_.clear();
  paused_ = false;
  UpdateListing();
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
  if (!clip) throw ArgumentNullError("PlayOneShot needs a clip", "clip");
  if (!CanPlay("PlayOneShot")) return;
  // Shots are appended, so the first is the oldest; a 17th takes its place.
  if (Count(oneShots_) >= MaxOneShots) oneShots_.erase(oneShots_.begin());
  Voice shot;
  shot.clip = clip;
  shot.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
  oneShots_.push_back(shot);
  UpdateListing();
}

bool AudioSource::IsPlaying() const { return HasVoices() && !paused_; }

float AudioSource::Time() const {
  const AudioClip* clip = clip_.Get();
  return clip ? float(main_.Seconds(*clip)) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  const AudioClip* clip = clip_.Get();
  if (!clip || clip->Samples() == 0) return;
  const double frames = std::isnan(seconds) ? 0.0 : double(seconds) * clip->Frequency();
  const double last = double((int64_t(clip->Samples()) << Voice::FractionBits) - 1);
  main_.position = int64_t(std::clamp(frames * double(Voice::One), 0.0, last));
}

int AudioSource::TimeSamples() const { return int(main_.position >> Voice::FractionBits); }

void AudioSource::SetTimeSamples(int frames) {
  const AudioClip* clip = clip_.Get();
  if (!clip || clip->Samples() == 0) return;
  // The last valid index is one below the frame count: in a clip of 100 frames, 250 becomes 99 and
  // -5 becomes 0.
  main_.position = int64_t(std::clamp(frames, 0, clip->Samples() - 1)) << Voice::FractionBits;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::OnPause() { applicationPaused_ = true; }

void AudioSource::OnResume() { applicationPaused_ = false; }

void AudioSource::UpdateListing() {
  const bool wanted = HasVoices();
  if (wanted == listed_) return;
  listed_ = wanted;
  if (wanted) {
    AudioOutput::Add(*this);
  } else {
    AudioOutput::Remove(*this);
  }
}

void AudioSource::Render(int64_t skip, std::span<float> block) {
  if (paused_ || applicationPaused_) return;
  const AudioMixerGroup* group = outputAudioMixerGroup.Get();
  const float gain = (mute ? 0.0f : Clamped(volume, 0, 1)) * (group ? group->Gain() : 1.0f) * AudioListener::Volume();
  const float pan = Clamped(panStereo, -1, 1);
  // Panning lowers the far side and leaves the near one at full gain: 0.25 gives 0.75 left and 1
  // right, and 0 gives 1 on both.
  const float toLeft = std::min(1.0f, 1.0f - pan), toRight = std::min(1.0f, 1.0f + pan);

  // Mixes one voice; false when it has ended or its clip is gone.
  auto run = [&](Voice& voice, bool loops, float scale) {
    const AudioClip* clip = voice.clip.Get();
    if (!clip) return false;
    const int64_t step = Voice::StepFor(pitch, clip->Frequency());
    // Skipped frames come before mixed ones, so a voice that ends within them adds nothing to the
    // block.
    if (skip > 0 && !voice.Advance(*clip, step, loops, skip)) return false;
    if (block.empty()) return true;
    const float left = gain * scale * toLeft, right = gain * scale * toRight;
    // A voice silent both before and now only needs its cursor moved. The previous gains are
    // checked too, since a voice that has just been muted still needs Mix to fade it out.
    if (left == 0 && right == 0 && voice.left == 0 && voice.right == 0 && !voice.fresh) {
      return voice.Advance(*clip, step, loops, int64_t(block.size() / 2));
    }
    return voice.Mix(*clip, step, loops, left, right, block);
  };

  if (playing_ && !run(main_, loop, 1.0f)) StopClip();
  std::erase_if(oneShots_, [&](Voice& shot) { return !run(shot, false, shot.volumeScale); });
}

void Describe(TypeBuilder<AudioSource>& type) {
  type.Name("AudioSource", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("panStereo", &AudioSource::panStereo)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("priority", &AudioSource::priority)
      .Field("reverbZoneMix", &AudioSource::reverbZoneMix)
      .Field("dopplerLevel", &AudioSource::dopplerLevel)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
      .Property("isPlaying", &AudioSource::IsPlaying)
      .Property("time", &AudioSource::Time, &AudioSource::SetTime)
      .Method("Play", &AudioSource::Play)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("Stop", &AudioSource::Stop);
}

}  // namespace Engine
