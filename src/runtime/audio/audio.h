#pragma once

// The audio facade that game code calls. Every call reaches its group through the scene's audio manager (a missing
// manager raises NullReferenceError), and plays on the group's default agent unless a bind target is given. A clip
// is given directly, by resource path, or by an enumeration value whose name is the path. Without a group, one-shots
// go to SE and Play, Pause, Resume and Stop to BGM. One-shots pass OneShotBudget first, so that one clip started
// many times at once does not pile up on itself.
//
//   Audio::PlayOneShot(clickClip);                      // SE
//   Audio::Play(AudioGroupType::BGM, "Sounds/Music", true);
//   Audio::SetVolume(0);                                // Master
//
// AudioClipExtension and TransformExtension below are the same calls with the clip or the bind target first.

#include <string_view>
#include <type_traits>

#include "engine/audio/audio_clip.h"
#include "engine/scene/transform.h"
#include "runtime/audio/audio_group.h"
#include "runtime/audio/audio_group_type.h"

namespace Zyn::Media::Audio {

/// An enumeration that names clips by its value names (any but the group type).
template <class E>
concept ClipType = std::is_enum_v<E> && !std::is_same_v<E, AudioGroupType>;

class Audio {
 public:
  /// The manager's groups; null until the registry is built by a first audio call.
  static IAudioGroup* Master();
  static IAudioGroup* BGM();
  static IAudioGroup* BGS();
  static IAudioGroup* SE();
  static IAudioGroup* ME();
  static IAudioGroup* Voice();

  static float GetVolume(AudioGroupType type);
  static void SetVolume(AudioGroupType type, float volume);
  static float GetVolume() { return GetVolume(AudioGroupType::Master); }
  static void SetVolume(float volume) { SetVolume(AudioGroupType::Master, volume); }

  static IAudioGroup& GetAudioGroup(AudioGroupType groupType);
  static IAudioAgent& GetAudioAgent(AudioGroupType groupType, Transform* target = nullptr);
  /// The clip at the resource path, or null.
  static Ref<AudioClip> GetAudioClip(std::string_view path);
  template <ClipType E>
  static Ref<AudioClip> GetAudioClip(E clipType) {
    return GetAudioClip(Type::Of<E>().EnumName(static_cast<int64_t>(clipType)));
  }

  static void PlayOneShot(AudioGroupType groupType, Transform* bindTarget, const Ref<AudioClip>& clip,
                          float volumeScale = 1);
  static void Play(AudioGroupType groupType, Transform* bindTarget, const Ref<AudioClip>& clip, bool loop = false,
                   float fadeInTime = 0);

  static void PlayOneShot(AudioGroupType groupType, const Ref<AudioClip>& clip, float volumeScale = 1) {
    PlayOneShot(groupType, nullptr, clip, volumeScale);
  }
  static void PlayOneShot(AudioGroupType groupType, std::string_view path, float volumeScale = 1) {
    PlayOneShot(groupType, nullptr, GetAudioClip(path), volumeScale);
  }
  template <ClipType E>
  static void PlayOneShot(AudioGroupType groupType, E clipType, float volumeScale = 1) {
    PlayOneShot(groupType, nullptr, GetAudioClip(clipType), volumeScale);
  }
  static void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1) {
    PlayOneShot(AudioGroupType::SE, clip, volumeScale);
  }
  static void PlayOneShot(std::string_view path, float volumeScale = 1) {
    PlayOneShot(AudioGroupType::SE, path, volumeScale);
  }
  template <ClipType E>
  static void PlayOneShot(E clipType, float volumeScale = 1) {
    PlayOneShot(AudioGroupType::SE, clipType, volumeScale);
  }

  static void Play(AudioGroupType groupType, const Ref<AudioClip>& clip, bool loop = false, float fadeInTime = 0) {
    Play(groupType, nullptr, clip, loop, fadeInTime);
  }
  static void Play(AudioGroupType groupType, std::string_view path, bool loop = false, float fadeInTime = 0) {
    Play(groupType, nullptr, GetAudioClip(path), loop, fadeInTime);
  }
  template <ClipType E>
  static void Play(AudioGroupType groupType, E clipType, bool loop = false, float fadeInTime = 0) {
    Play(groupType, nullptr, GetAudioClip(clipType), loop, fadeInTime);
  }
  static void Play(const Ref<AudioClip>& clip, bool loop = false, float fadeInTime = 0) {
    Play(AudioGroupType::BGM, clip, loop, fadeInTime);
  }
  static void Play(std::string_view path, bool loop = false, float fadeInTime = 0) {
    Play(AudioGroupType::BGM, path, loop, fadeInTime);
  }
  template <ClipType E>
  static void Play(E clipType, bool loop = false, float fadeInTime = 0) {
    Play(AudioGroupType::BGM, clipType, loop, fadeInTime);
  }

  /// Every agent of the group.
  static void Pause(AudioGroupType groupType, float fadeOutTime = 0);
  static void Resume(AudioGroupType groupType, float fadeInTime = 0);
  static void Stop(AudioGroupType groupType, float fadeOutTime = 0);
  static void Pause(float fadeOutTime = 0) { Pause(AudioGroupType::BGM, fadeOutTime); }
  static void Resume(float fadeInTime = 0) { Resume(AudioGroupType::BGM, fadeInTime); }
  static void Stop(float fadeOutTime = 0) { Stop(AudioGroupType::BGM, fadeOutTime); }
};

/// Each returns the clip.
namespace AudioClipExtension {
inline const Ref<AudioClip>& PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1) {
  Audio::PlayOneShot(clip, volumeScale);
  return clip;
}
inline const Ref<AudioClip>& PlayOneShot(const Ref<AudioClip>& clip, AudioGroupType groupType, float volumeScale = 1) {
  Audio::PlayOneShot(groupType, clip, volumeScale);
  return clip;
}
inline const Ref<AudioClip>& PlayOneShot(const Ref<AudioClip>& clip, AudioGroupType groupType, Transform* bindTarget,
                                         float volumeScale = 1) {
  Audio::PlayOneShot(groupType, bindTarget, clip, volumeScale);
  return clip;
}
inline const Ref<AudioClip>& Play(const Ref<AudioClip>& clip, bool loop = false, float fadeInTime = 0) {
  Audio::Play(clip, loop, fadeInTime);
  return clip;
}
inline const Ref<AudioClip>& Play(const Ref<AudioClip>& clip, AudioGroupType groupType, bool loop, float fadeInTime) {
  Audio::Play(groupType, clip, loop, fadeInTime);
  return clip;
}
inline const Ref<AudioClip>& Play(const Ref<AudioClip>& clip, AudioGroupType groupType, Transform* bindTarget,
                                  bool loop, float fadeInTime) {
  Audio::Play(groupType, bindTarget, clip, loop, fadeInTime);
  return clip;
}
}  // namespace AudioClipExtension

/// Calls on the agent bound to the transform in a group (made and bound when missing); each returns the transform
/// unless it reads a value.
namespace TransformExtension {
IAudioAgent& GetAudioAgent(Transform& transform, AudioGroupType groupType);
inline IAudioGroup& GetAudioGroup(Transform&, AudioGroupType groupType) { return Audio::GetAudioGroup(groupType); }
inline float GetVolume(Transform& transform, AudioGroupType type) { return GetAudioAgent(transform, type).Volume(); }
inline Transform& SetVolume(Transform& transform, AudioGroupType type, float volume) {
  GetAudioAgent(transform, type).SetVolume(volume);
  return transform;
}

inline Transform& PlayOneShot(Transform& transform, AudioGroupType groupType, const Ref<AudioClip>& clip,
                              float volumeScale = 1) {
  Audio::PlayOneShot(groupType, &transform, clip, volumeScale);
  return transform;
}
inline Transform& PlayOneShot(Transform& transform, AudioGroupType groupType, std::string_view path,
                              float volumeScale = 1) {
  return PlayOneShot(transform, groupType, Audio::GetAudioClip(path), volumeScale);
}
template <ClipType E>
Transform& PlayOneShot(Transform& transform, AudioGroupType groupType, E clipType, float volumeScale = 1) {
  return PlayOneShot(transform, groupType, Audio::GetAudioClip(clipType), volumeScale);
}
inline Transform& PlayOneShot(Transform& transform, const Ref<AudioClip>& clip, float volumeScale = 1) {
  return PlayOneShot(transform, AudioGroupType::SE, clip, volumeScale);
}
inline Transform& PlayOneShot(Transform& transform, std::string_view path, float volumeScale = 1) {
  return PlayOneShot(transform, AudioGroupType::SE, path, volumeScale);
}
template <ClipType E>
Transform& PlayOneShot(Transform& transform, E clipType, float volumeScale = 1) {
  return PlayOneShot(transform, AudioGroupType::SE, clipType, volumeScale);
}

inline Transform& Play(Transform& transform, AudioGroupType groupType, const Ref<AudioClip>& clip, bool loop = false,
                       float fadeInTime = 0) {
  Audio::Play(groupType, &transform, clip, loop, fadeInTime);
  return transform;
}
inline Transform& Play(Transform& transform, AudioGroupType groupType, std::string_view path, bool loop = false,
                       float fadeInTime = 0) {
  return Play(transform, groupType, Audio::GetAudioClip(path), loop, fadeInTime);
}
template <ClipType E>
Transform& Play(Transform& transform, AudioGroupType groupType, E clipType, bool loop = false, float fadeInTime = 0) {
  return Play(transform, groupType, Audio::GetAudioClip(clipType), loop, fadeInTime);
}
inline Transform& Play(Transform& transform, const Ref<AudioClip>& clip, bool loop = false, float fadeInTime = 0) {
  return Play(transform, AudioGroupType::BGM, clip, loop, fadeInTime);
}
inline Transform& Play(Transform& transform, std::string_view path, bool loop = false, float fadeInTime = 0) {
  return Play(transform, AudioGroupType::BGM, path, loop, fadeInTime);
}
template <ClipType E>
Transform& Play(Transform& transform, E clipType, bool loop = false, float fadeInTime = 0) {
  return Play(transform, AudioGroupType::BGM, clipType, loop, fadeInTime);
}

/// That one agent, not the whole group.
inline Transform& Pause(Transform& transform, AudioGroupType groupType, float fadeTime = 0) {
  GetAudioAgent(transform, groupType).Pause(fadeTime);
  return transform;
}
inline Transform& Resume(Transform& transform, AudioGroupType groupType, float fadeTime = 0) {
  GetAudioAgent(transform, groupType).Resume(fadeTime);
  return transform;
}
inline Transform& Stop(Transform& transform, AudioGroupType groupType, float fadeTime = 0) {
  GetAudioAgent(transform, groupType).Stop(fadeTime);
  return transform;
}
inline Transform& Pause(Transform& transform, float fadeTime = 0) {
  return Pause(transform, AudioGroupType::BGM, fadeTime);
}
inline Transform& Resume(Transform& transform, float fadeTime = 0) {
  return Resume(transform, AudioGroupType::BGM, fadeTime);
}
inline Transform& Stop(Transform& transform, float fadeTime = 0) {
  return Stop(transform, AudioGroupType::BGM, fadeTime);
}
}  // namespace TransformExtension

}  // namespace Zyn::Media::Audio
