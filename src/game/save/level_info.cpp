/*
 * Binds a level number to its table row and its stored values, and works out the replay countdown
 * from them. Init does the binding for the constructor. The countdown methods go through
 * RemainingSeconds, which reads the clock and LastEnterTime anew on each call, so two calls in a
 * row can differ by a second.
 */
#include "game/save/level_info.h"

#include <cstdio>
#include <exception>

#include "core/time/date_time.h"
#include "engine/system/log.h"
#include "game/config/upgrade_manager.h"

using Zyn::Data::Persistent::sBool;
using Zyn::Data::Persistent::sDateTime;
using Zyn::Data::Persistent::sInt;

LevelInfo::LevelInfo(int levelIndex, bool isBonusLevel) { Init(levelIndex, isBonusLevel); }

std::string LevelInfo::KeyPrefix(int levelIndex, bool isBonusLevel) {
  return (isBonusLevel ? "BonusLevel_" : "Level_") + std::to_string(levelIndex) + "_";
}

void LevelInfo::Init(int levelIndex, bool isBonusLevel) {
  LevelIndex = levelIndex;
  try {
    // Level numbers start at 1 and rows at 0: level 1 reads row 0.
    Data = isBonusLevel ? UpgradeManager::GetData<BonusLevelData>(levelIndex - 1)
                        : UpgradeManager::GetData<LevelData>(levelIndex - 1);
  } catch (const std::exception& error) {
    // A record is made for any number; without its table it simply has no row.
    Engine::Log::Error(std::string("LevelInfo\n") + error.what());
    Data = nullptr;
  }
  const std::string prefix = KeyPrefix(levelIndex, isBonusLevel);
  Lock = std::make_unique<sBool>(prefix + "Lock", true);
  Star = std::make_unique<sInt>(prefix + "Star", 0);
  LastEnterTime = std::make_unique<sDateTime>(prefix + "LastEnterTime", Core::DateTime::MinValue());
  LastRecycleTime = std::make_unique<sDateTime>(prefix + "LastRecycleTime", Core::DateTime::MinValue());
}

int64_t LevelInfo::RemainingSeconds() {
  // Both parts are truncated before the subtraction: a countdown of 90 with 30.9 s passed leaves
  // 90 - 30 = 60. Without a row it counts from 0.
  const int64_t countDown = Data ? int64_t(Data->PlayCountDown) : 0;
  const Core::TimeSpan since = Core::DateTime::Now() - LastEnterTime->DateTimeValue();
  return countDown - int64_t(since.TotalSeconds());
}

Core::TimeSpan LevelInfo::CountDownTimeSpan() {
  return Core::TimeSpan(RemainingSeconds() * Core::TimeSpan::TicksPerSecond);
}

// Zero still counts: a countdown of 60 holds at 60.4 s and is over at 61 s.
bool LevelInfo::IsInCountDown() { return RemainingSeconds() >= 0; }

std::string LevelInfo::CountDownStr() {
  const Core::TimeSpan span = CountDownTimeSpan();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", span.Minutes(), span.Seconds());
  return text;
}
