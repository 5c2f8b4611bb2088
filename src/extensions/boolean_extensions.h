#pragma once

// Texts and numbers for flags, and logical operators whose right side may be a condition that is called only when
// the answer needs it. A condition takes no value or the values given after it; a missing one decides the answer
// without being called: `And` and `AndNot` give false, `Or` and `OrNot` give the left side.

#include <string>
#include <type_traits>
#include <utility>

#include "extensions/missing.h"

namespace Zyn::Extension::BooleanExtensions {

inline std::string ToYesNoString(bool value) { return value ? "Yes" : "No"; }
inline int ToBinaryNumber(bool value) { return value ? 1 : 0; }

inline bool And(bool boolean, bool other) { return boolean && other; }
inline bool Or(bool boolean, bool other) { return boolean || other; }
inline bool AndNot(bool boolean, bool other) { return boolean && !other; }
inline bool OrNot(bool boolean, bool other) { return boolean || !other; }

template <class C, class... V>
concept Condition = !std::is_same_v<std::remove_cvref_t<C>, bool> && std::is_invocable_r_v<bool, const C&, const V&...>;

template <class C, class... V>
  requires Condition<C, V...>
bool And(bool boolean, const C& other, const V&... values) {
  if (!boolean || IsMissing(other)) return false;
  return other(values...);
}

template <class C, class... V>
  requires Condition<C, V...>
bool AndNot(bool boolean, const C& other, const V&... values) {
  if (!boolean || IsMissing(other)) return false;
  return !other(values...);
}

template <class C, class... V>
  requires Condition<C, V...>
bool Or(bool boolean, const C& other, const V&... values) {
  if (boolean || IsMissing(other)) return boolean;
  return other(values...);
}

template <class C, class... V>
  requires Condition<C, V...>
bool OrNot(bool boolean, const C& other, const V&... values) {
  if (boolean || IsMissing(other)) return boolean;
  return !other(values...);
}

}  // namespace Zyn::Extension::BooleanExtensions
