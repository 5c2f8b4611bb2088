/*
 * Turns the two ad enumerations into text. The switches list each member and have no default, so a
 * compiler can point out a member added later without its text, while a number cast from elsewhere
 * falls past the cases to the last return.
 */
#include "ads/ad_type.h"

const char* AdTypeText(AdType type) {
  switch (type) {
    case AdType::Banner: return "banner";
    case AdType::Interstitial: return "interstitial";
    case AdType::FullScreen: return "fullscreen";
    case AdType::RewardedVideo: return "rewardedvideo";
    case AdType::NativeAd: return "nativead";
    case AdType::NativePopup: return "nativepopup";
    case AdType::Splash: return "splash";
  }
  return "unknown";
}

std::string AdTypeName(AdType type) {
  switch (type) {
    case AdType::Banner: return "Banner";
    case AdType::Interstitial: return "Interstitial";
    case AdType::FullScreen: return "FullScreen";
    case AdType::RewardedVideo: return "RewardedVideo";
    case AdType::NativeAd: return "NativeAd";
    case AdType::NativePopup: return "NativePopup";
    case AdType::Splash: return "Splash";
  }
  // A cast value such as 9 comes out as "9", so the text still tells which value it was.
  return std::to_string(static_cast<int32_t>(type));
}

std::string CacheTuTypeName(CacheTuType type) {
  switch (type) {
    case CacheTuType::reward: return "reward";
    case CacheTuType::fullscreen: return "fullscreen";
    case CacheTuType::interstitial: return "interstitial";
    case CacheTuType::native_short: return "native_short";
    case CacheTuType::native_popup: return "native_popup";
    case CacheTuType::banner: return "banner";
    case CacheTuType::splash: return "splash";
  }
  // Same fallback as AdTypeName: the number stands in for a missing name.
  return std::to_string(static_cast<int32_t>(type));
}
