#pragma once

// The game's static time and platform helpers. A Unix time counts from 1970-01-01 00:00:00 UTC; divisions truncate
// toward zero unless rounding is stated, and roundings take halves to even. Texts use the invariant number rules.
// Main thread only; the statics are not guarded.

#include <cstdint>
#include <functional>
#include <string>

#include "core/time/date_time.h"

class TimeUtil {
 public:
  static constexpr int DaySecond = 86400;
  static constexpr int HourSecond = 3600;
  static constexpr int MinuteSecond = 60;
  static constexpr int64_t Second2Ticks = 10'000'000;
  static constexpr int64_t MS2Ticks = 10'000;
  static constexpr float Second2MS = 1000;
  static const Core::DateTime DT1970;

  static int64_t GetNowTimestampS();
  static int64_t GetNowTimestampMS();
  /// The date-time taken to UTC, as whole Unix seconds.
  static int64_t GetTicksS(Core::DateTime dateTime);
  /// The local date-time of a Unix time.
  static Core::DateTime DateTimeFromTimestampS(int64_t seconds);
  static Core::DateTime DateTimeFromTimestampMS(int64_t milliseconds);
  static bool IsSameDay(Core::DateTime a, Core::DateTime b);
  /// Whether two Unix times fall on the same local day.
  static bool IsSameDay(int64_t t1, int64_t t2);
  static bool IsSameDayWithNow(int64_t t);
  /// "yyyyMMdd".
  static std::string GetShortTimeString(Core::DateTime dateTime);
  static std::string GetShortTimeString(int64_t t);
  /// "hh:mm:ss" when forceHour or the span has hours (0 to 23; whole days are not shown), else "mm:ss".
  static std::string GetTimeStr(double seconds, bool forceHour = false);
  static int64_t VessaTime2MS(double seconds);
  /// "year/month/day" of three integers that make a date; false for anything else.
  static bool GetTimeFromString(const std::string& text, Core::DateTime& date);
  /// Adds the frame's unscaled time step to the play time when it is below 3 s.
  static void Update();
  static float GamePlayTime() { return mGamePlayTime; }

 private:
  static inline float mGamePlayTime = 0;
};

class TimeUtils {
 public:
  static Core::DateTime GetToday();
  /// Whether today is later than the day stored under the raw preference "Login_Time" (the earliest date when absent).
  static bool IsNewDay();
  static void SetNewDay();
  static bool IsToday(Core::DateTime dateTime);
  /// "{h}时{m}分" from an hour on, else "{m}分{s}秒".
  static std::string FormatTwoWithUnit(int seconds);
  /// "mm:ss", minutes unbounded.
  static std::string FormatTwoTime(int seconds);
  /// "hh:mm:ss", hours unbounded.
  static std::string FormatTime(int seconds);
  /// "dd:hh:mm:ss".
  std::string FormatDayTime(int seconds) const;
  static int64_t GetTimeStamp(bool inSeconds = true);
  static double GetTimeStamp_Double();
  static Core::DateTime GetDateTime(int64_t seconds);
  static Core::DateTime GetDateTimeWithTS(int64_t milliseconds);
  /// Milliseconds from the local time of the epoch to the date-time, truncated.
  static int64_t ConvertDateTimeLong(Core::DateTime dateTime);
  static int64_t NowTimeStamp() { return ConvertDateTimeLong(Core::DateTime::Now()) / 1000; }
  static int64_t NowTimeStampMills() { return ConvertDateTimeLong(Core::DateTime::Now()); }
};

class GameUtil {
 public:
  /// Game time of the last network toast; 0 while none was shown.
  static inline float sLastShowNetworkToastTime = 0;
  /// Shows a toast; installed by the UI. Without it the text goes to the log.
  static inline std::function<void(const std::string&)> ShowToast;

  static bool IsNetworkValid();
  /// The network toast, at most once per 3.5 s of game time.
  static void ShowNetworkToast();
  /// Stores the Unix seconds of now under the raw preference "CreateAccountTimeKey" and flushes the store.
  static void RecordCreateAccountTime();
  /// 0 when the preference is absent, empty or no number.
  static int64_t GetCreateAccountTime();
  /// The platform's query escaping, with every "+" as "%20".
  static std::string MyEscapeURL(const std::string& url);
  static std::string ReverseString(const std::string& text);
  static bool IsNormalPlaying();
  static bool IsApplicationQuiting() { return !IsNormalPlaying(); }
};
