#pragma once

// A list stored whole as a JSON array under a key of the default module, rewritten after every change that goes
// through it (the change runs first, so one that fails saves nothing). `Items()` gives the plain list: changes made
// there are saved by the next change or `Save()`. No cache, default or callback; the list in memory is the value.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "storage/save_data.h"

namespace Zyn::Data::Persistent {

template <class T>
class sList {
 public:
  sList() = default;
  explicit sList(std::string key) : key_(std::move(key)) {}

  const std::string& Key() const { return key_; }
  const std::vector<T>& Items() const { return items_; }
  /// The plain list, whose changes are not saved by themselves.
  std::vector<T>& Items() { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  /// The element; IndexOutOfRangeError outside the list.
  const T& operator[](int index) const { return Core::At(items_, index); }
  void Set(int index, T item) {
    Core::At(items_, index) = std::move(item);
    Save();
  }
  void Add(T item) {
    items_.push_back(std::move(item));
    Save();
  }
  template <class Range>
  void AddRange(const Range& items) {
    items_.insert(items_.end(), std::begin(items), std::end(items));
    Save();
  }
  void Insert(int index, T item) {
    CheckPosition(index);
    items_.insert(items_.begin() + index, std::move(item));
    Save();
  }
  template <class Range>
  void InsertRange(int index, const Range& items) {
    CheckPosition(index);
    items_.insert(items_.begin() + index, std::begin(items), std::end(items));
    Save();
  }
  /// Removes the first equal element; saves also when there was none.
  bool Remove(const T& item) {
    const auto found = std::find(items_.begin(), items_.end(), item);
    const bool removed = found != items_.end();
    if (removed) items_.erase(found);
    Save();
    return removed;
  }
  int RemoveAll(const std::function<bool(const T&)>& match) {
    if (!match) Core::ThrowNullReference();
    const auto removed = std::erase_if(items_, match);
    Save();
    return static_cast<int>(removed);
  }
  void RemoveAt(int index) {
    Core::At(items_, index);
    items_.erase(items_.begin() + index);
    Save();
  }
  void RemoveRange(int index, int count) {
    CheckRange(index, count);
    items_.erase(items_.begin() + index, items_.begin() + index + count);
    Save();
  }
  void Reverse() {
    std::reverse(items_.begin(), items_.end());
    Save();
  }
  void Reverse(int index, int count) {
    CheckRange(index, count);
    std::reverse(items_.begin() + index, items_.begin() + index + count);
    Save();
  }
  /// Stable sorts: by `<`, or by a comparison that tells whether its first argument goes first.
  void Sort() {
    std::stable_sort(items_.begin(), items_.end());
    Save();
  }
  void Sort(const std::function<bool(const T&, const T&)>& comparison) {
    std::stable_sort(items_.begin(), items_.end(), comparison);
    Save();
  }
  void Sort(int index, int count, const std::function<bool(const T&, const T&)>& comparison) {
    CheckRange(index, count);
    std::stable_sort(items_.begin() + index, items_.begin() + index + count, comparison);
    Save();
  }
  void Clear() {
    items_.clear();
    Save();
  }

  /// Writes the whole list; no flush.
  void Save() { SaveData::SetObject<std::vector<T>>(key_, items_); }
  /// The list stored under `key`, or an empty one when the entry is missing or unreadable (which is logged).
  /// Nothing is written.
  static sList Load(std::string key) {
    sList list(key);
    list.items_ = SaveData::GetObject<std::vector<T>>(list.key_, {});
    return list;
  }

 private:
  void CheckPosition(int index) const {
    if (index < 0 || index > Count()) throw Core::ArgumentOutOfRangeError("Index must be within the list.", "index");
  }
  void CheckRange(int index, int count) const {
    if (index < 0 || count < 0) throw Core::ArgumentOutOfRangeError("Non-negative number required.", "index");
    if (index + static_cast<long long>(count) > Count()) {
      throw Core::ArgumentError("Offset and length were out of bounds for the list.");
    }
  }

  std::string key_;
  std::vector<T> items_;
};

}  // namespace Zyn::Data::Persistent
