/*
 * Small helpers for versions, tolerant comparison, capped addition and conversion between Unix
 * seconds and local time. Both conversions start from LocalEpoch, so a timestamp in range survives
 * the round trip while the local offset stays the same.
 */
#include "sdk/platform/app_utility.h"

#include <limits>
#include <string>

#include "core/maths/mathf.h"
#include "core/text/number_text.h"
#include "engine/system/environment.h"

namespace AppUtility {

namespace {

// The epoch as a local wall-clock reading, with the offset of now.
Core::DateTime LocalEpoch() {
  return Core::DateTime(Core::DateTime::UnixEpochTicks + Engine::Environment::LocalOffsetTicks(),
                        Core::DateTimeKind::Local);
}

}  // namespace

SystemLanguage GetSystemLanguage() { return DeviceLanguage::Get(); }

int GetAppVersion() { return ParseAppVersion(Engine::Environment::Version()); }

// "1.2.3" gives 123 and "1.10.0" gives 1100. A letter, as in "1.2b", makes the parse fail and
// gives 0.
int ParseAppVersion(std::string_view version) {
  std::string digits;
  for (char c : version) {
    if (c != '.') digits += c;
  }
  return Core::TryParseInt<int>(digits).value_or(0);
}

bool LargeThan(float a, float b) { return a > b && !Core::Mathf::Approximately(a, b); }
bool LessThan(float a, float b) { return a < b && !Core::Mathf::Approximately(a, b); }

int64_t Plus(int64_t a, int64_t b) {
  constexpr int64_t largest = std::numeric_limits<int64_t>::max();
  // Comparing against `largest - b` avoids computing an overflowing sum; this takes a `b` of zero
  // or more.
  return a > largest - b ? largest : a + b;
}

Core::DateTime GetDateTime(int64_t timeStamp) { return LocalEpoch().AddSecondsClamped(timeStamp); }

int64_t GetTimeStamp(const Core::DateTime& dateTime) {
  return (dateTime.Ticks() - LocalEpoch().Ticks()) / Core::TimeSpan::TicksPerSecond;
}

bool IsToday(int64_t time) {
  const Core::DateTime day = GetDateTime(time);
  const Core::DateTime today = Core::DateTime::Now();
  // Compares calendar days, not a span of 24 hours: a time two minutes old is not today when
  // midnight lies between.
  return day.Year() == today.Year() && day.Month() == today.Month() && day.Day() == today.Day();
}

}  // namespace AppUtility
