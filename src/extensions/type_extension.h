#pragma once

// Helpers on type descriptions: zero values, members by mark, sub-types and element types, and the framework's own
// module.

#include <vector>

#include "core/any.h"
#include "core/text/ordered_map.h"
#include "extensions/assembly.h"
#include "extensions/object_extension.h"

namespace Zyn::Extension::TypeExtension {

/// The framework's module ("Zyn").
const Extension::Assembly& Assembly();
/// The framework module's types, taken once on first use: libraries register their types before that.
const std::vector<const Core::Type*>& Types();

/// The zero value of a value kind (false, 0, the date of year 1, the enumeration's 0, a record of zeros); an empty
/// Any for a nullable kind and for a record that cannot be made.
Core::Any DefaultValue(const Core::Type& type);
/// True for reference kinds; false for every value kind, an optional value included.
bool IsNullableType(const Core::Type& type);

namespace Detail {
template <class M, class Info>
Core::OrderedMap<const Info*, std::vector<const M*>> WithMark(const std::vector<const Info*>& members) {
  Core::OrderedMap<const Info*, std::vector<const M*>> found;
  for (const Info* member : members) {
    std::vector<const M*> marks;
    for (const Core::Any& mark : member->Marks()) {
      if (const M* one = ObjectExtension::Detail::MarkAs<M>(mark)) marks.push_back(one);
    }
    if (!marks.empty()) found[member] = std::move(marks);
  }
  return found;
}
}  // namespace Detail

/// Each member of the type (all four flags, in member order) that carries a mark of class M or derived, with those
/// marks; only marks declared on the member itself count. Nothing is cached.
template <class M>
Core::OrderedMap<const Core::FieldInfo*, std::vector<const M*>> GetFieldsWithAttribute(const Core::Type& type) {
  return Detail::WithMark<M>(type.Fields(Core::MemberFlags::All));
}
template <class M>
Core::OrderedMap<const Core::PropertyInfo*, std::vector<const M*>> GetPropertiesWithAttribute(const Core::Type& type) {
  return Detail::WithMark<M>(type.Properties(Core::MemberFlags::All));
}
template <class M>
Core::OrderedMap<const Core::MethodInfo*, std::vector<const M*>> GetMethodsWithAttribute(const Core::Type& type) {
  return Detail::WithMark<M>(type.Methods(Core::MemberFlags::All));
}

/// The types of `baseType`'s module (Types() for the framework's), other than itself, that a variable of it can
/// hold, in module order.
std::vector<const Core::Type*> GetSubTypes(const Core::Type& baseType);
/// The types of the module of the mark class `type` that carry a mark of that class or derived, on themselves or a
/// base.
std::vector<const Core::Type*> GetDefinedTypes(const Core::Type& type);
/// False for an interface; else whether `interface` is among the interfaces of the type and its bases.
bool ImplementsInterface(const Core::Type& type, const Core::Type& interface);
template <class I>
bool ImplementsInterface(const Core::Type& type) {
  return ImplementsInterface(type, Core::Type::Of<I>());
}
/// The element type of a list or array, the value type of a dictionary; null for anything else (text too).
const Core::Type* GetEnumerableElementType(const Core::Type* type);
/// Whether the type is a list, array or dictionary.
bool IsEnumerableCollection(const Core::Type& type);
/// The public properties (fields), instance and static, whose declared type is exactly the one given.
std::vector<const Core::PropertyInfo*> GetPropertiesWithType(const Core::Type& type, const Core::Type& propertyType);
std::vector<const Core::FieldInfo*> GetFieldsWithType(const Core::Type& type, const Core::Type& fieldType);

}  // namespace Zyn::Extension::TypeExtension
