#pragma once

// The settings asset of the generic ad framework, loaded by the studio framework's rules ("Setting/Android/ADSetting",
// else "Setting/ADSetting"): the network's application id and the locations of each kind.

#include <string>
#include <vector>

#include "ads/framework/ad_location.h"
#include "sdk/studio/sdk_setting.h"

namespace Zyn::AD {

class ADSetting : public Zyn::SDK::SDKSettingBase<ADSetting> {
 public:
  std::string AppID;
  std::vector<ADLocationParam> Banners;
  std::vector<ADLocationParam> Interstitials;
  std::vector<ADLocationParam> RewardedVideos;
  REFLECT(ADSetting);
};

}  // namespace Zyn::AD
