#pragma once

// The hash by which a source tells that its value changed. Equal hashes count as unchanged, whatever the values:
// flags give 1 or 0, 32-bit integers themselves, floats their bit pattern (0 for both zeros), colours their
// channels' float hashes mixed, text a hash of its characters, shared objects and handles their identity, and any
// other value its type's own hash.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/any.h"
#include "core/maths/color.h"

namespace Zyn::DataBinding {

int32_t BindingHash(bool value);
int32_t BindingHash(int32_t value);
int32_t BindingHash(float value);
int32_t BindingHash(const Core::Color& value);
int32_t BindingHash(const std::string& value);
int32_t BindingHash(const Core::Any& value);

template <class T>
int32_t BindingHash(const std::shared_ptr<T>& value) {
  return static_cast<int32_t>(std::hash<const void*>()(value.get()));
}
template <class T>
int32_t BindingHash(const Core::Ref<T>& value) {
  return static_cast<int32_t>(value.Hash());
}
template <class T>
int32_t BindingHash(const std::optional<T>& value) {
  return value ? BindingHash(*value) : 0;
}
template <class T>
  requires(!std::is_same_v<T, bool> && !std::is_same_v<T, int32_t> && !std::is_same_v<T, float>)
int32_t BindingHash(const T& value) {
  return BindingHash(Core::Any(value));
}

/// Whether a value stands for absent: an empty Any, a null pointer or handle, an empty optional. Other values are
/// never absent.
template <class T>
bool IsAbsent(const T& value) {
  if constexpr (std::is_same_v<T, Core::Any>) {
    return !value.HasValue();
  } else if constexpr (requires {
                         value.IsSet();
                         value.Get();
                       }) {
    return value.Get() == nullptr;
  } else if constexpr (Core::Detail::IsShared<T>::value) {
    return value == nullptr;
  } else if constexpr (requires { value.has_value(); }) {
    return !value.has_value();
  } else {
    return false;
  }
}

}  // namespace Zyn::DataBinding
