#pragma once

// Writes a graph of values to bytes and reads it back, through the reflection registry.
//
// What can be written: numbers, flags, text, enumerations, lists, arrays, dictionaries, optionals, the universal type,
// described records (by field name, so that added or removed fields still read), records without a description that
// are plain bytes (vectors, dates), and shared pointers to any of these; a pointer met twice is written once and read
// back as one shared object, cycles included. Handles to scene objects are written as null: they do not outlive a run.
//
// The format is this program's own: "SIB1", then one tagged value. Reading checks every length and type name and
// raises SerializationError for anything it cannot take; it never reads past the end.

#include <cstdint>
#include <span>
#include <vector>

#include "core/any.h"

namespace Core::BinarySerializer {

std::vector<uint8_t> Serialize(const Any& value);
/// The value, of the type it was written with; that type must be known to the registry by name.
Any Deserialize(std::span<const uint8_t> bytes);

template <class T>
std::vector<uint8_t> Serialize(const T& value) {
  return Serialize(Any(value));
}
/// The value as a T; a value of another type raises InvalidCastError.
template <class T>
T Deserialize(std::span<const uint8_t> bytes) {
  Any value = Deserialize(bytes);
  return std::move(value.Get<T>());
}

}  // namespace Core::BinarySerializer
