#pragma once

// Comparer objects: a comparison held in a replaceable field behind a virtual `Compare`, for code that sorts through
// an object. `...ComparerOf<T>` compares elements of type T; the plain `...Comparer` compares Any values.
// `ComparerUtil` makes them from key getters (see comparison_util.h).

#include <utility>
#include <vector>

#include "core/any.h"
#include "extensions/comparison_util.h"

namespace Zyn::Extension {

template <class T>
class CommonComparerOf {
 public:
  virtual ~CommonComparerOf() = default;
  /// Negative when `a` goes before `b`.
  virtual int Compare(const T& a, const T& b) const = 0;
  /// As an ordering for the standard algorithms: whether `a` goes before `b`.
  bool operator()(const T& a, const T& b) const { return Compare(a, b) < 0; }

  Extension::Comparison<T> Comparison;
};

template <class T, class K = SortKey>
class AscComparerOf : public CommonComparerOf<T> {
 public:
  explicit AscComparerOf(std::vector<KeyGetter<T, K>> keyGetters) : KeyGetters(std::move(keyGetters)) {
    this->Comparison = ComparisonUtil::GetAscComparison<T, K>(KeyGetters);
  }
  /// What `Comparison` gives; replacing the field changes the order.
  int Compare(const T& a, const T& b) const override { return this->Comparison(a, b); }

  const std::vector<KeyGetter<T, K>> KeyGetters;
};

template <class T, class K = SortKey>
class DescComparerOf : public CommonComparerOf<T> {
 public:
  explicit DescComparerOf(std::vector<KeyGetter<T, K>> keyGetters) : KeyGetters(std::move(keyGetters)) {
    this->Comparison = ComparisonUtil::GetDescComparison<T, K>(KeyGetters);
  }
  int Compare(const T& a, const T& b) const override { return this->Comparison(a, b); }

  const std::vector<KeyGetter<T, K>> KeyGetters;
};

template <class T, class K = SortKey>
class CustomComparerOf : public CommonComparerOf<T> {
 public:
  explicit CustomComparerOf(std::vector<CustomKeyGetter<T, K>> keyGetters) : KeyGetters(std::move(keyGetters)) {
    this->Comparison = ComparisonUtil::GetCustomComparison<T, K>(KeyGetters);
  }
  int Compare(const T& a, const T& b) const override { return this->Comparison(a, b); }

  const std::vector<CustomKeyGetter<T, K>> KeyGetters;
};

using CommonComparer = CommonComparerOf<Core::Any>;
using AscComparer = AscComparerOf<Core::Any>;
using DescComparer = DescComparerOf<Core::Any>;
using CustomComparer = CustomComparerOf<Core::Any>;

namespace ComparerUtil {

template <class T = Core::Any, class... G>
  requires(sizeof...(G) > 0 && (KeyGetterOf<G, T> && ...))
AscComparerOf<T> GetAscComparer(G... keyGetters) {
  return AscComparerOf<T>({KeyGetter<T>(std::move(keyGetters))...});
}

template <class T = Core::Any, class... G>
  requires(sizeof...(G) > 0 && (KeyGetterOf<G, T> && ...))
DescComparerOf<T> GetDescComparer(G... keyGetters) {
  return DescComparerOf<T>({KeyGetter<T>(std::move(keyGetters))...});
}

template <class T = Core::Any, class... G>
  requires(sizeof...(G) > 0 && (KeyGetterOf<G, T> && ...))
CustomComparerOf<T> GetCustomComparer(G... keyGetters) {
  return CustomComparerOf<T>({CustomKeyGetter<T>(std::move(keyGetters))...});
}

}  // namespace ComparerUtil

}  // namespace Zyn::Extension
