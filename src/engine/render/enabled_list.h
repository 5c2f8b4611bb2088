#pragma once

// The components of one kind that are enabled now, in the order they were enabled. Removal leaves a hole that the
// next walk sweeps, so that removing during a walk is safe and adding and removing cost O(1). Internal.

#include <cstddef>
#include <vector>

namespace Engine {

template <class T>
class EnabledList {
 public:
  /// Adds `item` and stores its place in `index`.
  void Add(T* item, int& index) {
    if (index >= 0) return;
    index = static_cast<int>(items_.size());
    items_.push_back(item);
  }
  void Remove(int& index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    items_[size_t(index)] = nullptr;
    index = -1;
    ++holes_;
  }
  /// The live items in order; sweeps the holes first. `indexOf` gives each item's stored place, to renumber.
  template <class IndexOf>
  const std::vector<T*>& Items(IndexOf indexOf) {
    if (holes_ > 0) {
      size_t kept = 0;
      for (T* item : items_) {
        if (!item) continue;
        indexOf(*item) = static_cast<int>(kept);
        items_[kept++] = item;
      }
      items_.resize(kept);
      holes_ = 0;
    }
    return items_;
  }

 private:
  std::vector<T*> items_;
  int holes_ = 0;
};

}  // namespace Engine
