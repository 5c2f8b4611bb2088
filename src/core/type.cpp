/*
 * Keeps one descriptor per C++ type for the whole process and answers questions about its names,
 * bases, members and enum values. TypeRegistry::Get creates a descriptor on first request and has
 * a callback fill it; the Find functions and All only look up what is registered. One mutex guards
 * the registry's tables, while queries on a Type take no lock and read what was stored in it.
 * Types are compared by the address of their descriptor.
 */
#include "core/type.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "core/any.h"

namespace Core {

namespace {

struct Registry {
  // Recursive because Get runs the fill callback with the lock held, and a callback may ask Get
  // for further types.
  std::recursive_mutex mutex;
  std::unordered_map<std::type_index, Type*> byIdentity;
  std::unordered_multimap<std::string, const Type*> byName;
  std::vector<const Type*> all;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;  // lives for the process
  return *registry;
}

// A member must match in both groups, instance or static and public or not, so asking for Public
// alone selects nothing.
bool Selected(const MemberInfo& member, MemberFlags flags) {
  return HasAny(member.Flags() & flags & (MemberFlags::Instance | MemberFlags::Static)) &&
         HasAny(member.Flags() & flags & (MemberFlags::Public | MemberFlags::NonPublic));
}

// Own members by `flags`; inherited ones only when they are neither private nor static.
template <class Info>
std::vector<const Info*> Collect(const Type* type, MemberFlags flags, const std::vector<Info>& (Type::*list)() const) {
  // Own members come first, then those of each base from the nearest up; repeated names stay in.
  // The pointers lead into the vectors the types own and hold only while those stay unchanged.
  std::vector<const Info*> found;
  for (const Info& member : (type->*list)()) {
    if (Selected(member, flags)) found.push_back(&member);
  }
  const MemberFlags inherited = flags & ~MemberFlags::Static;
  for (const Type* base = type->Base(); base; base = base->Base()) {
    for (const Info& member : (base->*list)()) {
      // IsPublic is tested apart because a request with NonPublic would otherwise let a base's
      // private members through.
      if (Selected(member, inherited) && member.IsPublic()) found.push_back(&member);
    }
  }
  return found;
}

// Thanks to the order Collect gives, a member of the type itself hides one of the same name in a
// base; among overloads the first declared is returned.
template <class Info>
const Info* FindIn(const Type* type, std::string_view name, MemberFlags flags,
                   const std::vector<Info>& (Type::*list)() const) {
  for (const Info* member : Collect(type, flags, list)) {
    if (member->Name() == name) return member;
  }
  return nullptr;
}

}  // namespace

const Type& TypeRegistry::Get(const std::type_info& identity, Fill fill) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  if (auto found = registry.byIdentity.find(identity); found != registry.byIdentity.end()) return *found->second;
  Type& type = Make();
  type.identity_ = &identity;
  // The identity is entered before the fill, so that a description that leads back to its own type
  // finds this entry instead of recursing without end. The callback can therefore meet a
  // descriptor that is only partly filled.
  registry.byIdentity.emplace(identity, &type);
  fill(type);
  if (type.fullName_.empty()) type.SetName("(undescribed)", {});
  registry.all.push_back(&type);
  // Names are filed only after the fill, which sets them; Find would not see a name set later.
  // Pointers and handles are reached by identity alone.
  if (type.kind_ != TypeKind::Pointer && type.kind_ != TypeKind::Handle) {
    registry.byName.emplace(type.fullName_, &type);
    if (type.fullName_ != type.name_) registry.byName.emplace(type.name_, &type);
  }
  return type;
}

Type::Type() : marks_(std::make_shared<std::vector<Core::Any>>()) {}

void Type::SetName(std::string_view name, std::string_view space) {
  name_ = name;
  namespace_ = space;
  fullName_ = space.empty() ? std::string(name) : std::string(space) + "." + std::string(name);
}

const Type* Type::Find(std::string_view name) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto [first, last] = registry.byName.equal_range(std::string(name));
  const Type* found = nullptr;
  for (auto it = first; it != last; ++it) {
    // A full name decides at once. With A.Point and B.Point registered, "Point" gives null while
    // "A.Point" gives the first.
    if (it->second->FullName() == name) return it->second;
    if (found && found != it->second) return nullptr;  // a short name that two types share finds neither
    found = it->second;
  }
  return found;
}

const Type* Type::Find(const std::type_info& identity) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto found = registry.byIdentity.find(identity);
  return found == registry.byIdentity.end() ? nullptr : found->second;
}

std::vector<const Type*> Type::All() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  return registry.all;
}

bool Type::IsValueType() const {
  switch (kind_) {
    case TypeKind::String:
    case TypeKind::Class:
    case TypeKind::Interface:
    case TypeKind::Pointer:
    case TypeKind::Handle:
    case TypeKind::Variant:
    case TypeKind::Optional:
    case TypeKind::List:
    case TypeKind::Dictionary:
    case TypeKind::Delegate: return false;
    default: return true;
  }
}

bool Type::Inherits(const Type& other) const {
  for (const Type* type = this; type; type = type->base_) {
    if (type == &other) return true;
  }
  return false;
}

bool Type::IsAssignableFrom(const Type& other) const {
  for (const Type* type = &other; type; type = type->base_) {
    if (type == this) return true;
    for (const Type* interface : type->interfaces_) {
      if (interface == this) return true;
    }
  }
  return false;
}

// A base or interface part need not start where the object does, so the pointer moves along with
// the type, and an interface cast receives the address of the class that lists it. A null
// instance, an unrelated target or a missing step to the base gives null.
void* Type::Upcast(void* instance, const Type& target) const {
  for (const Type* type = this; type && instance; type = type->base_) {
    if (type == &target) return instance;
    for (const InterfaceCast& cast : type->interfaceCasts_) {
      if (&cast.type() == &target) return cast.cast(instance);
    }
    if (!type->toBase_) return nullptr;
    instance = type->toBase_(instance);
  }
  return nullptr;
}

std::vector<const FieldInfo*> Type::Fields(MemberFlags flags) const {
  return Collect(this, flags, &Type::DeclaredFields);
}
std::vector<const PropertyInfo*> Type::Properties(MemberFlags flags) const {
  return Collect(this, flags, &Type::DeclaredProperties);
}
std::vector<const MethodInfo*> Type::Methods(MemberFlags flags) const {
  return Collect(this, flags, &Type::DeclaredMethods);
}
const FieldInfo* Type::FindField(std::string_view name, MemberFlags flags) const {
  return FindIn(this, name, flags, &Type::DeclaredFields);
}
const PropertyInfo* Type::FindProperty(std::string_view name, MemberFlags flags) const {
  return FindIn(this, name, flags, &Type::DeclaredProperties);
}
const MethodInfo* Type::FindMethod(std::string_view name, MemberFlags flags) const {
  return FindIn(this, name, flags, &Type::DeclaredMethods);
}

std::string Type::EnumName(int64_t value) const {
  for (const EnumMember& member : enumMembers_) {
    if (member.value == value) return member.name;
  }
  // With Read 1 and Write 2, the value 3 gives "Read, Write", but 5 leaves bit 4 unnamed and gives
  // "5". Members are tested against the whole value, so one that covers several bits is listed
  // beside its parts. A zero member is skipped, as it would match everything.
  if (flags_ && value != 0) {
    std::string names;
    int64_t rest = value;
    for (const EnumMember& member : enumMembers_) {
      if (member.value != 0 && (value & member.value) == member.value) {
        if (!names.empty()) names += ", ";
        names += member.name;
        rest &= ~member.value;
      }
    }
    if (rest == 0 && !names.empty()) return names;
  }
  return std::to_string(value);
}

const EnumMember* Type::FindEnumMember(std::string_view name) const {
  for (const EnumMember& member : enumMembers_) {
    if (member.name == name) return &member;
  }
  return nullptr;
}

Any Type::CreateInstance() const {
  if (factory_) return factory_();
  return Any::Default(*this);
}

MemberInfo::MemberInfo(std::string name, const Type* declaring, MemberFlags flags)
    : name_(std::move(name)),
      declaringType_(declaring),
      flags_(flags),
      marks_(std::make_shared<std::vector<Core::Any>>()) {}

Any FieldInfo::GetValue(const void* instance) const { return Any::FromAddress(FieldType(), Address(instance)); }

void FieldInfo::SetValue(void* instance, const Any& value) const {
  const Type& type = FieldType();
  // The types must be identical: nothing is converted, and a derived type is refused. An empty
  // value has a null type and is refused here too.
  if (value.GetType() != &type) {
    throw InvalidCastError("the field " + name_ + " of " + declaringType_->FullName() + " holds " + type.FullName() +
                           ", not " + (value.GetType() ? value.GetType()->FullName() : std::string("null")));
  }
  void* at = Address(instance);
  // This test must come before destroy, which leaves raw storage for copy to build the new value
  // in. A refusal up to here leaves the field as it was.
  if (!type.Ops().copy) throw InvalidOperationError("values of " + type.FullName() + " cannot be copied");
  type.Ops().destroy(at);
  type.Ops().copy(at, value.Data());
}

PropertyInfo::PropertyInfo(std::string name, const Type* declaring, MemberFlags flags, TypeFn type, Getter get,
                           Setter set)
    : MemberInfo(std::move(name), declaring, flags), typeFn_(type), getter_(std::move(get)), setter_(std::move(set)) {}

Any PropertyInfo::GetValue(const void* instance) const {
  if (!getter_) throw InvalidOperationError("the property " + name_ + " cannot be read");
  if (!instance && !IsStatic()) ThrowNullReference();
  return getter_(instance);
}

void PropertyInfo::SetValue(void* instance, const Any& value) const {
  if (!setter_) throw InvalidOperationError("the property " + name_ + " cannot be written");
  if (!instance && !IsStatic()) ThrowNullReference();
  setter_(instance, value);
}

MethodInfo::MethodInfo(std::string name, const Type* declaring, MemberFlags flags,
                       std::vector<ParameterInfo> parameters, const Type& (*returnType)(), Invoker invoke)
    : MemberInfo(std::move(name), declaring, flags),
      parameters_(std::move(parameters)),
      returnType_(returnType),
      invoke_(std::move(invoke)) {}

Any MethodInfo::Invoke(void* instance, std::span<Any> arguments) const { return invoke_(instance, arguments); }

namespace Detail {

const char* PrimitiveName(TypeKind kind) {
  switch (kind) {
    case TypeKind::Boolean: return "Boolean";
    case TypeKind::Char: return "Char";
    case TypeKind::Int8: return "SByte";
    case TypeKind::UInt8: return "Byte";
    case TypeKind::Int16: return "Int16";
    case TypeKind::UInt16: return "UInt16";
    case TypeKind::Int32: return "Int32";
    case TypeKind::UInt32: return "UInt32";
    case TypeKind::Int64: return "Int64";
    case TypeKind::UInt64: return "UInt64";
    case TypeKind::Float: return "Single";
    case TypeKind::Double: return "Double";
    default: return "";
  }
}

// Stem Map with arguments A.Key and Int32 gives "Map<A.Key,Int32>", with no space after the comma,
// and Find needs that exact text. The arguments must have their names before this call.
void SetGeneratedName(Type& type, const char* stem, std::initializer_list<const Type*> arguments) {
  std::string name = stem;
  name += '<';
  bool first = true;
  for (const Type* argument : arguments) {
    if (!first) name += ',';
    name += argument->FullName();
    first = false;
  }
  name += '>';
  type.SetName(name, {});
  type.genericArguments_.assign(arguments.begin(), arguments.end());
}

void SetEnumMembers(Type& type, const char* name, bool flags, const char* names, const std::vector<int64_t>& values) {
  std::string_view written(name);
  if (size_t colon = written.rfind(':'); colon != std::string_view::npos) written.remove_prefix(colon + 1);
  // A name already given is kept; only a missing one or the placeholder Enum is replaced, by the
  // part after the last colon: Core::Color becomes Color.
  if (type.name_.empty() || type.name_ == "Enum") type.SetName(written, type.namespace_);
  type.flags_ = flags;
  type.enumMembers_.clear();
  std::string_view rest(names);
  // The values drive the loop and take names by position: "Red, Green" with 0 and 4 gives Red 0
  // and Green 4. If the text runs out first, the remaining members get empty names.
  for (int64_t value : values) {
    size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\n')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\n')) item.remove_suffix(1);
    type.enumMembers_.push_back({std::string(item), value});
  }
}

void CheckArity(size_t expected, size_t given) {
  if (expected != given) {
    throw ArgumentError("the method takes " + std::to_string(expected) + " arguments, not " + std::to_string(given));
  }
}

}  // namespace Detail

}  // namespace Core
