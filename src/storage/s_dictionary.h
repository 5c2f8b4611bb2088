#pragma once

// A dictionary stored whole as a JSON object (one member per entry, named by the key's text, in insertion order)
// under a key of the default module, rewritten after every change that goes through it; a change that fails saves
// nothing. `Items()` gives the plain dictionary, whose changes are saved by the next change or `Save()`.

#include <string>
#include <utility>

#include "core/errors.h"
#include "core/text/ordered_map.h"
#include "storage/save_data.h"

namespace Zyn::Data::Persistent {

template <class TKey, class TValue>
class sDictionary {
 public:
  using Map = Core::OrderedMap<TKey, TValue>;

  sDictionary() = default;
  explicit sDictionary(std::string key) : key_(std::move(key)) {}

  const std::string& Key() const { return key_; }
  const Map& Items() const { return items_; }
  Map& Items() { return items_; }
  int Count() const { return static_cast<int>(items_.Size()); }
  bool ContainsKey(const TKey& key) const { return items_.Contains(key); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  /// The value; KeyNotFoundError for a missing key.
  const TValue& operator[](const TKey& key) const { return items_.At(key); }
  /// Adds or replaces.
  void Set(const TKey& key, TValue value) {
    items_[key] = std::move(value);
    Save();
  }
  /// DuplicateKeyError, and nothing saved, when the key is there.
  void Add(const TKey& key, TValue value) {
    if (items_.Contains(key)) throw Core::DuplicateKeyError("An item with the same key has already been added.");
    items_.Add(key, std::move(value));
    Save();
  }
  /// Saves also when the key was missing.
  bool Remove(const TKey& key) {
    const bool removed = items_.Remove(key);
    Save();
    return removed;
  }
  void Clear() {
    items_.Clear();
    Save();
  }

  /// Writes the whole dictionary; no flush.
  void Save() { SaveData::SetObject<Map>(key_, items_); }
  /// The dictionary stored under `key`, or an empty one when the entry is missing or unreadable (which is logged).
  static sDictionary Load(std::string key) {
    sDictionary dictionary(key);
    dictionary.items_ = SaveData::GetObject<Map>(dictionary.key_, {});
    return dictionary;
  }

 private:
  std::string key_;
  Map items_;
};

}  // namespace Zyn::Data::Persistent
