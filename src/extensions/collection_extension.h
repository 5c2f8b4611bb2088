#pragma once

// Helpers on collections that can add and test for a value: sets, maps' key sets, lists.

#include <algorithm>
#include <iterator>

namespace Zyn::Extension::ICollectionExtension {

namespace Detail {
template <class C, class V>
bool Holds(const C& collection, const V& value) {
  if constexpr (requires { collection.contains(value); }) {
    return collection.contains(value);
  } else {
    return std::find(std::begin(collection), std::end(collection), value) != std::end(collection);
  }
}

template <class C, class V>
void Add(C& collection, const V& value) {
  if constexpr (requires { collection.push_back(value); }) {
    collection.push_back(value);
  } else {
    collection.insert(value);
  }
}
}  // namespace Detail

template <class C>
bool IsNullOrEmpty(const C& collection) {
  return collection.empty();
}

template <class C>
bool IsEmpty(const C& collection) {
  return collection.empty();
}

/// Adds `value` unless the collection holds it. True when it was there already (nothing added), false when it was
/// added: the opposite sense from `IListExtension::AddUnique`.
template <class C, class V>
bool AddUnique(C& collection, const V& value) {
  if (Detail::Holds(collection, value)) return true;
  Detail::Add(collection, value);
  return false;
}

/// `AddUnique` for each value in order; how many were there already.
template <class C, class Values>
int AddRangeUnique(C& collection, const Values& values) {
  int present = 0;
  for (const auto& value : values) {
    if (AddUnique(collection, value)) ++present;
  }
  return present;
}

}  // namespace Zyn::Extension::ICollectionExtension
