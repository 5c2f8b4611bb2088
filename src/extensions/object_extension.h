#pragma once

// Conversion of loosely typed values, and reflective access to an object's members and marks.
//
// `CastType` is the one rule by which stored scalars become text and text becomes scalars, always in the invariant
// format: decimal point ".", integers in decimal, flags "True" and "False", floats with at most 7 and doubles with at
// most 15 significant digits, dates as "MM/dd/yyyy HH:mm:ss", enumerations by member name. The convertible kinds are
// flags, characters (one UTF-16 unit), the integers, float, double, Core::Decimal, Core::DateTime, enumerations and
// text (std::string, or std::optional<std::string> whose absence is null). In this order:
//   1. A null object (empty Any, absent text, null pointer) gives null for a nullable target and fails for a value.
//   2. An object of no convertible kind is returned when the target is exactly its type, and fails otherwise, also
//      for the universal type (Core::Any).
//   3. The universal type returns the object unchanged.
//   4. A convertible target converts by the table below.
//   5. Any other target (an enumeration, a record, a class) takes only an object of exactly its type: text or a
//      number never becomes an enumeration.
// A failure writes its error to the log as an ordinary message and gives `TypeExtension::DefaultValue(type)`.
//
//   from \ to     bool          char           integers          floats     decimal           date     text
//   bool          itself        fails          1 or 0            1 or 0     1 or 0            fails    True/False
//   char          fails         itself         code, checked     fails      fails             fails    the char
//   integers      non-zero      0 to 65535     range-checked     nearest    exact             fails    digits
//   floats        non-zero      fails          rounded, checked  nearest    rounded, checked  fails    general form
//   decimal       non-zero      fails          rounded, checked  nearest    itself            fails    every digit
//   date-time     fails         fails          fails             fails      fails             itself   MM/dd/yyyy..
//   enumeration   its number    its number     its number        its number its number        fails    member name
//   text          parsed        one unit       parsed            parsed     parsed            parsed   itself
//
// Rounding goes to the nearest integer, halves to even; NaN and infinities fail. A float becomes a decimal with 7
// significant digits, a double with 15. Parsing: integers "[ws][+|-]digits[ws]"; floats add "," groups before the
// point, a fraction, an exponent, and exactly "NaN", "Infinity", "-Infinity"; decimals allow a trailing sign but no
// exponent; flags "True"/"False" in any case with blanks around; dates as DateTime::Parse takes them.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/any.h"
#include "core/errors.h"
#include "core/text/decimal.h"
#include "core/text/number_format.h"
#include "extensions/object_target.h"

namespace Zyn::Extension::ObjectExtension {

/// The object converted to `type`; on failure the failure is logged and the type's zero value returned.
Core::Any CastType(const Core::Any& obj, const Core::Type& type);
/// As CastType, without logging: empty when the conversion fails, with the error's log text in `error`. A
/// conversion that succeeds with null holds an empty Any.
std::optional<Core::Any> TryCastType(const Core::Any& obj, const Core::Type& type, std::string* error = nullptr);

/// The conversion of CastType with text in `numbers`, raising its failure: InvalidCastError for kinds that do not
/// convert, FormatError for unreadable text, OverflowError for a number outside the target's range.
Core::Any ChangeType(const Core::Any& obj, const Core::Type& type,
                     const Core::NumberFormat& numbers = Core::NumberFormat::Current());

/// CastType to T, taken as a T; a result of another type gives T's zero value without a further log line.
template <class T>
T CastType(const Core::Any& obj) {
  Core::Any result = CastType(obj, Core::Type::Of<T>());
  if (T* value = result.TryGet<T>()) return std::move(*value);
  return T{};
}

inline int32_t AsInt(const Core::Any& obj) { return CastType<int32_t>(obj); }
inline int64_t AsLong(const Core::Any& obj) { return CastType<int64_t>(obj); }
inline int16_t AsShort(const Core::Any& obj) { return CastType<int16_t>(obj); }
inline float AsFloat(const Core::Any& obj) { return CastType<float>(obj); }
inline double AsDouble(const Core::Any& obj) { return CastType<double>(obj); }
inline Core::Decimal AsDecimal(const Core::Any& obj) { return CastType<Core::Decimal>(obj); }

/// The object's own text in the device's format (NumberFormat::Current()); none for null.
std::optional<std::string> AsString(const Core::Any& obj);
/// The object's text in `numbers`; "" for null.
std::string AsString(const Core::Any& obj, const Core::NumberFormat& numbers);
/// The object's text in the invariant format; "" for null.
std::string AsInvariantString(const Core::Any& obj);

/// The quiet conversion behind ConvertTo: the convertible kinds into each other as CastType converts them, and
/// text into enumerations by member name; empty when there is none.
std::optional<Core::Any> TryConvert(const Core::Any& obj, const Core::Type& type);

/// `defaultValue` for null; the object itself when it is exactly a T; else the quiet conversion, or `defaultValue`
/// when there is none.
template <class T>
T ConvertTo(const Core::Any& obj, T defaultValue = T{}) {
  if (!obj.HasValue()) return defaultValue;
  if (const T* same = obj.TryGet<T>()) return *same;
  std::optional<Core::Any> converted = TryConvert(obj, Core::Type::Of<T>());
  if (!converted) return defaultValue;
  if (T* value = converted->TryGet<T>()) return std::move(*value);
  return T{};
}
/// Whether ConvertTo would convert rather than fall back; false for null.
template <class T>
bool CanConvertTo(const Core::Any& obj) {
  return obj.HasValue() && (obj.Is<T>() || TryConvert(obj, Core::Type::Of<T>()).has_value());
}

bool IsNull(const ObjectTarget& obj);
inline bool IsNotNull(const ObjectTarget& obj) { return !IsNull(obj); }
/// Whether `type` is the object's exact type or one of its bases (interfaces do not count).
bool IsInherits(const ObjectTarget& obj, const Core::Type& type);
/// Whether a variable of `type` can hold the object: the same type, a base or an implemented interface.
bool IsAssignableTo(const ObjectTarget& obj, const Core::Type& type);
template <class T>
bool IsAssignableTo(const ObjectTarget& obj) {
  return IsAssignableTo(obj, Core::Type::Of<T>());
}
/// False when the object's type is an interface; else whether I is among the interfaces of it and its bases.
bool ImplementsInterface(const ObjectTarget& obj, const Core::Type& interface);
template <class I>
bool ImplementsInterface(const ObjectTarget& obj) {
  return ImplementsInterface(obj, Core::Type::Of<I>());
}

// Members by name. The object must be present (NullReferenceError). A missing member reads as null and is not
// written; two methods or properties of one name declared by the same type raise AmbiguousMatchError (a derived
// type's member hides a base's of the same name). Errors of accessors and invoked methods pass through.
Core::Any GetField(const ObjectTarget& obj, std::string_view fieldName,
                   Core::MemberFlags flags = Core::MemberFlags::All);
void SetField(const ObjectTarget& obj, std::string_view fieldName, const Core::Any& value,
              Core::MemberFlags flags = Core::MemberFlags::All);
Core::Any GetProperty(const ObjectTarget& obj, std::string_view propertyName,
                      Core::MemberFlags flags = Core::MemberFlags::All);
void SetProperty(const ObjectTarget& obj, std::string_view propertyName, const Core::Any& value,
                 Core::MemberFlags flags = Core::MemberFlags::All);
const Core::MethodInfo* GetMethod(const ObjectTarget& obj, std::string_view methodName,
                                  Core::MemberFlags flags = Core::MemberFlags::All);
/// The method's result; null when there is no such method.
Core::Any InvokeMethod(const ObjectTarget& obj, std::string_view methodName, std::vector<Core::Any> param = {});
Core::Any InvokeMethod(const ObjectTarget& obj, std::string_view methodName, Core::MemberFlags flags,
                       std::vector<Core::Any> param);

namespace Detail {
/// The mark as an M when it is one or of a class derived from M (described with `Base<M>()`), else null.
template <class M>
const M* MarkAs(const Core::Any& mark) {
  if (const M* exact = mark.TryGet<M>()) return exact;
  const Core::Type& wanted = Core::Type::Of<M>();
  if (mark.GetType() && mark.GetType() != &wanted && mark.GetType()->Inherits(wanted)) {
    return static_cast<const M*>(mark.GetType()->Upcast(const_cast<void*>(mark.Data()), wanted));
  }
  return nullptr;
}
inline const std::vector<Core::FieldInfo>& Declared(const Core::Type& type, const Core::FieldInfo*) {
  return type.DeclaredFields();
}
inline const std::vector<Core::PropertyInfo>& Declared(const Core::Type& type, const Core::PropertyInfo*) {
  return type.DeclaredProperties();
}
inline const std::vector<Core::MethodInfo>& Declared(const Core::Type& type, const Core::MethodInfo*) {
  return type.DeclaredMethods();
}
/// The marks of a member and, when `inherited`, those of the same-named instance members of the bases of its
/// declaring type, which it overrides.
template <class Info>
std::vector<const Core::Any*> MemberMarks(const Info& member, bool inherited) {
  std::vector<const Core::Any*> marks;
  for (const Core::Any& mark : member.Marks()) marks.push_back(&mark);
  if (!inherited) return marks;
  for (const Core::Type* base = member.DeclaringType().Base(); base; base = base->Base()) {
    for (const Info& other : Declared(*base, &member)) {
      if (other.Name() != member.Name() || other.IsStatic()) continue;
      for (const Core::Any& mark : other.Marks()) marks.push_back(&mark);
    }
  }
  return marks;
}
template <class M, class Info>
std::vector<const Info*> WithMark(const std::vector<const Info*>& members, bool inherited) {
  std::vector<const Info*> found;
  for (const Info* member : members) {
    int count = 0;
    for (const Core::Any* mark : MemberMarks(*member, inherited && !member->IsStatic())) {
      if (MarkAs<M>(*mark)) ++count;
    }
    if (count > 1) throw Core::AmbiguousMatchError("Multiple custom attributes of the same type found.");
    if (count == 1) found.push_back(member);
  }
  return found;
}
}  // namespace Detail

/// The members of the object's type selected by `flags`, in member order, that carry one mark of class M (or
/// derived); marks of the overridden base members count. Two such marks on one member raise AmbiguousMatchError.
template <class M>
std::vector<const Core::FieldInfo*> GetFieldsWithAttribute(const ObjectTarget& obj,
                                                           Core::MemberFlags flags = Core::MemberFlags::All) {
  return Detail::WithMark<M>(obj.Type().Fields(flags), false);
}
template <class M>
std::vector<const Core::PropertyInfo*> GetPropertiesWithAttribute(const ObjectTarget& obj,
                                                                  Core::MemberFlags flags = Core::MemberFlags::All) {
  return Detail::WithMark<M>(obj.Type().Properties(flags), true);
}
template <class M>
std::vector<const Core::MethodInfo*> GetMethodsWithAttribute(const ObjectTarget& obj,
                                                             Core::MemberFlags flags = Core::MemberFlags::All) {
  return Detail::WithMark<M>(obj.Type().Methods(flags), true);
}

/// The type whose marks GetAttribute reads: the object itself when it holds a `const Core::Type*`, else its type.
const Core::Type& MarkedType(const Core::Any& obj);

/// The first mark of class M (or derived) of the object's type, and with `includeInherited` of its bases; null when
/// none.
template <class M>
const M* GetAttribute(const Core::Any& obj, bool includeInherited = true) {
  for (const Core::Type* type = &MarkedType(obj); type; type = includeInherited ? type->Base() : nullptr) {
    for (const Core::Any& mark : type->Marks()) {
      if (const M* found = Detail::MarkAs<M>(mark)) return found;
    }
  }
  return nullptr;
}
template <class M>
std::vector<const M*> GetAttributes(const Core::Any& obj, bool includeInherited = true) {
  std::vector<const M*> found;
  for (const Core::Type* type = &MarkedType(obj); type; type = includeInherited ? type->Base() : nullptr) {
    for (const Core::Any& mark : type->Marks()) {
      if (const M* one = Detail::MarkAs<M>(mark)) found.push_back(one);
    }
  }
  return found;
}

/// Copies every public property (instance and static) that can be read and written, except the ignored names, from
/// `source` to `obj`. Objects of different exact types raise ArgumentError "The source type must be the same as the
/// target"; a failing write stops the copy there.
void CopyPropertiesFrom(const ObjectTarget& obj, const ObjectTarget& source);
void CopyPropertiesFrom(const ObjectTarget& obj, const ObjectTarget& source, std::string_view ignoreProperty);
void CopyPropertiesFrom(const ObjectTarget& obj, const ObjectTarget& source,
                        std::span<const std::string> ignoreProperties);
/// The same over the public fields, without the read and write test.
void CopyFieldsFrom(const ObjectTarget& obj, const ObjectTarget& source);
void CopyFieldsFrom(const ObjectTarget& obj, const ObjectTarget& source, std::string_view ignoreField);
void CopyFieldsFrom(const ObjectTarget& obj, const ObjectTarget& source, std::span<const std::string> ignoreFields);
void CopyPropertiesAndFieldsFrom(const ObjectTarget& obj, const ObjectTarget& source);

}  // namespace Zyn::Extension::ObjectExtension
