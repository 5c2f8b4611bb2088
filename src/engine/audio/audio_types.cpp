#include "engine/audio/audio_types.h"

#include "core/any.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"

namespace Engine {

void RegisterAudioTypes() {
  ComponentClasses::Register<AudioSource>();
  ComponentClasses::Register<AudioListener>();
  Type::Of<AudioClip>();
  Type::Of<AudioMixer>();
  Type::Of<AudioMixerGroup>();
  Type::Of<AudioMixerDescription>();
}

}  // namespace Engine
