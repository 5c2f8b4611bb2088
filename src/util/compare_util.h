#pragma once

// Orderings and equalities of T built from a key selector: the selector runs on every call and nothing is cached.
//
// A CommonComparer is a three-way comparison (`Compare`, negative when x goes first) and, as a callable, a less-than
// for the standard sorts and ordered containers. A CommonEqualityComparer is, as a callable, both the equality and
// the hash for unordered containers: `std::unordered_set<T, C, C> set(0, comparer, comparer)`.

#include <compare>
#include <cstddef>
#include <functional>
#include <utility>

namespace Zyn::Util {

template <class T, class TV>
class CommonComparer {
 public:
  using KeySelector = std::function<TV(const T&)>;
  using KeyComparer = std::function<int(const TV&, const TV&)>;

  CommonComparer(KeySelector keySelector, KeyComparer comparer)
      : _keySelector(std::move(keySelector)), _comparer(std::move(comparer)) {}

  int Compare(const T& x, const T& y) const { return _comparer(_keySelector(x), _keySelector(y)); }
  bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

 private:
  KeySelector _keySelector;
  KeyComparer _comparer;
};

/// An equality of keys with the hash that goes with it.
template <class TV>
struct KeyEquality {
  std::function<bool(const TV&, const TV&)> equals;
  std::function<size_t(const TV&)> hash;
};

template <class T, class TV>
class CommonEqualityComparer {
 public:
  using KeySelector = std::function<TV(const T&)>;

  CommonEqualityComparer(KeySelector keySelector, KeyEquality<TV> comparer)
      : _keySelector(std::move(keySelector)), _comparer(std::move(comparer)) {}

  bool Equals(const T& x, const T& y) const { return _comparer.equals(_keySelector(x), _keySelector(y)); }
  size_t GetHashCode(const T& obj) const { return _comparer.hash(_keySelector(obj)); }
  bool operator()(const T& x, const T& y) const { return Equals(x, y); }
  size_t operator()(const T& obj) const { return GetHashCode(obj); }

 private:
  KeySelector _keySelector;
  KeyEquality<TV> _comparer;
};

template <class T>
struct CompareUtil {
  /// Keys in their natural order (`<=>`), as -1, 0 or 1.
  template <class TV>
  static CommonComparer<T, TV> CreateComparer(std::function<TV(const T&)> keySelector) {
    return CreateComparer<TV>(std::move(keySelector), [](const TV& a, const TV& b) {
      const auto order = std::compare_three_way()(a, b);
      return order < 0 ? -1 : order > 0 ? 1 : 0;
    });
  }
  template <class TV>
  static CommonComparer<T, TV> CreateComparer(std::function<TV(const T&)> keySelector,
                                              std::function<int(const TV&, const TV&)> comparer) {
    return CommonComparer<T, TV>(std::move(keySelector), std::move(comparer));
  }

  /// Keys equal by `==`, hashed by std::hash.
  template <class TV>
  static CommonEqualityComparer<T, TV> CreateEqualityComparer(std::function<TV(const T&)> keySelector) {
    return CreateEqualityComparer<TV>(std::move(keySelector), KeyEquality<TV>{std::equal_to<TV>(), std::hash<TV>()});
  }
  template <class TV>
  static CommonEqualityComparer<T, TV> CreateEqualityComparer(std::function<TV(const T&)> keySelector,
                                                              KeyEquality<TV> comparer) {
    return CommonEqualityComparer<T, TV>(std::move(keySelector), std::move(comparer));
  }
};

}  // namespace Zyn::Util
