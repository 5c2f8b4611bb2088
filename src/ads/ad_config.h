#pragma once

// The game's ad constants. The unit ids are publisher configuration: they match the units the desktop's stand-in
// publisher serves.

#include <cstdint>

namespace AdConfig {

inline constexpr int32_t TU_Reward_Common = 1001;
inline constexpr int32_t TU_FullScreen_Common = 3001;
inline constexpr int32_t TU_Interstitial_Common = TU_FullScreen_Common;
inline constexpr int32_t TU_Native_Common = 4001;
inline constexpr int32_t TU_Lumora_Common = 7001;
inline constexpr int32_t TU_Lumora_HOME = 7002;
/// Unit 0 lets the unit cache pick the best configured banner unit.
inline constexpr int32_t TU_Banner_Common = 0;
inline constexpr int popAdRewardCoins = 50;
inline constexpr const char* Ad_NotLoad = "小视频正在赶来的路上，请稍后重试~";
inline constexpr const char* Ad_RewardInfo = "恭喜你获得{0}金币奖励~";
inline constexpr const char* Coin_NotEnough = "钻石不够";
inline constexpr const char* Interstitial_Position_Get_Reward = "get_reward";
inline constexpr const char* Interstitial_Position_Get_Items = "get_items";
inline constexpr const char* Interstitial_Position_Discharge_Items = "discharge_items";
inline constexpr const char* Interstitial_Position_Next_Level = "next_level";
inline constexpr const char* Interstitial_Position_Unlock_Item = "unlock_item";

}  // namespace AdConfig
