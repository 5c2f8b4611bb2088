#pragma once

// Hashing for the helpers' sets and dictionaries: std::hash where the language has one, else the type's own
// `Hash()` (Any, handles), so that every value that can be a key is one.

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <unordered_set>

#include "core/text/ordered_map.h"

namespace Zyn::Extension {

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

/// The insertion-ordered dictionary from K to V.
template <class K, class V>
using DictionaryOf = Core::OrderedMap<K, V, typename HashOf<K>::type>;

}  // namespace Zyn::Extension
