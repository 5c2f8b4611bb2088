#pragma once

// One way for the helpers to reach every kind of dictionary: the standard maps and Core::OrderedMap, whose members
// are named differently.

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Zyn::Extension::Detail {

template <class Map>
using MapKey = std::remove_const_t<typename Map::value_type::first_type>;
template <class Map>
using MapValue = typename Map::value_type::second_type;

template <class Map>
size_t MapSize(const Map& map) {
  if constexpr (requires { map.Size(); }) {
    return map.Size();
  } else {
    return map.size();
  }
}

/// The value under `key`, or null.
template <class Map, class K>
auto MapFind(Map& map, const K& key) {
  if constexpr (requires { map.Find(key); }) {
    return map.Find(key);
  } else {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
  }
}

/// Adds the pair unless the key is present: the stored value, and whether it was added.
template <class Map, class K, class V>
std::pair<MapValue<Map>&, bool> MapInsert(Map& map, const K& key, V&& value) {
  if constexpr (requires { map.try_emplace(key, std::forward<V>(value)); }) {
    auto [at, added] = map.try_emplace(key, std::forward<V>(value));
    return {at->second, added};
  } else {
    const bool added = map.Insert(key, std::forward<V>(value));
    return {*map.Find(key), added};
  }
}

/// Stores `value` under `key`, adding or replacing.
template <class Map, class K, class V>
void MapStore(Map& map, const K& key, V&& value) {
  if constexpr (requires { map.insert_or_assign(key, std::forward<V>(value)); }) {
    map.insert_or_assign(key, std::forward<V>(value));
  } else {
    map[key] = std::forward<V>(value);
  }
}

template <class Map, class K>
void MapErase(Map& map, const K& key) {
  if constexpr (requires { map.Remove(key); }) {
    map.Remove(key);
  } else {
    map.erase(key);
  }
}

}  // namespace Zyn::Extension::Detail
