#pragma once

// A channel that keeps the sources of its rewarded-video and interstitial locations loaded, one source at a time,
// driven every frame by a service object kept across scenes. A source needs a load when it is unloaded, or when it
// has been loading 20 s (5 s after a failure) or showing 10 s without news. Offline, nothing happens. Banners are
// loaded by Load. Main thread only.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/framework/ad_channel.h"
#include "ads/framework/update_listener.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/system/environment.h"

namespace Zyn::AD {

/// The auto-load state of one source.
class AutoLoaderSource : public std::enable_shared_from_this<AutoLoaderSource> {
 public:
  explicit AutoLoaderSource(ADSource& source) : Source(&source) {}
  /// Subscribes to the source's requests and results.
  void Subscribe();

  ADSource* Source;
  /// Engine time in seconds until which a loading or showing source is left alone.
  float timer = 0;

  bool NeedLoad() const;
  bool OverTime() const { return Now() > timer; }
  void SetTimer(float time) { timer = Now() + time; }
  void Load(std::function<void(bool)> callBack) { Source->Load(std::move(callBack)); }

  static float Now() { return Engine::Time::GameTime(); }
};

template <class TLocationBanner, class TLocationInterstitial, class TLocationRewardedVideo>
class ADChannelAutoLoadAble : public ADChannelBaseOf<TLocationBanner, TLocationInterstitial, TLocationRewardedVideo> {
  using Base = ADChannelBaseOf<TLocationBanner, TLocationInterstitial, TLocationRewardedVideo>;

 public:
  std::map<std::string, std::shared_ptr<AutoLoaderSource>> allSource;
  std::vector<std::shared_ptr<AutoLoaderSource>> autoLoadSources;
  std::deque<std::shared_ptr<AutoLoaderSource>> waiting;
  std::shared_ptr<AutoLoaderSource> current_sources;

  void OnInit(const std::vector<Core::Any>& args) override {
    Base::OnInit(args);
    AddAutoLoadSources();
    Engine::SceneObject& object = Engine::SceneObject::Create("ADChannelAutoLoadAble");
    Engine::KeepAcrossScenes(object);
    object.AddComponent<UpdateListener>().action = [this] { Update(); };
  }

  void AddAutoLoadSources() {
    for (auto* list : {&this->RewardedVideos, &this->Interstitials}) {
      for (const auto& location : *list) {
        for (const auto& source : location->Sources) {
          auto* adSource = dynamic_cast<ADSource*>(source.get());
          if (!adSource) continue;
          auto loader = std::make_shared<AutoLoaderSource>(*adSource);
          loader->Subscribe();
          autoLoadSources.push_back(loader);
          allSource[adSource->UnitID.value_or("")] = loader;
        }
      }
    }
  }

  ADSource* GetSource(const std::string& id) const {
    auto found = allSource.find(id);
    return found == allSource.end() ? nullptr : found->second->Source;
  }

  void Load() override {
    if (!this->IsInit) return;
    for (const auto& location : this->Banners) location->Load(nullptr);
  }

  virtual void Update() {
    if (!Engine::Environment::IsOnline()) return;
    for (const auto& loader : autoLoadSources) {
      if (loader == current_sources || !loader->NeedLoad()) continue;
      if (std::find(waiting.begin(), waiting.end(), loader) == waiting.end()) waiting.push_back(loader);
    }
    if (!current_sources) {
      if (waiting.empty()) return;
      current_sources = waiting.front();
      waiting.pop_front();
    }
    if (current_sources->NeedLoad()) {
      std::weak_ptr<AutoLoaderSource> loading = current_sources;
      current_sources->Load([this, loading](bool) {
        if (current_sources == loading.lock()) current_sources = nullptr;
      });
    }
  }
};

}  // namespace Zyn::AD
