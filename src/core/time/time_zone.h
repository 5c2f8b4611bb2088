#pragma once

// The local time zone, as the offset of local wall-clock time from UTC.
//
// The offset comes from one process-wide source. By default it is the system's zone (the TZ variable, else the
// system setting), asked afresh at every call so that a changed TZ takes effect. The engine, or a test, may install
// its own source; it may be called from any thread and must not call back into TimeZone.

#include <functional>

#include "core/time/date_time.h"
#include "core/time/time_span.h"

namespace Core::TimeZone {

/// The local offset in force at a UTC instant (the argument has UTC kind).
using OffsetSource = std::function<TimeSpan(DateTime utc)>;

/// Installs a source; an empty one restores the system's zone.
void SetSource(OffsetSource source);
/// A zone without daylight saving: local time is always UTC plus `offset`.
void SetFixedOffset(TimeSpan offset);
/// Back to the system's zone.
void UseSystem();

/// Local time minus UTC at the UTC instant `utc`, whatever its kind says.
TimeSpan UtcOffset(DateTime utc);
/// The offset that applies to the local reading `local`. A reading that the clocks pass twice takes the smaller of
/// the two offsets (standard time); one that they skip takes the smaller of the offsets before and after the jump.
TimeSpan LocalOffset(DateTime local);
/// What the system's zone says, whatever source is installed.
TimeSpan SystemUtcOffset(DateTime utc);

}  // namespace Core::TimeZone
