#pragma once

#include "engine/audio/fwd.h"

namespace Engine {

/// Describes the sound module's classes and registers its components, so that content and reflection can find and
/// make them by name.
void RegisterAudioTypes();

}  // namespace Engine
