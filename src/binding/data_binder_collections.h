#pragma once

// Binders of arrays, lists and dictionaries. The value is a shared collection, so that change detection, which goes
// by hash while both values are present, sees a new collection instance and not an edit in place. The element-wise
// comparisons below decide only while one side is absent (where they report a difference) or when called directly;
// two absent collections count as different, so an absent source goes out at every poll.

#include <algorithm>
#include <memory>
#include <vector>

#include "binding/data_binder.h"

namespace Zyn::DataBinding {

namespace Detail {
template <class T>
bool ElementEquals(const T& a, const T& b) {
  if constexpr (Core::Detail::Equatable<T>) {
    return a == b;
  } else {
    return &a == &b;
  }
}
}  // namespace Detail

template <class TTarget, class TData>
class DataBinderArray : public DataBinderOf<TTarget, std::shared_ptr<std::vector<TData>>> {
 public:
  using Array = std::shared_ptr<std::vector<TData>>;
  /// Same length and every element of data1 found in data2; order and repetitions are not compared.
  bool CheckEquals(const Array& data1, const Array& data2) const override {
    if (!data1 || !data2) return false;
    if (data1 == data2) return true;
    if (data1->size() != data2->size()) return false;
    return std::all_of(data1->begin(), data1->end(), [&](const TData& item) { return ContainsInArray(*data2, item); });
  }
  virtual bool ContainsInArray(const std::vector<TData>& array, const TData& data) const {
    return std::any_of(array.begin(), array.end(),
                       [&](const TData& item) { return Detail::ElementEquals(item, data); });
  }
};

template <class TTarget, class TList>
class DataBinderList : public DataBinderOf<TTarget, std::shared_ptr<TList>> {
 public:
  bool CheckEquals(const std::shared_ptr<TList>& data1, const std::shared_ptr<TList>& data2) const override {
    if (!data1 || !data2) return false;
    if (data1 == data2) return true;
    if (data1->size() != data2->size()) return false;
    for (const auto& item : *data1) {
      if (std::find(data2->begin(), data2->end(), item) == data2->end()) return false;
    }
    return true;
  }
};

template <class TTarget, class TDictionary>
class DataBinderDictionary : public DataBinderOf<TTarget, std::shared_ptr<TDictionary>> {
 public:
  bool CheckEquals(const std::shared_ptr<TDictionary>& data1,
                   const std::shared_ptr<TDictionary>& data2) const override {
    if (!data1 || !data2) return false;
    if (data1 == data2) return true;
    if (data1->size() != data2->size()) return false;
    for (const auto& [key, value] : *data1) {
      auto found = data2->find(key);
      if (found == data2->end() || !Detail::ElementEquals(found->second, value)) return false;
    }
    return true;
  }
};

}  // namespace Zyn::DataBinding
