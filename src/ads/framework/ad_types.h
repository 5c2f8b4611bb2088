#pragma once

// The enumerations of the generic ad framework: the kinds of ad location, and the states of a source.

#include <cstdint>

#include "core/type_builder.h"

namespace Zyn::AD {

enum class ADLocationType : int32_t { None = -1, Banner = 10, Interstitial = 20, RewardedVideo = 30, NativeAd = 40 };
REFLECT_ENUM(ADLocationType, None, Banner, Interstitial, RewardedVideo, NativeAd);

/// The state of an ADSource: the result of its last event.
enum class SourceState : int32_t { Unload = 0, Loading = 1, Ready = 2, Showing = 3 };
REFLECT_ENUM(SourceState, Unload, Loading, Ready, Showing);

/// Declared; no operation uses it.
enum class ADSourceState : int32_t { Unload = 0, Loading = 1, Loaded = 2 };
REFLECT_ENUM(ADSourceState, Unload, Loading, Loaded);

/// "Banner", "Interstitial", "RewardedVideo", "NativeAd" or "None".
const char* ADLocationTypeName(ADLocationType type);

}  // namespace Zyn::AD
