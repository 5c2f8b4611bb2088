// DateTime's text: invariant formatting and parsing.

#include <string>

#include "core/errors.h"
#include "core/time/custom_pattern.h"
#include "core/time/date_time.h"
#include "core/time/time_zone.h"

namespace Core {

namespace {

using CustomPattern::AppendPadded;
using CustomPattern::RunLength;

// Indexed by month - 1. The first three letters of each name are its short form, for writing and
// for reading alike.
constexpr std::string_view MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};
// In the order of the DayOfWeek enum, whose value is the index here.
constexpr std::string_view DayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// A second has 10,000,000 ticks, so a fraction has at most seven digits; the f and F runs and
// Reader::Fraction rely on that.
constexpr int64_t FractionTicks = TimeSpan::TicksPerSecond;

[[noreturn]] void BadPattern(std::string_view pattern) {
  throw FormatError("'" + std::string(pattern) + "' is not a date-time format");
}

// The custom pattern of a one-letter standard form, or empty when the letter names none, with the values that the
// form converts to UTC first and whether its text marks UTC when read back.
struct StandardForm {
  std::string_view pattern;
  // ToString reads the two convert flags, TryParseExact reads marksUtc. They are set by position
  // in Standard, so their order must stay.
  bool convertLocal = false;
  bool convertUnspecified = false;
  bool marksUtc = false;
};

StandardForm Standard(char letter) {
  switch (letter) {
    case 'd': return {"MM/dd/yyyy"};
    case 'D': return {"dddd, dd MMMM yyyy"};
    case 'f': return {"dddd, dd MMMM yyyy HH:mm"};
    case 'F': return {"dddd, dd MMMM yyyy HH:mm:ss"};
    case 'g': return {"MM/dd/yyyy HH:mm"};
    case 'G': return {"MM/dd/yyyy HH:mm:ss"};
    case 'm':
    case 'M': return {"MMMM dd"};
    case 'o':
    // The separators are quoted so that they are plain text, whatever a bare letter or mark means
    // in a custom pattern.
    case 'O': return {"yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK"};
    case 'r':
    case 'R': return {"ddd, dd MMM yyyy HH':'mm':'ss 'GMT'", true, false, true};
    case 's': return {"yyyy'-'MM'-'dd'T'HH':'mm':'ss"};
    case 't': return {"HH:mm"};
    case 'T': return {"HH:mm:ss"};
    case 'u': return {"yyyy'-'MM'-'dd HH':'mm':'ss'Z'", false, false, true};
    // Converts on writing, but the text names no zone, so reading it back gives an unspecified
    // value.
    case 'U': return {"dddd, dd MMMM yyyy HH:mm:ss", true, true, false};
    case 'y':
    case 'Y': return {"yyyy MMMM"};
    default: return {};
  }
}

// Writes an offset as z, zz or zzz does: -5:30 is -330 minutes and gives "-5", "-05" or "-05:30".
// The sign is taken after cutting to whole minutes, so an offset of less than a minute is written
// with a plus.
void AppendOffset(std::string& out, TimeSpan offset, int run) {
  int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
  out += minutes < 0 ? '-' : '+';
  if (minutes < 0) minutes = -minutes;
  AppendPadded(out, minutes / 60, run == 1 ? 1 : 2);
  if (run >= 3) {
    out += ':';
    AppendPadded(out, minutes % 60, 2);
  }
}

TimeSpan LocalOffsetOf(const DateTime& value) {
  return value.Kind() == DateTimeKind::Utc ? TimeSpan() : TimeZone::LocalOffset(value);
}

// Walks the pattern one token at a time. `run` starts as the number of equal letters from `at`;
// cases that consume another length set it themselves, and the step at the end of the loop moves
// past the token.
std::string FormatCustom(const DateTime& value, std::string_view pattern) {
  const int year = value.Year(), month = value.Month(), day = value.Day(), hour = value.Hour();
  const int64_t fraction = value.Ticks() % FractionTicks;
  std::string out;
  for (size_t at = 0; at < pattern.size();) {
    char c = pattern[at];
    int run = RunLength(pattern, at);
    switch (c) {
      // The year 2005 gives "5" for y, "05" for yy, "2005" for yyy and yyyy, and "02005" for
      // yyyyy.
      case 'y': AppendPadded(out, run <= 2 ? year % 100 : year, run); break;
      case 'M':
        if (run <= 2)
          AppendPadded(out, month, run);
        else
          out += run == 3 ? MonthNames[month - 1].substr(0, 3) : MonthNames[month - 1];
        break;
      case 'd':
        if (run <= 2)
          AppendPadded(out, day, run);
        else
          out += run == 3 ? DayNames[int(value.DayOfWeek())].substr(0, 3) : DayNames[int(value.DayOfWeek())];
        break;
      case 'H': AppendPadded(out, hour, std::min(run, 2)); break;
      // Hours 0 and 12 both show as 12, and 13 shows as 1.
      case 'h': AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, std::min(run, 2)); break;
      case 'm': AppendPadded(out, value.Minute(), std::min(run, 2)); break;
      case 's': AppendPadded(out, value.Second(), std::min(run, 2)); break;
      case 'f':
      case 'F': {
        if (run > 7) BadPattern(pattern);
        int64_t digits = fraction;
        // Cuts the seven-digit fraction to the digits asked for, without rounding. With 1,234,000
        // ticks, "fff" drops four digits and leaves 123; "FFFFF" drops two, leaves 12340, and then
        // loses the trailing zero to give 1234.
        for (int drop = 7 - run; drop > 0; --drop) digits /= 10;
        int count = run;
        if (c == 'F') {
          while (count > 0 && digits % 10 == 0) {
            digits /= 10;
            --count;
          }
          // "ss.FFF" of a whole second writes no bare point.
          if (count == 0 && !out.empty() && out.back() == '.') out.pop_back();
        }
        // The padding restores leading zeros: 500,000 ticks under "ff" is 5, written "05". A count
        // of 0 has to be skipped, since AppendPadded would still write one "0".
        if (count > 0) AppendPadded(out, digits, count);
        break;
      }
      case 't':
        if (run == 1)
          out += hour < 12 ? 'A' : 'P';
        else
          out += hour < 12 ? "AM" : "PM";
        break;
      case 'z': AppendOffset(out, LocalOffsetOf(value), std::min(run, 3)); break;
      // An unspecified value writes nothing. The run is set to 1, so every K in a row is a token
      // of its own.
      case 'K':
        if (value.Kind() == DateTimeKind::Utc)
          out += 'Z';
        else if (value.Kind() == DateTimeKind::Local)
          AppendOffset(out, LocalOffsetOf(value), 3);
        run = 1;
        break;
      case 'g': out += "A.D."; break;
      case '\'':
      case '"': {
        // Copies the text up to the matching quote. A backslash takes the next character as it is,
        // so a quote can stand inside the text; the run then covers both quote marks.
        size_t end = at + 1;
        for (; end < pattern.size() && pattern[end] != c; ++end) {
          if (pattern[end] == '\\' && end + 1 < pattern.size()) ++end;
          out += pattern[end];
        }
        if (end >= pattern.size()) BadPattern(pattern);
        run = static_cast<int>(end - at + 1);
        break;
      }
      case '\\':
        if (at + 1 >= pattern.size()) BadPattern(pattern);
        out += pattern[at + 1];
        // RunLength counted the backslashes in a row, but the token is one backslash and the
        // character after it.
        run = 2;
        break;
      case '%':
        if (at + 1 >= pattern.size() || pattern[at + 1] == '%') BadPattern(pattern);
        // Writes nothing itself. It makes a single token two characters long, so that "%d" is read
        // as the custom day and not as the standard form "d".
        run = 1;
        break;
      default: out += c; run = 1;
    }
    at += static_cast<size_t>(run);
  }
  return out;
}

// ---- Parsing ----

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// These tests cover ASCII only and do not depend on the locale.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// What the text said; -1 where it said nothing.
struct Fields {
  // A missing date part has to be told from a written one, because Build fills it in; a missing
  // time is simply midnight, so the time fields start at 0.
  int year = -1, month = -1, day = -1;
  int hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;
  int meridiem = -1;  // 0 AM, 1 PM
  int weekday = -1;
  bool zoned = false;
  bool utcMark = false;  // "Z" or "GMT" rather than a number
  // Local time minus UTC; it counts only when `zoned` is set.
  int64_t offsetTicks = 0;
};

// 49 becomes 2049 and 50 becomes 1950.
int TwoDigitYear(int year) { return year < 50 ? 2000 + year : 1900 + year; }

// A cursor over the text, shared by the free and the pattern parser. Take and TakeLetters move
// only on a match, so alternatives can be tried in turn with ||. Number, Name, Fraction and Offset
// may have moved when they fail, so the caller must give up or put `at` back.
struct Reader {
  std::string_view text;
  size_t at = 0;

  bool AtEnd() const { return at >= text.size(); }
  char Peek() const { return AtEnd() ? '\0' : text[at]; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text[at])) ++at;
  }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at;
    return true;
  }
  bool TakeLetters(std::string_view word) {
    if (text.size() - at < word.size() || !SameLetters(text.substr(at, word.size()), word)) return false;
    at += word.size();
    return true;
  }
  // Between `least` and `most` digits, as many as there are.
  bool Number(int least, int most, int& value, int* count = nullptr) {
    int n = 0, digits = 0;
    while (digits < most && IsDigit(Peek())) {
      n = n * 10 + (text[at++] - '0');
      ++digits;
    }
    // The count is reported on failure too, and `value` is then overwritten with what was read, 0
    // if there was no digit.
    if (count) *count = digits;
    value = n;
    return digits >= least;
  }
  std::string_view Word() {
    size_t start = at;
    while (IsLetter(Peek())) ++at;
    return text.substr(start, at - start);
  }
  // A month (1 to 12) or weekday (0 to 6) name, full or in three letters, in any case.
  template <size_t N>
  bool Name(const std::string_view (&names)[N], int& index, int form = 0) {
    // Takes the whole run of letters before comparing, so a name with another letter directly
    // after it does not match. A form of 3 accepts the short name only, 4 the full name only, and
    // 0 either.
    std::string_view word = Word();
    for (size_t i = 0; i < N; ++i) {
      if ((form != 3 && SameLetters(word, names[i])) || (form != 4 && SameLetters(word, names[i].substr(0, 3)))) {
        index = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }
  // Digits after the decimal point, at most `most` of them counted; ticks of the fraction.
  bool Fraction(int least, int most, int64_t& ticks) {
    int64_t n = 0;
    int digits = 0;
    while (IsDigit(Peek()) && digits < most) {
      // Digits past the seventh are consumed but dropped, since they are finer than a tick.
      if (digits < 7) n = n * 10 + (text[at] - '0');
      ++at;
      ++digits;
    }
    // Scales a short fraction up to ticks: ".25" reads 25, and five steps make it 2,500,000.
    for (int scale = digits; scale < 7; ++scale) n *= 10;
    ticks = n;
    return digits >= least;
  }
  // A signed offset: hh, hh:mm or hhmm (or h for the shortest forms).
  bool Offset(Fields& fields, bool colonRequired = false) {
    char sign = Peek();
    if (sign != '+' && sign != '-') return false;
    ++at;
    int hours = 0, minutes = 0, digits = 0;
    // Reads "+8", "+08", "+08:00" and "+0800". Minutes without a colon are taken only after two
    // hour digits, so "+530" is read as 53 hours and fails.
    if (!Number(1, 2, hours, &digits)) return false;
    if (Take(':')) {
      if (!Number(2, 2, minutes)) return false;
    } else if (colonRequired) {
      return false;
    } else if (digits == 2 && IsDigit(Peek()) && !Number(2, 2, minutes)) {
      return false;
    }
    if (hours > 14 || minutes > 59) return false;
    int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
    // The fields are set only after all checks have passed. "-05:30" gives -198,000,000,000 ticks.
    fields.zoned = true;
    fields.offsetTicks = sign == '-' ? -ticks : ticks;
    return true;
  }
};

// Turns the fields into a value, or nothing when they do not form a valid one. The ranges are
// checked here first because the DateTime constructors raise, while the Try functions must report
// bad text without raising.
std::optional<DateTime> Build(Fields f, DateTimeStyles styles) {
  if (f.year == -1 || f.month == -1 || f.day == -1) {
    // The clock is read only when a part of the date is missing. A day with no month falls in
    // January of its year, not in the current month.
    DateTime today = DateTime::Now();
    if (f.month == -1 && f.day == -1 && f.year == -1) {
      f.year = today.Year();
      f.month = today.Month();
      f.day = today.Day();
    } else {
      if (f.year == -1) f.year = today.Year();
      if (f.month == -1) f.month = 1;
      if (f.day == -1) f.day = 1;
    }
  }
  if (f.meridiem != -1) {
    // With AM or PM the hour counts from 12: 12 AM becomes 0, 12 PM becomes 0 + 12 = 12 and 3 PM
    // becomes 15. An hour above 12 contradicts the mark.
    if (f.hour > 12) return std::nullopt;
    if (f.hour == 12) f.hour = 0;
    if (f.meridiem == 1) f.hour += 12;
  }
  if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12) return std::nullopt;
  if (f.day < 1 || f.day > DateTime::DaysInMonth(f.year, f.month)) return std::nullopt;
  if (f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
  // The fraction is below one second, so even the last second of 9999 cannot pass MaxTicks here.
  DateTime reading = DateTime(f.year, f.month, f.day, f.hour, f.minute, f.second).AddTicks(f.fraction);
  // The weekday belongs to the date as written, so it is compared before any zone shift can change
  // the day.
  if (f.weekday != -1 && static_cast<int>(reading.DayOfWeek()) != f.weekday) return std::nullopt;
  if (!f.zoned) return reading;

  // The offset is local minus UTC, so it is subtracted: 08:00 at +08:00 is 00:00 UTC. The range is
  // tested before the constructor, which would raise.
  int64_t utcTicks = reading.Ticks() - f.offsetTicks;
  if (utcTicks < 0 || utcTicks > DateTime::MaxTicks) return std::nullopt;
  DateTime utc(utcTicks, DateTimeKind::Utc);
  if (styles == DateTimeStyles::AdjustToUniversal || (styles == DateTimeStyles::RoundtripKind && f.utcMark)) {
    return utc;
  }
  return utc.ToLocalTime();
}

// The reading counterpart of FormatCustom: it splits the pattern into the same tokens and matches
// each against the text. A mismatch returns false. A token added to one of the two needs its match
// in the other.
bool ParseTokens(Reader& in, std::string_view pattern, Fields& f) {
  for (size_t at = 0; at < pattern.size();) {
    char c = pattern[at];
    int run = RunLength(pattern, at);
    bool ok = true;
    switch (c) {
      case 'y': {
        int digits = 0;
        if (run <= 2) {
          // "y" takes one or two digits and "yy" exactly two; both then go through TwoDigitYear,
          // so "05" is 2005.
          ok = in.Number(run, 2, f.year, &digits);
          if (ok) f.year = TwoDigitYear(f.year);
        } else {
          ok = in.Number(run, run == 3 ? 4 : run, f.year);
        }
        break;
      }
      case 'M':
        // Name yields an index from 0, while months count from 1, hence the increment after a
        // match. Runs longer than four ask for the full name, as in formatting.
        if (run <= 2)
          ok = in.Number(run, 2, f.month);
        else if ((ok = in.Name(MonthNames, f.month, std::min(run, 4))))
          ++f.month;
        break;
      case 'd':
        if (run <= 2)
          ok = in.Number(run, 2, f.day);
        else
          ok = in.Name(DayNames, f.weekday, std::min(run, 4));
        break;
      case 'H':
      case 'h':
      case 'm':
      case 's': {
        // H and h fill the same field. Whether the hour counts from 12 is settled in Build, by the
        // presence of AM or PM.
        int& field = c == 'm' ? f.minute : c == 's' ? f.second : f.hour;
        ok = in.Number(std::min(run, 2), 2, field);
        break;
      }
      case 'f':
      case 'F':
        if (run > 7) return false;
        // An f run needs exactly that many digits. An F run accepts fewer, even none, because
        // formatting leaves out trailing zeros.
        ok = in.Fraction(c == 'f' ? run : 0, run, f.fraction);
        break;
      case 't':
        if (run == 1) {
          ok = in.TakeLetters("A") || in.TakeLetters("P");
          // TakeLetters has already moved past the mark, so its first letter is one back here, and
          // two back for AM and PM below.
          if (ok) f.meridiem = Lower(in.text[in.at - 1]) == 'p';
        } else {
          ok = in.TakeLetters("AM") || in.TakeLetters("PM");
          if (ok) f.meridiem = Lower(in.text[in.at - 2]) == 'p';
        }
        break;
      case 'z': {
        char sign = in.Peek();
        int hours = 0, minutes = 0;
        ok = (sign == '+' || sign == '-');
        if (ok) ++in.at;
        ok = ok && in.Number(run == 1 ? 1 : 2, 2, hours);
        if (ok && run >= 3) ok = in.Take(':') && in.Number(2, 2, minutes);
        ok = ok && hours <= 14 && minutes <= 59;
        if (ok) {
          int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
          f.zoned = true;
          f.offsetTicks = sign == '-' ? -ticks : ticks;
        }
        break;
      }
      case 'K':
        // With neither a Z nor a sign, K matches nothing and the reading stays unspecified, just
        // as formatting writes nothing for that kind. An offset must have its colon, as
        // AppendOffset writes it.
        if (in.Take('Z') || in.Take('z')) {
          f.zoned = f.utcMark = true;
          f.offsetTicks = 0;
        } else if (in.Peek() == '+' || in.Peek() == '-') {
          ok = in.Offset(f, true);
        }
        run = 1;
        break;
      case 'g': ok = in.TakeLetters("A.D.") || in.TakeLetters("AD"); break;
      case '\'':
      case '"': {
        size_t end = at + 1;
        // A mismatch ends the loop early, with `end` still inside the pattern, so the function
        // returns false below instead of raising.
        for (; ok && end < pattern.size() && pattern[end] != c; ++end) {
          if (pattern[end] == '\\' && end + 1 < pattern.size()) ++end;
          ok = in.Take(pattern[end]);
        }
        if (end >= pattern.size()) throw FormatError("'" + std::string(pattern) + "' is not a date-time format");
        run = static_cast<int>(end - at + 1);
        break;
      }
      case '\\':
        if (at + 1 >= pattern.size()) BadPattern(pattern);
        ok = in.Take(pattern[at + 1]);
        run = 2;
        break;
      case '%':
        if (at + 1 >= pattern.size() || pattern[at + 1] == '%') BadPattern(pattern);
        run = 1;
        break;
      default:
        ok = in.Take(c);
        run = 1;
        // Formatting drops the point before an F run that writes nothing.
        if (!ok && c == '.' && at + 1 < pattern.size() && pattern[at + 1] == 'F') {
          // Under "ss.FFF" the text "07" has no point; the run becomes 1 + 3 = 4 and skips the
          // point and all three letters.
          ok = true;
          run += RunLength(pattern, at + 1);
        }
    }
    if (!ok) return false;
    at += static_cast<size_t>(run);
  }
  // Text left over after the last token is a mismatch.
  return in.AtEnd();
}

// The time and zone that may follow a date in free text: H:mm[:ss[.f]] [AM|PM] [zone].
bool ParseFreeTime(Reader& in, Fields& f) {
  // The time is optional; without a digit here, only a zone mark or the end of the text may
  // follow.
  if (IsDigit(in.Peek())) {
    if (!in.Number(1, 2, f.hour) || !in.Take(':') || !in.Number(1, 2, f.minute)) return false;
    if (in.Take(':')) {
      if (!in.Number(1, 2, f.second)) return false;
      // The mark is taken only before a digit; otherwise it stays in the text and the final test
      // rejects it.
      if ((in.Peek() == '.' || in.Peek() == ',') && in.at + 1 < in.text.size() && IsDigit(in.text[in.at + 1])) {
        ++in.at;
        in.Fraction(1, 64, f.fraction);
      }
    }
    in.SkipBlanks();
    if (in.TakeLetters("AM"))
      f.meridiem = 0;
    else if (in.TakeLetters("PM"))
      f.meridiem = 1;
    in.SkipBlanks();
  }
  if (in.TakeLetters("GMT") || in.TakeLetters("UTC") || in.Take('Z') || in.Take('z')) {
    f.zoned = f.utcMark = true;
    in.SkipBlanks();
    if (in.Peek() == '+' || in.Peek() == '-') {
      if (!in.Offset(f)) return false;
      // "GMT+0" still counts as a UTC mark, but "GMT+8" counts as an offset, which RoundtripKind
      // turns into local time.
      f.utcMark = f.offsetTicks == 0;
    }
  } else if (in.Peek() == '+' || in.Peek() == '-') {
    if (!in.Offset(f)) return false;
  }
  in.SkipBlanks();
  return in.AtEnd();
}

bool ParseFree(std::string_view text, Fields& f) {
  Reader in{text};
  in.SkipBlanks();
  // Name consumes the word even when it is not a weekday, so the position is put back and the same
  // word can be tried as a month.
  if (IsLetter(in.Peek())) {
    size_t start = in.at;
    if (in.Name(DayNames, f.weekday)) {
      in.Take(',');
      in.SkipBlanks();
    } else {
      in.at = start;
    }
  }

  int first = 0, digits = 0;
  size_t start = in.at;
  if (IsLetter(in.Peek())) {
    // MMMM d[,] yyyy
    if (!in.Name(MonthNames, f.month)) return false;
    ++f.month;
    in.SkipBlanks();
    if (!in.Number(1, 2, f.day)) return false;
    in.Take(',');
    in.SkipBlanks();
    if (!in.Number(1, 4, f.year, &digits)) return false;
    if (digits <= 2) f.year = TwoDigitYear(f.year);
  } else if (in.Number(1, 9, first, &digits)) {
    char separator = in.Peek();
    if (separator == ':') {
      // Goes back so that ParseFreeTime reads the hour itself. The date fields stay at -1, and
      // Build takes today's date.
      in.at = start;  // a time alone
    } else if (separator == '-' || separator == '/' || separator == '.') {
      ++in.at;
      int second = 0, third = 0, thirdDigits = 0;
      if (!in.Number(1, 2, second)) return false;
      // The second separator must equal the first, and it may be absent only in the form without a
      // year.
      bool hasThird = in.Take(separator);
      if (hasThird && !in.Number(1, digits >= 3 ? 2 : 4, third, &thirdDigits)) return false;
      // Three or more digits in front mean the year leads: "2024-5-1" is May 1, 2024. Otherwise
      // the month leads: "5/1/24" is the same day, its year widened by TwoDigitYear.
      if (digits >= 3) {
        if (!hasThird) return false;
        f.year = first, f.month = second, f.day = third;
      } else {
        f.month = first, f.day = second;
        if (hasThird) f.year = thirdDigits <= 2 ? TwoDigitYear(third) : third;
      }
    } else if (IsBlank(separator) && digits <= 2) {
      // d MMMM yyyy
      f.day = first;
      in.SkipBlanks();
      if (!in.Name(MonthNames, f.month)) return false;
      ++f.month;
      in.SkipBlanks();
      if (!in.Number(1, 4, f.year, &digits)) return false;
      if (digits <= 2) f.year = TwoDigitYear(f.year);
    } else {
      return false;
    }
  } else {
    return false;
  }

  // Every date form above sets the month, and a time alone leaves it at -1. So a "T" is accepted
  // only between a date and a digit.
  bool dated = f.month != -1;
  in.SkipBlanks();
  if (dated && (in.Peek() == 'T' || in.Peek() == 't') && in.at + 1 < text.size() && IsDigit(text[in.at + 1])) {
    ++in.at;
  }
  return ParseFreeTime(in, f);
}

}  // namespace

std::string DateTime::ToString() const { return FormatCustom(*this, "MM/dd/yyyy HH:mm:ss"); }

std::string DateTime::ToString(std::string_view pattern) const {
  if (pattern.empty()) return ToString();
  if (pattern.size() > 1) return FormatCustom(*this, pattern);
  StandardForm form = Standard(pattern[0]);
  if (form.pattern.empty()) BadPattern(pattern);
  DateTime value = *this;
  // The conversion comes before formatting because the pattern itself has no token for it. An
  // unspecified value is converted for "U" but written unchanged for "r".
  if ((form.convertLocal && kind_ == DateTimeKind::Local) ||
      (form.convertUnspecified && kind_ == DateTimeKind::Unspecified)) {
    value = ToUniversalTime();
  }
  return FormatCustom(value, form.pattern);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, DateTimeStyles styles) {
  Fields fields;
  if (!ParseFree(text, fields)) return std::nullopt;
  return Build(fields, styles);
}

DateTime DateTime::Parse(std::string_view text, DateTimeStyles styles) {
  if (auto value = TryParse(text, styles)) return *value;
  throw FormatError("'" + std::string(text) + "' is not a date and time");
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern,
                                                DateTimeStyles styles) {
  // A bad pattern raises even here, since it is a fault of the caller and not of the text.
  if (pattern.empty()) BadPattern(pattern);
  bool marksUtc = false;
  if (pattern.size() == 1) {
    StandardForm form = Standard(pattern[0]);
    if (form.pattern.empty()) BadPattern(pattern);
    // The view points into a string literal, so it remains valid after `form` is gone.
    pattern = form.pattern;
    marksUtc = form.marksUtc;
  }
  Fields fields;
  Reader in{text};
  if (!ParseTokens(in, pattern, fields)) return std::nullopt;
  // The GMT or Z in these forms is quoted text that ParseTokens only matches, so the zone is
  // recorded here with the offset left at 0. Under the style None, Build then converts the reading
  // to local time.
  if (marksUtc) fields.zoned = fields.utcMark = true;
  return Build(fields, styles);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern, DateTimeStyles styles) {
  if (auto value = TryParseExact(text, pattern, styles)) return *value;
  throw FormatError("'" + std::string(text) + "' does not have the form '" + std::string(pattern) + "'");
}

}  // namespace Core
