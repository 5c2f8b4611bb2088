#pragma once

// A dictionary keyed by a pair of keys. With `CheckSequence` (and the dictionary's `CheckKeySequence`) false the
// pair is unordered: (a, b) and (b, a) are one key. Pairs of different keys are different keys even when their
// hashes meet. Entries iterate in the order they were added.

#include <concepts>
#include <cstddef>
#include <functional>

#include "core/errors.h"
#include "core/text/ordered_map.h"
#include "extensions/missing.h"
#include "extensions/value_hash.h"

namespace Zyn::Data {

template <class TKey1, class TKey2>
struct CompositeKey {
  bool CheckSequence = false;
  TKey1 Key1{};
  TKey2 Key2{};

  CompositeKey() = default;
  CompositeKey(const TKey1& key1, const TKey2& key2) : Key1(key1), Key2(key2) {}
  CompositeKey(bool checkSequence, const TKey1& key1, const TKey2& key2)
      : CheckSequence(checkSequence), Key1(key1), Key2(key2) {}

  /// The hash of Key1 XOR the hash of Key2, a missing key counting 0; the same for both orders.
  size_t GetHashCode() const { return HashOf(Key1) ^ HashOf(Key2); }

  /// In sequence: key for key. Out of sequence also crosswise, where the key types can be compared.
  bool Equals(const CompositeKey& other) const {
    if (Key1 == other.Key1 && Key2 == other.Key2) return true;
    if (CheckSequence) return false;
    if constexpr (std::equality_comparable_with<TKey1, TKey2>) {
      return Key1 == other.Key2 && Key2 == other.Key1;
    } else {
      return false;
    }
  }
  friend bool operator==(const CompositeKey& a, const CompositeKey& b) { return a.Equals(b); }

 private:
  template <class K>
  static size_t HashOf(const K& key) {
    return Extension::IsMissing(key) ? 0 : Extension::ValueHash()(key);
  }
};

template <class TKey1, class TKey2>
struct CompositeKeyHash {
  size_t operator()(const CompositeKey<TKey1, TKey2>& key) const { return key.GetHashCode(); }
};

template <class TKey1, class TKey2, class TValue>
class MultiDictionary : public Core::OrderedMap<CompositeKey<TKey1, TKey2>, TValue, CompositeKeyHash<TKey1, TKey2>> {
 public:
  using Key = CompositeKey<TKey1, TKey2>;
  using Map = Core::OrderedMap<Key, TValue, CompositeKeyHash<TKey1, TKey2>>;
  using Map::Add;
  using Map::Remove;
  using Map::TryGetValue;

  bool CheckKeySequence = false;

  explicit MultiDictionary(bool checkKeySequence = false) : CheckKeySequence(checkKeySequence) {}

  Key MakeKey(const TKey1& key1, const TKey2& key2) const { return Key(CheckKeySequence, key1, key2); }

  /// The value under the pair; a missing pair raises KeyNotFoundError.
  TValue& operator()(const TKey1& key1, const TKey2& key2) { return Map::At(MakeKey(key1, key2)); }
  /// Adds or replaces.
  void Set(const TKey1& key1, const TKey2& key2, const TValue& value) { Map::operator[](MakeKey(key1, key2)) = value; }
  /// A pair already present raises DuplicateKeyError.
  void Add(const TKey1& key1, const TKey2& key2, const TValue& value) { Map::Add(MakeKey(key1, key2), value); }
  bool Remove(const TKey1& key1, const TKey2& key2) { return Map::Remove(MakeKey(key1, key2)); }
  bool ContainsKey(const TKey1& key1, const TKey2& key2) const { return Map::Contains(MakeKey(key1, key2)); }
  bool TryGetValue(const TKey1& key1, const TKey2& key2, TValue& value) const {
    return Map::TryGetValue(MakeKey(key1, key2), value);
  }
};

}  // namespace Zyn::Data
