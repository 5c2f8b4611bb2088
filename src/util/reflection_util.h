#pragma once

// Reflection helpers over the registry of "core/type.h": properties by name, static members, the class tree, the
// classes of a module, attributes (marks) and the names of the calling functions.
//
// Objects are seen as their run-time class where that class is described (see Extension::ObjectTarget). A module
// is the library name that a type gives in its description; its types come in the order in which the registry
// first met them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/any.h"
#include "core/type.h"
#include "extensions/assembly.h"
#include "extensions/object_extension.h"
#include "extensions/object_target.h"
#include "extensions/type_extension.h"

namespace Zyn::Util::ReflectionUtil {

namespace Detail {
/// The public property of that name, instance or static; null for a missing object or property.
const Core::PropertyInfo* FindProperty(const Extension::ObjectTarget& target, std::string_view name);
}  // namespace Detail

/// The public property's value converted with ObjectExtension::CastType; T's zero value for a missing target or a
/// class without such a property. A property that cannot be read raises InvalidOperationError.
template <class T>
T GetValue(const Extension::ObjectTarget& target, std::string_view propertyName) {
  const Core::PropertyInfo* property = Detail::FindProperty(target, propertyName);
  if (!property) return T{};
  return Extension::ObjectExtension::CastType<T>(property->GetValue(target.As(property->DeclaringType())));
}
template <class T, class Target>
T GetValue(const Target* target, std::string_view propertyName) {
  return target ? GetValue<T>(Extension::ObjectTarget(*target), propertyName) : T{};
}

/// Writes the public property; false for a missing target or a class without such a property. A value that is not
/// of the property's type raises InvalidCastError, a read-only property InvalidOperationError.
template <class T>
bool SetValue(const Extension::ObjectTarget& target, std::string_view propertyName, const T& value) {
  const Core::PropertyInfo* property = Detail::FindProperty(target, propertyName);
  if (!property) return false;
  property->SetValue(target.As(property->DeclaringType()), Core::Any(value));
  return true;
}
template <class T, class Target>
bool SetValue(Target* target, std::string_view propertyName, const T& value) {
  return target && SetValue(Extension::ObjectTarget(*target), propertyName, value);
}

constexpr Core::MemberFlags StaticMembers =
    Core::MemberFlags::Static | Core::MemberFlags::Public | Core::MemberFlags::NonPublic;

std::vector<const Core::FieldInfo*> GetAllStaticFields(const Core::Type& type, Core::MemberFlags flags = StaticMembers);
/// None when the type is not a class.
std::optional<std::vector<const Core::MethodInfo*>> GetStaticMethods(const Core::Type& type,
                                                                     Core::MemberFlags flags = StaticMembers);

/// Whether `baseType` is among the bases of `type`, the type itself not counted.
bool IsSubClass(const Core::Type& type, const Core::Type& baseType);
/// The types of the module that declares `type` (or of `assembly`) that are subclasses of it.
std::vector<const Core::Type*> GetSubClasses(const Core::Type& type);
std::vector<const Core::Type*> GetSubClasses(const Core::Type& type, const Extension::Assembly& assembly);
/// Every class of the module (by default the framework's) whose full name contains the text anywhere.
std::vector<const Core::Type*> GetClassesInNamespace(
    std::string_view namespcae, const Extension::Assembly& assembly = Extension::TypeExtension::Assembly());

/// The name of the function that calls this one, and of that function's caller, as the debug information gives it
/// ("Zyn::Util::Sample::Run()"); empty text where the stack cannot tell.
std::string GetCurrentMethod();
std::string GetFatherMethod();

/// The first mark of class T given to the type itself (not to its bases) or to the method; null when there is none.
template <class T>
const T* GetAttribute(const Core::Type& type) {
  return type.GetMark<T>(false);
}
template <class T>
const T* GetAttribute(const Core::MethodInfo& method) {
  return method.GetMark<T>();
}

}  // namespace Zyn::Util::ReflectionUtil
