#pragma once

// Counts the seconds the player spends in the foreground per local calendar day and reports each new total as the
// tracking point "play_game_time" on "path_login" ("time", "date" as yyyyMMdd, "time_mode", "now"). The span from
// start, or from the last return to the foreground, is booked at the next pause or quit into PlatformPrefs:
//   mode 1: the stored day is today: the span is added;
//   mode 2: the stored day is older, but the span began today: today starts with the span;
//   mode 3 and 4: the span crossed local midnight: the part before midnight goes to the span's first day (reported
//   with mode 3), and today starts with the part after it (mode 4).
// A span is booked once: a quit right after a pause adds nothing more. A clock set back adds nothing. A total above
// 86400 seconds is taken as corrupt: it is logged and the day restarts at now with 0, and nothing is reported. A total
// equal to the last one reported for the same day is not reported again. All times are UTC Unix seconds of the engine's
// clock; days are local. Main thread only.

#include <cstdint>
#include <string>

class GameRootTime {
 public:
  static constexpr int64_t MAX_ONLINE_TIME_PER_DAY = 86400;

  /// The span starts now.
  void Init();
  /// Pausing books the span; returning to the foreground starts a new one.
  void OnPauseChanged(bool pause);
  void OnLeaveGame();
  void HandleOnlineTime();
  void AddOnlineTrackingPoint(int timeMode, int64_t now);

  /// Unix seconds of the start or the last return to the foreground; 0 while no span runs.
  int64_t mGameResumeTime = 0;
  /// The total last reported, and its day (yyyyMMdd).
  int32_t mLastOnlineTime = 0;
  std::string mLastOnlineDate;

  /// Whether two Unix seconds fall on the same local date.
  static bool IsSameDay(int64_t a, int64_t b);
  /// The local date of a Unix second as "yyyyMMdd".
  static std::string GetShortTimeString(int64_t seconds);
  /// The Unix seconds of the local midnight that begins the day of `seconds`.
  static int64_t LocalMidnight(int64_t seconds);
};
