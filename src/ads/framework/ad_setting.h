#pragma once

// The settings asset of the generic ad framework ("Setting/ADSetting"): the network's application id and the
// locations of each kind.

#include <string>
#include <vector>

#include "ads/framework/ad_location.h"
#include "game/entity/setting_base.h"

namespace Zyn::AD {

class ADSetting : public SettingBase<ADSetting> {
 public:
  std::string AppID;
  std::vector<ADLocationParam> Banners;
  std::vector<ADLocationParam> Interstitials;
  std::vector<ADLocationParam> RewardedVideos;
  REFLECT(ADSetting);
};

}  // namespace Zyn::AD
