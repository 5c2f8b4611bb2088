#pragma once

// "No object": a value that stands for nothing. Null pointers and handles, empty shared pointers, optionals, Any
// values, delegates and functions are missing; numbers, flags, enumerations and plain values never are. The helpers
// use it where a missing value or a missing callback changes what they do.

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <unordered_set>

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

/// Hashes with a type's own `Hash()` where it has one (Any, handles), else with std::hash.
struct ValueHash {
  template <class T>
  size_t operator()(const T& value) const {
    if constexpr (requires {
                    { value.Hash() } -> std::convertible_to<size_t>;
                  }) {
      return value.Hash();
    } else {
      return std::hash<T>()(value);
    }
  }
};

template <class T>
concept StdHashable = requires(const T& value) { std::hash<T>()(value); };

template <class T>
struct HashOf {
  using type = ValueHash;
};
template <StdHashable T>
struct HashOf<T> {
  using type = std::hash<T>;
};

/// The hash set of T: std::hash where the language has one, else the type's own `Hash()`.
template <class T>
using HashSetOf = std::unordered_set<T, typename HashOf<T>::type>;

}  // namespace Zyn::Extension
