#pragma once

// Conversions between the scalar kinds: bool, the integers, float, double, Core::Decimal and text (std::string, or
// std::optional<std::string> where absent text differs from empty).
//
// `To<T>(value, numbers)` raises what goes wrong:
//   number to number   the same value; outside the target's range OverflowError. Floats and decimals become integers
//                      rounded to the nearest, halves to even (not-a-number and infinities overflow); floats take the
//                      nearest representable value; a float becomes a decimal with 7 (double 15) significant digits.
//   bool and numbers   true is 1 and false 0; a number is true when it is not zero (not-a-number is true).
//   to text            the default text of the value in `numbers` (see "core/text/number_text.h"), "True"/"False";
//                      absent text stays absent when the target is an optional.
//   text to a value    parsed with `numbers`: integers with white space and a leading sign, floats also with group
//                      separators, a decimal point and an exponent, decimals with signs before or after, separators and
//                      a point; "True"/"False" in any letter case. Other text raises FormatError, a number outside the
//                      range OverflowError. Absent text becomes a value only as far as empty text would: FormatError.
//
// `CastType<T>(value)` never raises: it converts in the invariant format, and on failure writes the error to the
// engine's log as a message and returns T's zero value (false, 0, empty text). A value that is no scalar converts
// only to its own type.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/any.h"
#include "core/errors.h"
#include "core/text/decimal.h"
#include "core/text/number_format.h"
#include "core/text/number_text.h"

namespace Zyn::Util::ScalarConvert {

template <class T>
concept Text = std::same_as<T, std::string> || std::same_as<T, std::optional<std::string>>;

template <class T>
concept Scalar = std::same_as<T, bool> || Core::Integer<T> || std::same_as<T, float> || std::same_as<T, double> ||
                 std::same_as<T, Core::Decimal> || Text<T>;

namespace Detail {

/// The nearest whole number, halves to even.
inline double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double difference = value - floor;
  if (difference > 0.5) return floor + 1;
  if (difference < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

template <Core::Integer To>
To FromDouble(double value) {
  const double rounded = RoundHalfEven(value);
  // Both bounds are powers of two, so they are exact in a double.
  const double low = static_cast<double>(std::numeric_limits<To>::min());
  const double high = static_cast<double>(std::numeric_limits<To>::max()) + 1.0;
  if (!(rounded >= low && rounded < high)) throw Core::OverflowError("Value was either too large or too small.");
  return static_cast<To>(rounded);
}

template <Core::Integer To, Core::Integer From>
To FromInteger(From value) {
  if (!std::in_range<To>(value)) throw Core::OverflowError("Value was either too large or too small.");
  return static_cast<To>(value);
}

template <class From>
std::optional<std::string> TextOf(const From& value, const Core::NumberFormat& numbers) {
  if constexpr (std::same_as<From, std::optional<std::string>>) {
    return value;
  } else if constexpr (std::same_as<From, std::string>) {
    return value;
  } else if constexpr (std::same_as<From, bool>) {
    return std::string(Core::BoolToString(value));
  } else if constexpr (Core::Integer<From>) {
    return Core::FormatInteger(value, {}, numbers);
  } else if constexpr (std::same_as<From, float>) {
    return Core::FloatToString(value, numbers);
  } else if constexpr (std::same_as<From, double>) {
    return Core::DoubleToString(value, numbers);
  } else {
    return value.ToString("G", numbers);
  }
}

template <class To>
To Parse(std::string_view text, const Core::NumberFormat& numbers) {
  if constexpr (std::same_as<To, bool>) {
    return Core::ParseBool(text);
  } else if constexpr (Core::Integer<To>) {
    return Core::ParseInt<To>(text, Core::NumberStyles::Integer, numbers);
  } else if constexpr (std::same_as<To, float>) {
    return Core::ParseFloat(text, Core::NumberStyles::Float, numbers);
  } else if constexpr (std::same_as<To, double>) {
    return Core::ParseDouble(text, Core::NumberStyles::Float, numbers);
  } else {
    return Core::Decimal::Parse(text, Core::NumberStyles::Number, numbers);
  }
}

void LogFailure(const std::exception& error);

}  // namespace Detail

template <Scalar Target, Scalar From>
Target To(const From& value, const Core::NumberFormat& numbers = Core::NumberFormat::Invariant()) {
  if constexpr (std::same_as<Target, From>) {
    return value;
  } else if constexpr (Text<Target>) {
    std::optional<std::string> text = Detail::TextOf(value, numbers);
    if constexpr (std::same_as<Target, std::string>) {
      return text ? std::move(*text) : std::string();
    } else {
      return text;
    }
  } else if constexpr (Text<From>) {
    if constexpr (std::same_as<From, std::optional<std::string>>) {
      return Detail::Parse<Target>(value ? std::string_view(*value) : std::string_view(), numbers);
    } else {
      return Detail::Parse<Target>(value, numbers);
    }
  } else if constexpr (std::same_as<Target, bool>) {
    if constexpr (std::same_as<From, Core::Decimal>) {
      return !value.IsZero();
    } else {
      return value != 0;  // not-a-number is unequal to zero, so it counts as true
    }
  } else if constexpr (std::same_as<From, bool>) {
    return static_cast<Target>(value ? 1 : 0);
  } else if constexpr (Core::Integer<Target>) {
    if constexpr (Core::Integer<From>) {
      return Detail::FromInteger<Target>(value);
    } else if constexpr (std::same_as<From, Core::Decimal>) {
      const Core::Decimal whole = value.Round(0);
      if (whole.IsNegative()) return Detail::FromInteger<Target>(whole.ToInt64());
      return Detail::FromInteger<Target>(whole.ToUInt64());
    } else {
      return Detail::FromDouble<Target>(static_cast<double>(value));
    }
  } else if constexpr (std::same_as<Target, Core::Decimal>) {
    return Core::Decimal(value);
  } else if constexpr (std::same_as<From, Core::Decimal>) {
    if constexpr (std::same_as<Target, float>) {
      return value.ToFloat();
    } else {
      return value.ToDouble();
    }
  } else {
    return static_cast<Target>(value);  // integers and floats into a float or double: the nearest value
  }
}

/// The value as a T in the invariant format; T's zero value, logged, when that fails.
template <class T, class From>
T CastType(const From& value) {
  if constexpr (std::same_as<T, From>) {
    return value;
  } else if constexpr (Scalar<T> && Scalar<From>) {
    try {
      return To<T>(value);
    } catch (const Core::Error& error) {
      Detail::LogFailure(error);
      return T{};
    }
  } else {
    Detail::LogFailure(Core::InvalidCastError("The value cannot be converted to the type asked for."));
    return T{};
  }
}

/// The same for a dynamic value: an empty one gives T's zero value without a log line when T may be empty (text),
/// and a logged failure for the other kinds.
template <class T>
T CastType(const Core::Any& value);

namespace Detail {
template <class T, class From>
bool TryCastAny(const Core::Any& value, T& result) {
  if (const From* held = value.TryGet<From>()) {
    result = CastType<T>(*held);
    return true;
  }
  return false;
}
}  // namespace Detail

template <class T>
T CastType(const Core::Any& value) {
  if (const T* same = value.TryGet<T>()) return *same;
  if (!value.HasValue()) {
    if constexpr (!Text<T>) Detail::LogFailure(Core::InvalidCastError("Null object cannot be converted to a value."));
    return T{};
  }
  if constexpr (Scalar<T>) {
    T result{};
    if (Detail::TryCastAny<T, bool>(value, result) || Detail::TryCastAny<T, int8_t>(value, result) ||
        Detail::TryCastAny<T, uint8_t>(value, result) || Detail::TryCastAny<T, int16_t>(value, result) ||
        Detail::TryCastAny<T, uint16_t>(value, result) || Detail::TryCastAny<T, int32_t>(value, result) ||
        Detail::TryCastAny<T, uint32_t>(value, result) || Detail::TryCastAny<T, int64_t>(value, result) ||
        Detail::TryCastAny<T, uint64_t>(value, result) || Detail::TryCastAny<T, float>(value, result) ||
        Detail::TryCastAny<T, double>(value, result) || Detail::TryCastAny<T, Core::Decimal>(value, result) ||
        Detail::TryCastAny<T, std::string>(value, result) ||
        Detail::TryCastAny<T, std::optional<std::string>>(value, result)) {
      return result;
    }
  }
  Detail::LogFailure(Core::InvalidCastError("The value cannot be converted to the type asked for."));
  return T{};
}

}  // namespace Zyn::Util::ScalarConvert
