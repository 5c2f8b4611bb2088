#pragma once

// Object graphs to binary files and deep copies, through the binary serialiser of "core/binary_serializer.h": every
// value in the graph must be one that it can write, and the root's type must be known to the registry by name when
// it is read back. Failures reach the caller (IoError and FileNotFoundError from the file, SerializationError from
// the serialiser).

#include <filesystem>
#include <optional>

#include "core/binary_serializer.h"
#include "extensions/file_access.h"

namespace Zyn::Util {

namespace SerializeUtil {

/// Replaces the file with the serialised graph of `obj`.
template <class T>
void SerializaBinary(const std::filesystem::path& filePath, const T& obj) {
  Extension::FileAccess::WriteAllBytes(filePath, Core::BinarySerializer::Serialize(obj));
}

/// The graph stored in the file; none when its root is not a T.
template <class T>
std::optional<T> DeserializenBinary(const std::filesystem::path& filePath) {
  Core::Any root = Core::BinarySerializer::Deserialize(Extension::FileAccess::ReadAllBytes(filePath));
  if (T* value = root.TryGet<T>()) return std::move(*value);
  return std::nullopt;
}

}  // namespace SerializeUtil

namespace ObjectUtil {

/// A new graph equal to `target`, shared objects and cycles included, that shares nothing with it.
template <class T>
T DeepCopy(const T& target) {
  return Core::BinarySerializer::Deserialize<T>(Core::BinarySerializer::Serialize(target));
}

}  // namespace ObjectUtil
}  // namespace Zyn::Util
