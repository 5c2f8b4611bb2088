#pragma once

// "No object": a value that stands for nothing. Null pointers and handles, empty shared pointers, optionals, Any
// values, delegates and functions are missing; numbers, flags, enumerations and plain values never are. The helpers
// use it where a missing value or a missing callback changes what they do.

#include <concepts>
#include <cstddef>
#include <type_traits>

namespace Zyn::Extension {

template <class T>
bool IsMissing(const T& value) {
  if constexpr (std::is_pointer_v<T> || std::is_member_pointer_v<T> || std::is_null_pointer_v<T>) {
    return value == nullptr;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return false;
  } else if constexpr (requires {
                         { value.has_value() } -> std::convertible_to<bool>;
                       }) {
    return !value.has_value();
  } else if constexpr (requires {
                         { value.HasValue() } -> std::convertible_to<bool>;
                       }) {
    return !value.HasValue();
  } else if constexpr (std::is_constructible_v<bool, const T&>) {
    return !static_cast<bool>(value);
  } else {
    return false;
  }
}

}  // namespace Zyn::Extension
