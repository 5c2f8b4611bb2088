/*
 * Makes the sound classes available to the engine's component, type and resource registries. Its
 * loader reads a whole ".wav" file and decodes it through AudioClip::FromWav; a file that does not
 * open and a FormatError both surface as a ContentError.
 */
#include "engine/audio/audio_types.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/any.h"
#include "engine/assets/content_error.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> LoadWav(const std::string& file, const std::string& path) {
  // Faults name the resource path plus the file's extension: "se/hit" loaded from
  // "/game/se/hit.wav" is reported as "se/hit.wav".
  const std::string relative = path + std::filesystem::path(file).extension().string();
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A failed open sets the fail bit without the end-of-file bit, which is what this test catches.
  if (!in.good() && !in.eof()) throw ContentError(ContentFault{relative, 0, 0, "the file cannot be read"});
  try {
    return std::shared_ptr<Asset>(AudioClip::FromWav(bytes));
  } catch (const FormatError& error) {
    throw ContentError(ContentFault{relative, 0, 0, error.what()});
  }
}

}  // namespace

void RegisterAudioTypes() {
  ComponentClasses::Register<AudioSource>();
  ComponentClasses::Register<AudioListener>();
  Type::Of<AudioClip>();
  Type::Of<AudioMixer>();
  Type::Of<AudioMixerGroup>();
  Type::Of<AudioMixerDescription>();
  Resources::AddLoader({".wav", &Type::Of<AudioClip>(), nullptr, LoadWav});
}

}  // namespace Engine
