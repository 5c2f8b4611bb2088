#pragma once

// Helpers on sequences that can only be walked forwards: any input range (containers, views, a dictionary's
// entries, `Select` below). Each helper walks in the sequence's own order. Results that are containers are new ones.

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "extensions/missing.h"
#include "extensions/sort_key.h"
#include "extensions/value_hash.h"

namespace Zyn::Extension::IEnumerableExtension {

namespace Detail {

template <class Source>
using Element = std::ranges::range_value_t<Source>;

template <class F, class... A>
decltype(auto) Call(const F& callback, A&&... arguments) {
  if (IsMissing(callback)) Core::ThrowNullReference();
  return callback(std::forward<A>(arguments)...);
}

/// The best element by key: `better(key, best)` says when a later key replaces the best so far.
template <class Source, class G, class Better>
auto Best(Source&& source, const G& keyGetter, Better better) {
  using E = Element<Source>;
  using K = std::remove_cvref_t<std::invoke_result_t<const G&, const E&>>;
  std::optional<E> best;
  K bestKey{};
  for (auto&& element : source) {
    if (IsMissing(element)) continue;
    K key = Call(keyGetter, element);
    if (!best || better(key, bestKey)) {
      best = element;
      bestKey = std::move(key);
    }
  }
  return std::pair(best ? std::move(*best) : E{}, std::move(bestKey));
}

}  // namespace Detail

/// A lazy sequence of a selector's results: nothing runs until it is walked, and each walk starts again at the
/// start of its source. With `allowNull` false, results that are missing are skipped. The source must outlive it
/// unless it was moved in.
template <std::ranges::view V, class F>
class Selection {
 public:
  using Result = std::remove_cvref_t<std::invoke_result_t<F&, std::ranges::range_reference_t<V>>>;

  class Iterator {
   public:
    using value_type = Result;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    const Result& operator*() const { return *current_; }
    Iterator& operator++() {
      ++position_;
      Settle();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !current_; }

   private:
    friend class Selection;
    explicit Iterator(Selection* owner) : owner_(owner), position_(std::ranges::begin(owner->source_)) { Settle(); }

    void Settle() {
      current_.reset();
      for (; position_ != std::ranges::end(owner_->source_); ++position_) {
        current_.emplace(Detail::Call(owner_->selector_, *position_));
        if (owner_->allowNull_ || !IsMissing(*current_)) return;
      }
      current_.reset();
    }

    Selection* owner_ = nullptr;
    std::ranges::iterator_t<V> position_{};
    std::optional<Result> current_;
  };

  Selection(V source, F selector, bool allowNull)
      : source_(std::move(source)), selector_(std::move(selector)), allowNull_(allowNull) {}

  Iterator begin() { return Iterator(this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  V source_;
  F selector_;
  bool allowNull_;
};

/// A new list of all elements in order.
template <std::ranges::input_range Source>
std::vector<Detail::Element<Source>> ToList(Source&& source) {
  std::vector<Detail::Element<Source>> list;
  for (auto&& element : source) list.push_back(element);
  return list;
}

/// A new list of the selector's results in order.
template <std::ranges::input_range Source, class S>
auto ToList(Source&& source, const S& selector) {
  using R = std::remove_cvref_t<std::invoke_result_t<const S&, std::ranges::range_reference_t<Source>>>;
  std::vector<R> list;
  for (auto&& element : source) list.push_back(Detail::Call(selector, element));
  return list;
}

template <std::ranges::input_range Source>
std::vector<Detail::Element<Source>> ToArray(Source&& source) {
  return ToList(std::forward<Source>(source));
}

template <std::ranges::input_range Source, class S>
auto ToArray(Source&& source, const S& selector) {
  return ToList(std::forward<Source>(source), selector);
}

/// A new hash set of the elements: equal ones collapse into one.
template <std::ranges::input_range Source>
HashSetOf<Detail::Element<Source>> ToHashSet(Source&& source) {
  HashSetOf<Detail::Element<Source>> set;
  for (auto&& element : source) set.insert(element);
  return set;
}

/// Calls `action` on each element in order; nothing when it is missing.
template <std::ranges::input_range Source, class A>
Source&& ForEach(Source&& source, const A& action) {
  if (!IsMissing(action)) {
    for (auto&& element : source) action(element);
  }
  return std::forward<Source>(source);
}

/// Calls `action` on each element that `selector` takes; nothing when either is missing.
template <std::ranges::input_range Source, class S, class A>
Source&& ForEach(Source&& source, const S& selector, const A& action) {
  if (!IsMissing(selector) && !IsMissing(action)) {
    for (auto&& element : source) {
      if (selector(element)) action(element);
    }
  }
  return std::forward<Source>(source);
}

/// Whether the sequence yields an element; it stops after the first.
template <std::ranges::input_range Source>
bool Any(Source&& source) {
  return std::ranges::begin(source) != std::ranges::end(source);
}

template <std::ranges::input_range Source>
bool IsNotEmpty(Source&& source) {
  return Any(source);
}

template <std::ranges::input_range Source>
bool IsEmpty(Source&& source) {
  return !Any(source);
}

template <std::ranges::input_range Source>
bool IsNullOrEmpty(Source&& source) {
  return !Any(source);
}

/// The first element that matches; the default when none does.
template <std::ranges::input_range Source, class P>
Detail::Element<Source> Find(Source&& source, const P& predicate) {
  for (auto&& element : source) {
    if (Detail::Call(predicate, element)) return element;
  }
  return {};
}

/// The same as `Find`: the first match or the default, not a flag.
template <std::ranges::input_range Source, class P>
Detail::Element<Source> Has(Source&& source, const P& predicate) {
  return Find(std::forward<Source>(source), predicate);
}

template <std::ranges::input_range Source, class P>
std::vector<Detail::Element<Source>> FindAll(Source&& source, const P& predicate) {
  std::vector<Detail::Element<Source>> found;
  for (auto&& element : source) {
    if (Detail::Call(predicate, element)) found.push_back(element);
  }
  return found;
}

/// The first element; the default for an empty sequence.
template <std::ranges::input_range Source>
Detail::Element<Source> First(Source&& source) {
  for (auto&& element : source) return element;
  return {};
}

/// The last element, after walking the whole sequence; the default for an empty one.
template <std::ranges::input_range Source>
Detail::Element<Source> Last(Source&& source) {
  std::optional<Detail::Element<Source>> last;
  for (auto&& element : source) last = element;
  return last ? std::move(*last) : Detail::Element<Source>{};
}

/// The first `count` elements (fewer when the sequence is shorter; none for 0 or less).
template <std::ranges::input_range Source>
std::vector<Detail::Element<Source>> First(Source&& source, int count) {
  std::vector<Detail::Element<Source>> taken;
  if (count <= 0) return taken;
  for (auto&& element : source) {
    taken.push_back(element);
    if (static_cast<int>(taken.size()) >= count) break;
  }
  return taken;
}

/// The last `count` elements in order. The sequence is walked twice, so it must yield the same elements both times.
template <std::ranges::forward_range Source>
std::vector<Detail::Element<Source>> Last(Source&& source, int count) {
  long long size = 0;
  for (auto it = std::ranges::begin(source); it != std::ranges::end(source); ++it) ++size;
  std::vector<Detail::Element<Source>> taken;
  long long position = 0;
  for (auto&& element : source) {
    if (++position > size - count) taken.push_back(element);
  }
  return taken;
}

/// The element with the greatest key, and that key through `maxValue`; the first wins a tie. Missing elements are
/// skipped; an empty sequence gives the default and a default key.
template <std::ranges::input_range Source, class S, class K>
Detail::Element<Source> Max(Source&& source, const S& selector, K& maxValue) {
  auto [best, key] = Detail::Best(source, selector, [](const auto& k, const auto& b) { return CompareKeys(k, b) > 0; });
  maxValue = std::move(key);
  return best;
}

template <std::ranges::input_range Source, class G>
Detail::Element<Source> Max(Source&& source, const G& keyGetter) {
  return Detail::Best(source, keyGetter, [](const auto& k, const auto& b) { return CompareKeys(k, b) > 0; }).first;
}

/// The element with the smallest key, and that key through `minValue`; the first wins a tie.
template <std::ranges::input_range Source, class G, class K>
Detail::Element<Source> Min(Source&& source, const G& keyGetter, K& minValue) {
  auto [best, key] =
      Detail::Best(source, keyGetter, [](const auto& k, const auto& b) { return CompareKeys(k, b) < 0; });
  minValue = std::move(key);
  return best;
}

template <std::ranges::input_range Source, class S>
Detail::Element<Source> Min(Source&& source, const S& selector) {
  return Detail::Best(source, selector, [](const auto& k, const auto& b) { return CompareKeys(k, b) < 0; }).first;
}

/// A lazy sequence of the selector's results (see `Selection`).
template <std::ranges::viewable_range Source, class S>
auto Select(Source&& source, S selector, bool allowNull = true) {
  return Selection(std::views::all(std::forward<Source>(source)), std::move(selector), allowNull);
}

}  // namespace Zyn::Extension::IEnumerableExtension
