/*
 * Turns dates into the stored millisecond count and back, both ways measured from the same local
 * epoch reading, which is worked out anew on each call. The constructor converts the declared
 * default too, so the base class deals with counts alone.
 */
#include "storage/s_date_time.h"

#include "core/errors.h"
#include "core/time/time_span.h"

namespace Zyn::Data::Persistent {

namespace {

constexpr int64_t LargestSecondsCount = 9'999'999'999;

// The local wall-clock reading of 1970-01-01 00:00 UTC.
Core::DateTime LocalEpoch() { return Core::DateTime::UnixEpoch().ToLocalTime(); }

}  // namespace

sDateTime::sDateTime(std::string key, Core::DateTime defaultValue)
    : SaveValueOf(std::move(key), DateTime2TimeStamp13(defaultValue, false)) {}

int64_t sDateTime::DateTime2TimeStamp13(Core::DateTime date, bool isUtc) {
  const Core::DateTime reading = isUtc ? date.ToUniversalTime() : date;
  return (reading.Ticks() - LocalEpoch().Ticks()) / Core::TimeSpan::TicksPerMillisecond;
}

Core::DateTime sDateTime::TimeStamp2DateTime(int64_t count) {
  const Core::DateTime epoch = LocalEpoch();
  if (count <= LargestSecondsCount) {
    const Core::DateTime asSeconds = epoch.AddSecondsClamped(count);
    // A result at the earliest date is either an exact hit or a clamped one, and the count tells
    // them apart. With E at UTC, -62,135,596,800 lands on it exactly and stays seconds;
    // -62,135,596,801 goes on as milliseconds.
    const bool beforeYearOne =
        asSeconds == Core::DateTime::MinValue() && count < -(epoch.Ticks() / Core::TimeSpan::TicksPerSecond);
    if (!beforeYearOne) return asSeconds.SpecifyKind(Core::DateTimeKind::Local);
    return epoch.AddMillisecondsClamped(count).SpecifyKind(Core::DateTimeKind::Local);
  }
  const int64_t ticksLeft = Core::DateTime::MaxTicks - epoch.Ticks();
  // Dividing the room left, rather than multiplying the count, keeps this test from overflowing
  // and bounds the product below.
  if (count > ticksLeft / Core::TimeSpan::TicksPerMillisecond) {
    throw Core::ArgumentOutOfRangeError("The count lies beyond the representable dates.", "count");
  }
  return epoch.AddTicks(count * Core::TimeSpan::TicksPerMillisecond).SpecifyKind(Core::DateTimeKind::Local);
}

bool sDateTime::AreEqual(sDateTime* a, sDateTime* b) {
  if (!a || !b) return a == b;
  return *a == *b;
}

bool sDateTime::Equals(SaveValue& other) {
  auto* same = dynamic_cast<sDateTime*>(&other);
  if (!same) throw Core::InvalidCastError();
  return *this == *same;
}

}  // namespace Zyn::Data::Persistent
