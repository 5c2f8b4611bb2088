#pragma once

// Sort keys: values that compare themselves with another key of their kind and answer with a signed integer,
// negative when they go first. `CompareKeys` is that comparison for any key type; `SortKey` holds a key of any type,
// for key getters whose keys differ in type.

#include <cmath>
#include <compare>
#include <concepts>
#include <string>
#include <type_traits>
#include <utility>

#include "core/any.h"
#include "core/errors.h"

namespace Zyn::Extension {

/// -1, 0 or 1 as `a` goes before, with or after `b`. A key's own `CompareTo` is used as it answers; floats put NaN
/// before every number and equal to itself, so that every float key sorts.
template <class K>
int CompareKeys(const K& a, const K& b) {
  if constexpr (requires {
                  { a.CompareTo(b) } -> std::convertible_to<int>;
                }) {
    return a.CompareTo(b);
  } else if constexpr (std::is_floating_point_v<K>) {
    if (a < b) return -1;
    if (b < a) return 1;
    if (a == b) return 0;
    return std::isnan(a) ? (std::isnan(b) ? 0 : -1) : 1;
  } else if constexpr (std::three_way_comparable<K>) {
    const auto order = a <=> b;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
  } else {
    return a < b ? -1 : (b < a ? 1 : 0);
  }
}

/// A key of any comparable type. An empty key is no key: asking it to compare raises NullReferenceError; any key
/// goes after an empty one. Keys of different types raise ArgumentError.
class SortKey {
 public:
  SortKey() = default;
  SortKey(const char* text) : SortKey(std::string(text)) {}
  template <class K>
    requires(!std::is_same_v<std::decay_t<K>, SortKey> && !std::is_same_v<std::decay_t<K>, Core::Any>)
  SortKey(K&& key) : value_(std::forward<K>(key)), compare_(&CompareAs<std::decay_t<K>>) {}

  int CompareTo(const SortKey& other) const {
    if (!compare_) Core::ThrowNullReference();
    return compare_(value_, other.value_);
  }

  bool HasValue() const { return compare_ != nullptr; }
  const Core::Any& Value() const { return value_; }

 private:
  template <class K>
  static int CompareAs(const Core::Any& self, const Core::Any& other) {
    if (!other.HasValue()) return 1;
    const K* key = other.TryGet<K>();
    if (!key) throw Core::ArgumentError("Keys of different types cannot be compared.", "other");
    return CompareKeys(self.Get<K>(), *key);
  }

  Core::Any value_;
  int (*compare_)(const Core::Any&, const Core::Any&) = nullptr;
};

}  // namespace Zyn::Extension
