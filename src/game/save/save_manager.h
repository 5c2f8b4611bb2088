#pragma once

// The player's profile: wallet, level indexes, switches and unlock flags, each a persistent value stored under its
// field name and written through at every assignment. The manager of the game scene; callers read and assign the
// values directly. Creating it counts a launch, sets the vibration switch from EnableVibrate and installs the wallet
// that the upgrade rows pay from; a frame after each enable it sets the master volume from EnableSound. Every change
// of Coin or Diamond after the first one since the manager was made is reported as a "path_asset" tracking point
// ("get_coin" or "get_diamond", "add_if" 1 or 0 and the signed difference as "number"). When the preference store
// was found damaged, the first enable of the run tells the player so in a toast: what the last good copy restored
// (level and coins), or that the progress starts anew. Main thread only.

#include <optional>
#include <string>

#include "game/entity/game_entity.h"
#include "storage/s_bool.h"
#include "storage/s_date_time.h"
#include "storage/save_number.h"

class SaveManager : public GameEntityOf<SaveManager> {
 public:
  using sInt = Zyn::Data::Persistent::sInt;
  using sBool = Zyn::Data::Persistent::sBool;
  using sDateTime = Zyn::Data::Persistent::sDateTime;

  SaveManager();

  sDateTime RegisterTime;
  /// Launches: one more each time the manager is created.
  sInt LaunchTime{"LaunchTime", 0};
  sBool ShowRateInFirstLevel{"ShowRateInFirstLevel", false};
  sBool ShowInterstitial{"ShowInterstitial", false};
  /// The current main and bonus levels, 1-based.
  sInt LevelIndex{"LevelIndex", 1};
  sInt BonusLevelIndex{"BonusLevelIndex", 1};
  sInt RandLevelIndex{"RandLevelIndex", 0};
  sInt Coin{"Coin", 0};
  sInt Diamond{"Diamond", 0};
  sBool EnableSound{"EnableSound", true};
  sBool EnableVibrate{"EnableVibrate", true};
  /// The truck was bought: it works from the start of every level.
  sBool EnableForeverTransporter{"EnableForeverTransporter", false};
  sBool UnlockStore{"UnlockStore", false};
  sBool UnlockBonusLevel{"UnlockBonusLevel", false};
  sBool UnlockDaily{"UnlockDaily", false};

  /// The values last reported; -1 until the first change after creation.
  int mLastDiamondValue = -1;
  int mLastCoinValue = -1;

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  /// The text that tells the player how a damaged store was recovered, once a run; none when it was intact or the
  /// text was taken before.
  std::optional<std::string> TakeRecoveryNotice();

  REFLECT(SaveManager);

 private:
  void OnCoinValueChange(int32_t value);
  void OnDiamondValueChange(int32_t value);
  Core::ActionOf<int32_t> coinHandler_;
  Core::ActionOf<int32_t> diamondHandler_;
};

/// A persistent record type with no fields of its own.
class SaveSlotData : public Core::Object {
 public:
  REFLECT(SaveSlotData);
};
