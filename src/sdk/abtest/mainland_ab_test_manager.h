#pragma once

// The game's remote switches and numbers: the publisher's server-side A/B tests, read through the SDK wrapper's remote
// test module. Init enters the device into the diversions; every getter asks the module again (nothing is cached but
// the goal-guide table) and turns the text into what the caller needs, falling back to the getter's stated value when
// the text does not parse. A missing text counts as not equal, as unparsable, and as empty for the goal guide.
//
// Main thread only: each getter is one synchronous call into the Java side, whose failures reach the caller.

#include <map>
#include <optional>
#include <string>

#include "core/type_builder.h"
#include "game/entity/singleton.h"

namespace mainland {

enum class AdsIntervalDiscriminationType { Default = 0, Discrimination1 = 1, Discrimination2 = 2, Null = 99 };
enum class AdsIntervalDiscriminationTypeV2 {
  Default = 0,
  Discrimination1 = 1,
  Discrimination2 = 2,
  Discrimination3 = 3
};
enum class SmallLevelFigureType { Default = 0, Figure1 = 1, Figure2 = 2 };
enum class ADBreakType { Default = 0, NoDiamonds = 1, Diamonds = 2 };

REFLECT_ENUM(AdsIntervalDiscriminationType, Default, Discrimination1, Discrimination2, Null);
REFLECT_ENUM(AdsIntervalDiscriminationTypeV2, Default, Discrimination1, Discrimination2, Discrimination3);
REFLECT_ENUM(SmallLevelFigureType, Default, Figure1, Figure2);
REFLECT_ENUM(ADBreakType, Default, NoDiamonds, Diamonds);

class ABTestManager : public Singleton<ABTestManager> {
 public:
  static constexpr const char* TAG = "ABTestManager";

  /// Goal position id to the goal shown; filled at the first GetLevelGoalGuide and never cleared.
  std::map<int, std::string> guidelGoalDic;

  /// Triggers the game's nineteen diversions, in their fixed order. No guard: a second call triggers them again.
  void Init();

  bool IsNativeBiJia();
  /// True from the level limit ("level_id_native") on; below it, when the chapter reaches "story_id_native" (a text
  /// that is no whole number counts as 2, a missing one as 0). Both parameters are always asked.
  bool IsShowNativeAd(int level, int chapterId);
  int ShowLevelNativeAdLimit();
  bool IsSkipStory();
  int GetBeginSkipStory();
  bool IsNewLevelTest();
  /// "NormalNew" under the new level test, else "Normal".
  std::string GetLevelPath();
  bool IsShowLevelNativeAd();
  bool IsTaskTestExp();
  int GetTuCacheStrategy();
  int GetSplashTimeInterval();
  int GetLumoraLimitCount();
  /// Least seconds away from the game before a switch-back ad; 5 when the text is no whole number.
  int GetSplashGapTime();
  bool IsOpt3NativeTest();
  bool IsTestPurchaseEntry();
  bool IsTestNativeAd();
  static bool IsTestInterstitialAd();
  /// The splash eCPM limit; -1 when the text is no number.
  float GetSplashEcpmLimit();
  static bool IsTestLumora1();
  static bool IsTestLumora2();
  int GetLumoraShowTime();
  bool IsDanmuOpen();
  /// 0 (not the default 2) when the text is no whole number.
  int GetDanmuStartStory();
  bool NeedNewGoalGuide();
  /// The goal of a position from "guide_goal" (pieces "id,goal" split by "|"; the built-in table when the server
  /// sends none); "" for a position without one. A piece without a comma or with an id that is no whole number is
  /// skipped with a warning.
  std::string GetLevelGoalGuide(int positionId);
  /// Seconds of the in-game interstitial timer.
  int GetInterstitialInterval();
  bool IsShowNativeBottomAds();
  int GetNativeStartLevel();
  int GetNativeAdDuration();
  int GetNativeAdInterval();

  // Switches that are not tested: fixed answers.
  bool IsSwitchAdOpen() const { return true; }
  static constexpr bool IsInterstitialAdCdGroup() { return false; }
  static constexpr bool IsAdsAiporter() { return false; }
  static constexpr AdsIntervalDiscriminationType GetAdsIntervalDiscriminationType() {
    return AdsIntervalDiscriminationType::Default;
  }
  static constexpr bool HasExpensiveLevel() { return false; }
  static constexpr bool IsOpenSlapDropItem() { return false; }
  static constexpr bool IsOpenOverseerCount() { return true; }
  static constexpr bool HasOverseerRepurchase() { return true; }
  static constexpr bool IsPayDiamondReplace() { return false; }
  static constexpr bool IsPurchaseAnyItem() { return false; }
  /// Changes nothing.
  static void SetIsPurchaseAnyItem(bool) {}
  static constexpr SmallLevelFigureType GetSmallLevelFigureType() { return SmallLevelFigureType::Default; }
  static constexpr ADBreakType GetADBreakType() { return ADBreakType::Default; }
  static constexpr AdsIntervalDiscriminationTypeV2 GetAdsIntervalDiscriminationTypeV2() {
    return AdsIntervalDiscriminationTypeV2::Default;
  }
  static constexpr bool ShouldShowAdAtEndOfFirstLevel() { return false; }

  /// The built-in goal table, used when the server sends no "guide_goal".
  static const char* const DefaultGoalGuide;

 private:
  int GetParamIntValue(const std::string& paramName, int defaultValue = 0);
};

}  // namespace mainland
