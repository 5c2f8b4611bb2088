#pragma once

// A clock reading together with its offset from UTC, and the zones that the date helpers convert with.

#include "core/time/date_time.h"
#include "core/time/time_span.h"
#include "core/time/time_zone.h"

namespace Zyn::Extension {

/// A time zone as its offset from UTC at each UTC instant; an empty one stands for the device's local zone.
using TimeZoneInfo = Core::TimeZone::OffsetSource;

struct DateTimeOffset {
  /// The clock reading in its zone.
  Core::DateTime dateTime;
  /// The zone's offset from UTC at that reading.
  Core::TimeSpan offset;

  /// The same instant as UTC, of UTC kind.
  Core::DateTime UtcDateTime() const {
    return Core::DateTime(dateTime.Ticks() - offset.Ticks(), Core::DateTimeKind::Utc);
  }
};

}  // namespace Zyn::Extension
