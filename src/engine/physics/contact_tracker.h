#pragma once

// Turns the touching pairs seen after each step into enter, stay and exit reports, for the physics folder only.
//
// `Pair` is a record with the fields `key` (the two colliders' serial numbers, lower first), `stamp`, `entered` and
// `report`. Pairs keep the order in which they first touched; pairs new in a step are ordered by key, so that the same
// input gives the same reports.

#include <algorithm>
#include <cstdint>
#include <unordered_map>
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
    auto [found, added] = index_.try_emplace(key, uint32_t(pairs_.size()));
    if (added) {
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
    std::stable_sort(pairs_.begin() + firstNew_, pairs_.end(),
                     [](const Pair& a, const Pair& b) { return a.key < b.key; });
    for (size_t i = firstNew_; i < pairs_.size(); ++i) index_[pairs_[i].key] = uint32_t(i);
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

  /// Forgets the pairs that exited.
  void Compact() {
    size_t kept = 0;
    for (size_t i = 0; i < pairs_.size(); ++i) {
      if (pairs_[i].report == ContactReport::Exit) {
        index_.erase(pairs_[i].key);
        continue;
      }
      if (kept != i) {
        pairs_[kept] = std::move(pairs_[i]);
        index_[pairs_[kept].key] = uint32_t(kept);
      }
      ++kept;
    }
    pairs_.resize(kept);
  }

 private:
  std::vector<Pair> pairs_;
  std::unordered_map<uint64_t, uint32_t> index_;
  uint32_t stamp_ = 0;
  size_t firstNew_ = 0;
};

}  // namespace Engine
