#pragma once

// Turns the touching pairs seen after each step into enter, stay and exit reports, for the physics folder only.
//
// `Pair` is a record with the fields `key` (the two colliders' serial numbers, lower first), `stamp`, `entered` and
// `report`. Pairs keep the order in which they first touched; pairs new in a step are ordered by key, so that the same
// input gives the same reports. Once its lists have grown, a step allocates nothing: the pairs that exit hand what
// they hold to `recycle` (see Compact), and the index of keys is a sorted array.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

enum class ContactReport : uint8_t { None, Enter, Stay, Exit };

template <class Pair>
class ContactTracker {
 public:
  static uint64_t Key(uint32_t a, uint32_t b) { return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a; }

  /// Starts the gathering of a step.
  void Begin() {
    ++stamp_;
    firstNew_ = pairs_.size();
  }

  /// The pair of `key`, made by `make()` when it is new. `first` tells whether this is its first touch in the step.
  template <class Make>
  Pair& Touch(uint64_t key, Make&& make, bool& first) {
    auto found = std::lower_bound(index_.begin(), index_.end(), key,
                                  [](const Entry& entry, uint64_t wanted) { return entry.first < wanted; });
    if (found == index_.end() || found->first != key) {
      found = index_.insert(found, Entry(key, uint32_t(pairs_.size())));
      pairs_.push_back(make());
      pairs_.back().key = key;
    }
    Pair& pair = pairs_[found->second];
    first = pair.stamp != stamp_;
    pair.stamp = stamp_;
    return pair;
  }

  /// Gives every pair its report: enter or stay when touched in this step, exit when not.
  void Finish() {
    // Keys are unique, so an unstable sort gives the one order (and needs no buffer).
    std::sort(pairs_.begin() + firstNew_, pairs_.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
    if (firstNew_ < pairs_.size()) Reindex();
    for (Pair& pair : pairs_) {
      if (pair.stamp == stamp_) {
        pair.report = pair.entered ? ContactReport::Stay : ContactReport::Enter;
        pair.entered = true;
      } else {
        pair.report = ContactReport::Exit;
      }
    }
  }

  std::vector<Pair>& Pairs() { return pairs_; }

  /// Forgets the pairs that exited, each handed to `recycle(pair)` first.
  template <class Recycle>
  void Compact(Recycle&& recycle) {
    size_t kept = 0;
    bool changed = false;
    for (size_t i = 0; i < pairs_.size(); ++i) {
      if (pairs_[i].report == ContactReport::Exit) {
        recycle(pairs_[i]);
        changed = true;
        continue;
      }
      if (kept != i) pairs_[kept] = std::move(pairs_[i]);
      ++kept;
    }
    pairs_.resize(kept);
    if (changed) Reindex();
  }
  void Compact() {
    Compact([](Pair&) {});
  }

 private:
  using Entry = std::pair<uint64_t, uint32_t>;
  void Reindex() {
    index_.clear();
    for (size_t i = 0; i < pairs_.size(); ++i) index_.emplace_back(pairs_[i].key, uint32_t(i));
    std::sort(index_.begin(), index_.end());
  }

  std::vector<Pair> pairs_;
  std::vector<Entry> index_;  // by key
  uint32_t stamp_ = 0;
  size_t firstNew_ = 0;
};

}  // namespace Engine
