#pragma once

// One dynamic value with exact type identity. Values up to 32 bytes that move without throwing are held inline,
// so numbers, text, vectors and handles cost no allocation. An empty Any stands for null.

#include <cstring>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "core/errors.h"
#include "core/type.h"

namespace Core {

class Any {
 public:
  static constexpr size_t InlineSize = 32;

  Any() noexcept = default;
  Any(std::nullptr_t) noexcept {}
  template <class T, class V = std::decay_t<T>>
    requires(!std::is_same_v<V, Any> && !std::is_same_v<V, std::nullptr_t>)
  Any(T&& value) {
    Emplace<V>(std::forward<T>(value));
  }
  /// Text literals become text, never a pointer or a flag.
  Any(const char* text) { Emplace<std::string>(text ? text : ""); }
  /// A new default value of `type`, or an empty Any when the type cannot be made.
  static Any Default(const Type& type);
  /// A copy of the value at `value`, which must be of exactly `type`.
  static Any FromAddress(const Type& type, const void* value);

  Any(const Any& other) { CopyFrom(other); }
  Any(Any&& other) noexcept { MoveFrom(other); }
  Any& operator=(const Any& other) {
    if (this != &other) {
      Any copy(other);
      Reset();
      MoveFrom(copy);
    }
    return *this;
  }
  Any& operator=(Any&& other) noexcept {
    if (this != &other) {
      Reset();
      MoveFrom(other);
    }
    return *this;
  }
  ~Any() { Reset(); }

  template <class V, class... Args>
  V& Emplace(Args&&... args) {
    Reset();
    const Type& type = Type::Of<V>();
    V* made;
    if constexpr (FitsInline<V>()) {
      made = ::new (static_cast<void*>(inline_)) V(std::forward<Args>(args)...);
    } else {
      void* block = ::operator new(sizeof(V), std::align_val_t(alignof(V)));
      try {
        made = ::new (block) V(std::forward<Args>(args)...);
      } catch (...) {
        ::operator delete(block, std::align_val_t(alignof(V)));
        throw;
      }
      heap_ = made;
    }
    type_ = &type;
    return *made;
  }

  void Reset() noexcept;
  bool HasValue() const noexcept { return type_ != nullptr; }
  explicit operator bool() const noexcept { return HasValue(); }
  /// The exact type of the value; null when empty.
  const Type* GetType() const noexcept { return type_; }

  template <class T>
  bool Is() const noexcept {
    return type_ && type_->Identity() == typeid(T);
  }
  /// The value when it is exactly a T, else null.
  template <class T>
  const T* TryGet() const noexcept {
    return Is<T>() ? static_cast<const T*>(Data()) : nullptr;
  }
  template <class T>
  T* TryGet() noexcept {
    return Is<T>() ? static_cast<T*>(Data()) : nullptr;
  }
  /// The value when it is exactly a T; otherwise InvalidCastError (NullReferenceError when empty).
  template <class T>
  const T& Get() const {
    if (const T* value = TryGet<T>()) return *value;
    ThrowCast(Type::Of<T>());
  }
  template <class T>
  T& Get() {
    if (T* value = TryGet<T>()) return *value;
    ThrowCast(Type::Of<T>());
  }

  void* Data() noexcept { return type_ ? (IsInline() ? static_cast<void*>(inline_) : heap_) : nullptr; }
  const void* Data() const noexcept { return const_cast<Any*>(this)->Data(); }

  /// Equal when both are empty, or of one type whose values compare equal. Values of a type without equality are
  /// equal only when they are the same Any.
  bool operator==(const Any& other) const;
  size_t Hash() const;

  template <class V>
  static constexpr bool FitsInline() {
    return sizeof(V) <= InlineSize && alignof(V) <= alignof(std::max_align_t) &&
           std::is_nothrow_move_constructible_v<V>;
  }

 private:
  bool IsInline() const noexcept { return type_->Ops().fitsInline; }
  void CopyFrom(const Any& other);
  void MoveFrom(Any& other) noexcept;
  [[noreturn]] void ThrowCast(const Type& wanted) const;

  const Type* type_ = nullptr;
  union {
    alignas(std::max_align_t) unsigned char inline_[InlineSize];
    void* heap_;
  };
};

}  // namespace Core

#include "core/type_of.h"
