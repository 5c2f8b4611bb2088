#pragma once

// Helpers on dictionaries (Core::OrderedMap, std::map, std::unordered_map): tolerant lookups, insert-or-replace,
// merges, searches and a random pick. "First" and "position" follow the dictionary's own order. A dictionary of Any
// keys and values serves where keys and values may be of any type.
//
// A key that is missing (see missing.h) is never stored: the writing helpers raise ArgumentNullError for one.
// Callbacks take (key, value) or the entry itself, whichever they accept.

#include <cstddef>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "extensions/map_access.h"
#include "extensions/missing.h"
#include "extensions/random.h"

namespace Zyn::Extension::IDictionaryExtension {

/// The generator of this family's picks.
Generator& Rand();

namespace Detail {

template <class Map>
using Key = Extension::Detail::MapKey<Map>;
template <class Map>
using Value = Extension::Detail::MapValue<Map>;
using Extension::Detail::MapErase;
using Extension::Detail::MapFind;
using Extension::Detail::MapInsert;
using Extension::Detail::MapSize;
using Extension::Detail::MapStore;

template <class Map>
void CheckKey(const Key<Map>& key) {
  if (IsMissing(key)) throw Core::ArgumentNullError("Value cannot be null.", "key");
}

template <class F, class Entry>
decltype(auto) CallWithEntry(const F& callback, Entry& entry) {
  if constexpr (std::is_invocable_v<const F&, decltype(entry.first)&, decltype(entry.second)&>) {
    return callback(entry.first, entry.second);
  } else {
    return callback(entry);
  }
}

}  // namespace Detail

template <class Map>
bool IsNullOrEmpty(const Map& dictionary) {
  return Detail::MapSize(dictionary) == 0;
}

template <class Map>
bool IsEmpty(const Map& dictionary) {
  return Detail::MapSize(dictionary) == 0;
}

/// The value under `key`; `defaultValue` when the key is absent or missing (then the dictionary is not consulted).
/// A present key whose value is itself the default gives that stored value.
template <class Map>
Detail::Value<Map> GetValue(const Map& dictionary, const std::type_identity_t<Detail::Key<Map>>& key,
                            const std::type_identity_t<Detail::Value<Map>>& defaultValue = {}) {
  if (IsMissing(key)) return defaultValue;
  const auto* found = Detail::MapFind(dictionary, key);
  return found ? *found : defaultValue;
}

/// The value under `key`, first storing `defaultValue` there when the key is absent.
template <class Map>
Detail::Value<Map>& GetOrAdd(Map& dictionary, const std::type_identity_t<Detail::Key<Map>>& key,
                             const std::type_identity_t<Detail::Value<Map>>& defaultValue = {}) {
  Detail::CheckKey<Map>(key);
  return Detail::MapInsert(dictionary, key, defaultValue).first;
}

/// Stores `value` under `key`, adding the key or replacing its value.
template <class Map>
Map& AddOrReplace(Map& dictionary, const std::type_identity_t<Detail::Key<Map>>& key,
                  const std::type_identity_t<Detail::Value<Map>>& value) {
  Detail::CheckKey<Map>(key);
  Detail::MapStore(dictionary, key, value);
  return dictionary;
}

/// Adds the pair unless the key is present (its value then stays); whether it added.
template <class Map>
bool TryAdd(Map& dictionary, const std::type_identity_t<Detail::Key<Map>>& key,
            const std::type_identity_t<Detail::Value<Map>>& value) {
  Detail::CheckKey<Map>(key);
  return Detail::MapInsert(dictionary, key, value).second;
}

template <class Map, class Pair>
  requires requires(const Pair& pair) {
    pair.first;
    pair.second;
  }
bool TryAdd(Map& dictionary, const Pair& pair) {
  return TryAdd(dictionary, pair.first, pair.second);
}

/// Adds the pair; a present key raises DuplicateKeyError.
template <class Map, class Pair>
Map& Add(Map& dictionary, const Pair& pair) {
  if (!TryAdd(dictionary, pair.first, pair.second)) {
    throw Core::DuplicateKeyError("An item with the same key has already been added.", "key");
  }
  return dictionary;
}

/// Stores each pair of `values` in order: when its key is absent, or always with `replaceExisted`. What was stored
/// before a failure stays.
template <class Map, class Pairs>
Map& AddRange(Map& dictionary, const Pairs& values, bool replaceExisted) {
  for (const auto& [key, value] : values) {
    if (replaceExisted) {
      AddOrReplace(dictionary, key, value);
    } else {
      TryAdd(dictionary, key, value);
    }
  }
  return dictionary;
}

/// Stores the pairs of each dictionary in turn, replacing: a later dictionary's value wins.
template <class Map, class... Others>
Map& Merge(Map& dictionary, const Others&... dictionaries) {
  (AddRange(dictionary, dictionaries, true), ...);
  return dictionary;
}

/// The value at a uniformly drawn position; the default, without a draw, when empty.
template <class Map>
Detail::Value<Map> Random(const Map& dictionary) {
  const size_t count = Detail::MapSize(dictionary);
  if (count == 0) return {};
  const int position = Rand().Draw(static_cast<int>(count));
  return std::next(dictionary.begin(), position)->second;
}

namespace Detail {
/// Calls `visit` with each key in order and the value stored under it. The keys are taken first, so a callback may
/// add and remove: a key removed before its turn is skipped, one added is not visited.
template <class Map, class F>
void Walk(Map& dictionary, const F& visit) {
  std::vector<Key<Map>> keys;
  keys.reserve(MapSize(dictionary));
  for (const auto& entry : dictionary) keys.push_back(entry.first);
  for (const auto& key : keys) {
    if (auto* value = MapFind(dictionary, key)) {
      std::pair<const Key<Map>&, decltype(*value)> entry(key, *value);
      visit(entry);
    }
  }
}
}  // namespace Detail

/// Calls `action` for each key in order with the value stored under it; nothing when it is missing.
template <class Map, class A>
Map& ForEach(Map& dictionary, const A& action) {
  if (IsMissing(action)) return dictionary;
  Detail::Walk(dictionary, [&](auto& entry) { Detail::CallWithEntry(action, entry); });
  return dictionary;
}

/// Calls `action` for each pair that `selector` takes; nothing when either is missing.
template <class Map, class S, class A>
Map& ForEach(Map& dictionary, const S& selector, const A& action) {
  if (IsMissing(selector) || IsMissing(action)) return dictionary;
  Detail::Walk(dictionary, [&](auto& entry) {
    if (Detail::CallWithEntry(selector, entry)) Detail::CallWithEntry(action, entry);
  });
  return dictionary;
}

/// The first pair that `selector` takes; none when nothing does or the selector is missing.
template <class Map, class S>
std::optional<std::pair<Detail::Key<Map>, Detail::Value<Map>>> Find(const Map& dictionary, const S& selector) {
  if (IsMissing(selector)) return std::nullopt;
  for (const auto& entry : dictionary) {
    if (Detail::CallWithEntry(selector, entry)) return std::pair(entry.first, entry.second);
  }
  return std::nullopt;
}

/// A new dictionary of the pairs that `selector` takes, added in order; none (not an empty one) when the selector is
/// missing.
template <class Map, class S>
std::optional<Map> FindAll(const Map& dictionary, const S& selector) {
  if (IsMissing(selector)) return std::nullopt;
  Map found;
  for (const auto& entry : dictionary) {
    if (Detail::CallWithEntry(selector, entry)) Detail::MapInsert(found, entry.first, entry.second);
  }
  return found;
}

/// Removes the first pair whose value equals `value`, as the stored value reports (a missing stored value raises
/// NullReferenceError); whether one was removed.
template <class Map>
bool RemoveValue(Map& dictionary, const std::type_identity_t<Detail::Value<Map>>& value) {
  for (const auto& entry : dictionary) {
    if (IsMissing(entry.second)) Core::ThrowNullReference();
    if (entry.second == value) {
      const Detail::Key<Map> key = entry.first;
      Detail::MapErase(dictionary, key);
      return true;
    }
  }
  return false;
}

}  // namespace Zyn::Extension::IDictionaryExtension
