#pragma once

// A pair of items compared by the items' own equality; a missing item (a null pointer, an empty optional) equals
// only another missing item and hashes as 0.

#include <cstddef>
#include <utility>

#include "extensions/missing.h"
#include "extensions/value_hash.h"

namespace Zyn::Data {

template <class T1, class T2>
class TupleOf {
 public:
  T1 Item1{};
  T2 Item2{};

  TupleOf() = default;
  TupleOf(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}

  bool Equals(const TupleOf& other) const { return Same(Item1, other.Item1) && Same(Item2, other.Item2); }
  friend bool operator==(const TupleOf& a, const TupleOf& b) { return a.Equals(b); }
  /// The hash of Item1 XOR the hash of Item2.
  size_t GetHashCode() const { return HashOf(Item1) ^ HashOf(Item2); }
  size_t Hash() const { return GetHashCode(); }

 private:
  template <class T>
  static bool Same(const T& a, const T& b) {
    const bool missingA = Extension::IsMissing(a);
    const bool missingB = Extension::IsMissing(b);
    if (missingA || missingB) return missingA == missingB;
    return a == b;
  }
  template <class T>
  static size_t HashOf(const T& item) {
    return Extension::IsMissing(item) ? 0 : Extension::ValueHash()(item);
  }
};

struct Tuple {
  template <class T1, class T2>
  static TupleOf<T1, T2> Create(T1 t1, T2 t2) {
    return TupleOf<T1, T2>(std::move(t1), std::move(t2));
  }
};

}  // namespace Zyn::Data
