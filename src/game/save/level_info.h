#pragma once

// The record of one main or bonus level: lock, stars and the times of the last entry and the last recycling, stored
// under "Level_<n>_" or "BonusLevel_<n>_" followed by the field name. The replay countdown counts whole seconds:
// R = PlayCountDown truncated minus the whole seconds since LastEnterTime; the level is in its countdown while R >= 0.

#include <memory>
#include <string>

#include "core/time/time_span.h"
#include "game/config/level_data.h"
#include "storage/s_bool.h"
#include "storage/s_date_time.h"
#include "storage/save_number.h"

class LevelInfo {
 public:
  LevelInfo(int levelIndex, bool isBonusLevel);

  int LevelIndex = 0;
  std::unique_ptr<Zyn::Data::Persistent::sBool> Lock;
  std::unique_ptr<Zyn::Data::Persistent::sInt> Star;
  std::unique_ptr<Zyn::Data::Persistent::sDateTime> LastEnterTime;
  std::unique_ptr<Zyn::Data::Persistent::sDateTime> LastRecycleTime;
  /// The level's row (the bonus table's for a bonus level), clamped to the table; null when the table is empty.
  LevelData* Data = nullptr;

  /// Binds the record to the level; the row comes from the level tables.
  void Init(int levelIndex, bool isBonusLevel);
  /// The prefix of the record's store keys.
  static std::string KeyPrefix(int levelIndex, bool isBonusLevel);

  bool Pass() { return Star->Value() > 0; }
  Core::TimeSpan CountDownTimeSpan();
  bool IsInCountDown();
  int CountDownMinute() { return CountDownTimeSpan().Minutes(); }
  int CountDownSecond() { return CountDownTimeSpan().Seconds(); }
  /// "mm:ss"; hours are not shown.
  std::string CountDownStr();

 private:
  int64_t RemainingSeconds();
};
