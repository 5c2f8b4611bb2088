#pragma once

// Tests on any value: whether it is missing (see missing.h), equality against a list, and a deep copy.

#include <initializer_list>
#include <ranges>
#include <vector>

#include "core/binary_serializer.h"
#include "core/errors.h"
#include "extensions/missing.h"

namespace Zyn::Extension::TExtension {

template <class T>
bool IsNull(const T& value) {
  return IsMissing(value);
}

template <class T>
bool IsNotNull(const T& value) {
  return !IsMissing(value);
}

/// Whether the value reports itself equal to an element of `values`. A missing value cannot answer: with a
/// non-empty list it raises NullReferenceError.
template <class T, std::ranges::input_range Values>
bool EqualsAny(const T& value, const Values& values) {
  for (const auto& element : values) {
    if (IsMissing(value)) Core::ThrowNullReference();
    if (value == element) return true;
  }
  return false;
}

template <class T>
bool EqualsAny(const T& value, std::initializer_list<T> values) {
  return EqualsAny<T, std::initializer_list<T>>(value, values);
}

template <class T, class Values>
bool EqualsNone(const T& value, const Values& values) {
  return !EqualsAny(value, values);
}

template <class T>
bool EqualsNone(const T& value, std::initializer_list<T> values) {
  return !EqualsAny(value, values);
}

/// An independent copy: the value written by Core::BinarySerializer and read back, so the type must be one it can
/// write (SerializationError otherwise). A missing value raises ArgumentNullError.
template <class T>
T DeepCopy(const T& target) {
  if (IsMissing(target)) throw Core::ArgumentNullError("Value cannot be null.", "target");
  const std::vector<uint8_t> bytes = Core::BinarySerializer::Serialize(target);
  return Core::BinarySerializer::Deserialize<T>(bytes);
}

}  // namespace Zyn::Extension::TExtension
