#pragma once

// A source of sound on a scene object: it plays its clip, once or looping, and layers one-shot clips over it.
//
// `volume` (0..1), `pitch` (0..3, where 2 plays twice as fast and an octave up) and `panStereo` (-1 left to 1 right)
// are read, clamped, for each mixed block, and apply to the clip and the one-shots alike; so do `mute`, which silences
// without stopping, and the output group, whose gain (see "engine/audio/audio_mixer_group.h") multiplies in. Sound
// is flat (2D): `spatialBlend`, `priority`, `reverbZoneMix`, `dopplerLevel` and the distances are kept for the code
// that reads them and change nothing heard.
//
// Playing state: `Play` starts the clip from its time (0 unless set), restarts it when it is playing, and continues
// it when paused. `Pause` holds the clip and the one-shots where they are; `UnPause` lets them go on. `Stop` ends the
// clip, returning its time to 0, and silences every one-shot. A clip that does not loop stops by itself at its end.
// `IsPlaying` is true while the clip or a one-shot plays and the source is not paused.
//
// Only an active and enabled source plays: `Play` and `PlayOneShot` on another log a warning and do nothing, and
// disabling a source stops it. With `playOnAwake`, each enable plays the clip. The application's pause holds every
// source as `Pause` would, and its resume lets them go on (a source the game paused stays paused).

#include <span>
#include <vector>

#include "core/object.h"
#include "engine/audio/fwd.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioSource final : public Component {
 public:
  /// One-shots beyond this many on one source replace the oldest.
  static constexpr int MaxOneShots = 16;

  AudioSource() = default;
  ~AudioSource() override;

  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  float panStereo = 0;
  float spatialBlend = 0;
  int priority = 128;
  float reverbZoneMix = 1;
  float dopplerLevel = 1;
  float minDistance = 1;
  float maxDistance = 500;
  /// The mixer group the source plays into; unset (or gone) plays straight to the output.
  Ref<AudioMixerGroup> outputAudioMixerGroup;

  const Ref<AudioClip>& Clip() const { return clip_; }
  /// Setting another clip stops the one playing and returns the time to 0.
  void SetClip(Ref<AudioClip> clip);

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  /// Plays `clip` once over whatever the source plays, at the source's volume times `volumeScale` (negative counts
  /// as 0), without changing its clip or time. Raises ArgumentNullError for a null clip.
  void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);

  bool IsPlaying() const;
  /// Whether `Pause` holds the source.
  bool IsPaused() const { return paused_; }
  /// The clip's playback position in seconds; 0 without a clip.
  float Time() const;
  /// Moves the clip's playback position, clamped to the clip; the clip goes on from there when playing, and starts
  /// there on the next `Play` otherwise.
  void SetTime(float seconds);
  /// The same position in frames of the clip.
  int TimeSamples() const;
  void SetTimeSamples(int frames);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPause() override;
  void OnResume() override;

  REFLECT(AudioSource);

 private:
  friend class AudioOutput;
  /// Advances the voices by `skip` frames without mixing, then mixes `block` (interleaved stereo) into place.
  void Render(int64_t skip, std::span<float> block);
  bool HasVoices() const { return playing_ || !oneShots_.empty(); }
  bool CanPlay(const char* what) const;
  void StopClip();
  void UpdateListing();

  Ref<AudioClip> clip_;
  Voice main_;
  bool playing_ = false;  // the clip plays (or is paused while playing)
  bool paused_ = false;
  bool applicationPaused_ = false;
  bool listed_ = false;
  std::vector<Voice> oneShots_;
};

}  // namespace Engine
