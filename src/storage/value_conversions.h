#pragma once

// The conversion members of the scalar persistent values: each reads the current value once and converts it as
// ObjectExtension::ChangeType does in the device's number format (the format argument of ToString is ignored), raising
// InvalidCastError, FormatError or OverflowError. A value that is no date-time raises InvalidCastError without a
// message from ToDateTime.

#include <cstdint>
#include <string>

#include "core/any.h"
#include "core/text/decimal.h"
#include "core/text/number_format.h"
#include "core/time/date_time.h"

namespace Zyn::Data::Persistent {

class ValueConversions {
 public:
  virtual ~ValueConversions() = default;

  /// The kind of the plain value: Int32, Int64, Float, Boolean, String or DateTime.
  virtual Core::TypeKind GetTypeCode() const = 0;
  bool ToBoolean() { return Take<bool>(); }
  char16_t ToChar() { return Take<char16_t>(); }
  int8_t ToSByte() { return Take<int8_t>(); }
  uint8_t ToByte() { return Take<uint8_t>(); }
  int16_t ToInt16() { return Take<int16_t>(); }
  uint16_t ToUInt16() { return Take<uint16_t>(); }
  int32_t ToInt32() { return Take<int32_t>(); }
  uint32_t ToUInt32() { return Take<uint32_t>(); }
  int64_t ToInt64() { return Take<int64_t>(); }
  uint64_t ToUInt64() { return Take<uint64_t>(); }
  float ToSingle() { return Take<float>(); }
  double ToDouble() { return Take<double>(); }
  Core::Decimal ToDecimal() { return Take<Core::Decimal>(); }
  Core::DateTime ToDateTime();
  std::string ToString(const Core::NumberFormat& provider);
  /// The plain value (a date-time for sDateTime) changed to `type`: unchanged to its own type or to Core::Any.
  Core::Any ToType(const Core::Type& type) { return ConvertTo(type); }

 protected:
  /// The current value as its plain kind.
  virtual Core::Any Plain() = 0;
  /// The plain value converted to `type`.
  virtual Core::Any ConvertTo(const Core::Type& type);

 private:
  template <class T>
  T Take() {
    const Core::Any value = ConvertTo(Core::Type::Of<T>());
    if (const T* held = value.TryGet<T>()) return *held;
    return T{};
  }
};

}  // namespace Zyn::Data::Persistent
