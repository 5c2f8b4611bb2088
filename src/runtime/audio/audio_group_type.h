#pragma once

// The six mixer groups every sound plays through. A value's name is the group's name in the mixer and the prefix of
// its exposed volume parameter ("SE" and "SEVolume").

#include <cstdint>
#include <string>

#include "core/type_builder.h"

namespace Zyn::Media::Audio {

enum class AudioGroupType : int32_t { Master = 0, BGM = 1, BGS = 2, SE = 3, ME = 4, Voice = 5 };
REFLECT_ENUM(AudioGroupType, Master, BGM, BGS, SE, ME, Voice);

/// "Master", "BGM", ...
std::string NameOf(AudioGroupType type);

}  // namespace Zyn::Media::Audio
