#pragma once

#include <cstdint>
#include <vector>

#include "tween/fwd.h"

namespace Zyn::Movrakit {

/// A set of animations in insertion order, with constant-time add, remove and membership: each animation keeps its
/// place in the set (one of four places an animation has, chosen by `slot`). Removing leaves a hole that `Compact`
/// closes, keeping the order; walks by index see holes as null. Allocates only to grow.
class AnimationSet {
 public:
  explicit AnimationSet(int slot) : slot_(slot) {}
  AnimationSet(const AnimationSet&) = delete;
  AnimationSet& operator=(const AnimationSet&) = delete;

  bool Contains(const TweenAnimation& animation) const;
  /// Appends; nothing when present.
  void Add(TweenAnimation& animation);
  /// Nothing when absent.
  void Remove(TweenAnimation& animation);
  void Clear();
  /// Closes the holes.
  void Compact();

  int Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  /// Entries by index, holes included (null): for walks that tolerate removal.
  int Size() const { return static_cast<int>(items_.size()); }
  TweenAnimation* At(int index) const { return items_[static_cast<size_t>(index)]; }
  /// The live entries in order, for reading.
  std::vector<TweenAnimation*> ToVector() const;

 private:
  int32_t& SlotOf(const TweenAnimation& animation) const;
  std::vector<TweenAnimation*> items_;
  int count_ = 0;
  int slot_;
};

}  // namespace Zyn::Movrakit
