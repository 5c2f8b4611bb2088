#pragma once

// The scene's audio manager, placed by the designer with the game's mixer and the map from group to mixer group. The
// six groups are built once for the whole process, on the first audio call, as children of the manager that the
// loaded scene holds, in the order Master, BGM, BGS, SE, ME, Voice; they are not rebuilt when that manager goes, so
// it must live as long as audio is used. Main thread only.

#include <map>
#include <optional>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/scene/behaviour.h"
#include "runtime/audio/audio_group.h"
#include "runtime/audio/audio_group_type.h"

namespace Zyn::Media::Audio {

struct AudioMixerGroupMap {
  AudioGroupType Type = AudioGroupType::Master;
  Ref<AudioMixerGroup> Group;
  REFLECT(AudioMixerGroupMap);
};

class AudioManager final : public Behaviour {
 public:
  Ref<Engine::AudioMixer> AudioMixer;
  std::vector<AudioMixerGroupMap> GroupMaps;

  IAudioGroup* Master = nullptr;
  IAudioGroup* BGM = nullptr;
  IAudioGroup* BGS = nullptr;
  IAudioGroup* SE = nullptr;
  IAudioGroup* ME = nullptr;
  IAudioGroup* Voice = nullptr;

  /// The cached manager while it lives, else the first active one in the loaded scenes; null when there is none.
  static AudioManager* Ins();
  /// Builds the registry from `Ins`; nothing without a manager. A start-up hook. Raises DuplicateKeyError for a
  /// group mapped twice.
  static void Init();
  /// The group of `type`, made under this manager on first use (building the registry first when there is none).
  IAudioGroup& GetAudioGroup(AudioGroupType type);

  /// Whether the registry has been built.
  static bool HasGroups() { return groups_.has_value(); }

  REFLECT(AudioManager);

 private:
  static inline Ref<AudioManager> instance_;
  static inline std::optional<std::map<AudioGroupType, Ref<AudioGroup>>> groups_;
  static inline std::map<AudioGroupType, Ref<AudioMixerGroup>> mixerGroups_;
};

}  // namespace Zyn::Media::Audio
