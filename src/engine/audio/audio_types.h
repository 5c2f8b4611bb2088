#pragma once

#include "engine/audio/fwd.h"

namespace Engine {

/// Describes the sound module's classes, registers its components so that content and reflection can find and make
/// them by name, and adds the loader of ".wav" clips to the resources. Calling again does no harm.
void RegisterAudioTypes();

}  // namespace Engine
