/*
 * Decides whether an interstitial may show and records the ones that did. ShouldShowInterstitialAd
 * compares the player's level with the configuration, then CouldShowAd asks for the day's count
 * and the cool-down. The checks count nothing themselves, so a caller must run OnInterAdShown
 * after a show. Configuration and begin levels are parsed on first use and held in file-level
 * variables until ResetForRun, while the date and count go through Preferences and outlast it.
 */
#include "ads/inter_ad_utils.h"

#include <memory>

#include "ads/ad_parameters.h"
#include "core/text/composite_format.h"
#include "core/text/number_text.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "game/save/save_manager.h"
#include "game/save/time_util.h"
#include "sdk/platform/crash_report.h"
#include "storage/json/j_object.h"
#include "storage/json/j_token.h"

namespace InterAdUtils {

namespace {

const std::string Tag = "HalcyTuCache";
// Marks that no interstitial has shown yet: a game time minus this value is about 3.4e38, above
// any int cool-down, so the first check passes. A zero here would block interstitials during the
// first cool-down seconds of game time.
constexpr float LowestTime = std::numeric_limits<float>::lowest();

std::optional<IntervalAdGateConfig> _sIntervalAdGateConfig;
std::optional<InterstitialAdBeginLevel> _sInterstitialAdBeginLevel;
float _sAdLastDateTime = LowestTime;

int Parsed(const std::string& text) {
  const std::optional<int32_t> value = Core::TryParseInt<int32_t>(text);
  return value ? *value : 0;
}

std::string Passed(bool passed) { return passed ? "通过检验" : "未通过检验"; }

// Gives 0 while there is no SaveManager, which the default begin level of 2 refuses.
int LevelIndex() {
  SaveManager* save = SaveManager::Ins.Get();
  return save ? save->LevelIndex.Value() : 0;
}

}  // namespace

std::string IntervalAdGateConfig::ToString() const {
  return Core::Format("Level: {0}, DailyLimit: {1}, Cd: {2}", Level, DailyLimit, Cd);
}

int InterstitialAdBeginLevel::GetLevelLimit(const std::string& position) const {
  if (position == "get_reward") return get_reward;
  if (position == "get_items") return get_items;
  if (position == "discharge_items") return discharge_items;
  if (position == "next_level") return next_level;
  if (position == "unlock_item") return unlock_item;
  return 3;
}

// Month and day have no leading zero, as in 2024-3-7. The text is only compared for equality with
// the stored date, so changing the pattern would make a stored date look like another day and
// restart the count.
std::string Today() { return TimeUtil::DateTimeFromTimestampS(TimeUtil::GetNowTimestampS()).ToString("yyyy-M-d"); }

const IntervalAdGateConfig& GetAdConfig() {
  // A remote value that changes after the first call has no effect until ResetForRun, which also
  // invalidates references returned earlier.
  if (!_sIntervalAdGateConfig) {
    const std::string level = AdParameters::Text("level_id_interstitial", "2");
    const std::string limit = AdParameters::Text("limited_number_interstitial", "40");
    const std::string cd = AdParameters::Text("CDUnidentified_interstitial", "60");
    _sIntervalAdGateConfig = IntervalAdGateConfig{Parsed(level), Parsed(limit), Parsed(cd)};
    Engine::Log::Message("HalcyTuCache InterAd Param levelValue:" + level + ", limitValue: " + limit +
                         ", cdValue: " + cd);
  }
  return *_sIntervalAdGateConfig;
}

bool ShouldShowInterstitialAd(const std::string& position) {
  const IntervalAdGateConfig& config = GetAdConfig();
  const int level = LevelIndex();
  Engine::Log::Message(
      Core::Format("{0} {1} ShouldShowInterstitialAd() level:[{2}]; adConfig.Level:[{3}]; position:[{4}]", Tag, TAG,
                   level, config.Level, position));
  // Tested before CouldShowAd, so a refusal here leaves the stored count untouched. With Level 2,
  // index 1 is refused and index 2 goes on.
  if (level < config.Level) {
    Engine::Log::Warning("HalcyTuCache InterAdUtils ShouldShowInterstitialAd() level not match");
    return false;
  }
  if (CouldShowAd()) return true;
  Engine::Log::Warning("HalcyTuCache InterAdUtils.ShouldShowInterstitialAd() CouldShowAd() == false");
  return false;
}

bool CouldShowAd() {
  if (IsInterAdShowTimesReachLimit()) return false;
  if (IsWithinCdTime()) return false;
  Engine::Log::Message("HalcyTuCache CouldShowAd() final pass Check");
  return true;
}

bool IsInterAdShowTimesReachLimit() {
  const std::string stored = GetInterAdLastShowDate();
  // This query also writes: it zeroes the count but keeps the old date, so the reset repeats until
  // OnInterAdShown saves today's. With a limit of 40, a count of 40 from yesterday becomes 0 and
  // passes, while 40 from today blocks.
  if (Today() != stored) SetAdShowTimes(0);
  const int times = GetAdShowTimes();
  const int limit = GetAdConfig().DailyLimit;
  const std::string verdict = Passed(times < limit);
  Engine::Log::Message(Core::Format("{0} {1} 上次插屏展示时间：{2}，今天展示插屏次数：{3}，展示插屏上限：{4}，{5}", Tag,
                                    TAG, stored, times, limit, verdict));
  Engine::Log::Message(Core::Format(
      "{0} {1} IsInterAdShowTimesReachLimit 上次插屏展示时间：{2}，今天展示插屏次数：{3}，展示插屏上限：{4}，{5}", Tag,
      TAG, stored, times, limit, verdict));
  return times >= limit;
}

bool IsWithinCdTime() {
  const float now = Engine::Time::GameTime();
  const float gap = now - _sAdLastDateTime;
  const int cd = GetAdConfig().Cd;
  Engine::Log::Message(
      Core::Format("{0} IsWithinCdTime 当前时间：{1}，上次插屏展示时间：{2}，时间间隔：{3}s，cd：{4}，{5}", Tag, now,
                   _sAdLastDateTime, gap, cd, Passed(gap > static_cast<float>(cd))));
  // The bound is inclusive: with a cool-down of 60 and a last show at 100, a check at 160 is still
  // blocked and one at 160.5 passes.
  return gap <= static_cast<float>(cd);
}

void OnInterAdShown() {
  const std::string stored = GetInterAdLastShowDate();
  const std::string today = Today();
  // The first show of a new day counts as 1 whatever number is stored, so this does not depend on
  // the reset in IsInterAdShowTimesReachLimit having run.
  int times = 1;
  if (stored == today) {
    times = GetAdShowTimes() + 1;
  } else {
    SetInterAdLastShowDate(today);
  }
  SetAdShowTimes(times);
  _sAdLastDateTime = Engine::Time::GameTime();
  Engine::Log::Message(Core::Format("{0} InterAdUtils.OnInterAdShown() times: {1}", Tag, times));
}

std::string GetInterAdLastShowDate() { return Engine::Preferences::GetString(KEY_INTER_AD_SHOW_DATE, ""); }
void SetInterAdLastShowDate(const std::string& date) { Engine::Preferences::SetString(KEY_INTER_AD_SHOW_DATE, date); }
int GetAdShowTimes() { return Engine::Preferences::GetInt(KEY_INTER_AD_SHOW_TIMES, 0); }
void SetAdShowTimes(int times) { Engine::Preferences::SetInt(KEY_INTER_AD_SHOW_TIMES, times); }

const InterstitialAdBeginLevel& GetInterstitialAdBeginLevel() {
  if (!_sInterstitialAdBeginLevel) {
    const std::string text = AdParameters::Text(
        "interstitial_ad_list", R"({"get_reward":3,"get_items":3,"discharge_items":3,"next_level":3,"unlock_item":3})");
    Engine::Log::Message("HalcyTuCache InterAdUtils GetInterstitialAdBeginLevel() adBeginLevelConfigStr: " + text);
    InterstitialAdBeginLevel levels;
    if (!text.empty()) {
      try {
        const auto object = Zyn::Data::Json::JObject::Parse(text);
        // The pairs point into the local levels, whose fields start at 3, so a missing name or a
        // value that is no number keeps 3.
        for (auto [name, field] : {std::pair{"get_reward", &levels.get_reward},
                                   {"get_items", &levels.get_items},
                                   {"discharge_items", &levels.discharge_items},
                                   {"next_level", &levels.next_level},
                                   {"unlock_item", &levels.unlock_item}}) {
          const Zyn::Data::Json::JTokenPtr value = (*object)[name];
          if (value && value->Type == Zyn::Data::Json::JType::Number) *field = value->AsInt();
        }
      } catch (const std::exception& error) {
        Engine::Log::Error(std::string("InterAdUtils parse interstitial_ad_list error : ") + error.what());
        CrashReport::Exception(error, "parse interstitial_ad_list error");
      }
    }
    // Reached after a failed parse too, so bad text is reported once and not parsed again before
    // ResetForRun.
    _sInterstitialAdBeginLevel = levels;
  }
  return *_sInterstitialAdBeginLevel;
}

// Prints the count as stored, without the new-day reset, so it can still be that of an earlier
// day.
void Dump() {
  Engine::Log::Message(Core::Format("{0} ad interval config {1}", Tag, GetAdConfig().ToString()));
  Engine::Log::Message(
      Core::Format("{0} IsInterAdShowTimesReachLimit 上次插屏展示时间：{1}，今天展示插屏次数：{2}，展示插屏上限：{3}",
                   Tag, GetInterAdLastShowDate(), GetAdShowTimes(), GetAdConfig().DailyLimit));
}

void ResetForRun() {
  _sIntervalAdGateConfig.reset();
  _sInterstitialAdBeginLevel.reset();
  _sAdLastDateTime = LowestTime;
}

}  // namespace InterAdUtils
