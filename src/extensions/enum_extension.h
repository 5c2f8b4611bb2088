#pragma once

// Helpers on enumerations: flag arithmetic, names and the position of a value among the enumeration's values. Names
// and values come from the reflection registry, so the enumeration must be described there (REFLECT_ENUM or
// REFLECT_FLAGS); one that is not has no names.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/any.h"
#include "core/errors.h"

namespace Zyn::Extension::EnumExtension {

namespace Detail {

/// The value as a 32-bit integer; OverflowError when it does not fit.
template <class E>
int32_t ToInt32(E value) {
  const auto number = static_cast<std::underlying_type_t<E>>(value);
  if (!std::in_range<int32_t>(number))
    throw Core::OverflowError("The enumeration value does not fit a 32-bit integer.");
  return static_cast<int32_t>(number);
}

template <class E>
E FromInt32(int32_t number) {
  using U = std::underlying_type_t<E>;
  if constexpr (std::is_unsigned_v<U>) {
    return static_cast<E>(static_cast<U>(static_cast<std::make_unsigned_t<int32_t>>(number)));
  } else {
    return static_cast<E>(static_cast<U>(number));
  }
}

/// The enumeration's values in ascending order as unsigned numbers (negative ones last); a value named twice appears
/// twice.
template <class E>
std::vector<E> Listing() {
  using U = std::make_unsigned_t<std::underlying_type_t<E>>;
  std::vector<E> values;
  for (const Core::EnumMember& member : Core::Type::Of<E>().EnumMembers())
    values.push_back(static_cast<E>(member.value));
  std::stable_sort(values.begin(), values.end(), [](E a, E b) { return static_cast<U>(a) < static_cast<U>(b); });
  return values;
}

template <class E, class N>
int IndexAs(N number) {
  const std::vector<E> listing = Listing<E>();
  if (listing.empty()) return -1;
  if (!std::is_same_v<std::underlying_type_t<E>, N>) {
    throw Core::InvalidCastError("The enumeration is not stored in the integer type asked for.");
  }
  for (size_t i = 0; i < listing.size(); ++i) {
    if (static_cast<N>(listing[i]) == number) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace Detail

/// The value with every flag's bits added.
template <class E>
  requires std::is_enum_v<E>
E SetFlags(E enumValue, std::initializer_list<E> flags) {
  int32_t bits = Detail::ToInt32(enumValue);
  for (E flag : flags) bits |= Detail::ToInt32(flag);
  return Detail::FromInt32<E>(bits);
}

template <class E>
  requires std::is_enum_v<E>
E SetFlag(E enumValue, E flag) {
  return SetFlags(enumValue, {flag});
}

/// The value with every flag's bits removed.
template <class E>
  requires std::is_enum_v<E>
E ClearFlags(E enumValue, std::initializer_list<E> flags) {
  int32_t bits = Detail::ToInt32(enumValue);
  for (E flag : flags) bits &= ~Detail::ToInt32(flag);
  return Detail::FromInt32<E>(bits);
}

template <class E>
  requires std::is_enum_v<E>
E ClearFlag(E enumValue, E flag) {
  return ClearFlags(enumValue, {flag});
}

/// Whether every bit of `flag` is set in the value.
template <class E>
  requires std::is_enum_v<E>
bool ContainsFlag(E enumValue, E flag) {
  const int32_t bits = Detail::ToInt32(flag);
  return (Detail::ToInt32(enumValue) & bits) == bits;
}

/// Whether `strValue` is exactly (case included) the name of a value, which then goes to `returnValue`; else false
/// and `returnValue` 0. Digits and combinations of names never match.
template <class E>
  requires std::is_enum_v<E>
bool TryParse(E /*enumValue*/, std::string_view strValue, E& returnValue) {
  returnValue = E{};
  const Core::EnumMember* member = Core::Type::Of<E>().FindEnumMember(strValue);
  if (!member) return false;
  returnValue = static_cast<E>(member->value);
  return true;
}

/// The value named exactly `strValue`; 0 when none is.
template <class E>
  requires std::is_enum_v<E>
E FromString(E enumValue, std::string_view strValue) {
  E value{};
  TryParse(enumValue, strValue, value);
  return value;
}

/// The position of `intValue` among the enumeration's values (see `Detail::Listing`); -1 when absent. An enumeration
/// not stored in an int raises InvalidCastError.
template <class E>
  requires std::is_enum_v<E>
int EnumIndex(E /*enumValue*/, int intValue) {
  return Detail::IndexAs<E, int>(intValue);
}

/// The same for an enumeration stored in bytes.
template <class E>
  requires std::is_enum_v<E>
int EnumIndex(E /*enumValue*/, uint8_t byteValue) {
  return Detail::IndexAs<E, uint8_t>(byteValue);
}

}  // namespace Zyn::Extension::EnumExtension
