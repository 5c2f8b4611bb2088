/*
 * Builds and searches the key lookups of a channel's locations, and describes the ad settings
 * asset for reflection. The maps hold plain pointers into the shared list, so they are valid only
 * as long as that list keeps its locations.
 */
#include "ads/framework/ad_channel.h"

#include "core/errors.h"
#include "core/type_builder.h"

namespace Zyn::AD {

std::map<std::string, ADLocationBase*> ADChannelBase::ByKey(const std::vector<std::shared_ptr<ADLocationBase>>& list) {
  std::map<std::string, ADLocationBase*> dic;
  for (const auto& location : list) {
    if (location->Key.empty()) throw Core::ArgumentError("an ad location has no key", "Key");
    // emplace leaves an existing entry alone and reports false, which is how a second location
    // under the same key is noticed.
    if (!dic.emplace(location->Key, location.get()).second) {
      throw Core::DuplicateKeyError("two ad locations of one kind are named " + location->Key);
    }
  }
  return dic;
}

ADLocationBase* ADChannelBase::Find(const std::map<std::string, ADLocationBase*>& dic, const std::string& key) {
  auto found = dic.find(key);
  return found == dic.end() ? nullptr : found->second;
}

void Describe(Core::TypeBuilder<ADSetting>& type) {
  type.Name("ADSetting")
      .Module("Game")
      .Base<Engine::Asset>()
      .Field("AppID", &ADSetting::AppID)
      .Field("Banners", &ADSetting::Banners)
      .Field("Interstitials", &ADSetting::Interstitials)
      .Field("RewardedVideos", &ADSetting::RewardedVideos);
}

}  // namespace Zyn::AD
