/*
 * Moves an ad source through Unload, Loading, Ready and Showing. Requests set the state and raise
 * a request event; the adapter's answers set the next state, raise the public event and then
 * settle the stored callback. The reward and interstitial sources add their own show callbacks on
 * top of this shared path.
 */
#include "ads/framework/ad_source.h"

#include "runtime/async/vessa_thread.h"
#include "sdk/studio/sdk_debug.h"

namespace Zyn::AD {

void Log(const std::string& text) { Zyn::SDK::SDKDebug::Log("AD", text); }

const char* ADLocationTypeName(ADLocationType type) {
  switch (type) {
    case ADLocationType::Banner: return "Banner";
    case ADLocationType::Interstitial: return "Interstitial";
    case ADLocationType::RewardedVideo: return "RewardedVideo";
    case ADLocationType::NativeAd: return "NativeAd";
    case ADLocationType::None: break;
  }
  return "None";
}

const std::string& ADSourceBase::Name() {
  // The ID is read once and the text is kept, so the ID has to be set first. ADLocationBaseOf does
  // so before Init, whose log line already builds the name.
  if (!_name) _name = ClassName() + "_" + std::to_string(ID);
  return *_name;
}

std::string ADSource::ToString() { return Name() + "_" + UnitID.value_or(""); }

void ADSource::Say(const std::string& text) { Log(ToString() + "\t" + text); }

void ADSource::Init(const std::vector<Core::Any>& args) {
  UnitID.reset();
  if (!args.empty()) {
    if (const auto* text = args[0].TryGet<std::string>()) UnitID = *text;
  }
  IsInited = true;
  sourceState = SourceState::Unload;
  Say(" Init request");
}

void ADSource::Load(std::function<void(bool)> onDone) {
  IsLoading = true;
  sourceState = SourceState::Loading;
  _onLoadedCallback = std::move(onDone);
  Say(" Load request");
  // Raised last, so an adapter that answers inside the event finds the callback stored and
  // OnLoad's state is not overwritten by Loading.
  OnLoadRequest();
}

// The callback is ignored here; the reward and interstitial sources pass null and keep their own.
void ADSource::Show(std::function<void(bool)>) {
  sourceState = SourceState::Showing;
  Say(" Show request");
  OnShowRequest();
}

void ADSource::Close() { Say(" Close request"); }

void ADSource::OnInit(bool isInit, const std::string& msg) {
  Say(isInit ? " OnInit Success!" : " OnInit Failed! " + msg);
  OnInited(isInit);
}

void ADSource::OnLoad(bool isload, const std::string& msg) {
  IsLoading = false;
  sourceState = isload ? SourceState::Ready : SourceState::Unload;
  Say(isload ? " OnLoad Success!" : " OnLoad Failed! " + msg);
  OnLoaded(isload);
  // The exchange empties the field before the call, so a callback that starts another Load does
  // not lose the new callback.
  if (std::function<void(bool)> callback = std::exchange(_onLoadedCallback, nullptr)) callback(isload);
}

void ADSource::OnShow(bool isShow, const std::string& msg) {
  sourceState = isShow ? SourceState::Showing : SourceState::Unload;
  if (isShow) {
    Say(" OnShow Success!");
    OnShowed();
  } else {
    Say(" OnShow Failed! " + msg);
  }
}

void ADSource::OnClose() {
  sourceState = SourceState::Unload;
  Say(" OnClose");
  OnCloseed();
}

void ADSource::OnReward() {
  sourceState = SourceState::Unload;
  Say(" OnReward");
  OnResult(true);
}

void ADRewardSource::Show(std::function<void(bool)> onDone) {
  ADSource::Show(nullptr);
  // A fresh state for each show keeps an earlier show's pending wait tied to its own flags and
  // callback.
  state_ = std::make_shared<ShowState>();
  state_->onShowed = std::move(onDone);
}

void ADRewardSource::OnReward() {
  ADSource::OnReward();
  state_->isReward = true;
  std::shared_ptr<ShowState> state = state_;
  Zyn::Async::VessaThread::ExecuteWhen(
      [state] {
        if (std::function<void(bool)> callback = std::exchange(state->onShowed, nullptr)) callback(state->isReward);
      },
      [state] { return state->isClosed; });
}

void ADRewardSource::OnClose() {
  ADSource::OnClose();
  state_->isClosed = true;
}

void ADInterstitialSource::Show(std::function<void(bool)> onDone) {
  ADSource::Show(nullptr);
  _onShowedCallback = std::move(onDone);
}

void ADInterstitialSource::OnClose() {
  // The caller hears the answer while the state is still Showing; the base then sets Unload and
  // raises OnCloseed.
  if (std::function<void(bool)> callback = std::exchange(_onShowedCallback, nullptr)) callback(true);
  ADSource::OnClose();
}

}  // namespace Zyn::AD
