/*
 * Keeps the members dense in a vector and maps each object's key to its vector position in a hash
 * table. Add and RemoveAt change both together, so a table entry always names its member's current
 * position.
 */
#include "runtime/pool/instance_set.h"

#include <bit>

namespace Zyn::Pool {

uint32_t InstanceSet::Find(ObjectId id) const {
  if (table_.empty()) return Missing;
  const uint64_t key = Key(id);
  const size_t mask = table_.size() - 1;
  for (size_t slot = Slot(key);; slot = (slot + 1) & mask) {
    // The table is at most half full, so a probe for an absent key reaches an empty slot and ends.
    if (table_[slot].key == key) return table_[slot].position;
    if (table_[slot].key == 0) return Missing;
  }
}

void InstanceSet::Grow() {
  const size_t size = table_.empty() ? 16 : table_.size() * 2;
  std::vector<Entry> old = std::move(table_);
  table_.assign(size, Entry{});
  // Slot keeps the top bits of the product: size 16 gives shift 60, so four bits and slots 0 to
  // 15.
  shift_ = 64 - std::countr_zero(size);
  for (const Entry& entry : old) {
    if (entry.key != 0) Insert(entry.key, entry.position);
  }
}

void InstanceSet::Insert(uint64_t key, uint32_t position) {
  const size_t mask = table_.size() - 1;
  size_t slot = Slot(key);
  while (table_[slot].key != 0) slot = (slot + 1) & mask;
  table_[slot] = {key, position};
}

void InstanceSet::SetPosition(uint64_t key, uint32_t position) {
  const size_t mask = table_.size() - 1;
  size_t slot = Slot(key);
  while (table_[slot].key != key) slot = (slot + 1) & mask;
  table_[slot].position = position;
}

void InstanceSet::Erase(uint64_t key) {
  const size_t mask = table_.size() - 1;
  size_t slot = Slot(key);
  while (table_[slot].key != key) slot = (slot + 1) & mask;
  // Backward shift: move later entries of the run into the gap when their home slot allows it.
  for (size_t next = (slot + 1) & mask; table_[next].key != 0; next = (next + 1) & mask) {
    const size_t home = Slot(table_[next].key);
    // An entry may not move before its home slot. With the gap at 14 and next at 1 of 16 slots,
    // home 14 moves, while homes 15, 0 and 1 stay.
    const bool movable = slot <= next ? (home <= slot || home > next) : (home <= slot && home > next);
    if (movable) {
      table_[slot] = table_[next];
      slot = next;
    }
  }
  table_[slot] = Entry{};
}

bool InstanceSet::Add(const Ref<SceneObject>& object) {
  if (Contains(object.Id())) return false;
  // Sixteen slots hold eight members; the ninth gives 18 > 16 and doubles the table.
  if ((items_.size() + 1) * 2 > table_.size()) Grow();
  Insert(Key(object.Id()), static_cast<uint32_t>(items_.size()));
  items_.push_back(object);
  return true;
}

bool InstanceSet::Remove(ObjectId id) {
  const uint32_t position = Find(id);
  if (position == Missing) return false;
  RemoveAt(static_cast<int>(position));
  return true;
}

void InstanceSet::RemoveAt(int position) {
  const size_t at = static_cast<size_t>(position);
  Erase(Key(items_[at].Id()));
  // The last member needs no move, and its key is already erased, so SetPosition would never find
  // it.
  if (at + 1 != items_.size()) {
    items_[at] = items_.back();
    SetPosition(Key(items_[at].Id()), static_cast<uint32_t>(at));
  }
  items_.pop_back();
}

void InstanceSet::Clear() {
  items_.clear();
  for (Entry& entry : table_) entry = Entry{};
}

}  // namespace Zyn::Pool
