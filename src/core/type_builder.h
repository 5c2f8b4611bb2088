#pragma once

// The builder through which a type describes itself (see "core/type.h"). Calls chain:
//
//   type.Name("TweenPropertyData", "Zyn.Movrakit")
//       .Field("Property", &TweenPropertyData::Property)
//       .Field("CacheTarget", &TweenPropertyData::CacheTarget).NonPublic()
//       .Property("Flags", &TweenPropertyData::Flags)
//       .Method("Reset", &TweenPropertyData::Reset);
//
// `Mark(m)` attaches a mark to the member added last, or to the type when no member was added yet.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/any.h"
#include "core/type.h"

namespace Core {

namespace Detail {

template <class F>
struct Signature;
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> {
  using Class = C;
  using Result = R;
  using Arguments = std::tuple<A...>;
  static constexpr bool IsConst = false;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (C::*)(A...)> {
  static constexpr bool IsConst = true;
};
template <class R, class... A>
struct Signature<R (*)(A...)> {
  using Class = void;
  using Result = R;
  using Arguments = std::tuple<A...>;
  static constexpr bool IsConst = false;
};

template <class T>
const Type& TypeFn() {
  return Type::Of<std::remove_cvref_t<T>>();
}

/// An argument for a parameter of type A: the Any's value, or a default value when the Any is empty.
template <class A>
decltype(auto) Argument(Any& given) {
  using V = std::remove_cvref_t<A>;
  if (!given.HasValue()) {
    if constexpr (std::is_default_constructible_v<V>) {
      given.Emplace<V>();
    } else {
      throw ArgumentNullError("a required argument is missing");
    }
  }
  return static_cast<A>(given.Get<V>());
}

template <class R, class Call>
Any ResultOf(Call&& call) {
  if constexpr (std::is_void_v<R>) {
    call();
    return {};
  } else {
    return Any(call());
  }
}

void CheckArity(size_t expected, size_t given);
void SetEnumMembers(Type& type, const char* name, bool flags, const char* names, const std::vector<int64_t>& values);

}  // namespace Detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(Type& type) : type_(type) {}

  /// The type's name and namespace (dotted, "Zyn.Movrakit"); the module comes from `Module`.
  TypeBuilder& Name(std::string_view name, std::string_view space = {}) {
    type_.SetName(name, space);
    return *this;
  }
  TypeBuilder& Module(std::string_view module) {
    type_.module_ = module;
    return *this;
  }
  TypeBuilder& Kind(TypeKind kind) {
    type_.kind_ = kind;
    return *this;
  }
  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    type_.base_ = &Type::Of<B>();
    type_.toBase_ = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
    return *this;
  }
  template <class I>
  TypeBuilder& Implements() {
    static_assert(std::is_base_of_v<I, T>);
    type_.interfaces_.push_back(&Type::Of<I>());
    type_.interfaceCasts_.push_back(
        {&Detail::TypeFn<I>, [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); }});
    return *this;
  }
  /// Marks the type as an interface: an abstract base that classes list with `Implements`.
  TypeBuilder& Interface() {
    type_.kind_ = TypeKind::Interface;
    type_.abstract_ = true;
    return *this;
  }
  TypeBuilder& Sealed() {
    type_.sealed_ = true;
    return *this;
  }
  template <class... Arguments>
  TypeBuilder& Generic() {
    (type_.genericArguments_.push_back(&Type::Of<Arguments>()), ...);
    return *this;
  }
  /// How `CreateInstance` makes an object of a class (by default: a shared pointer to a default-made T).
  TypeBuilder& Factory(std::function<Any()> factory) {
    type_.factory_ = std::move(factory);
    return *this;
  }

  /// An instance field, given as a member pointer `&T::Name`.
  template <class M>
    requires std::is_member_object_pointer_v<M>
  TypeBuilder& Field(std::string name, M member) {
    using F = std::remove_cvref_t<decltype(std::declval<T&>().*member)>;
    FieldInfo::AddressFn address = [member](void* instance) -> void* {
      if (!instance) ThrowNullReference();
      return &(static_cast<T*>(instance)->*member);
    };
    type_.fields_.push_back(FieldInfo(std::move(name), &type_, MemberFlags::Instance | MemberFlags::Public,
                                      &Detail::TypeFn<F>, std::move(address)));
    last_ = &type_.fields_.back();
    return *this;
  }
  template <class F>
  TypeBuilder& StaticField(std::string name, F* variable) {
    FieldInfo::AddressFn address = [variable](void*) -> void* { return variable; };
    type_.fields_.push_back(FieldInfo(std::move(name), &type_, MemberFlags::Static | MemberFlags::Public,
                                      &Detail::TypeFn<F>, std::move(address)));
    last_ = &type_.fields_.back();
    return *this;
  }

  /// A read-only property: a const member function or a callable taking `const T&`.
  template <class G>
  TypeBuilder& Property(std::string name, G getter) {
    return AddProperty<G, std::nullptr_t>(std::move(name), std::move(getter), nullptr);
  }
  /// A property with a setter: a member function taking the value, or a callable taking `T&` and the value.
  template <class G, class S>
  TypeBuilder& Property(std::string name, G getter, S setter) {
    return AddProperty<G, S>(std::move(name), std::move(getter), std::move(setter));
  }
  /// A write-only property.
  template <class S>
  TypeBuilder& WriteOnlyProperty(std::string name, S setter) {
    using V = std::remove_cvref_t<std::tuple_element_t<0, typename Detail::Signature<S>::Arguments>>;
    type_.properties_.push_back(PropertyInfo(std::move(name), &type_, MemberFlags::Instance | MemberFlags::Public,
                                             &Detail::TypeFn<V>, nullptr, MakeSetter<V>(setter)));
    last_ = &type_.properties_.back();
    return *this;
  }

  /// A method: a member function, or a free function for a static method. `parameters` names its parameters.
  template <class M>
  TypeBuilder& Method(std::string name, M method, std::initializer_list<const char*> parameters = {}) {
    using S = Detail::Signature<M>;
    using Arguments = typename S::Arguments;
    constexpr size_t arity = std::tuple_size_v<Arguments>;
    std::vector<ParameterInfo> infos = ParameterInfos<Arguments>(std::make_index_sequence<arity>{}, parameters);
    MethodInfo::Invoker invoke = [method](void* instance, std::span<Any> arguments) -> Any {
      Detail::CheckArity(arity, arguments.size());
      return Call<S>(method, instance, arguments, std::make_index_sequence<arity>{});
    };
    const MemberFlags scope = std::is_void_v<typename S::Class> ? MemberFlags::Static : MemberFlags::Instance;
    type_.methods_.push_back(MethodInfo(std::move(name), &type_, scope | MemberFlags::Public, std::move(infos),
                                        &Detail::TypeFn<typename S::Result>, std::move(invoke)));
    last_ = &type_.methods_.back();
    return *this;
  }

  /// The member added last is not public.
  TypeBuilder& NonPublic() {
    MemberInfo& member = Require(last_);
    member.flags_ = (member.flags_ & (MemberFlags::Instance | MemberFlags::Static)) | MemberFlags::NonPublic;
    return *this;
  }
  template <class M>
  TypeBuilder& Mark(M mark) {
    if (last_) {
      if (last_->marks_.use_count() == 0) last_->marks_ = std::make_shared<std::vector<Any>>();
      last_->marks_->push_back(Any(std::move(mark)));
    } else {
      type_.marks_->push_back(Any(std::move(mark)));
    }
    return *this;
  }

  /// Used by REFLECT_ENUM: `names` is the member list as written, "A, B, C".
  void EnumValues(const char* name, bool flags, const char* names, const T* values, size_t count) {
    std::vector<int64_t> numbers;
    for (size_t i = 0; i < count; ++i) numbers.push_back(static_cast<int64_t>(values[i]));
    Detail::SetEnumMembers(type_, name, flags, names, numbers);
  }

  // Used by the registry while it fills in what the language tells.
  static ValueOps& OpsOf(Type& type) { return type.ops_; }
  static ContainerOps& OpsOfContainer(Type& type) { return type.container_; }
  static void SetKind(Type& type, TypeKind kind, const char* name) {
    type.kind_ = kind;
    if (name && *name) type.SetName(name, {});
  }
  static void SetAbstract(Type& type) { type.abstract_ = true; }
  static void SetFactory(Type& type, std::function<Any()> factory) { type.factory_ = std::move(factory); }
  static void SetEnumOps(Type& type, int64_t (*to)(const void*), void (*from)(void*, int64_t)) {
    type.toInteger_ = to;
    type.fromInteger_ = from;
  }
  template <class E>
  static void SetElement(Type& type, TypeKind kind, const char* stem) {
    type.kind_ = kind;
    type.element_ = &Detail::TypeFn<E>;
    const Type& element = Type::Of<E>();
    if (stem) {
      Detail::SetGeneratedName(type, stem, {&element});
    } else {
      type.SetName(element.Name(), element.Namespace());
      if (kind == TypeKind::Pointer) const_cast<Type&>(element).pointerType_ = &type;
    }
  }
  template <class K, class V>
  static void SetDictionary(Type& type) {
    type.kind_ = TypeKind::Dictionary;
    type.key_ = &Detail::TypeFn<K>;
    type.element_ = &Detail::TypeFn<V>;
    Detail::SetGeneratedName(type, "Dictionary", {&Type::Of<K>(), &Type::Of<V>()});
  }

 private:
  template <class G, class S>
  TypeBuilder& AddProperty(std::string name, G getter, S setter) {
    using R = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
    PropertyInfo::Getter get = [getter](const void* instance) -> Any {
      return Any(std::invoke(getter, *static_cast<const T*>(instance)));
    };
    PropertyInfo::Setter set;
    if constexpr (!std::is_same_v<S, std::nullptr_t>) set = MakeSetter<R>(setter);
    type_.properties_.push_back(PropertyInfo(std::move(name), &type_, MemberFlags::Instance | MemberFlags::Public,
                                             &Detail::TypeFn<R>, std::move(get), std::move(set)));
    last_ = &type_.properties_.back();
    return *this;
  }

  template <class V, class S>
  static PropertyInfo::Setter MakeSetter(S setter) {
    return
        [setter](void* instance, const Any& value) { std::invoke(setter, *static_cast<T*>(instance), value.Get<V>()); };
  }

  template <class Arguments, size_t... I>
  static std::vector<ParameterInfo> ParameterInfos(std::index_sequence<I...>,
                                                   std::initializer_list<const char*> names) {
    std::vector<ParameterInfo> infos;
    (infos.push_back(ParameterInfo{I < names.size() ? std::string(names.begin()[I]) : std::string(),
                                   &Detail::TypeFn<std::tuple_element_t<I, Arguments>>, false}),
     ...);
    return infos;
  }

  template <class S, class M, size_t... I>
  static Any Call(M method, void* instance, std::span<Any> arguments, std::index_sequence<I...>) {
    using Arguments = typename S::Arguments;
    if constexpr (std::is_void_v<typename S::Class>) {
      return Detail::ResultOf<typename S::Result>([&]() -> decltype(auto) {
        return method(Detail::Argument<std::tuple_element_t<I, Arguments>>(arguments[I])...);
      });
    } else {
      if (!instance) ThrowNullReference();
      auto* self = static_cast<typename S::Class*>(static_cast<T*>(instance));
      return Detail::ResultOf<typename S::Result>([&]() -> decltype(auto) {
        return (self->*method)(Detail::Argument<std::tuple_element_t<I, Arguments>>(arguments[I])...);
      });
    }
  }

  Type& type_;
  MemberInfo* last_ = nullptr;
};

/// Describes an enumeration beside its definition, at namespace scope:
///   REFLECT_ENUM(GamePhaseType, None, Ready, Start, Gaming);
/// The enumeration's values are read from its members, so numbers need not be repeated.
#define REFLECT_ENUM(E, ...) REFLECT_ENUM_IMPL(E, false, __VA_ARGS__)
/// The same for an enumeration of flags that combine.
#define REFLECT_FLAGS(E, ...) REFLECT_ENUM_IMPL(E, true, __VA_ARGS__)
#define REFLECT_ENUM_IMPL(E, flags, ...)                                                  \
  [[maybe_unused]] inline void Describe(::Core::TypeBuilder<E>& type) {                   \
    using enum E;                                                                         \
    const E values[] = {__VA_ARGS__};                                                     \
    type.EnumValues(#E, flags, #__VA_ARGS__, values, sizeof(values) / sizeof(values[0])); \
  }

}  // namespace Core
