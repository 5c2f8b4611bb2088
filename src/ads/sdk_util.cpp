/*
 * Passes advertisement and event requests from game code to the ad and analytics layers. A
 * rewarded request takes a hold on game time through the OnAdStart listeners and gives it back
 * through OnAdEnd; an interstitial first waits for an optional notice, then goes to RXAdManager.
 * Init adds the listeners that touch game time and, one frame later, asks for the banner and
 * starts the two ad timers on the delay host. The per-frame ticks share static timers and flags
 * with the close callbacks, which is how a closed ad restarts its own waiting time.
 */
#include "ads/sdk_util.h"

#include <charconv>
#include <exception>
#include <memory>
#include <utility>

#include "ads/ad_config.h"
#include "ads/ad_manager.h"
#include "ads/ad_parameters.h"
#include "ads/ad_prompts.h"
#include "ads/inter_ad_utils.h"
#include "ads/rx_ad_manager.h"
#include "ads/sdk_setting.h"
#include "ads/ui_ad_break.h"
#include "core/text/composite_format.h"
#include "core/text/number_text.h"
#include "core/type.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "extensions/schedule_extension.h"
#include "game/config/upgrade_data.h"
#include "game/config/upgrade_manager.h"
#include "game/entity/game_entity.h"
#include "game/flow/game_event.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_settings.h"
#include "game/save/save_manager.h"
#include "gameplay/player/brush_data.h"
#include "gameplay/player/player.h"
#include "runtime/events/event_bus.h"
#include "runtime/timers/delay.h"
#include "sdk/abtest/ab_test_setting.h"
#include "sdk/publisher/halcy.h"
#include "ui/common/pello_sdk.h"
#include "ui/common/rate_manager.h"
#include "ui/framework/ui_controller.h"
#include "util/markup/markup_util.h"

namespace Schedule = Zyn::Extension::ScheduleExtension;

namespace {

const std::string Tag = "HalcyTuCache";

// Ads overlap (a second rewarded request while the first one shows), so game time is held by a count: each start
// holds it, each end lets go of one hold, and time runs again only when no ad holds it.
int& Holds() {
  static int holds = 0;
  return holds;
}
void StopGameTime() {
  ++Holds();
  GameEntity::SetGlobalScale(0);
}
// With two overlapping ads the count goes 0, 1, 2: the first end leaves 1 and the scale stays 0,
// the second leaves 0 and sets the scale back to 1. The guard keeps a surplus end from taking the
// count below zero, where the next start would only bring it back to 0.
void RunGameTime() {
  if (Holds() > 0) --Holds();
  if (Holds() == 0) GameEntity::SetGlobalScale(1);
}

void LogFailure(const std::exception& error) { Engine::Log::Error(std::string("SDK Error \n") + error.what()); }

Engine::Behaviour* DelayHost() { return Zyn::Timers::Delay::Ins(); }

// A scene without a GameManager counts as not in play, so both ticks do nothing to their ads
// there.
bool InGame() {
  GameManager* game = GameManager::Ins.Get();
  return game && game->GamePhase == GamePhaseType::Gaming;
}

// The player stands in the land area: at or beyond the upgrade area's edge along z.
bool IsPlayerInLandArea() {
  GameManager* game = GameManager::Ins.Get();
  if (!game || !game->Player) return false;
  return game->Player->Position().z >= GeneralSetting::Ins().UpgradeAreaPosZ;
}

// The position keys; empty, with one warning, when the game ships no SDKSetting asset.
const SDKSetting* Keys() {
  static bool warned = false;
  try {
    return &SDKSetting::Ins();
  } catch (const std::exception& error) {
    if (!std::exchange(warned, true)) Engine::Log::Warning(std::string("SDK keys missing: ") + error.what());
    return nullptr;
  }
}
std::string BannerKey() { return Keys() ? Keys()->BannerKey : std::string(); }

template <class N>
std::string Digits(N number) {
  char buffer[64];
  // std::to_chars ignores the locale, writes the shortest text that reads back to the same
  // floating-point value (0.1f gives "0.1") and treats int8_t as a number: 65 gives "65", not "A".
  // It adds no terminating zero, hence the string is built up to end. The longest result of the
  // types used here fits well within 64 characters.
  auto [end, failed] = std::to_chars(buffer, buffer + sizeof buffer, number);
  (void)failed;
  return std::string(buffer, end);
}

template <class... N>
bool TryNumber(const Core::Any& value, std::string& text) {
  // The fold tries the types from left to right and stops at the first match; the comma expression
  // stores the digits and yields true. With no match, text is left untouched.
  return ((value.Is<N>() ? (text = Digits(value.Get<N>()), true) : false) || ...);
}

// The level of an upgrade track; a track whose table is not there (a test scene) adds no field.
template <class Row>
void AddTrackLevel(std::map<std::string, std::string>& pairs, const char* key) {
  try {
    // The right side of the assignment is evaluated first, so when GetInfo throws, no empty entry
    // is left behind under key.
    pairs[key] = std::to_string(UpgradeManager::GetInfo<Row>().Level());
  } catch (const std::exception&) {
  }
}

}  // namespace

Zyn::Data::Persistent::sBool& SDKUtil::RemoveAds() {
  // Never deleted, so the preference object can still be reached while other statics are destroyed
  // at exit.
  static Zyn::Data::Persistent::sBool* removeAds = new Zyn::Data::Persistent::sBool("RemoveAds", false);
  return *removeAds;
}

void SDKUtil::Init() {
  static bool done = false;
  if (done) return;
  // Set before the work starts: an Init that fails halfway is logged and not tried again, so the
  // listeners cannot be added twice.
  done = true;
  try {
    Zyn::Events::EventBus<GameEvent>::Listen(GameEvent::NoAds, Core::Action(&SDKUtil::NoAdsCallback));
    OnAdStart.emplace_back(&StopGameTime);
    OnAdEnd.emplace_back(&RunGameTime);
    Schedule::ExecuteNextFrame(DelayHost(), [] {
      Event("home_page_show");
      ShowBanner(BannerKey());
      StartInterstitialTimer();
      StartNativeBannerListener();
    });
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

int SDKUtil::GameTimeHolds() { return Holds(); }

void SDKUtil::RaiseAdStart() {
  // Walks a copy, so a listener may add to or remove from OnAdStart without upsetting the loop;
  // such a change counts from the next raise. RaiseAdEnd does the same.
  for (const Core::Action& listener : std::vector<Core::Action>(OnAdStart)) listener();
}

void SDKUtil::RaiseAdEnd() {
  for (const Core::Action& listener : std::vector<Core::Action>(OnAdEnd)) listener();
}

// Strings pass unchanged, then booleans, numbers and enumerations are tried; a value of some other
// type is recorded as its type's name, without its contents.
std::string SDKUtil::Text(const Core::Any& value) {
  if (!value.HasValue()) throw Core::ArgumentNullError("a value is missing");
  if (const auto* text = value.TryGet<std::string>()) return *text;
  if (const auto* flag = value.TryGet<bool>()) return *flag ? "True" : "False";
  std::string text;
  if (TryNumber<int32_t, int64_t, uint32_t, uint64_t, int16_t, uint16_t, int8_t, uint8_t, float, double>(value, text)) {
    return text;
  }
  const Core::Type& type = *value.GetType();
  if (type.IsEnum()) return type.EnumName(type.EnumToInteger(value.Data()));
  return type.Name();
}

void SDKUtil::Event(const std::string& eventName, const std::vector<Core::Any>& args) {
  if (args.size() % 2 != 0) {
    Engine::Log::Error("Event Args Error");
    return;
  }
  try {
    // The player's fields go in first, so a caller's pair can collide with them. With a
    // SaveManager present, an argument pair keyed "level" fails to emplace, throws, and ends in
    // the log below before Record is reached. Without one, the same pair is accepted.
    std::map<std::string, std::string> pairs;
    if (SaveManager* save = SaveManager::Ins.Get()) {
      pairs["level"] = std::to_string(save->LevelIndex.Value());
      pairs["coins"] = std::to_string(save->Coin.Value());
      pairs["diamond"] = std::to_string(save->Diamond.Value());
    }
    if (UpgradeManager::Ins) {
      AddTrackLevel<BrushData>(pairs, "sweep_num");
      AddTrackLevel<PickupRangeData>(pairs, "sweep_size");
      AddTrackLevel<RotateSpeedData>(pairs, "rotation_speed");
      AddTrackLevel<CapacityData>(pairs, "car_capacity");
      AddTrackLevel<MoveSpeedData>(pairs, "move_speed");
      AddTrackLevel<TransporterCapacityData>(pairs, "hauler_capacity");
      AddTrackLevel<TransporterMoveSpeedData>(pairs, "hauler_speed");
    }
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
      auto [at, added] = pairs.emplace(Text(args[i]), Text(args[i + 1]));
      if (!added) throw Core::DuplicateKeyError("the key " + at->first + " is given twice");
    }
    Record(PATH, eventName, std::move(pairs));
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

void SDKUtil::Record(const std::string& path, const std::string& eventName, std::map<std::string, std::string> pairs) {
  // Assigned rather than emplaced, so a caller's own "event" pair gives way to the event name.
  pairs["event"] = eventName;
  // An unset preference reads as 0 and counts as no consent.
  if (Engine::Preferences::GetInt("privacy_policy", 0) != 1) return;
  Halcy::Dictionary record;
  for (auto& [key, value] : pairs) record.Add(key, Core::Any(std::move(value)));
  Halcy::Halcy::Instance().Usage().record(path, record);
}

void SDKUtil::ShowRewardVideo(const std::string& key, Core::Action onSuccess, Core::Action onFail, Core::Action) {
  // Shared by the two callbacks and the catch below, as they can outlive this call. Whichever
  // comes first flips it, so the request pays out or fails once and releases one hold, even if the
  // SDK answers twice.
  auto ended = std::make_shared<bool>(false);
  bool started = false;
  try {
    Event("RewardVideo " + key + " Start");
    RaiseAdStart();
    // Set only after the start was raised, so the catch gives back a hold only if one was taken.
    // If ShowRewardedAD throws before either callback, the hold count goes from 0 to 1 and back to
    // 0, and onSuccess still runs.
    started = true;
    Core::ActionOf<std::string> closed = [onSuccess, ended](std::string) {
      if (std::exchange(*ended, true)) return;
      if (onSuccess) onSuccess();
      RaiseAdEnd();
      AdPrompts::ShowToastText("观看视频成功！", 3);
    };
    Core::ActionOf<std::string, int> failed = [onFail, ended](std::string, int) {
      if (std::exchange(*ended, true)) return;
      if (onFail) onFail();
      RaiseAdEnd();
    };
    // The reward callback is left empty because the reward is paid from the close callback; the
    // shown and click callbacks are not used either.
    RXAdManager::Instance()->ShowRewardedAD(key, {}, {}, closed, {}, failed);
  } catch (const std::exception& error) {
    // A failure inside the facade grants the reward and lets play go on; the request lets go of its hold on game
    // time once, whichever of its ends comes first.
    if (!std::exchange(*ended, true)) {
      if (onSuccess) onSuccess();
      if (started) RaiseAdEnd();
    }
    LogFailure(error);
  }
}

bool SDKUtil::IsRewardVideoReady(const std::string&) { return true; }
bool SDKUtil::IsInterstitialReady(const std::string&) { return true; }
void SDKUtil::SetInterstitialSpace(int) {}

std::string SDKUtil::InterstitialKey() { return Keys() ? Keys()->InterstitialKey : std::string(); }

void SDKUtil::ShowIsInterstitial(const std::string& key, Core::Delegate<void(bool)> onClose) {
  if (RemoveAds().Value()) return;
  try {
    const bool adBreak = ABTestSetting::Ins().ADBreak();
    UIADBreak* window = nullptr;
    if (UIController* ui = UIController::Ins.Get()) window = ui->GetWindow<UIADBreak>();
    // The window is looked up again through this reference when the ad closes, since it may be
    // gone by then.
    Core::Ref<UIADBreak> windowRef(window);
    if (adBreak && window) window->Show({});
    // ShowDuration, 2 seconds by default, when the group is on and the window exists; otherwise 0,
    // and the request still goes through the delay host.
    const float wait = adBreak && window ? window->ShowDuration : 0.0f;
    Schedule::ExecuteDelay(
        DelayHost(),
        [key, onClose, adBreak, windowRef] {
          Core::ActionOf<bool> closed = [key, onClose, adBreak, windowRef](bool shown) {
            if (adBreak) {
              if (UIADBreak* live = windowRef.Get()) live->Hide();
            }
            if (shown) Event("gbg_ad_shown_cp", {Core::Any(std::string("ad_tag")), Core::Any(key)});
            if (onClose) onClose(shown);
          };
          RXAdManager::Instance()->ShowInterstitialAD(key, closed);
        },
        wait);
  } catch (const std::exception& error) {
    RaiseAdEnd();
    LogFailure(error);
  }
}

void SDKUtil::ShowBanner(const std::string& key) {
  if (RemoveAds().Value()) return;
  try {
    Event("gbg_ad_should_show_cp", {Core::Any(std::string("ad_tag")), Core::Any(key)});
    AdManager::Instance()->StartBannerAd(AdConfig::TU_Banner_Common, key, {}, key);
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

// The key is ignored: ShowBanner and this both work on the single unit TU_Banner_Common, so the
// banner goes whatever key it was shown with.
void SDKUtil::HideBanner(const std::string&) {
  try {
    AdManager::Instance()->HideBannerAd(AdConfig::TU_Banner_Common);
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

// HideBanner does not look at RemoveAds, so this works even when the flag is already set.
void SDKUtil::NoAdsCallback() {
  try {
    HideBanner(BannerKey());
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

void SDKUtil::StartInterstitialTimer() {
  // Read once, so a later change of the remote value does not reach the running timer. A remote 30
  // gives 31 seconds; 0 gives 1, which the test below takes as switched off.
  const float interval = static_cast<float>(AdParameters::GetInterstitialInterval()) + 1.0f;
  if (interval <= 1) {
    Engine::Log::Warning("HalcyTuCache InterstitialTimer close timer interstitial ad");
    return;
  }
  Engine::Log::Warning(Core::Format("{0} InterstitialTimer start timer interstitial ad with {1}", Tag, interval));
  // The stop condition is never true, so the tick runs on for the rest of the run.
  Schedule::ExecuteUntil(
      DelayHost(), [interval] { InterstitialTick(interval); }, [] { return false; });
}

void SDKUtil::InterstitialTick(float interval) {
  // Time counts in menus and outside the land area too, so an ad may be due the moment the player
  // steps in.
  AdTimer += Engine::Time::DeltaTime();
  if (!InGame() || !IsPlayerInLandArea() || AdTimer < interval) return;
  // An ad does not cut into a drag of the joystick: a due interstitial waits for the finger to lift.
  if (Engine::Input::GetMouseButton(0)) return;
  // With the advertisements bought away no interstitial ever shows; the timer stays over its interval, so asking
  // again would cost every frame.
  if (RemoveAds().Value()) return;
  // Only a shown ad restarts the wait. A refused request leaves AdTimer past the interval, so the
  // next eligible frame asks again.
  auto closed = [](bool shown) {
    if (!shown) return;
    Engine::Log::Warning("HalcyTuCache InterstitialTimer do close timer interstitial, reset timer 0");
    AdTimer = 0;
  };
  if (ABTestSetting::Ins().ADBreak()) {
    // The notice would otherwise open again at every frame while the gate refuses.
    if (!InterAdUtils::ShouldShowInterstitialAd(SDKUtil::InterstitialKey() + "_timer")) return;
    // Reset before asking, because the request goes out only after the notice has stood its time;
    // otherwise each frame in between would ask again and open another notice.
    AdTimer = 0;
  }
  ShowIsInterstitial(SDKUtil::InterstitialKey() + "_timer", closed);
}

void SDKUtil::StartNativeBannerListener() {
  if (!AdParameters::IsShowNativeBottomAds()) {
    Engine::Log::Warning("HalcyTuCache native banner ads is not to show");
    return;
  }
  const int startLevel = AdParameters::GetNativeStartLevel();
  const auto duration = static_cast<float>(AdParameters::GetNativeAdDuration());
  const auto interval = static_cast<float>(AdParameters::GetNativeAdInterval());
  // Two stages: the level is polled until it reaches startLevel, then the endless tick begins. A
  // missing SaveManager just keeps it waiting.
  Schedule::ExecuteWhen(
      DelayHost(),
      [duration, interval] {
        Schedule::ExecuteUntil(
            DelayHost(), [duration, interval] { NativeBannerTick(duration, interval); }, [] { return false; });
      },
      [startLevel] {
        SaveManager* save = SaveManager::Ins.Get();
        return save && save->LevelIndex.Value() >= startLevel;
      });
}

// sNativeAdTicks measures the time since the banner last changed state: shown time while it
// displays, waiting time while it does not. With duration 30 and interval 60, the first entry into
// the land area shows it at once, it closes after 30 seconds and may return 60 seconds later.
// Leaving the area closes it early and starts the full interval.
void SDKUtil::NativeBannerTick(float duration, float interval) {
  sNativeAdTicks += Engine::Time::DeltaTime();
  const bool inGame = InGame();
  const bool inLand = IsPlayerInLandArea();
  if (sNativeAdTicks - sNativeAdLogTicks >= 1) {
    Engine::Log::Message(Core::Format("{0} native banner ad ticks: {1};", Tag, sNativeAdTicks) +
                         Core::Format(" isNativeAdDisplaying: {0};", sIsNativeAdDisplaying) +
                         Core::Format(" isInGame: {0};", inGame) + Core::Format(" isPlayerInLandArea: {0};", inLand) +
                         Core::Format(" native ad duration: {0};", duration) +
                         Core::Format(" native ad interval: {0};", interval));
    sNativeAdLogTicks = sNativeAdTicks;
  } else if (sNativeAdTicks < sNativeAdLogTicks) {
    // A show or hide puts the ticks back to 0. Without following them down, a reset at 30 would
    // silence the log until the ticks passed 31.
    sNativeAdLogTicks = sNativeAdTicks;
  }
  // Outside play the banner keeps its state while the ticks go on, so a duration that ran out
  // meanwhile closes it on the first tick back in play.
  if (!inGame) return;
  auto hide = [] {
    RXAdManager::Instance()->HideNativeAdAtBottom("LandAreaNativeBanner");
    sNativeAdTicks = 0;
    sIsNativeAdDisplaying = false;
  };
  if (inLand && !sIsNativeAdDisplaying) {
    if (sNativeAdTicks >= interval || !sHasShowBannerOnce) {
      Engine::Log::Message(
          Core::Format("{0} has passed native banner ads interval {1}, show native banner ads", Tag, interval));
      // State is set before the call, so a close callback that arrives during it has the last word
      // and is not overwritten.
      sNativeAdTicks = 0;
      sIsNativeAdDisplaying = true;
      sHasShowBannerOnce = true;
      RXAdManager::Instance()->showNativeAdAtBottom("LandAreaNativeBanner", [] {
        Engine::Log::Message("HalcyTuCache handle close native banner SO reset ticks");
        sNativeAdTicks = 0;
        sIsNativeAdDisplaying = false;
      });
    }
  } else if (inLand && sIsNativeAdDisplaying) {
    if (sNativeAdTicks >= duration) {
      Engine::Log::Message(
          Core::Format("{0} has passed native banner ads duration {1}, close native banner ads", Tag, duration));
      hide();
    }
  } else if (!inLand && sIsNativeAdDisplaying) {
    Engine::Log::Message("HalcyTuCache has left game area, close native banner ads");
    hide();
  }
}

void SDKUtil::Rate() {
  try {
    PelloSDK::Rate().Show();
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

void SDKUtil::GetAbTriggerDiversion(const std::string& diversion) {
  try {
    PelloSDK::ABTest().triggerDiversion(diversion);
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

std::string SDKUtil::GetParamStringValue(const std::string& key, const std::string& defaultValue) {
  return AdParameters::Text(key, defaultValue);
}

void SDKUtil::Log(const std::string& message) {
  // Only the prefix is coloured; the message follows the markup as it is.
  Engine::Log::Message(Zyn::UI::Markup::MarkupExtension::ToMarkup("[SDK]\t", Core::Color(1, 0.92f, 0.016f, 1)) +
                       message);
}
