/*
 * Each animation stores its own index into items_, negative when absent, so membership needs no
 * search. Both sides must change together, and count_ must stay the number of non-null entries.
 */
#include "tween/engine/animation_set.h"

#include "tween/engine/tween_animation.h"

namespace Zyn::Movrakit {

int32_t& AnimationSet::SlotOf(const TweenAnimation& animation) const {
  return const_cast<TweenAnimation&>(animation).slots_[slot_];
}

bool AnimationSet::Contains(const TweenAnimation& animation) const { return SlotOf(animation) >= 0; }

void AnimationSet::Add(TweenAnimation& animation) {
  int32_t& slot = SlotOf(animation);
  if (slot >= 0) return;
  slot = static_cast<int32_t>(items_.size());
  items_.push_back(&animation);
  ++count_;
}

void AnimationSet::Remove(TweenAnimation& animation) {
  int32_t& slot = SlotOf(animation);
  if (slot < 0) return;
  items_[static_cast<size_t>(slot)] = nullptr;
  slot = -1;
  --count_;
}

// Writes to each live entry, so those animations must still exist.
void AnimationSet::Clear() {
  for (TweenAnimation* animation : items_) {
    if (animation) SlotOf(*animation) = -1;
  }
  items_.clear();
  count_ = 0;
}

void AnimationSet::Compact() {
  if (static_cast<int>(items_.size()) == count_) return;
  size_t kept = 0;
  // Compacting in place works because kept never passes the read position: [A, null, C] becomes
  // [A, C], and C's slot goes from 2 to 1.
  for (TweenAnimation* animation : items_) {
    if (!animation) continue;
    SlotOf(*animation) = static_cast<int32_t>(kept);
    items_[kept++] = animation;
  }
  items_.resize(kept);
}

std::vector<TweenAnimation*> AnimationSet::ToVector() const {
  std::vector<TweenAnimation*> live;
  live.reserve(static_cast<size_t>(count_));
  for (TweenAnimation* animation : items_) {
    if (animation) live.push_back(animation);
  }
  return live;
}

}  // namespace Zyn::Movrakit
