#pragma once

// A set of scene objects with positions: membership, insertion, removal and the member at a position, all in O(1)
// and, once it has grown to its size, without allocating. Removal moves the last member into the gap, so the order is
// stable between changes and the same for the same operations.

#include <cstdint>
#include <vector>

#include "core/object.h"
#include "engine/scene/scene_object.h"
#include "extensions/zyn.h"

namespace Zyn::Pool {

class InstanceSet {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  const Ref<SceneObject>& operator[](int position) const { return items_[static_cast<size_t>(position)]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool Contains(ObjectId id) const { return Find(id) != Missing; }
  /// Adds the object unless it is a member; true when added.
  bool Add(const Ref<SceneObject>& object);
  /// Removes the object if it is a member; true when removed.
  bool Remove(ObjectId id);
  void RemoveAt(int position);
  void Clear();

 private:
  static constexpr uint32_t Missing = UINT32_MAX;
  static uint64_t Key(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }
  size_t Slot(uint64_t key) const { return size_t((key * 0x9E3779B97F4A7C15ull) >> shift_); }
  uint32_t Find(ObjectId id) const;
  void Insert(uint64_t key, uint32_t position);
  void Erase(uint64_t key);
  void SetPosition(uint64_t key, uint32_t position);
  void Grow();

  struct Entry {
    uint64_t key = 0;  // 0: empty, since no object has index 0
    uint32_t position = 0;
  };
  std::vector<Ref<SceneObject>> items_;
  std::vector<Entry> table_;  // open addressing with linear probing; removal shifts entries back, leaving no marks
  int shift_ = 64;
};

}  // namespace Zyn::Pool
