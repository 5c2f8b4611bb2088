#pragma once

// Plays a list of clips as one-shots on a group, in order or shuffled, with a random pause after each clip, once
// through or over and over (reshuffled for each pass). Activation starts it when `AutoPlayOnEnable`; deactivation
// stops it. The clips left in a pass survive a stop, so the next play first finishes that pass. A second Play ends
// the routine of the first. An empty entry in the list ends playing with NullReferenceError. Main thread only.

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/routines/routine.h"
#include "engine/routines/routine_handle.h"
#include "engine/scene/behaviour.h"
#include "extensions/zyn.h"
#include "runtime/audio/audio_group_type.h"

namespace Zyn::Media::Audio {

enum class PlayModeType : int32_t { Sequence = 1, Random = 2 };
REFLECT_ENUM(PlayModeType, Sequence, Random);

class AudioPlayer final : public Behaviour {
 public:
  std::vector<Ref<AudioClip>> AudioClips;
  AudioGroupType AudioGroup = AudioGroupType::SE;
  PlayModeType PlayMode = PlayModeType::Random;
  /// Plays bound to this object's transform.
  bool BindTarget = true;
  bool Loop = true;
  bool AutoPlayOnEnable = true;
  /// Seconds.
  float IntervalTimeMin = 0;
  float IntervalTimeMax = 0;
  /// Pauses count in game time, else in real time.
  bool TimeScale = true;
  bool IsPlaying = false;

  /// The next clip of the current pass, or null.
  Ref<AudioClip> CurrentClip() const;
  void Play();
  void Stop();

  void OnEnable() override;
  void OnDisable() override;

  REFLECT(AudioPlayer);

 private:
  static Routine PlayRoutine(Ref<AudioPlayer> self);

  std::vector<Ref<AudioClip>> clipsLeft_;
  RoutineHandle routine_;
  int pass_ = 0;
};

}  // namespace Zyn::Media::Audio
