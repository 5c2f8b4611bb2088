#include "ads/sdk_util.h"

#include <exception>

#include <charconv>

#include "core/type.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "game/entity/game_entity.h"
#include "game/flow/game_event.h"
#include "runtime/events/event_bus.h"
#include "sdk/publisher/halcy.h"

namespace {

void StopGameTime() { GameEntity::SetGlobalScale(0); }
void RunGameTime() { GameEntity::SetGlobalScale(1); }
void HideBannerOnNoAds() { SDKUtil::HideBanner({}); }

void LogFailure(const std::exception& error) { Engine::Log::Error(std::string("SDK Error \n") + error.what()); }

}  // namespace

void SDKUtil::Init() {
  static bool done = false;
  if (done) return;
  done = true;
  try {
    Zyn::Events::EventBus<GameEvent>::Listen(GameEvent::NoAds, Core::Action(&HideBannerOnNoAds));
    OnAdStart.emplace_back(&StopGameTime);
    OnAdEnd.emplace_back(&RunGameTime);
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

void SDKUtil::RaiseAdStart() {
  for (const Core::Action& listener : std::vector<Core::Action>(OnAdStart)) listener();
}

void SDKUtil::RaiseAdEnd() {
  for (const Core::Action& listener : std::vector<Core::Action>(OnAdEnd)) listener();
}

namespace {

template <class N>
std::string Digits(N number) {
  char buffer[64];
  auto [end, failed] = std::to_chars(buffer, buffer + sizeof buffer, number);
  (void)failed;
  return std::string(buffer, end);
}

template <class... N>
bool TryNumber(const Core::Any& value, std::string& text) {
  return ((value.Is<N>() ? (text = Digits(value.Get<N>()), true) : false) || ...);
}

}  // namespace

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
    std::map<std::string, std::string> pairs;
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
  pairs["event"] = eventName;
  if (Engine::Preferences::GetInt("privacy_policy", 0) != 1) return;
  Halcy::Dictionary record;
  for (auto& [key, value] : pairs) record.Add(key, Core::Any(std::move(value)));
  Halcy::Halcy::Instance().Usage().record(path, record);
}

void SDKUtil::ShowRewardVideo(const std::string& key, Core::Action onSuccess, Core::Action onFail,
                              Core::Action onNoAds) {
  (void)onSuccess;
  (void)onNoAds;
  Engine::Log::Message("[SDK] no ad layer for the rewarded video " + key);
  if (onFail) onFail();
}

bool SDKUtil::IsRewardVideoReady(const std::string& key) {
  (void)key;
  return true;
}

void SDKUtil::ShowIsInterstitial(const std::string& key, Core::Delegate<void(bool)> onClose) {
  Engine::Log::Message("[SDK] no ad layer for the interstitial " + key);
  if (onClose) onClose(false);
}

void SDKUtil::ShowBanner(const std::string& key) { Engine::Log::Message("[SDK] no ad layer for the banner " + key); }

void SDKUtil::HideBanner(const std::string& key) { (void)key; }
