/*
 * Answers questions about types by walking their descriptors: up the base chain for marks and
 * interfaces, or across a module's type list for sub-types and marked types. Descriptors are
 * compared by address, so a match means the very same type. The framework's module and its type
 * list are function-local statics, built on first call and kept.
 */
#include "extensions/type_extension.h"

namespace Zyn::Extension::TypeExtension {

namespace {
constexpr auto PublicMembers = Core::MemberFlags::Public | Core::MemberFlags::Instance | Core::MemberFlags::Static;

bool CarriesMark(const Core::Type& type, const Core::Type& markClass) {
  // Starts at the type itself, so a mark on a base counts for everything derived from it. A mark
  // without a type is skipped before `Inherits` is called.
  for (const Core::Type* level = &type; level; level = level->Base()) {
    for (const Core::Any& mark : level->Marks()) {
      if (mark.GetType() && mark.GetType()->Inherits(markClass)) return true;
    }
  }
  return false;
}
}  // namespace

const Extension::Assembly& Assembly() {
  static const Extension::Assembly framework{"Zyn"};
  return framework;
}

const std::vector<const Core::Type*>& Types() {
  // A snapshot: a type registered after the first call is not in this list, and so not in
  // GetSubTypes for a framework base.
  static const std::vector<const Core::Type*> types = Assembly().GetTypes();
  return types;
}

Core::Any DefaultValue(const Core::Type& type) {
  // Void is turned away along with the reference kinds, so `Any::Default` is not asked for a value
  // of it.
  if (!type.IsValueType() || type.Kind() == Core::TypeKind::Void) return {};
  return Core::Any::Default(type);
}

bool IsNullableType(const Core::Type& type) { return type.IsNullable() && type.Kind() != Core::TypeKind::Optional; }

std::vector<const Core::Type*> GetSubTypes(const Core::Type& baseType) {
  const std::vector<const Core::Type*> module =
      baseType.Module() == Assembly().name ? Types() : Extension::Assembly::Of(baseType).GetTypes();
  std::vector<const Core::Type*> found;
  for (const Core::Type* type : module) {
    // The address test drops the base itself, which its own variable could also hold.
    if (type != &baseType && baseType.IsAssignableFrom(*type)) found.push_back(type);
  }
  return found;
}

std::vector<const Core::Type*> GetDefinedTypes(const Core::Type& type) {
  std::vector<const Core::Type*> found;
  for (const Core::Type* candidate : Extension::Assembly::Of(type).GetTypes()) {
    if (CarriesMark(*candidate, type)) found.push_back(candidate);
  }
  return found;
}

bool ImplementsInterface(const Core::Type& type, const Core::Type& interface) {
  if (type.IsInterface()) return false;
  for (const Core::Type* level = &type; level; level = level->Base()) {
    // Bases are searched because an interface may be declared higher up; one reached through
    // another interface counts only if `Interfaces()` lists it.
    for (const Core::Type* implemented : level->Interfaces()) {
      if (implemented == &interface) return true;
    }
  }
  return false;
}

const Core::Type* GetEnumerableElementType(const Core::Type* type) {
  return type && IsEnumerableCollection(*type) ? type->ElementType() : nullptr;
}

bool IsEnumerableCollection(const Core::Type& type) {
  return type.Kind() == Core::TypeKind::List || type.Kind() == Core::TypeKind::Array ||
         type.Kind() == Core::TypeKind::Dictionary;
}

std::vector<const Core::PropertyInfo*> GetPropertiesWithType(const Core::Type& type, const Core::Type& propertyType) {
  std::vector<const Core::PropertyInfo*> found;
  for (const Core::PropertyInfo* property : type.Properties(PublicMembers)) {
    // Identity, not assignability: a property declared with a class derived from `propertyType` is
    // left out.
    if (&property->PropertyType() == &propertyType) found.push_back(property);
  }
  return found;
}

std::vector<const Core::FieldInfo*> GetFieldsWithType(const Core::Type& type, const Core::Type& fieldType) {
  std::vector<const Core::FieldInfo*> found;
  for (const Core::FieldInfo* field : type.Fields(PublicMembers)) {
    if (&field->FieldType() == &fieldType) found.push_back(field);
  }
  return found;
}

}  // namespace Zyn::Extension::TypeExtension
