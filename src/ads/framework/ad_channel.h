#pragma once

// A channel of the generic ad framework adapts one ad network: it builds the locations of the ad settings, raises
// channel-wide events and shows by location key or on the first location of a kind. Until OnInit has built the
// locations the channel does nothing and answers nothing. Keyed shows load a location that is not ready and then
// show it; the shows without a key act only on a ready first location.
//
// OnInit with a setting that has two locations of one kind under one key, or a location without a key, raises
// DuplicateKeyError or ArgumentError and leaves the channel uninitialised (OnInited is not raised). Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/framework/ad_location.h"
#include "ads/framework/ad_setting.h"

namespace Zyn::AD {

class ADChannelBase {
 public:
  virtual ~ADChannelBase() = default;

  bool IsInit = false;
  ADEvent<bool> OnInited;
  ADEvent<> OnBannerShowed;
  ADEvent<> OnInterstitialShowed;
  ADEvent<> OnInterstitialClosed;
  ADEvent<bool> OnRewardedVideoLoaded;
  ADEvent<> OnRewardedVedioShowed;
  ADEvent<> OnRewardedVedioCloseed;
  ADEvent<bool> OnRewardedVedioResult;
  std::vector<std::shared_ptr<ADLocationBase>> Banners;
  std::map<std::string, ADLocationBase*> BannerDic;
  std::vector<std::shared_ptr<ADLocationBase>> Interstitials;
  std::map<std::string, ADLocationBase*> InterstitialDic;
  std::vector<std::shared_ptr<ADLocationBase>> RewardedVideos;
  std::map<std::string, ADLocationBase*> RewardedVideosDic;

  /// The first location of each kind, or null.
  ADLocationBase* Banner() const { return Banners.empty() ? nullptr : Banners.front().get(); }
  ADLocationBase* Interstitial() const { return Interstitials.empty() ? nullptr : Interstitials.front().get(); }
  ADLocationBase* RewardedVideo() const { return RewardedVideos.empty() ? nullptr : RewardedVideos.front().get(); }

  virtual void Init(const std::vector<Core::Any>& args) = 0;
  virtual void OnInit(const std::vector<Core::Any>& args) = 0;
  virtual void Load() = 0;
  virtual void ShowBanner(const std::string& key) = 0;
  virtual void ShowBanner() = 0;
  virtual void CloseBanner() = 0;
  virtual void ShowInterstitial(const std::string& key, std::function<void(bool)> onDone) = 0;
  virtual void ShowInterstitial(std::function<void(bool)> onDone) = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowRewardedVideo(const std::string& key, std::function<void(bool)> onDone) = 0;
  virtual void ShowRewardedVideo(std::function<void(bool)> onDone) = 0;
  virtual bool IsRewardedVideoReady() = 0;
  virtual bool IsRewardedVideoShowing() = 0;

 protected:
  /// The locations by key; a repeated or empty key raises.
  static std::map<std::string, ADLocationBase*> ByKey(const std::vector<std::shared_ptr<ADLocationBase>>& list);
  static ADLocationBase* Find(const std::map<std::string, ADLocationBase*>& dic, const std::string& key);
};

template <class TLocationBanner, class TLocationInterstitial, class TLocationRewardedVideo>
class ADChannelBaseOf : public ADChannelBase {
 public:
  void OnInit(const std::vector<Core::Any>& args) override {
    const ADSetting* setting = args.empty() ? nullptr : args[0].TryGet<ADSetting>();
    if (!setting) {
      if (const auto* pointer = args.empty() ? nullptr : args[0].TryGet<ADSetting*>()) setting = *pointer;
    }
    if (!setting) {
      OnInited(false);
      return;
    }
    std::vector<std::shared_ptr<ADLocationBase>> banners, interstitials, rewarded;
    for (const ADLocationParam& param : setting->Banners) {
      auto location = std::make_shared<TLocationBanner>();
      location->OnShowed += [this] { OnBannerShowed(); };
      location->Init({Core::Any(param)});
      banners.push_back(location);
    }
    auto bannerDic = ByKey(banners);
    for (const ADLocationParam& param : setting->Interstitials) {
      auto location = std::make_shared<TLocationInterstitial>();
      location->OnShowed += [this] { OnInterstitialShowed(); };
      location->OnClosed += [this] { OnInterstitialClosed(); };
      location->Init({Core::Any(param)});
      interstitials.push_back(location);
    }
    auto interstitialDic = ByKey(interstitials);
    for (const ADLocationParam& param : setting->RewardedVideos) {
      auto location = std::make_shared<TLocationRewardedVideo>();
      location->OnLoaded += [this](bool ok) { OnRewardedVideoLoaded(ok); };
      location->OnShowed += [this] { OnRewardedVedioShowed(); };
      location->OnClosed += [this] { OnRewardedVedioCloseed(); };
      location->OnResult += [this](bool ok) { OnRewardedVedioResult(ok); };
      location->Init({Core::Any(param)});
      rewarded.push_back(location);
    }
    auto rewardedDic = ByKey(rewarded);
    Banners = std::move(banners);
    BannerDic = std::move(bannerDic);
    Interstitials = std::move(interstitials);
    InterstitialDic = std::move(interstitialDic);
    RewardedVideos = std::move(rewarded);
    RewardedVideosDic = std::move(rewardedDic);
    IsInit = true;
    OnInited(true);
  }

  void Load() override {
    if (!IsInit) return;
    for (auto* list : {&Banners, &Interstitials, &RewardedVideos}) {
      for (const auto& location : *list) location->Load(nullptr);
    }
  }
  void ShowBanner(const std::string& key) override {
    if (ADLocationBase* location = IsInit ? Find(BannerDic, key) : nullptr) location->Show(nullptr);
  }
  void ShowBanner() override {
    if (ADLocationBase* location = ReadyFirst(Banner())) location->Show(nullptr);
  }
  void CloseBanner() override {
    if (ADLocationBase* location = ReadyFirst(Banner())) location->Close();
  }
  void ShowInterstitial(const std::string& key, std::function<void(bool)> onDone) override {
    if (ADLocationBase* location = IsInit ? Find(InterstitialDic, key) : nullptr) location->Show(std::move(onDone));
  }
  void ShowInterstitial(std::function<void(bool)> onDone) override {
    if (ADLocationBase* location = ReadyFirst(Interstitial())) location->Show(std::move(onDone));
  }
  bool IsInterstitialReady() override { return ReadyFirst(Interstitial()) != nullptr; }
  void ShowRewardedVideo(const std::string& key, std::function<void(bool)> onDone) override {
    if (ADLocationBase* location = IsInit ? Find(RewardedVideosDic, key) : nullptr) location->Show(std::move(onDone));
  }
  void ShowRewardedVideo(std::function<void(bool)> onDone) override {
    if (ADLocationBase* location = ReadyFirst(RewardedVideo())) location->Show(std::move(onDone));
  }
  bool IsRewardedVideoReady() override { return ReadyFirst(RewardedVideo()) != nullptr; }
  bool IsRewardedVideoShowing() override {
    if (!IsInit) return false;
    for (const auto& location : RewardedVideos) {
      if (location->IsShowing()) return true;
    }
    return false;
  }

 private:
  ADLocationBase* ReadyFirst(ADLocationBase* location) const {
    return IsInit && location && location->IsReady() ? location : nullptr;
  }
};

}  // namespace Zyn::AD
