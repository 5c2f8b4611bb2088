#pragma once

// What the stand-in publisher SDK answers, from the settings asset "settings/publisher" (see
// content/settings/publisher.yaml): the remote A/B parameters, the channel code, and the ad units it serves with
// their kinds, eCPMs and timings.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/type_builder.h"
#include "engine/assets/asset.h"

namespace Desktop::Java {

/// The kinds of ad unit; the kind decides how an ad of the unit looks and closes.
enum class PublisherAdKind : uint8_t { Reward, Interstitial, FullScreen, Native, Banner, Splash, House };

REFLECT_ENUM(PublisherAdKind, Reward, Interstitial, FullScreen, Native, Banner, Splash, House);

/// "reward", "interstitial", "fullscreen", "native", "banner", "splash" or "house".
const char* PublisherAdKindName(PublisherAdKind kind);

struct PublisherUnit {
  int32_t Id = 0;
  PublisherAdKind Kind = PublisherAdKind::Interstitial;
  /// Shown on the placeholder; the unit's number when empty.
  std::string Name;
  /// What an ad of the unit pays, per thousand shows.
  double Ecpm = 0;
  /// How long a load takes to answer, in seconds.
  float LoadSeconds = 1;
  /// How long an ad stays on screen: a fullscreen ad closes after it (a rewarded one pays then), a native popup and a
  /// splash too. Banners and native views stay until they are removed.
  float ShowSeconds = 5;
  REFLECT(PublisherUnit);
};

class PublisherSettings : public Engine::Asset {
 public:
  std::string ChannelCode = "desktop";
  /// Remote A/B parameters by key; a key that is absent answers the caller's default.
  std::map<std::string, std::string> Parameters;
  std::vector<PublisherUnit> Units;
  /// What a rewarded ad pays out, as the SDK reports it.
  float RewardAmount = 1;
  std::string RewardCurrency = "coin";
  /// How long a load that cannot succeed (an unknown unit, no network) takes to fail, in seconds.
  float FailSeconds = 0.3f;
  /// How long a load of a unit that holds an ad already takes to answer, in seconds.
  float CachedSeconds = 0.05f;
  /// How long the countdown of a fullscreen ad that is not rewarded runs before its close control appears, in
  /// seconds (at most the unit's ShowSeconds).
  float CloseAfterSeconds = 0;

  /// The unit of that number, or null.
  const PublisherUnit* Find(int32_t id) const;

  REFLECT(PublisherSettings);
};

}  // namespace Desktop::Java
