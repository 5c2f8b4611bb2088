#pragma once

// The seven-day sign-in: one reward day per local calendar day. The first cycle's days show until the player has
// signed that many times; then the repeating list runs for ever. State is two persistent values: "sevenSign", the
// local wall-clock reading of the last sign as raw milliseconds since 1970-01-01 00:00 (no time-zone conversion; 0
// means never), and "sevenSignCount", the signs done in total. A negative stored time (the declared 1970 default read
// east of UTC) is stored as 0 when read for a decision. Missed days reset nothing. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/object.h"
#include "engine/render/sprite.h"
#include "game/entity/setting_base.h"

enum class SignItemType { None, Coin, Diamond, CarModel, CarColor, PlayerModel, PlayerColor, PlayerHat, PlayerGlass };
REFLECT_ENUM(SignItemType, None, Coin, Diamond, CarModel, CarColor, PlayerModel, PlayerColor, PlayerHat, PlayerGlass);

/// One reward of a day.
class SevenSignItem : public Core::Object {
 public:
  SignItemType mItemType = SignItemType::None;
  /// Key of the cosmetic item, for the cosmetic kinds.
  std::string Key;
  int mCount = 1;
  Core::Ref<Engine::Sprite> Icon;

  /// Coins or diamonds are added; a cosmetic gets its bought flag (no unlock, selection, charge or event).
  void GetReward() const;
  /// Takes a cosmetic's bought flag back.
  void LoseReward() const;

  REFLECT(SevenSignItem);
};

/// A day's record in the lists and, as the single instance Ins(), the sign-in logic.
class SevenSignDay : public Core::Object {
 public:
  static inline const std::string key = "sevenSign";
  static inline const std::string keyCount = "sevenSignCount";

  std::vector<SevenSignItem> SevenSignItemList;

  static SevenSignDay& Ins();

  /// The local wall-clock reading of now, in whole milliseconds since 1970-01-01 00:00.
  static int64_t NowMilliseconds();
  static int64_t DayNumber(int64_t milliseconds) { return milliseconds / 86'400'000; }

  bool CheckCanSign() const;
  /// True for 0 or less, else when today's day number is past that of the value.
  bool CheckCanSign(int64_t millionSecond) const;
  /// Signs when today allows it.
  bool Sign() const;
  /// Signs without the day test.
  bool SignAnyway() const;
  int Count() const;
  bool IsFirst() const;
  /// The 0-based position of the next day to sign in the current list.
  int SignIndex() const;
  /// The list on screen: the first cycle stays up on the day it was completed.
  const std::vector<SevenSignDay>& GetRealDaily() const;
  /// The current list was just completed today; `showIndex` is then its length (else the sign count).
  bool OverRound(int& showIndex) const;
  const SevenSignDay* GetRewardData(int index, bool force = false) const;
  bool CanSign(int index) const;
  /// The normal sign by a tap on a day.
  void SignAndGetReward(int index) const;
  void ForceSignAndGetReward(int index) const;
  void GetReward() const;
  void LoseReward() const;
  /// A first-cycle reward has this key (false while the sign-in is off).
  static bool HasReward(const std::string& dataKey);
  /// Opens the sign-in window once a run, when the sign-in is on and unlocked and today allows a sign.
  void ShowDailyBox() const;

  // Debug operations.
  void ResetSign() const;
  void ResetTime() const;
  void LastSign() const;

  REFLECT(SevenSignDay);

 private:
  int64_t ReadTime() const;
};

class SevenSignSetting : public SettingBase<SevenSignSetting> {
 public:
  bool mOpen = false;
  std::vector<SevenSignDay> SevenSignListFirst;
  std::vector<SevenSignDay> SevenSignList;
  REFLECT(SevenSignSetting);
};

void RegisterSignTypes();
