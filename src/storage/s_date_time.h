#pragma once

// The persistent date-time, stored as a 64-bit count of milliseconds (it shares the registries of sLong, and game
// code reads and writes the raw count through Value() too).
//
// Counts are taken from E, the local wall-clock reading of 1970-01-01 00:00 UTC. DateTime2TimeStamp13 subtracts E
// from the date's reading (converted to UTC first when `isUtc`), ignoring kinds, in whole milliseconds truncated
// toward zero: a local date gives Unix milliseconds. TimeStamp2DateTime reads a count of at most 9,999,999,999 as
// seconds and a larger one as milliseconds, added to E, of local kind. A count that as seconds would fall before
// year 1 is read as milliseconds instead, stopping at the earliest date, so every date written reads back; a count of
// milliseconds beyond year 9999 raises ArgumentOutOfRangeError.

#include <cstdint>
#include <string>

#include "core/time/date_time.h"
#include "storage/save_value.h"
#include "storage/value_conversions.h"

namespace Zyn::Data::Persistent {

class sDateTime final : public SaveValueOf<int64_t>, public ValueConversions {
 public:
  using ValueConversions::ToString;
  sDateTime(std::string key, Core::DateTime defaultValue);

  Core::DateTime DateTimeValue() { return TimeStamp2DateTime(Value()); }
  void SetDateTimeValue(Core::DateTime value) { SetValue(DateTime2TimeStamp13(value, false)); }
  static int64_t DateTime2TimeStamp13(Core::DateTime date, bool isUtc);
  static Core::DateTime TimeStamp2DateTime(int64_t count);

  operator Core::DateTime() { return DateTimeValue(); }  // NOLINT: reads as the plain date
  /// Equal counts.
  bool operator==(sDateTime& other) { return Value() == other.Value(); }
  /// Both absent: equal; one absent: unequal; else equal counts.
  static bool AreEqual(sDateTime* a, sDateTime* b);
  bool Equals(Core::DateTime rhs) { return Value() == DateTime2TimeStamp13(rhs, false); }
  bool Equals(sDateTime& other) { return *this == other; }
  /// InvalidCastError unless `other` is an sDateTime.
  bool Equals(SaveValue& other);
  size_t Hash() { return DateTimeValue().Hash(); }
  /// "MM/dd/yyyy HH:mm:ss".
  std::string ToString() override { return DateTimeValue().ToString(); }
  Core::TypeKind GetTypeCode() const override { return Core::TypeKind::DateTime; }

 protected:
  Core::Any Plain() override { return Core::Any(DateTimeValue()); }
};

}  // namespace Zyn::Data::Persistent
