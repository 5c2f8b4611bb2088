#include "sdk/telemetry/game_root_time.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/errors.h"
#include "core/text/composite_format.h"
#include "core/time/date_time.h"
#include "engine/system/environment.h"
#include "engine/system/log.h"
#include "sdk/telemetry/platform_prefs.h"
#include "sdk/telemetry/tracking_point_util.h"

namespace {

using Engine::Environment;
constexpr int64_t TicksPerDay = 86400 * Environment::TicksPerSecond;

int64_t NowSeconds() { return Environment::UtcNowUnixMilliseconds() / 1000; }

// Stored seconds may be anything: keep them within the calendar (years 1 to 9999) before they become ticks.
int64_t UtcTicks(int64_t seconds) {
  constexpr int64_t Lowest = -62'135'596'800 + 86400;
  constexpr int64_t Highest = 253'402'300'799 - 86400;
  return Environment::UnixEpochTicks + std::clamp(seconds, Lowest, Highest) * Environment::TicksPerSecond;
}

int64_t LocalTicks(int64_t seconds) {
  const int64_t utc = UtcTicks(seconds);
  return utc + Environment::LocalOffsetTicks(utc);
}

int64_t LocalDay(int64_t seconds) { return LocalTicks(seconds) / TicksPerDay; }

int32_t Clamped(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

PlatformPrefs& Prefs() { return Core::Require(PlatformPrefs::Instance); }

}  // namespace

bool GameRootTime::IsSameDay(int64_t a, int64_t b) { return LocalDay(a) == LocalDay(b); }

std::string GameRootTime::GetShortTimeString(int64_t seconds) {
  const Core::DateTime local(LocalTicks(seconds));
  return Core::Format("{0:D4}{1:D2}{2:D2}", local.Year(), local.Month(), local.Day());
}

int64_t GameRootTime::LocalMidnight(int64_t seconds) {
  const int64_t local = LocalTicks(seconds);
  const int64_t midnight = local - local % TicksPerDay;
  const int64_t utc =
      midnight - Environment::LocalOffsetTicks(midnight - Environment::LocalOffsetTicks(UtcTicks(seconds)));
  return (utc - Environment::UnixEpochTicks) / Environment::TicksPerSecond;
}

void GameRootTime::Init() { mGameResumeTime = NowSeconds(); }

void GameRootTime::OnPauseChanged(bool pause) {
  if (pause) {
    HandleOnlineTime();
  } else {
    mGameResumeTime = NowSeconds();
  }
}

void GameRootTime::OnLeaveGame() { HandleOnlineTime(); }

void GameRootTime::HandleOnlineTime() {
  if (mGameResumeTime == 0) return;
  const int64_t resume = mGameResumeTime;
  const int64_t elapsed = NowSeconds() - resume;
  const int64_t t = NowSeconds();
  if (elapsed < 0 || t < resume) {  // the clock went back: nothing to add
    mGameResumeTime = 0;
    return;
  }
  PlatformPrefs& prefs = Prefs();
  int mode;
  if (IsSameDay(t, prefs.nOnlineDate)) {
    prefs.nOnlineTime = Clamped(int64_t(prefs.nOnlineTime) + elapsed);
    mode = 1;
  } else if (IsSameDay(t, resume)) {
    prefs.nOnlineDate = t;
    prefs.nOnlineTime = Clamped(elapsed);
    mode = 2;
  } else {
    const int64_t midnight = LocalMidnight(t);
    // The part before midnight belongs to the day the span began on, whatever day was stored.
    if (!IsSameDay(prefs.nOnlineDate, resume)) {
      prefs.nOnlineDate = resume;
      prefs.nOnlineTime = 0;
    }
    prefs.nOnlineTime = Clamped(int64_t(prefs.nOnlineTime) + (midnight - resume));
    AddOnlineTrackingPoint(3, t);
    prefs.nOnlineDate = t;
    prefs.nOnlineTime = Clamped(t - midnight);
    mode = 4;
  }
  AddOnlineTrackingPoint(mode, t);
  mGameResumeTime = 0;  // booked once: a quit right after a pause adds nothing more
}

void GameRootTime::AddOnlineTrackingPoint(int timeMode, int64_t now) {
  PlatformPrefs& prefs = Prefs();
  const int32_t total = prefs.nOnlineTime;
  const std::string date = GetShortTimeString(prefs.nOnlineDate);
  if (total > MAX_ONLINE_TIME_PER_DAY) {
    Engine::Log::Error(
        Core::Format(Core::NumberFormat::Invariant(), "time: {0}, date: {1}, time_mode: {2}, ", total, date, timeMode) +
        Core::Format(Core::NumberFormat::Invariant(), "now: {0}, game_resume_time: {1}", now, mGameResumeTime));
    prefs.ResetData();
    return;
  }
  // The day counts too: the first part of today may equal what the day before ended with.
  if (total == mLastOnlineTime && (date == mLastOnlineDate || mLastOnlineDate.empty())) return;
  mLastOnlineTime = total;
  mLastOnlineDate = date;
  TrackingPointUtil::Add("path_login", "play_game_time", "time", total, "date", date, "time_mode", timeMode, "now",
                         now);
}
