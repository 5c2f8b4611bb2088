#pragma once

// The reflection registry. Per class: its name, base, factory, ordered fields, properties, methods and marks; per
// enumeration: its names. The content loader, cloning, the JSON mapper, table rows, type references, listen marks,
// property tweens and data binding all read it.
//
// A type describes itself once, beside its definition:
//
//   class Rubbish : public ItemBase {
//    public:
//     float Weight = 1;
//     REFLECT(Rubbish);
//   };
//   // in rubbish.cpp
//   void Describe(Core::TypeBuilder<Rubbish>& type) {
//     type.Base<ItemBase>().Field("Weight", &Rubbish::Weight);
//   }
//
// and each library's `RegisterTypes()` names its types so that lookups by name find them. `Type::Of<T>()` works for
// every type (include "core/any.h" to use it): types without a description get their kind from the language (numbers,
// text, lists, dictionaries, optionals, shared pointers, handles).
//
// Descriptions are complete before any other thread can see them; after that the registry is read-only except for new
// types, so it may be read from worker threads.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/fwd.h"
#include "core/object.h"

namespace Core {

class Any;
class Type;
template <class T>
class TypeBuilder;
namespace Detail {
void SetGeneratedName(Type& type, const char* stem, std::initializer_list<const Type*> arguments);
void SetEnumMembers(Type& type, const char* name, bool flags, const char* names, const std::vector<int64_t>& values);
}  // namespace Detail

enum class TypeKind : uint8_t {
  Void,
  Boolean,
  Char,  // one UTF-16 code unit
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  Decimal,
  DateTime,
  String,  // std::string; also std::optional<std::string>, whose absence is null
  Enum,
  Struct,      // a value: copied on assignment, never null
  Class,       // a polymorphic object, held by Ref<T> or std::shared_ptr<T>
  Interface,   // an abstract base that a class lists with `Implements`
  List,        // std::vector<T>
  Array,       // std::array<T, N>
  Dictionary,  // a map from keys to values
  Optional,    // std::optional<T> other than text
  Pointer,     // std::shared_ptr<T>: shared ownership, may be null
  Handle,      // Ref<T>: a generation-checked reference to an Object
  Variant,     // Any: the universal type that holds every value
  Delegate,
};

/// Member selection, as bits that combine.
enum class MemberFlags : uint8_t {
  None = 0,
  Instance = 1,
  Static = 2,
  Public = 4,
  NonPublic = 8,
  All = 15,
};
constexpr MemberFlags operator|(MemberFlags a, MemberFlags b) {
  return static_cast<MemberFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr MemberFlags operator&(MemberFlags a, MemberFlags b) {
  return static_cast<MemberFlags>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr MemberFlags operator~(MemberFlags a) { return static_cast<MemberFlags>(~static_cast<uint8_t>(a) & 15); }
constexpr bool HasAny(MemberFlags flags) { return flags != MemberFlags::None; }

/// What fields, properties and methods share. `Flags()` holds exactly one of Instance/Static and one of
/// Public/NonPublic.
class MemberInfo {
 public:
  const std::string& Name() const { return name_; }
  const class Type& DeclaringType() const { return *declaringType_; }
  MemberFlags Flags() const { return flags_; }
  bool IsStatic() const { return HasAny(flags_ & MemberFlags::Static); }
  bool IsPublic() const { return HasAny(flags_ & MemberFlags::Public); }
  /// Marks: objects of attribute classes attached to the member, in the order they were given.
  const std::vector<Core::Any>& Marks() const { return *marks_; }
  template <class Mark>
  const Mark* GetMark() const;
  template <class Mark>
  bool HasMark() const {
    return GetMark<Mark>() != nullptr;
  }

 protected:
  MemberInfo(std::string name, const class Type* declaring, MemberFlags flags);
  friend class Type;
  template <class T>
  friend class TypeBuilder;

  std::string name_;
  const class Type* declaringType_;
  MemberFlags flags_;
  std::shared_ptr<std::vector<Core::Any>> marks_;
};

/// A data member. The instance pointer given to the accessors points at an object of the declaring type (see
/// `Type::Upcast`); static fields ignore it.
class FieldInfo : public MemberInfo {
 public:
  using TypeFn = const class Type& (*)();
  const class Type& FieldType() const { return typeFn_(); }
  Core::Any GetValue(const void* instance) const;
  /// Assigns a value of exactly the field's type; another type raises InvalidCastError.
  void SetValue(void* instance, const Core::Any& value) const;
  /// The field itself, for reading and writing in place.
  void* Address(void* instance) const { return address_(instance); }
  const void* Address(const void* instance) const { return address_(const_cast<void*>(instance)); }

 private:
  template <class T>
  friend class TypeBuilder;
  using AddressFn = std::function<void*(void*)>;
  FieldInfo(std::string name, const class Type* declaring, MemberFlags flags, TypeFn type, AddressFn address)
      : MemberInfo(std::move(name), declaring, flags), typeFn_(type), address_(std::move(address)) {}
  TypeFn typeFn_;
  AddressFn address_;
};

/// A computed member with a getter, a setter or both.
class PropertyInfo : public MemberInfo {
 public:
  using TypeFn = const class Type& (*)();
  using Getter = std::function<Core::Any(const void*)>;
  using Setter = std::function<void(void*, const Core::Any&)>;
  const class Type& PropertyType() const { return typeFn_(); }
  bool CanRead() const { return static_cast<bool>(getter_); }
  bool CanWrite() const { return static_cast<bool>(setter_); }
  /// Reading a write-only property raises InvalidOperationError, as does writing a read-only one.
  Core::Any GetValue(const void* instance) const;
  void SetValue(void* instance, const Core::Any& value) const;

 private:
  template <class T>
  friend class TypeBuilder;
  PropertyInfo(std::string name, const class Type* declaring, MemberFlags flags, TypeFn type, Getter get, Setter set);
  TypeFn typeFn_;
  Getter getter_;
  Setter setter_;
};

struct ParameterInfo {
  std::string name;
  const class Type& (*type)();
  bool hasDefault = false;
};

/// A callable member. `Invoke` converts nothing: each argument must hold exactly its parameter's type (an empty Any
/// stands for the parameter's default where it has one).
class MethodInfo : public MemberInfo {
 public:
  using Invoker = std::function<Core::Any(void*, std::span<Core::Any>)>;
  const std::vector<ParameterInfo>& Parameters() const { return parameters_; }
  const class Type& ReturnType() const { return returnType_(); }
  Core::Any Invoke(void* instance, std::span<Core::Any> arguments) const;

 private:
  template <class T>
  friend class TypeBuilder;
  MethodInfo(std::string name, const class Type* declaring, MemberFlags flags, std::vector<ParameterInfo> parameters,
             const class Type& (*returnType)(), Invoker invoke);
  std::vector<ParameterInfo> parameters_;
  const class Type& (*returnType_)();
  Invoker invoke_;
};

struct EnumMember {
  std::string name;
  int64_t value;
};

/// How a value of a type is made, copied and compared without knowing it statically. Entries may be null where the
/// type cannot do the operation (no default constructor, no equality).
struct ValueOps {
  size_t size = 0;
  size_t align = 1;
  bool fitsInline = false;  // an Any holds it in place
  bool trivial = false;     // trivially copyable: its bytes are its value
  void (*construct)(void* at) = nullptr;
  void (*copy)(void* at, const void* from) = nullptr;
  void (*move)(void* at, void* from) = nullptr;
  void (*destroy)(void* at) = nullptr;
  bool (*equals)(const void* a, const void* b) = nullptr;
  size_t (*hash)(const void* value) = nullptr;
};

/// Operations of containers, by kind. Keys and values are passed as addresses of their exact types.
struct ContainerOps {
  size_t (*size)(const void* container) = nullptr;
  void* (*at)(void* container, size_t index) = nullptr;  // List, Array
  void (*clear)(void* container) = nullptr;
  void* (*append)(void* container) = nullptr;            // List: appends a default element
  void (*forEach)(const void* container, void* context,  // Dictionary: key and value, in order
                  void (*visit)(void* context, const void* key, const void* value)) = nullptr;
  void* (*insert)(void* container, const void* key) = nullptr;  // Dictionary: the value under key, made if absent
  void* (*get)(const void* holder) = nullptr;                   // Optional, Pointer, Handle: the target or null
  void* (*emplace)(void* holder) = nullptr;                     // Optional, Pointer: a new default target
  void (*reset)(void* holder) = nullptr;                        // Optional, Pointer, Handle: to null
  // Pointer: the target as its run-time class (the most-derived object and its type, when that class is described;
  // else the declared element), or null.
  void* (*runtimeTarget)(const void* holder, const Type** type) = nullptr;
  ObjectId (*id)(const void* holder) = nullptr;         // Handle: the identity it names
  void (*assign)(void* holder, ObjectId id) = nullptr;  // Handle: names another identity
};

class Type {
 public:
  /// The type of T, described on first use.
  template <class T>
  static const Type& Of();
  /// A registered type by its full name ("Zyn.Movrakit.TweenAnimation") or, when that is unique, its short name.
  static const Type* Find(std::string_view name);
  /// A type by its language identity, if it was ever used.
  static const Type* Find(const std::type_info& identity);
  /// Every type described so far, in the order of first use.
  static std::vector<const Type*> All();

  const std::string& Name() const { return name_; }
  const std::string& Namespace() const { return namespace_; }
  /// Namespace and name joined by ".".
  const std::string& FullName() const { return fullName_; }
  /// The library that registered the type ("Core", "Engine", "Zyn", "Game").
  const std::string& Module() const { return module_; }
  TypeKind Kind() const { return kind_; }
  const Type* Base() const { return base_; }
  const std::type_info& Identity() const { return *identity_; }

  bool IsValueType() const;
  bool IsPrimitive() const { return kind_ >= TypeKind::Boolean && kind_ <= TypeKind::Double; }
  bool IsNumber() const { return kind_ >= TypeKind::Int8 && kind_ <= TypeKind::Decimal; }
  bool IsInteger() const { return kind_ >= TypeKind::Int8 && kind_ <= TypeKind::UInt64; }
  bool IsEnum() const { return kind_ == TypeKind::Enum; }
  bool IsFlags() const { return flags_; }
  bool IsAbstract() const { return abstract_; }
  bool IsInterface() const { return kind_ == TypeKind::Interface; }
  bool IsSealed() const { return sealed_; }
  bool IsGeneric() const { return !genericArguments_.empty(); }
  /// A reference kind may be null: text, classes, pointers, handles, optionals and the universal type.
  bool IsNullable() const { return !IsValueType(); }

  /// The element of a list, array, optional, pointer or handle; the value type of a dictionary.
  const Type* ElementType() const { return element_ ? &element_() : nullptr; }
  const Type* KeyType() const { return key_ ? &key_() : nullptr; }
  const std::vector<const Type*>& GenericArguments() const { return genericArguments_; }
  /// The type of a shared pointer to this type, once one was used. Pointers and handles carry their target's name and
  /// are found by it only through this.
  const Type* PointerType() const { return pointerType_; }
  const std::vector<const Type*>& Interfaces() const { return interfaces_; }

  /// Whether `other` is this type, derives from it, or implements it.
  bool IsAssignableFrom(const Type& other) const;
  /// Whether this type is `other` or derives from it (interfaces do not count).
  bool Inherits(const Type& other) const;
  /// Converts a pointer to an object of this type into one to its base or interface `target`; null when unrelated.
  void* Upcast(void* instance, const Type& target) const;

  /// Members declared by this type itself, in declaration order.
  const std::vector<FieldInfo>& DeclaredFields() const { return fields_; }
  const std::vector<PropertyInfo>& DeclaredProperties() const { return properties_; }
  const std::vector<MethodInfo>& DeclaredMethods() const { return methods_; }
  /// The type's own members selected by `flags`, then those of each base in turn; private and static members of bases
  /// are never included.
  std::vector<const FieldInfo*> Fields(MemberFlags flags = MemberFlags::All) const;
  std::vector<const PropertyInfo*> Properties(MemberFlags flags = MemberFlags::All) const;
  std::vector<const MethodInfo*> Methods(MemberFlags flags = MemberFlags::All) const;
  const FieldInfo* FindField(std::string_view name, MemberFlags flags = MemberFlags::All) const;
  const PropertyInfo* FindProperty(std::string_view name, MemberFlags flags = MemberFlags::All) const;
  /// The first method of that name (own before inherited).
  const MethodInfo* FindMethod(std::string_view name, MemberFlags flags = MemberFlags::All) const;

  const std::vector<Core::Any>& Marks() const { return *marks_; }
  /// The first mark of class M on this type or, with `inherited`, on a base.
  template <class M>
  const M* GetMark(bool inherited = true) const;

  const std::vector<EnumMember>& EnumMembers() const { return enumMembers_; }
  /// The name of an enumeration value; a combination of flags gives the names joined by ", "; a number that no
  /// member names gives its digits.
  std::string EnumName(int64_t value) const;
  /// The value named `name` (exact case), if any.
  const EnumMember* FindEnumMember(std::string_view name) const;

  const ValueOps& Ops() const { return ops_; }
  const ContainerOps& Container() const { return container_; }
  /// Whether `CreateInstance` can make one.
  bool CanCreate() const { return static_cast<bool>(factory_) || ops_.construct != nullptr; }
  /// A new default instance: a value for value kinds, a shared pointer (`Pointer` of this type) for classes.
  Core::Any CreateInstance() const;
  /// For enumerations: the value of an Any of this type as a number, and back.
  int64_t EnumToInteger(const void* value) const { return toInteger_(value); }
  void EnumFromInteger(void* value, int64_t number) const { fromInteger_(value, number); }

  Type(const Type&) = delete;
  Type& operator=(const Type&) = delete;

 private:
  template <class T>
  friend class TypeBuilder;
  friend class TypeRegistry;
  friend void Detail::SetGeneratedName(Type&, const char*, std::initializer_list<const Type*>);
  friend void Detail::SetEnumMembers(Type&, const char*, bool, const char*, const std::vector<int64_t>&);
  Type();
  void SetName(std::string_view name, std::string_view space);

  std::string name_, namespace_, fullName_, module_;
  TypeKind kind_ = TypeKind::Void;
  bool flags_ = false, abstract_ = false, sealed_ = false;
  const std::type_info* identity_ = &typeid(void);
  const Type* base_ = nullptr;
  void* (*toBase_)(void*) = nullptr;
  struct InterfaceCast {
    const Type& (*type)();
    void* (*cast)(void*);
  };
  std::vector<InterfaceCast> interfaceCasts_;
  const Type& (*element_)() = nullptr;
  const Type& (*key_)() = nullptr;
  const Type* pointerType_ = nullptr;
  std::vector<const Type*> genericArguments_;
  std::vector<const Type*> interfaces_;
  std::vector<FieldInfo> fields_;
  std::vector<PropertyInfo> properties_;
  std::vector<MethodInfo> methods_;
  std::shared_ptr<std::vector<Core::Any>> marks_;
  std::vector<EnumMember> enumMembers_;
  int64_t (*toInteger_)(const void*) = nullptr;
  void (*fromInteger_)(void*, int64_t) = nullptr;
  ValueOps ops_;
  ContainerOps container_;
  std::function<Core::Any()> factory_;
};

/// The declaration that lets a class describe itself; the definition, `void Describe(Core::TypeBuilder<T>& type)`,
/// goes in the class's source file (or its header, for templates).
#define REFLECT(T) friend void Describe(::Core::TypeBuilder<T>& type)

}  // namespace Core
