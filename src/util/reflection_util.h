#pragma once

// Reflection helpers over the registry of "core/type.h": properties by name, static members, the class tree, the
// types of a module, attributes (marks) and the names of the calling functions.
//
// A module here is the library name that a type gives in its description; the types of a module come in the order
// in which the registry first met them. Objects derived from Core::Object are seen as their run-time class.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/any.h"
#include "core/object.h"
#include "core/type.h"
#include "util/scalar_convert.h"

namespace Zyn::Util::ReflectionUtil {

namespace Detail {

/// The public property `name` of the object's class and the object as that property's declaring type; both null
/// when there is no such property.
std::pair<const Core::PropertyInfo*, void*> FindProperty(const Core::Type& type, void* instance, std::string_view name);

template <class Target>
std::pair<const Core::PropertyInfo*, void*> FindProperty(const Target* target, std::string_view name) {
  void* instance = const_cast<std::remove_cv_t<Target>*>(target);
  if constexpr (std::is_base_of_v<Core::Object, Target>) {
    return FindProperty(target->GetType(), const_cast<void*>(dynamic_cast<const void*>(target)), name);
  } else {
    return FindProperty(Core::Type::Of<std::remove_cv_t<Target>>(), instance, name);
  }
}

}  // namespace Detail

/// The public property's value converted to T (see ScalarConvert::CastType); T's zero value for a null target or a
/// class without such a property. A property that cannot be read raises InvalidOperationError.
template <class T, class Target>
T GetValue(const Target* target, std::string_view propertyName) {
  if (!target) return T{};
  const auto [property, instance] = Detail::FindProperty(target, propertyName);
  if (!property) return T{};
  return ScalarConvert::CastType<T>(property->GetValue(instance));
}

/// Writes the public property; false for a null target or a class without such a property. A value that is not of
/// the property's type raises InvalidCastError, a read-only property InvalidOperationError.
template <class T, class Target>
bool SetValue(Target* target, std::string_view propertyName, const T& value) {
  if (!target) return false;
  const auto [property, instance] = Detail::FindProperty(target, propertyName);
  if (!property) return false;
  property->SetValue(instance, Core::Any(value));
  return true;
}

constexpr Core::MemberFlags StaticMembers =
    Core::MemberFlags::Static | Core::MemberFlags::Public | Core::MemberFlags::NonPublic;

std::vector<const Core::FieldInfo*> GetAllStaticFields(const Core::Type& type, Core::MemberFlags flags = StaticMembers);
/// None when the type is not a class.
std::optional<std::vector<const Core::MethodInfo*>> GetStaticMethods(const Core::Type& type,
                                                                     Core::MemberFlags flags = StaticMembers);

/// Whether `baseType` is among the bases of `type`, the type itself not counted.
bool IsSubClass(const Core::Type& type, const Core::Type& baseType);
/// The types of the module that declares `type` (or of `module`) that are subclasses of it.
std::vector<const Core::Type*> GetSubClasses(const Core::Type& type);
std::vector<const Core::Type*> GetSubClasses(const Core::Type& type, std::string_view module);
/// Every class whose full name contains the text anywhere; only those of `module` when one is given.
std::vector<const Core::Type*> GetClassesInNamespace(std::string_view namespcae,
                                                     std::optional<std::string_view> module = std::nullopt);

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
