#pragma once

// What the date helpers take from a culture: the first day of the week, the rule that numbers the weeks of a year
// and the short time pattern. `Current()` stands for the device's culture: the invariant one until the engine calls
// `SetCurrent`. Numbers take their format from Core::NumberFormat, month and day names are always English.

#include <string>

#include "core/time/date_time.h"

namespace Zyn::Extension {

/// How the first week of a year is found.
enum class CalendarWeekRule {
  FirstDay,          // the week that holds January 1
  FirstFullWeek,     // the first week that lies wholly in the year
  FirstFourDayWeek,  // the first week with four or more days in the year
};

struct CultureInfo {
  Core::DayOfWeek firstDayOfWeek = Core::DayOfWeek::Sunday;
  CalendarWeekRule calendarWeekRule = CalendarWeekRule::FirstDay;
  /// A DateTime pattern for the time alone.
  std::string shortTimePattern = "HH:mm";

  /// Sunday, first-day weeks, "HH:mm".
  static const CultureInfo& Invariant();
  /// The device's culture; the invariant one until `SetCurrent`. The reference stays valid for the process.
  static const CultureInfo& Current();
  /// Replaces the device's culture for every later `Current()`; main thread only.
  static void SetCurrent(const CultureInfo& culture);
};

}  // namespace Zyn::Extension
