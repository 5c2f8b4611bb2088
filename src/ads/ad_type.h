#pragma once

// The kinds of advertisement the show flows tell apart, and the kinds of ad unit the unit cache keeps. Both are
// written into tracking records and log lines by the names below.

#include <cstdint>
#include <string>

#include "core/type_builder.h"

enum class AdType : int32_t {
  Banner = 0,
  Interstitial = 1,
  FullScreen = 2,
  RewardedVideo = 3,
  NativeAd = 4,
  NativePopup = 5,
  Splash = 6,
};

REFLECT_ENUM(AdType, Banner, Interstitial, FullScreen, RewardedVideo, NativeAd, NativePopup, Splash);

/// The text of an ad point: "banner", "interstitial", "fullscreen", "rewardedvideo", "nativead", "nativepopup",
/// "splash"; "unknown" for any other value.
const char* AdTypeText(AdType type);
/// The member's name ("RewardedVideo"), or the number for any other value.
std::string AdTypeName(AdType type);

/// The unit cache's kinds of ad unit.
enum class CacheTuType : int32_t {
  reward = 0,
  fullscreen = 1,
  interstitial = 2,
  native_short = 3,
  native_popup = 4,
  banner = 5,
  splash = 6,
};

REFLECT_ENUM(CacheTuType, reward, fullscreen, interstitial, native_short, native_popup, banner, splash);

/// The member's name ("native_short"), or the number for any other value.
std::string CacheTuTypeName(CacheTuType type);
