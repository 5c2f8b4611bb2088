#pragma once

// The interstitial gate: whether an interstitial (or a switch-back advertisement) may show, from the player's level,
// a daily count and a cool-down, and the counting of each one shown.
//
// The remote texts "level_id_interstitial" ("2"), "limited_number_interstitial" ("40") and
// "CDUnidentified_interstitial" ("60" s) are read once a run; a text that is no decimal integer gives 0 (a limit of 0
// blocks every interstitial). The day count lives in the raw preferences INTER_AD_UTILS_KEY_INTER_AD_SHOW_DATE (the
// local date "yyyy-M-d") and INTER_AD_UTILS_KEY_INTER_AD_SHOW_TIMES and starts again on a new local day; the
// cool-down is engine game time since the last shown one, in memory only. Main thread only.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace InterAdUtils {

inline constexpr const char* TAG = "InterAdUtils";
inline constexpr const char* KEY_INTER_AD_SHOW_DATE = "INTER_AD_UTILS_KEY_INTER_AD_SHOW_DATE";
inline constexpr const char* KEY_INTER_AD_SHOW_TIMES = "INTER_AD_UTILS_KEY_INTER_AD_SHOW_TIMES";

struct IntervalAdGateConfig {
  int Level = 0;
  int DailyLimit = 0;
  int Cd = 0;
  /// "Level: {0}, DailyLimit: {1}, Cd: {2}".
  std::string ToString() const;
};

/// The begin level of each interstitial position; 3 for any other position.
struct InterstitialAdBeginLevel {
  int get_reward = 3, get_items = 3, discharge_items = 3, next_level = 3, unlock_item = 3;
  int GetLevelLimit(const std::string& position) const;
};

/// The level, the daily limit and the cool-down; the position is only logged.
bool ShouldShowInterstitialAd(const std::string& position);
/// The daily limit, then the cool-down.
bool CouldShowAd();
bool IsInterAdShowTimesReachLimit();
bool IsWithinCdTime();
/// Counts a shown interstitial for today and starts the cool-down.
void OnInterAdShown();
const IntervalAdGateConfig& GetAdConfig();
std::string GetInterAdLastShowDate();
void SetInterAdLastShowDate(const std::string& date);
int GetAdShowTimes();
void SetAdShowTimes(int times);
const InterstitialAdBeginLevel& GetInterstitialAdBeginLevel();
void Dump();
/// The local date of now as "yyyy-M-d".
std::string Today();
/// Forgets the configuration and the cool-down, as a new run of the program would.
void ResetForRun();

}  // namespace InterAdUtils
