#pragma once

// A map that iterates in insertion order, with average O(1) lookup: entries live in a dense vector in the order they
// were added, and an open-addressing index of positions finds them by key.
//
// Removing an entry keeps the order of the others; a key removed and added again goes to the end. Removal leaves a
// hole that iteration skips, and the vector is compacted once holes make up half of it.
//
// Iterators, pointers and references to entries are invalidated by every insertion (Add, Insert, operator[] of a new
// key) and every removal (Remove, Clear); a loop that changes the map must collect its changes first.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/fwd.h"

namespace Core {

template <class Key, class Value, class Hash>
class OrderedMap {
  struct Slot {
    size_t hash;
    std::optional<std::pair<const Key, Value>> entry;  // empty once removed
  };

 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;

  template <bool Const>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = OrderedMap::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using SlotPointer = std::conditional_t<Const, const Slot*, Slot*>;

    Iterator() = default;
    Iterator(SlotPointer at, SlotPointer end) : at_(at), end_(end) { Skip(); }
    operator Iterator<true>() const  // NOLINT: a mutable iterator is also a const one
      requires(!Const)
    {
      return Iterator<true>(at_, end_);
    }

    reference operator*() const { return *at_->entry; }
    pointer operator->() const { return &*at_->entry; }
    Iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

   private:
    void Skip() {
      while (at_ != end_ && !at_->entry) ++at_;
    }
    SlotPointer at_ = nullptr;
    SlotPointer end_ = nullptr;
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) Add(entry.first, entry.second);
  }

  size_t Size() const { return slots_.size() - holes_; }
  bool IsEmpty() const { return Size() == 0; }

  iterator begin() { return iterator(slots_.data(), slots_.data() + slots_.size()); }
  iterator end() { return iterator(slots_.data() + slots_.size(), slots_.data() + slots_.size()); }
  const_iterator begin() const { return const_iterator(slots_.data(), slots_.data() + slots_.size()); }
  const_iterator end() const { return const_iterator(slots_.data() + slots_.size(), slots_.data() + slots_.size()); }

  /// The value under `key`, or null.
  Value* Find(const Key& key) {
    const size_t position = Locate(key, hasher_(key));
    return position == kNone ? nullptr : &slots_[position].entry->second;
  }
  const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }
  /// Copies the value under `key` into `value` when there is one.
  bool TryGetValue(const Key& key, Value& value) const {
    const Value* found = Find(key);
    if (found) value = *found;
    return found != nullptr;
  }
  /// The value under `key`; a missing key raises KeyNotFoundError.
  Value& At(const Key& key) {
    Value* found = Find(key);
    if (!found) throw KeyNotFoundError("The given key was not present in the dictionary.");
    return *found;
  }
  const Value& At(const Key& key) const { return const_cast<OrderedMap*>(this)->At(key); }

  /// The value under `key`, added at the end with a default value when missing.
  Value& operator[](const Key& key) {
    return Emplace(key, [] { return Value(); }).first;
  }

  /// Adds the entry at the end; an existing key raises DuplicateKeyError.
  Value& Add(const Key& key, Value value) {
    auto [stored, added] = Emplace(key, [&] { return std::move(value); });
    if (!added) throw DuplicateKeyError("An item with the same key has already been added.", "key");
    return stored;
  }
  /// Adds the entry at the end unless the key is present; whether it was added.
  bool Insert(const Key& key, Value value) {
    return Emplace(key, [&] { return std::move(value); }).second;
  }

  /// Removes the entry of `key`; whether there was one.
  bool Remove(const Key& key) {
    const size_t hash = hasher_(key);
    const size_t bucket = FindBucket(key, hash);
    if (bucket == kNone) return false;
    const size_t position = index_[bucket];
    slots_[position].entry.reset();
    ++holes_;
    EraseBucket(bucket);
    if (holes_ > 8 && holes_ * 2 > slots_.size()) Compact();
    return true;
  }

  void Clear() {
    slots_.clear();
    index_.clear();
    holes_ = 0;
  }

  void Reserve(size_t count) {
    slots_.reserve(count);
    if (count * 2 > index_.size()) Rehash(count * 2);
  }

 private:
  static constexpr size_t kNone = SIZE_MAX;
  static constexpr uint32_t kEmpty = UINT32_MAX;

  template <class Make>
  std::pair<Value&, bool> Emplace(const Key& key, Make&& make) {
    const size_t hash = hasher_(key);
    if (const size_t position = Locate(key, hash); position != kNone) return {slots_[position].entry->second, false};
    if ((slots_.size() + 1) * 2 > index_.size()) {
      if (holes_ * 4 > slots_.size()) {
        Compact();
      } else {
        Rehash(std::max<size_t>(16, index_.size() * 2));
      }
    }
    Slot& slot = slots_.emplace_back(Slot{hash, std::nullopt});
    slot.entry.emplace(key, make());
    Place(hash, static_cast<uint32_t>(slots_.size() - 1));
    return {slot.entry->second, true};
  }

  size_t Mask() const { return index_.size() - 1; }

  size_t FindBucket(const Key& key, size_t hash) const {
    if (index_.empty()) return kNone;
    for (size_t bucket = hash & Mask();; bucket = (bucket + 1) & Mask()) {
      const uint32_t position = index_[bucket];
      if (position == kEmpty) return kNone;
      const Slot& slot = slots_[position];
      if (slot.hash == hash && slot.entry->first == key) return bucket;
    }
  }

  size_t Locate(const Key& key, size_t hash) const {
    const size_t bucket = FindBucket(key, hash);
    return bucket == kNone ? kNone : index_[bucket];
  }

  void Place(size_t hash, uint32_t position) {
    size_t bucket = hash & Mask();
    while (index_[bucket] != kEmpty) bucket = (bucket + 1) & Mask();
    index_[bucket] = position;
  }

  // Backward-shift deletion keeps every probe sequence unbroken without tombstones.
  void EraseBucket(size_t bucket) {
    size_t hole = bucket;
    for (size_t next = (hole + 1) & Mask(); index_[next] != kEmpty; next = (next + 1) & Mask()) {
      const size_t home = slots_[index_[next]].hash & Mask();
      // The entry at `next` may fill the hole unless its home lies cyclically in (hole, next].
      const bool stays = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
      if (!stays) {
        index_[hole] = index_[next];
        hole = next;
      }
    }
    index_[hole] = kEmpty;
  }

  void Rehash(size_t buckets) {
    size_t size = 16;
    while (size < buckets) size *= 2;
    index_.assign(size, kEmpty);
    for (size_t position = 0; position < slots_.size(); ++position) {
      if (slots_[position].entry) Place(slots_[position].hash, static_cast<uint32_t>(position));
    }
  }

  void Compact() {
    std::vector<Slot> kept;
    kept.reserve(Size() + Size() / 2 + 1);
    for (Slot& slot : slots_) {
      if (slot.entry) kept.push_back(std::move(slot));
    }
    slots_ = std::move(kept);
    holes_ = 0;
    Rehash(std::max<size_t>(16, (slots_.size() + 1) * 2));
  }

  std::vector<Slot> slots_;
  std::vector<uint32_t> index_;  // positions in slots_, kEmpty for a free bucket; size a power of two
  size_t holes_ = 0;
  [[no_unique_address]] Hash hasher_;
};

}  // namespace Core
