#pragma once

// The channel used when no network channel is set: it has no locations, and its shows without a key answer true at
// once, while its keyed shows never answer.

#include "ads/framework/ad_channel.h"

namespace Zyn::AD {

class ADEditor
    : public ADChannelBaseOf<ADEditorLocationBanner, ADEditorLocationInterstitial, ADEditorLocationRewardedVideo> {
 public:
  void Init(const std::vector<Core::Any>&) override {}
  void ShowBanner() override {}
  void ShowInterstitial(std::function<void(bool)> onDone) override {
    if (onDone) onDone(true);
  }
  bool IsInterstitialReady() override { return true; }
  void ShowRewardedVideo(std::function<void(bool)> onDone) override {
    if (onDone) onDone(true);
  }
  bool IsRewardedVideoReady() override { return true; }
  using ADChannelBaseOf::ShowBanner;
  using ADChannelBaseOf::ShowInterstitial;
  using ADChannelBaseOf::ShowRewardedVideo;
};

}  // namespace Zyn::AD
