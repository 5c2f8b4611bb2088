/*
 * Converts between Unix times, date-times and display texts, and holds a few helpers for the
 * network toast, the account time and strings. TimeUtil works in ticks from the UTC epoch and
 * turns results into local time last, while the TimeUtils conversions add to or subtract from the
 * epoch's local time. The day check and the account time keep their state as text in the
 * preferences, and the parsers share ReadInt. The play time and the time of the last toast are
 * statics that live for the run.
 */
#include "game/save/time_util.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "core/text/composite_format.h"
#include "core/time/time_span.h"
#include "engine/scene/time.h"
#include "engine/system/environment.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/system/web_request.h"

using Core::DateTime;
using Core::DateTimeKind;
using Core::TimeSpan;

namespace {

// Leading zero exactly when `condition` holds, as the formats below state it.
std::string Padded(int64_t value, bool condition) { return (condition ? "0" : "") + std::to_string(value); }

// Succeeds only when the whole text is one number in range: "12a", " 12", "+5" and an empty text
// fail, while "-5" passes. A failed call may already have written a value ("12a" leaves 12), so
// callers use it only after true.
bool ReadInt(std::string_view text, int64_t& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end;
}

DateTime LocalEpoch() { return DateTime::UnixEpoch().ToLocalTime(); }

constexpr std::string_view LoginTimeKey = "Login_Time";
constexpr std::string_view CreateAccountTimeKey = "CreateAccountTimeKey";

}  // namespace

const DateTime TimeUtil::DT1970 = DateTime(1970, 1, 1);

// Ticks are 100 ns long, 10,000,000 to the second; the integer division drops the part of a
// second.
int64_t TimeUtil::GetNowTimestampS() { return (DateTime::UtcNow().Ticks() - DT1970.Ticks()) / Second2Ticks; }
int64_t TimeUtil::GetNowTimestampMS() { return (DateTime::UtcNow().Ticks() - DT1970.Ticks()) / MS2Ticks; }

int64_t TimeUtil::GetTicksS(DateTime dateTime) {
  return (dateTime.ToUniversalTime().Ticks() - DT1970.Ticks()) / Second2Ticks;
}

DateTime TimeUtil::DateTimeFromTimestampS(int64_t seconds) {
  return DateTime(DT1970.Ticks() + seconds * Second2Ticks, DateTimeKind::Utc).ToLocalTime();
}

DateTime TimeUtil::DateTimeFromTimestampMS(int64_t milliseconds) {
  return DateTime(DT1970.Ticks() + milliseconds * MS2Ticks, DateTimeKind::Utc).ToLocalTime();
}

// Compares the calendar fields as they stand, with no zone conversion, so both arguments have to
// be in the same zone.
bool TimeUtil::IsSameDay(DateTime a, DateTime b) {
  return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

bool TimeUtil::IsSameDay(int64_t t1, int64_t t2) {
  return IsSameDay(DateTimeFromTimestampS(t1), DateTimeFromTimestampS(t2));
}

bool TimeUtil::IsSameDayWithNow(int64_t t) { return IsSameDay(DateTimeFromTimestampS(t), DateTime::Now()); }

std::string TimeUtil::GetShortTimeString(DateTime dateTime) {
  // The zero padding gives a fixed width, 5 March 2024 becoming "20240305", so for four-digit
  // years text order is also date order.
  return Core::Format(Core::NumberFormat::Invariant(), "{0:D4}{1:D2}{2:D2}", dateTime.Year(), dateTime.Month(),
                      dateTime.Day());
}

std::string TimeUtil::GetShortTimeString(int64_t t) { return GetShortTimeString(DateTimeFromTimestampS(t)); }

std::string TimeUtil::GetTimeStr(double seconds, bool forceHour) {
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  // The colons are escaped because a custom time span format takes no bare separators. 125 s gives
  // "02:05" and 3725 s "01:02:05"; 90000 s, a day and an hour, gives "01:00:00".
  return span.ToString(forceHour || span.Hours() > 0 ? R"(hh\:mm\:ss)" : R"(mm\:ss)");
}

// Halves go to the even neighbour: 0.0625 s is 62.5 ms and gives 62, 0.1875 s is 187.5 ms and
// gives 188.
int64_t TimeUtil::VessaTime2MS(double seconds) { return int64_t(std::nearbyint(seconds * double(Second2MS))); }

bool TimeUtil::GetTimeFromString(const std::string& text, DateTime& date) {
  std::vector<std::string_view> parts;
  std::string_view rest = text;
  // Empty pieces are kept: "2024//5" splits into three and fails in ReadInt on the empty one, and
  // "2024/3/5/" splits into four and fails the count.
  for (size_t at; (at = rest.find('/')) != std::string_view::npos; rest.remove_prefix(at + 1)) {
    parts.push_back(rest.substr(0, at));
  }
  parts.push_back(rest);
  if (parts.size() != 3) return false;
  int64_t year = 0, month = 0, day = 0;
  if (!ReadInt(parts[0], year) || !ReadInt(parts[1], month) || !ReadInt(parts[2], day)) return false;
  // Three numbers that make no date are refused like any other text.
  if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
  // DaysInMonth needs a valid year and month, hence the check before it. 2023/2/29 is refused
  // here, and `date` stays untouched on every refusal.
  if (day < 1 || day > DateTime::DaysInMonth(int(year), int(month))) return false;
  date = DateTime(int(year), int(month), int(day));
  return true;
}

void TimeUtil::Update() {
  const float step = Engine::Time::UnscaledDeltaTime();
  // A longer step is dropped whole, not cut down to 3 s.
  if (step < 3) mGamePlayTime += step;
}

DateTime TimeUtils::GetToday() { return DateTime::Now().Date(); }

bool TimeUtils::IsNewDay() {
  const std::string stored = Engine::Preferences::GetString(LoginTimeKey, DateTime::MinValue().ToString());
  const std::optional<DateTime> last = DateTime::TryParse(stored);
  // A missing or unreadable text falls back to the earliest date, so today counts as new. A clock
  // set back to before the stored day does not make a new day.
  return GetToday() > last.value_or(DateTime::MinValue());
}

// Has to follow a handled IsNewDay, which stays true until today is stored. Unlike
// RecordCreateAccountTime, it does not call Save.
void TimeUtils::SetNewDay() { Engine::Preferences::SetString(LoginTimeKey, GetToday().ToString()); }

bool TimeUtils::IsToday(DateTime dateTime) { return TimeUtil::IsSameDay(dateTime, DateTime::Now()); }

std::string TimeUtils::FormatTwoWithUnit(int seconds) {
  if (seconds >= 3600) {
    return Core::Format(Core::NumberFormat::Invariant(), "{0}时{1}分", seconds / 3600, seconds % 3600 / 60);
  }
  return Core::Format(Core::NumberFormat::Invariant(), "{0}分{1}秒", seconds % 3600 / 60, seconds % 60);
}

std::string TimeUtils::FormatTwoTime(int seconds) {
  const int minutes = seconds / 60;
  const int rest = seconds - 60 * minutes;
  // 599 s is 9:59, the last time with a one-digit minute: 599 gives "09:59" and 600 gives "10:00".
  return Core::Format("{0}:{1}", Padded(minutes, seconds <= 599), Padded(rest, rest <= 9));
}

std::string TimeUtils::FormatTime(int seconds) {
  const int hours = seconds / 3600;
  const int afterHours = seconds - 3600 * hours;
  const int minutes = afterHours / 60;
  const int rest = afterHours - 60 * minutes;
  // 35999 s is 9:59:59, the last time with a one-digit hour. For 3725, afterHours is 125, which
  // gives "01:02:05".
  return Core::Format("{0}:{1}:{2}", Padded(hours, seconds <= 35999), Padded(minutes, afterHours <= 599),
                      Padded(rest, rest <= 9));
}

std::string TimeUtils::FormatDayTime(int seconds) const {
  const int days = seconds / 86400;
  // The hours already counted as days are taken out here, and both parts are taken off below. For
  // 90061: 1 day, 25 - 24 = 1 hour, 61 s left, so "01:01:01:01".
  const int hours = seconds / 3600 - 24 * days;
  const int afterHours = seconds - 3600 * hours - 86400 * days;
  const int minutes = afterHours / 60;
  const int rest = afterHours - 60 * minutes;
  return Core::Format("{0}:{1}:{2}:{3}", Padded(days, seconds <= 863999), Padded(hours, hours <= 9),
                      Padded(minutes, afterHours <= 599), Padded(rest, rest <= 9));
}

// Rounds where GetNowTimestampS truncates, so in the second half of a second it can read one
// higher.
int64_t TimeUtils::GetTimeStamp(bool inSeconds) {
  const TimeSpan since = DateTime::UtcNow() - DateTime::UnixEpoch();
  return int64_t(std::nearbyint(inSeconds ? since.TotalSeconds() : since.TotalMilliseconds()));
}

double TimeUtils::GetTimeStamp_Double() { return (DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds(); }

DateTime TimeUtils::GetDateTime(int64_t seconds) { return LocalEpoch().AddSeconds(double(seconds)); }

DateTime TimeUtils::GetDateTimeWithTS(int64_t milliseconds) {
  return LocalEpoch().AddMilliseconds(double(milliseconds));
}

int64_t TimeUtils::ConvertDateTimeLong(DateTime dateTime) {
  // Measures from the same local epoch that GetDateTimeWithTS adds to; the two have to keep one
  // base to stay inverse.
  return int64_t((dateTime - LocalEpoch()).TotalMilliseconds());
}

bool GameUtil::IsNetworkValid() { return Engine::Environment::IsOnline(); }

void GameUtil::ShowNetworkToast() {
  const float now = Engine::Time::GameTime();
  // Zero stands for no toast yet and lets the first one through. After a toast at 10 s, a call at
  // 13 s is dropped and one at 13.5 s shows.
  if (sLastShowNetworkToastTime > 0 && now - sLastShowNetworkToastTime < 3.5f) return;
  sLastShowNetworkToastTime = now;
  const std::string text = "网络连接失败，请检查你的网络！";
  if (ShowToast) {
    ShowToast(text);
  } else {
    Engine::Log::Message(text);
  }
}

void GameUtil::RecordCreateAccountTime() {
  // Overwrites any time recorded before.
  Engine::Preferences::SetString(CreateAccountTimeKey, std::to_string(TimeUtil::GetNowTimestampS()));
  Engine::Preferences::Save();
}

int64_t GameUtil::GetCreateAccountTime() {
  int64_t value = 0;
  return ReadInt(Engine::Preferences::GetString(CreateAccountTimeKey), value) ? value : 0;
}

std::string GameUtil::MyEscapeURL(const std::string& url) {
  std::string escaped = Engine::WebRequests::Escape(url);
  std::string result;
  // The swap works on the escaped text; done before escaping, the percent sign of "%20" would
  // itself be escaped.
  for (char c : escaped) {
    if (c == '+') {
      result += "%20";
    } else {
      result += c;
    }
  }
  return result;
}

std::string GameUtil::ReverseString(const std::string& text) {
  // By character: the bytes of one UTF-8 sequence keep their order.
  std::vector<std::string_view> characters;
  // A byte of the form 10xxxxxx continues the character before it. "aé" is 61 C3 A9, splits into
  // 61 and C3 A9, and comes out as C3 A9 61.
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
    characters.emplace_back(text.data() + i, length);
    i += length;
  }
  std::string reversed;
  for (auto it = characters.rbegin(); it != characters.rend(); ++it) reversed += *it;
  return reversed;
}

bool GameUtil::IsNormalPlaying() { return Engine::Time::GameTime() > 0; }
