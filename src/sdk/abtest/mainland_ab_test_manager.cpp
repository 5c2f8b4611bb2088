/*
 * Answers the game's feature questions from remote parameters. Init triggers the listed
 * diversions; the getters read parameters by name through RemoteParams and turn them into
 * switches, limits and intervals, each with its own default. They keep no copy here, except for
 * the goal guide, which is parsed into a map on first use and served from there.
 */
#include "sdk/abtest/mainland_ab_test_manager.h"

#include <string_view>

#include "core/text/composite_format.h"
#include "core/text/number_text.h"
#include "engine/system/log.h"
#include "sdk/abtest/remote_params.h"
#include "sdk/publisher/halcy.h"

namespace mainland {

namespace {

using RemoteParams::Equals;
using RemoteParams::WholeNumber;

// Init triggers these in the order listed. They are separate from the parameter names the getters
// read, so a new experiment may need an entry here as well as a getter.
constexpr const char* Diversions[] = {
    "DIV_NATIVE_BIJIA",
    "DIV_LOVE_SKIPSTORY",
    "DIV_CACHE_TU_REQUEST_0308",
    "DIV_LEVEL_BOTTOM_NATIVE_0308",
    "DIV_LEVEL_TEST3",
    "DIV_TASK_TEST",
    "DIV_NEW_NATIVE_AD_0322",
    "DIV_NEW_PURCHASE_ENTRANCE_0322",
    "DIV_NATIVE_AD_OPTIMIZE_0322",
    "DIV_NEW_INTERSTITIAL_AD_0322",
    "DIV_LUMORA_0329",
    "DIV_BULLETSCREEN_TEST",
    "DIV_GUIDE_TEST",
    "DIV_PRESET_1",
    "DIV_PRESET_2",
    "DIV_PRESET_3",
    "DIV_PRESET_4",
    "DIV_PRESET_5",
    "DIV_NATIVE_AD_0608",
};

// Splits at every separator; empty pieces count.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  // The pieces are views into the text, so the caller's string must outlive them. There is at
  // least one piece: "" gives one empty piece, and "a,,b" gives "a", "" and "b".
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

}  // namespace

// One literal, kept whole so that the text can be found as it stands.
// clang-format off
const char* const ABTestManager::DefaultGoalGuide =
    "101,按住屏幕拖动移动人物\n快去领取您的启动资金吧|102, 打造帝国工厂:  开启工厂|103,建造生产线|104,搬运小黄鸭|105,出售小黄鸭|106,开始赚钱啦|107,新的征程：温州造鞋厂|108,新的征程：进军造车行业|109,新的征程：高端电子市场|110,新的征程：影视周边产品|111,新的征程：玩具大亨";
// clang-format on

void ABTestManager::Init() {
  Halcy::ABTest& remote = Halcy::Halcy::Instance().ABTest();
  for (const char* diversion : Diversions) remote.triggerDiversion(diversion);
}

int ABTestManager::GetParamIntValue(const std::string& paramName, int defaultValue) {
  // The default goes in twice, as the text to read when the parameter is absent and as the number
  // to fall back on.
  return WholeNumber(paramName, std::to_string(defaultValue), defaultValue);
}

bool ABTestManager::IsNativeBiJia() { return Equals("nativefullscreen", "0", "1"); }

bool ABTestManager::IsShowNativeAd(int level, int chapterId) {
  // Either condition is enough. With a limit of 3 and a first story of 2, level 3 shows the ad in
  // any chapter, while level 1 shows it from chapter 2 on.
  const int limit = ShowLevelNativeAdLimit();
  const std::optional<std::string> story = RemoteParams::Get("story_id_native", "2");
  // Both parameters have been read by now, even when the level alone decides.
  if (level >= limit) return true;
  // A text that is no whole number counts as the default story, 2.
  const int firstStory = story ? RemoteParams::ParseWhole(story).value_or(2) : 0;
  // An absent story text has become 0 above, which lets through every chapter id that is not
  // negative.
  return chapterId >= firstStory;
}

int ABTestManager::ShowLevelNativeAdLimit() { return GetParamIntValue("level_id_native", 3); }
bool ABTestManager::IsSkipStory() { return GetParamIntValue("SkipStory", 0) > 0; }
// The same parameter as IsSkipStory, here as the number itself: 3 means true there and 3 here.
int ABTestManager::GetBeginSkipStory() { return GetParamIntValue("SkipStory", 0); }
bool ABTestManager::IsNewLevelTest() { return GetParamIntValue("level_test3", 0) > 0; }
std::string ABTestManager::GetLevelPath() { return IsNewLevelTest() ? "NormalNew" : "Normal"; }
bool ABTestManager::IsShowLevelNativeAd() { return GetParamIntValue("level_bottom_native_0308", 0) > 0; }
bool ABTestManager::IsTaskTestExp() { return GetParamIntValue("task_test", 0) > 0; }
int ABTestManager::GetTuCacheStrategy() { return GetParamIntValue("cache_tu_request_0308", 0); }
int ABTestManager::GetSplashTimeInterval() { return GetParamIntValue("splash_time_interval", 0); }
int ABTestManager::GetLumoraLimitCount() { return GetParamIntValue("lumora_app_limit", 3); }
// Shares its parameter with GetSplashTimeInterval but passes 5 as the numeric fallback, where that
// getter passes 0, so the two can differ on the same answer.
int ABTestManager::GetSplashGapTime() { return WholeNumber("splash_time_interval", "0", 5); }
// Only exactly 1 turns this on. Switches written with > 0, such as IsTaskTestExp, also accept 2
// and above, so the two forms are not interchangeable.
bool ABTestManager::IsOpt3NativeTest() { return GetParamIntValue("new_native_ad_0322", 0) == 1; }
bool ABTestManager::IsTestPurchaseEntry() { return Equals("new_purchace_entrance_0322", "0", "1"); }
bool ABTestManager::IsTestNativeAd() { return Equals("native_ad_optimize_0322", "0", "1"); }
bool ABTestManager::IsTestInterstitialAd() { return Equals("new_interstitial_ad_0322", "0", "1"); }
float ABTestManager::GetSplashEcpmLimit() { return RemoteParams::DecimalNumber("splash_limit_price", "-1", -1); }
// This and IsTestLumora2 look for different values of one parameter, so the two name separate arms
// of the same experiment.
bool ABTestManager::IsTestLumora1() { return Equals("lumora_0329", "0", "1"); }
bool ABTestManager::IsTestLumora2() { return Equals("lumora_0329", "0", "2"); }
int ABTestManager::GetLumoraShowTime() { return GetParamIntValue("lumora_limit_time", 20); }
bool ABTestManager::IsDanmuOpen() { return GetParamIntValue("bullet_screen_test", 0) == 1; }
// The text default is "2" but the numeric fallback is 0, unlike getters that go through
// GetParamIntValue, where the two agree.
int ABTestManager::GetDanmuStartStory() { return WholeNumber("bullet_screen_open_story", "2", 0); }
bool ABTestManager::NeedNewGoalGuide() { return GetParamIntValue("guide_test", 0) == 1; }
int ABTestManager::GetInterstitialInterval() { return GetParamIntValue("CD_ingame_interstitial", 120); }
bool ABTestManager::IsShowNativeBottomAds() { return GetParamIntValue("native_ad_0608", 0) == 1; }
int ABTestManager::GetNativeStartLevel() { return GetParamIntValue("native_ad_start", 2); }
int ABTestManager::GetNativeAdDuration() { return GetParamIntValue("native_ad_duration", 10); }
int ABTestManager::GetNativeAdInterval() { return GetParamIntValue("native_ad_interval", 50); }

std::string ABTestManager::GetLevelGoalGuide(int positionId) {
  // An empty map means not parsed yet. Once one piece has been accepted, later remote changes are
  // not picked up; if every piece was skipped, the next call reads and parses again.
  if (guidelGoalDic.empty()) {
    // Absent and empty answers both end up as "", and so as the built-in guide.
    std::string config = RemoteParams::Get("guide_goal", "").value_or("");
    if (config.empty()) {
      Engine::Log::Warning("ABTestManager GetLevelGoalGuide goalConfig is empty !!!");
      config = DefaultGoalGuide;
    } else {
      Engine::Log::Message("ABTestManager GetLevelGoalGuide goalConfig is " + config);
    }
    // Entries are separated by '|' and each is an id, a comma and a text: "103,x|104,y" gives 103
    // -> x and 104 -> y. The views point into config, which lives until the loop is done.
    for (std::string_view piece : Split(config, '|')) {
      const std::vector<std::string_view> parts = Split(piece, ',');
      // parts[0] exists even for an empty piece, because Split returns at least one; parts[1] is
      // used only after the size check below.
      const std::optional<int> id = Core::TryParseInt<int>(parts[0]);
      if (parts.size() < 2 || !id) {
        Engine::Log::Warning(std::string(TAG) + " GetLevelGoalGuide skips the piece \"" + std::string(piece) + "\"");
        continue;
      }
      // Only the text up to a second ASCII comma is kept, so "101,a,b" gives "a"; full-width
      // commas do not split. Spaces stay: "102, x" gives " x".
      const std::string goal(parts[1]);
      // A repeated id replaces the earlier text.
      guidelGoalDic[*id] = goal;
      Engine::Log::Message(Core::Format("{0} GetLevelGoalGuide id={1} goal={2}", TAG, *id, goal));
    }
  }
  const auto found = guidelGoalDic.find(positionId);
  // An id without an entry gives an empty text, with no warning logged.
  return found == guidelGoalDic.end() ? std::string() : found->second;
}

}  // namespace mainland
