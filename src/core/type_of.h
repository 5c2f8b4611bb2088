/*
 * Builds the description of a C++ type from what the language reveals and then lets the type's own
 * `Describe` refine it. `Type::Of<T>()` looks in a per-type cache and on a miss hands
 * `Detail::Fill<T>` to the registry, which runs it for a type that has no description yet. `Fill`
 * sets the value operations, then the kind with its container operations, then calls `Describe` if
 * one exists. The concepts and traits choose branches at compile time, so an operation that a type
 * cannot do stays a null pointer and callers must test for it. The operations are captureless
 * lambdas stored as plain function pointers.
 */
#pragma once

// How `Type::Of<T>()` finds or makes the description of T. Included through "core/any.h".

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/any.h"
#include "core/object.h"
#include "core/type.h"
#include "core/type_builder.h"

namespace Core {

class TypeRegistry {
 public:
  using Fill = void (*)(Type&);
  /// The one description of `identity`, made by `fill` on first use. Re-entrant: a description may ask for the types
  /// of its members, itself included, while it is being made.
  static const Type& Get(const std::type_info& identity, Fill fill);
  // Type's constructor is private and this class is its friend. The object is kept by address in
  // caches and in other descriptions, so it must never be moved or deleted.
  static Type& Make() { return *new Type; }
};

namespace Detail {

// These traits match the exact template. A class derived from std::vector is not a vector here and
// falls through to the later branches of `FillKind`.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

// A map with the standard names, or with this code base's (`Size`, `Clear`).
template <class T>
concept Map =
    requires(T& map, const typename T::key_type& key) {
      typename T::key_type;
      typename T::mapped_type;
      // Needing operator[] shuts out std::multimap, and needing mapped_type shuts out sets; the
      // dictionary `insert` operation could serve neither.
      map[key];
      map.begin()->first;
      map.begin()->second;
    } &&
    (
        requires(T& map) {
          map.size();
          map.clear();
        } ||
        requires(T& map) {
          map.Size();
          map.Clear();
        });

template <class T>
size_t MapSize(const T& map) {
  if constexpr (requires { map.size(); }) {
    return map.size();
  } else {
    return map.Size();
  }
}
template <class T>
void MapClear(T& map) {
  if constexpr (requires { map.clear(); }) {
    map.clear();
  } else {
    map.Clear();
  }
}

template <class T>
concept Comparable = requires(const T& a, const T& b) {
  { a == b } -> std::convertible_to<bool>;
};

// Containers declare == whatever their elements can do, so look inside them.
template <class T>
struct DeepEquatable : std::bool_constant<Comparable<T>> {};
// std::vector declares == for every element type, so `Comparable` alone would accept a vector of
// elements without == and `FillOps` would then fail to compile. Recursing settles it: a vector of
// vectors of X is equatable exactly when X is, and otherwise its `equals` stays null.
template <class T, class A>
struct DeepEquatable<std::vector<T, A>> : DeepEquatable<T> {};
template <class T, size_t N>
struct DeepEquatable<std::array<T, N>> : DeepEquatable<T> {};
template <class T>
struct DeepEquatable<std::optional<T>> : DeepEquatable<T> {};
template <class K, class V, class C, class A>
struct DeepEquatable<std::map<K, V, C, A>> : std::bool_constant<DeepEquatable<K>::value && DeepEquatable<V>::value> {};
template <class K, class V, class H, class E, class A>
struct DeepEquatable<std::unordered_map<K, V, H, E, A>>
    : std::bool_constant<DeepEquatable<K>::value && DeepEquatable<V>::value> {};

template <class T>
concept Equatable = DeepEquatable<T>::value;

// A std::hash that is disabled for T cannot be constructed, so such a type yields false here
// rather than a compile error.
template <class T>
concept Hashable = requires(const T& a) {
  { std::hash<T>()(a) } -> std::convertible_to<size_t>;
};

template <class T>
concept SelfHashing = requires(const T& a) {
  { a.Hash() } -> std::convertible_to<size_t>;
};

void Describe() = delete;  // makes `Describe` a name for argument-dependent lookup only

// Lookup goes through the template argument of TypeBuilder<T>, so it finds the friend declared by
// REFLECT inside T and the function that REFLECT_ENUM puts in the enumeration's namespace. A class
// that derives from a described one is not itself described, because TypeBuilder<Derived> does not
// convert to TypeBuilder<Base>.
template <class T>
concept Described = requires(TypeBuilder<T>& builder) { Describe(builder); };

// Void here means "not a primitive"; `FillKind` then goes on to its other branches. Types are
// compared exactly, so an enumeration does not count as its underlying integer.
template <class T>
constexpr TypeKind PrimitiveKind() {
  if constexpr (std::is_same_v<T, bool>)
    return TypeKind::Boolean;
  else if constexpr (std::is_same_v<T, char16_t>)
    return TypeKind::Char;
  else if constexpr (std::is_same_v<T, int8_t> || std::is_same_v<T, char>)
    return TypeKind::Int8;
  else if constexpr (std::is_same_v<T, uint8_t>)
    return TypeKind::UInt8;
  else if constexpr (std::is_same_v<T, int16_t>)
    return TypeKind::Int16;
  else if constexpr (std::is_same_v<T, uint16_t>)
    return TypeKind::UInt16;
  else if constexpr (std::is_same_v<T, int32_t>)
    return TypeKind::Int32;
  else if constexpr (std::is_same_v<T, uint32_t>)
    return TypeKind::UInt32;
  else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, long long>)
    return TypeKind::Int64;
  else if constexpr (std::is_same_v<T, uint64_t> || std::is_same_v<T, unsigned long long>)
    return TypeKind::UInt64;
  else if constexpr (std::is_same_v<T, float>)
    return TypeKind::Float;
  else if constexpr (std::is_same_v<T, double>)
    return TypeKind::Double;
  else
    return TypeKind::Void;
}

const char* PrimitiveName(TypeKind kind);
void SetGeneratedName(Type& type, const char* stem, std::initializer_list<const Type*> arguments);

template <class T>
void FillOps(ValueOps& ops) {
  if constexpr (std::is_base_of_v<Object, T>) {
    // Objects have identity: they are made, cloned and held by handle, never copied as values.
    ops.size = sizeof(T);
    // The function pointers stay null for these types, so `CanCreate()` depends on a factory
    // alone.
    ops.align = alignof(T);
  } else if constexpr (!std::is_void_v<T>) {
    ops.size = sizeof(T);
    ops.align = alignof(T);
    ops.fitsInline = Any::FitsInline<T>();
    ops.trivial = std::is_trivially_copyable_v<T>;
    // The parentheses value-initialise: an int made this way is 0, not indeterminate. `construct`,
    // `copy` and `move` all build into raw storage, which must be large enough, aligned and hold
    // no live object.
    if constexpr (std::is_default_constructible_v<T>) ops.construct = [](void* at) { ::new (at) T(); };
    if constexpr (std::is_copy_constructible_v<T>) {
      ops.copy = [](void* at, const void* from) { ::new (at) T(*static_cast<const T*>(from)); };
    }
    if constexpr (std::is_move_constructible_v<T>) {
      // The source is left moved-from but alive, so its owner must still call `destroy` on it.
      ops.move = [](void* at, void* from) { ::new (at) T(std::move(*static_cast<T*>(from))); };
    }
    ops.destroy = [](void* at) { static_cast<T*>(at)->~T(); };
    if constexpr (Equatable<T>) {
      ops.equals = [](const void* a, const void* b) {
        return bool(*static_cast<const T*>(a) == *static_cast<const T*>(b));
      };
    }
    // A type's own `Hash()` wins over std::hash when both exist.
    if constexpr (SelfHashing<T>) {
      ops.hash = [](const void* value) { return size_t(static_cast<const T*>(value)->Hash()); };
    } else if constexpr (Hashable<T>) {
      ops.hash = [](const void* value) { return std::hash<T>()(*static_cast<const T*>(value)); };
    }
  }
}

template <class T>
void FillKind(Type& type);

// `Describe` must come last so that it can override the defaults: `Interface()` replaces the kind
// Class, `Name()` the preset name and `Factory()` the shared-pointer factory.
template <class T>
void Fill(Type& type) {
  FillOps<T>(TypeBuilder<T>::OpsOf(type));
  FillKind<T>(type);
  if constexpr (Described<T>) {
    TypeBuilder<T> builder(type);
    Describe(builder);
  }
}

// The order of the branches matters: std::optional<std::string> has to be caught as text before
// the general optional branch would take it.
template <class T>
void FillKind(Type& type) {
  using B = TypeBuilder<T>;
  if constexpr (std::is_void_v<T>) {
    B::SetKind(type, TypeKind::Void, "Void");
  } else if constexpr (PrimitiveKind<T>() != TypeKind::Void) {
    B::SetKind(type, PrimitiveKind<T>(), PrimitiveName(PrimitiveKind<T>()));
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
    // Both are text; the optional one, whose absence is null, keeps a name of its own so that names stay unique.
    B::SetKind(type, TypeKind::String, IsOptional<T>::value ? "Optional<String>" : "String");
    // No element type is set for optional text, so `ElementType()` is null although `get` is not.
    // A non-null `get` is what tells it from plain text, since both have the kind String.
    if constexpr (IsOptional<T>::value) {
      B::OpsOfContainer(type).get = [](const void* h) -> void* {
        auto& holder = *static_cast<std::optional<std::string>*>(const_cast<void*>(h));
        return holder ? &*holder : nullptr;
      };
      B::OpsOfContainer(type).emplace = [](void* h) -> void* { return &static_cast<T*>(h)->emplace(); };
      B::OpsOfContainer(type).reset = [](void* h) { static_cast<T*>(h)->reset(); };
    }
  } else if constexpr (std::is_same_v<T, Any>) {
    B::SetKind(type, TypeKind::Variant, "Object");
  } else if constexpr (std::is_enum_v<T>) {
    B::SetKind(type, TypeKind::Enum, "Enum");
    // Values travel as int64_t without a range check. A scoped enumeration over uint8_t given 300
    // stores 44, the low eight bits.
    B::SetEnumOps(
        type, [](const void* v) { return int64_t(*static_cast<const T*>(v)); },
        [](void* v, int64_t n) { *static_cast<T*>(v) = static_cast<T>(n); });
  } else if constexpr (IsVector<T>::value) {
    using E = typename T::value_type;
    B::template SetElement<E>(type, TypeKind::List, "List");
    ContainerOps& ops = B::OpsOfContainer(type);
    ops.size = [](const void* c) { return static_cast<const T*>(c)->size(); };
    // std::vector<bool> packs its elements into bits that have no address, so it offers `size` and
    // `clear` but neither `at` nor `append`.
    if constexpr (!std::is_same_v<E, bool>) {
      ops.at = [](void* c, size_t i) -> void* { return &(*static_cast<T*>(c))[i]; };
      if constexpr (std::is_default_constructible_v<E>) {
        // Growing may reallocate, so addresses obtained earlier from `at` or `append` must not be
        // used after this.
        ops.append = [](void* c) -> void* { return &static_cast<T*>(c)->emplace_back(); };
      }
    }
    ops.clear = [](void* c) { static_cast<T*>(c)->clear(); };
  } else if constexpr (IsStdArray<T>::value) {
    using E = typename T::value_type;
    B::template SetElement<E>(type, TypeKind::Array, "Array");
    ContainerOps& ops = B::OpsOfContainer(type);
    ops.size = [](const void* c) { return static_cast<const T*>(c)->size(); };
    // The index is not checked and must be below `size`. The length is fixed, so `append` and
    // `clear` stay null and elements are changed in place.
    ops.at = [](void* c, size_t i) -> void* { return &(*static_cast<T*>(c))[i]; };
  } else if constexpr (IsOptional<T>::value) {
    B::template SetElement<typename T::value_type>(type, TypeKind::Optional, "Optional");
    ContainerOps& ops = B::OpsOfContainer(type);
    ops.get = [](const void* h) -> void* {
      auto& holder = *static_cast<T*>(const_cast<void*>(h));
      return holder ? &*holder : nullptr;
    };
    // Any present value is destroyed first. There is no compile-time guard as in the pointer
    // branch, so the element type must be default constructible.
    ops.emplace = [](void* h) -> void* { return &static_cast<T*>(h)->emplace(); };
    ops.reset = [](void* h) { static_cast<T*>(h)->reset(); };
  } else if constexpr (IsShared<T>::value) {
    using E = typename T::element_type;
    // The null stem gives the pointer its target's name and also records it as the target's
    // `PointerType()`.
    B::template SetElement<E>(type, TypeKind::Pointer, nullptr);
    ContainerOps& ops = B::OpsOfContainer(type);
    ops.get = [](const void* h) -> void* {
      return const_cast<void*>(static_cast<const void*>(static_cast<const T*>(h)->get()));
    };
    if constexpr (std::is_default_constructible_v<E> && !std::is_abstract_v<E>) {
      // Makes the declared element class, not the class of the object held before, and gives up
      // this holder's share of the old one.
      ops.emplace = [](void* h) -> void* { return (*static_cast<T*>(h) = std::make_shared<E>()).get(); };
    }
    ops.reset = [](void* h) { static_cast<T*>(h)->reset(); };
    ops.runtimeTarget = [](const void* h, const Type** runtime) -> void* {
      E* target = static_cast<const T*>(h)->get();
      *runtime = &Type::Of<E>();
      if constexpr (std::is_polymorphic_v<E>) {
        if (target) {
          // Finds only classes that were already used; for others the declared element type
          // stands.
          if (const Type* found = Type::Find(typeid(*target))) {
            *runtime = found;
            // Yields the start of the complete object, which the accessors of the run-time class
            // expect. If E is a second base lying 16 bytes into the object, `target` points 16
            // bytes past the address returned here.
            return dynamic_cast<void*>(target);
          }
        }
      }
      return const_cast<std::remove_const_t<E>*>(target);
    };
  } else if constexpr (IsRef<T>::value) {
    // The element type is read from what `Get()` returns. Unlike a shared pointer, a handle is not
    // recorded as the target's `PointerType()`.
    B::template SetElement<std::remove_pointer_t<decltype(std::declval<T>().Get())>>(type, TypeKind::Handle, nullptr);
    ContainerOps& ops = B::OpsOfContainer(type);
    ops.get = [](const void* h) -> void* { return static_cast<const T*>(h)->Get(); };
    ops.reset = [](void* h) { *static_cast<T*>(h) = nullptr; };
    ops.id = [](const void* h) { return static_cast<const T*>(h)->Id(); };
    ops.assign = [](void* h, ObjectId id) { *static_cast<T*>(h) = T::FromId(id); };
  } else if constexpr (Map<T>) {
    using K = typename T::key_type;
    using V = typename T::mapped_type;
    B::template SetDictionary<K, V>(type);
    ContainerOps& ops = B::OpsOfContainer(type);
    ops.size = [](const void* c) { return MapSize(*static_cast<const T*>(c)); };
    ops.clear = [](void* c) { MapClear(*static_cast<T*>(c)); };
    ops.forEach = [](const void* c, void* context, void (*visit)(void*, const void*, const void*)) {
      // `visit` must not add or remove entries, as the loop holds iterators into the map.
      // `context` carries the caller's state, which a plain function pointer cannot capture.
      for (const auto& entry : *static_cast<const T*>(c)) visit(context, &entry.first, &entry.second);
    };
    ops.insert = [](void* c, const void* key) -> void* { return &(*static_cast<T*>(c))[*static_cast<const K*>(key)]; };
  } else {
    // A virtual function is what makes a Class rather than a Struct. The empty name sets nothing
    // and leaves naming to `Describe`.
    B::SetKind(type, std::is_polymorphic_v<T> ? TypeKind::Class : TypeKind::Struct, "");
    if constexpr (std::is_abstract_v<T>) {
      B::SetAbstract(type);
    } else if constexpr (std::is_polymorphic_v<T> && std::is_default_constructible_v<T>) {
      // A class instance is shared, as a reference would be.
      B::SetFactory(type, [] { return Any(std::make_shared<T>()); });
    }
  }
}

}  // namespace Detail

template <class T>
const Type& Type::Of() {
  using V = std::remove_cv_t<T>;
  static std::atomic<const Type*> cached{nullptr};
  // Acquire pairs with the release store below, so a thread that sees the pointer also sees what
  // was written to the description before it was stored. Threads that miss together each ask the
  // registry, receive the same description and store the same pointer.
  if (const Type* type = cached.load(std::memory_order_acquire)) return *type;
  const Type& type = TypeRegistry::Get(typeid(V), &Detail::Fill<V>);
  cached.store(&type, std::memory_order_release);
  return type;
}

// Defined here because "core/type.h" only declares Any, and `TryGet` needs it complete. Among
// several marks of class M the first attached wins.
template <class M>
const M* MemberInfo::GetMark() const {
  for (const Core::Any& mark : *marks_) {
    if (const M* found = mark.TryGet<M>()) return found;
  }
  return nullptr;
}

template <class M>
const M* Type::GetMark(bool inherited) const {
  // A type's own marks are searched before its base's, so a derived class can override an
  // inherited mark. Only the base chain is followed, not interfaces; without `inherited` the loop
  // ends after one pass.
  for (const Type* type = this; type; type = inherited ? type->base_ : nullptr) {
    for (const Core::Any& mark : *type->marks_) {
      if (const M* found = mark.TryGet<M>()) return found;
    }
  }
  return nullptr;
}

}  // namespace Core
