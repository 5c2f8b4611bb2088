#pragma once

// Ad sources: one ad unit of a network with its own load and show state. A network adapter derives from ADSource,
// starts the network's work on the request events and reports back through OnInit, OnLoad, OnShow, OnClose and
// OnReward. ADRewardSource answers a show with whether the reward was earned, once the ad has closed (on the first
// frame at which it is closed, also when the close came first); a show closed without a reward is never answered.
// ADInterstitialSource answers a show with true when the ad closes. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/framework/ad_event.h"
#include "ads/framework/ad_types.h"
#include "core/any.h"

namespace Zyn::AD {

class ADLocationBase;

class ADSourceBase {
 public:
  virtual ~ADSourceBase() = default;

  /// The source's place in its location, from 1.
  int ID = 0;
  ADLocationBase* Location = nullptr;
  ADEvent<bool> OnInited;
  ADEvent<bool> OnLoaded;
  ADEvent<> OnShowed;
  ADEvent<> OnCloseed;
  ADEvent<bool> OnResult;
  bool IsInited = false;
  bool IsLoading = false;
  /// Set only by network adapters.
  bool IsShowing = false;

  /// The class's name, "_" and the ID ("ADRewardSource_1"), made at the first use and kept.
  const std::string& Name();

  virtual ADLocationType Type() const = 0;
  virtual bool IsReady() const = 0;
  virtual void Init(const std::vector<Core::Any>& args) = 0;
  virtual void Load(std::function<void(bool)> onDone) = 0;
  virtual void Show(std::function<void(bool)> onDone) = 0;
  virtual void Close() = 0;

 protected:
  /// The name's first part.
  virtual std::string ClassName() const = 0;

 private:
  std::optional<std::string> _name;
};

class ADSource : public ADSourceBase {
 public:
  int MaxFailLoadCount = 10;
  int LoadFailCount = 0;
  std::optional<std::string> UnitID;
  SourceState sourceState = SourceState::Unload;
  ADEvent<> OnShowRequest;
  ADEvent<> OnLoadRequest;

  /// Name, "_" and the unit id.
  std::string ToString();
  ADLocationType Type() const override { return type_; }
  void SetType(ADLocationType type) { type_ = type; }
  bool IsReady() const override { return sourceState == SourceState::Ready; }
  SourceState GetState() const { return sourceState; }

  /// The unit id is args[0] when it is text.
  void Init(const std::vector<Core::Any>& args) override;
  /// Keeps onDone as the pending load callback, replacing an earlier one.
  void Load(std::function<void(bool)> onDone) override;
  void Show(std::function<void(bool)> onDone) override;
  void Close() override;

  virtual void OnInit(bool isInit, const std::string& msg);
  virtual void OnLoad(bool isload, const std::string& msg);
  virtual void OnShow(bool isShow, const std::string& msg);
  virtual void OnClose();
  virtual void OnReward();

 protected:
  std::string ClassName() const override { return "ADSource"; }
  void Say(const std::string& text);

 private:
  ADLocationType type_ = ADLocationType::None;
  std::function<void(bool)> _onLoadedCallback;
};

class ADRewardSource : public ADSource {
 public:
  ADLocationType Type() const override { return ADLocationType::RewardedVideo; }
  void Show(std::function<void(bool)> onDone) override;
  void OnClose() override;
  void OnReward() override;

  /// One show's callback and what it heard; shared with the wait for the close.
  struct ShowState {
    std::function<void(bool)> onShowed;
    bool isReward = false;
    bool isClosed = false;
  };
  bool isReward() const { return state_->isReward; }
  bool isClosed() const { return state_->isClosed; }

 protected:
  std::string ClassName() const override { return "ADRewardSource"; }

 private:
  std::shared_ptr<ShowState> state_ = std::make_shared<ShowState>();
};

class ADInterstitialSource : public ADSource {
 public:
  ADLocationType Type() const override { return ADLocationType::Interstitial; }
  void Show(std::function<void(bool)> onDone) override;
  void OnClose() override;

 protected:
  std::string ClassName() const override { return "ADInterstitialSource"; }

 private:
  std::function<void(bool)> _onShowedCallback;
};

}  // namespace Zyn::AD
