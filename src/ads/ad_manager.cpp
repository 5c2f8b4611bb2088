/*
 * Checks advertisement requests before passing them to the show layer, and lets other threads hand
 * work to the main thread. Requests for rewarded, fullscreen, info-flow and banner ads go through
 * NetworkGate first and then to `helper`, which is null until Init. PostAction puts work into one
 * locked queue, which OnFrame empties through Drain; PostDelay ends in the same queue.
 * OnAppForeground has its own chain of checks and does not use NetworkGate.
 */
#include "ads/ad_manager.h"

#include <deque>
#include <exception>
#include <mutex>

#include "ads/ad_config.h"
#include "ads/ad_parameters.h"
#include "ads/halcy_helper.h"
#include "ads/inter_ad_utils.h"
#include "core/text/composite_format.h"
#include "core/type_builder.h"
#include "engine/routines/waits.h"
#include "engine/system/log.h"
#include "game/entity/utils.h"
#include "sdk/telemetry/game_root_time.h"
#include "sdk/telemetry/game_server.h"
#include "sdk/telemetry/platform_prefs.h"
#include "sdk/telemetry/tracking_point_util.h"
#include "storage/json/j_object.h"
#include "storage/json/j_token.h"

namespace {

const std::string Tag = "HalcyTuCache";

struct TaskQueue {
  std::mutex mutex;
  std::deque<Core::Action> actions;
};

TaskQueue& Queue() {
  static TaskQueue* queue = new TaskQueue;  // lives for the process: Java threads may post while statics go
  return *queue;
}

void RunAll(const std::vector<Core::Action>& listeners) {
  // Walks a copy, because a listener may add or remove entries of the very list being raised,
  // which could invalidate the loop's iterators. Such changes count from the next raise on.
  for (const Core::Action& listener : std::vector<Core::Action>(listeners)) {
    if (listener) listener();
  }
}

// Takes the action by value, so the coroutine keeps its own copy while it waits. Posting instead
// of calling gives the delayed action the queue's order and exception handling.
Engine::Routine DelayedPost(Core::Action action, float delay) {
  co_yield Engine::WaitForSeconds(delay);
  AdManager::PostAction(action);
}

}  // namespace

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

GameRootTime& AdManager::mGameTime() {
  static GameRootTime* time = new GameRootTime;
  return *time;
}

PlatformPrefs& AdManager::mPrefs() {
  static PlatformPrefs* prefs = new PlatformPrefs;
  return *prefs;
}

void AdManager::Init() {
  // `helper` doubles as the mark that Init has run, so a second call does not start the report
  // routine twice.
  if (helper) return;
  helper = std::make_unique<HalcyHelper>();
  mGameTime().Init();
  mPrefs().Init();
  StartRoutine(GameServer::CoContinueSendKeyAction());
}

void AdManager::PostAction(Core::Action action) {
  TaskQueue& queue = Queue();
  std::lock_guard lock(queue.mutex);
  queue.actions.push_back(std::move(action));
}

size_t AdManager::Pending() {
  TaskQueue& queue = Queue();
  std::lock_guard lock(queue.mutex);
  return queue.actions.size();
}

void AdManager::PostDelay(Core::Action action, float delay) { StartRoutine(DelayedPost(std::move(action), delay)); }

void AdManager::Drain() {
  TaskQueue& queue = Queue();
  for (;;) {
    Core::Action action;
    {
      // The lock covers only the removal. Were it held during the call, an action that posts
      // another would lock the same non-recursive mutex twice on one thread. The queue is looked
      // at afresh each round, so an action that always posts itself again would keep this loop
      // from ending.
      std::lock_guard lock(queue.mutex);
      if (queue.actions.empty()) return;
      action = std::move(queue.actions.front());
      queue.actions.pop_front();
    }
    if (!action) continue;
    // The action has already left the queue, so one that throws is not tried again: with A, B and
    // C waiting and B throwing, A and B are gone and Pending gives 1.
    try {
      action();
    } catch (const std::exception& error) {
      // The rest waits for the next frame.
      Engine::Log::Exception(error);
      return;
    }
  }
}

void AdManager::OnFrame() { Drain(); }

bool AdManager::NetworkGate(const char* offlineWarning, const std::string& position) {
  const bool online = Utils::CheckNetworkOk();
  // The tracking point is sent for both outcomes, before any offline handling. A standard
  // exception from it is only logged, so that it does not stop the advertisement.
  try {
    TrackingPointUtil::Add("path_tolvane", "network_available", "network_if", online ? 1 : 0, "ad_position", position);
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("SDK Error \n") + error.what());
  }
  if (!online) Engine::Log::Warning(offlineWarning);
  return online;
}

std::string AdManager::RequiredPosition(const std::string& position) {
  if (!position.empty()) return position;
  Engine::Log::Error("广告位置字段必填，用于埋点");
  return "unlock_event";
}

void AdManager::StartRewardAd(int32_t tu, Core::Action onDoneCallback, Core::Action onFailCallback, bool showLoading,
                              const std::string& position) {
  if (!NetworkGate("StartRewardAd network error", position)) {
    if (onFailCallback) onFailCallback();
    RunAll(NetworkInvalidToastEvent);
    return;
  }
  const std::string where = RequiredPosition(position);
  Engine::Log::Message(Core::Format("[Ad]StartRewardAd: tu:[{0}]", tu));
  Core::Ref<AdManager> self(this);
  // Wraps the caller's failure so that the toast listeners follow it. It may run after this method
  // has returned, so it holds copies and looks the manager up through `self` rather than using
  // `this`. The offline path above raises the other list and returns, so one request does not
  // raise both.
  Core::Action failure = [self, onFailCallback] {
    if (onFailCallback) onFailCallback();
    if (AdManager* manager = self.Get()) RunAll(manager->AdFailedToastEvent);
  };
  if (!helper) {
    // Made only by Init; a request before it fails rather than waiting for ever.
    Engine::Log::Error("[Ad]StartRewardAd before Init");
    failure();
    return;
  }
  helper->StartRewardAd(tu, onDoneCallback, failure, showLoading, where);
}

void AdManager::StartFullscreenAd(int32_t tu, std::vector<AdType> adTypes, Core::Action onDoneCallback,
                                  Core::Action onFailCallback, bool showLoading, const std::string& position) {
  if (!NetworkGate("StartFullscreenAd network error", position)) {
    if (onFailCallback) onFailCallback();
    return;
  }
  const std::string where = RequiredPosition(position);
  Engine::Log::Message(Core::Format("[Ad]StartFullscreenAd: tu:[{0}]", tu));
  if (!helper) {
    Engine::Log::Error("[Ad]StartFullscreenAd before Init");
    if (onFailCallback) onFailCallback();
    return;
  }
  helper->StartFullScreenAd(tu, std::move(adTypes), onDoneCallback, onFailCallback, showLoading, where);
}

void AdManager::StartInfoFlowAd(int32_t tu, const std::string& uniqueId, InfoFlowType type, int x, int y, int width,
                                int height, Core::ActionOf<int32_t> onShow, Core::ActionOf<int32_t> onClick,
                                Core::ActionOf<int32_t> onClose, Core::ActionOf<int32_t> onFail,
                                const std::string& position) {
  if (!NetworkGate("StartInfoFlowAd network error", position)) return;
  const std::string where = RequiredPosition(position);
  Engine::Log::Message(Core::Format("[Ad]StartInfoFlowAd: tu:[{0},uniqueId:{1}]", tu, uniqueId));
  // onClose is passed before onClick, the reverse of this method's parameter order; both have one
  // type, so the compiler would not notice a mix-up. Without a helper the request is dropped and
  // onFail is not called.
  if (helper) helper->ShowInfoFlowAd(tu, uniqueId, type, x, y, width, height, onShow, onClose, onClick, onFail, where);
}

void AdManager::HideInfoFlowAd(int32_t tu, const std::string& uniqueId, bool bCache) {
  Engine::Log::Message(Core::Format("[Ad]HideInfoFlowAd: tu:[{0},uniqueId:{1}]", tu, uniqueId));
  if (helper) helper->HideInfoFlowAd(tu, uniqueId, bCache);
}

void AdManager::StartBannerAd(int32_t tu, const std::string&, Core::Action onShown, const std::string& position) {
  if (!NetworkGate("StartBannerAd network error", position)) return;
  Engine::Log::Message(Core::Format("[Ad]StartBannerAd: tu:[{0}] bottom banner for {1}", tu, position));
  if (helper) helper->showBannerAd(tu, 0, onShown, position);
}

void AdManager::HideBannerAd(int32_t tu) {
  if (helper) helper->hideBannerAd(tu);
}

void AdManager::StartSplashAd() {
  if (helper) helper->StartFeedsAd(AdConfig::TU_FullScreen_Common, "switch_foreground_ad", {}, {});
}

void AdManager::StartLumoraAd(int32_t tu, Core::Action onDoneCallback, Core::Action onFailCallback) {
  Engine::Log::Message(Core::Format("[Ad]StartLumoraAd: tu:[{0}]", tu));
  if (helper) helper->StartLumoraAd(tu, onDoneCallback, onFailCallback);
}

AdManager::AppStateModel AdManager::AppStateModel::Parse(const std::string& json) {
  using namespace Zyn::Data::Json;
  const std::shared_ptr<JObject> object = JObject::Parse(json);
  if (!object) throw Core::FormatError("the foreground message is no JSON object");
  AppStateModel model;
  // A missing or null field keeps the model's default, so {} yields isForeground false and
  // duration 0, which OnAppForeground treats as a move to the background.
  const JTokenPtr foreground = (*object)["isForeground"];
  if (foreground && foreground->Type != JType::None && foreground->Type != JType::Null) {
    model.isForeground = foreground->AsBool();
  }
  const JTokenPtr duration = (*object)["duration"];
  if (duration && duration->Type != JType::None && duration->Type != JType::Null) model.duration = duration->AsLong();
  return model;
}

void AdManager::OnAppForeground(const std::string& stateJson) {
  if (!AdParameters::IsSwitchAdOpen()) {
    Engine::Log::Warning("HalcyTuCache switch ad is closed, don't show ad");
    return;
  }
  if (!helper) {
    Engine::Log::Warning("HalcyTuCache HalcyHelp has not been initialized, can't show switch ad");
    return;
  }
  AppStateModel state;
  try {
    state = AppStateModel::Parse(stateJson);
  } catch (const std::exception& error) {
    Engine::Log::Exception(error);
    return;
  }
  if (!state.isForeground) {
    Engine::Log::Message(Core::Format("{0} OnAppBackground with duration {1}", Tag, state.duration));
    return;
  }
  Engine::Log::Message("HalcyTuCache prepare check show switch ad");
  const int64_t interval = AdParameters::GetSplashGapTime();
  // The duration is compared as it comes, without conversion, and the limit itself passes: with an
  // interval of 30, 29 is refused and 30 goes on. An interval of 0, also the fallback when the
  // remote read throws, lets through any duration from 0 up.
  if (state.duration < interval) {
    Engine::Log::Warning(Core::Format("{0} not show switch ad for duration {1} < {2}", Tag, state.duration, interval));
    return;
  }
  Engine::Log::Message(
      Core::Format("{0} Is show switch ad for duration {1} >= interval {2}", Tag, state.duration, interval));
  if (InterAdUtils::CouldShowAd()) {
    Engine::Log::Message("HalcyTuCache all pass through, show switch ad");
    helper->StartFeedsAd(AdConfig::TU_FullScreen_Common, "switch_foreground_ad", {}, {});
  } else {
    Engine::Log::Warning("HalcyTuCache Is inter ad run out, don't show switch ad");
  }
}

void AdManager::OnPause() {
  // The time is booked before saving, so that the save can include it.
  mGameTime().OnPauseChanged(true);
  mPrefs().Save();
}

void AdManager::OnResume() { mGameTime().OnPauseChanged(false); }

void AdManager::OnQuit() {
  mGameTime().OnPauseChanged(true);
  mPrefs().Save();
}

// The method is registered under the name that the Java side's message uses, so the string must
// change together with the sender.
void Describe(Core::TypeBuilder<AdManager>& type) {
  type.Name("AdManager")
      .Module("Game")
      .Base<Engine::Behaviour>()
      .Method("OnAppForeground", &AdManager::OnAppForeground);
}
