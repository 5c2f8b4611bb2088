#pragma once

#include <unordered_set>
#include <vector>

namespace LinqExtensions {

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
  return !list || list->empty();
}

/// Adds in sequence order; elements already there stay once.
template <class T, class Sequence>
void AddRange(std::unordered_set<T>& hashSet, const Sequence& sequence) {
  for (const auto& item : sequence) hashSet.insert(item);
}

}  // namespace LinqExtensions
