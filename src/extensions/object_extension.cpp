/*
 * Converts values held in an Any between simple types, and reaches fields, properties and methods
 * of objects by name. A conversion rules out null, reads the source once into a Scalar, and lets
 * Convert pick the writer for the target type, so each writer deals with one target and all source
 * kinds. Failures travel as Core errors: ChangeType lets them out, TryCastType and TryConvert turn
 * them into an empty result, and CastType logs them and falls back to a default. Member access
 * looks the name up on the target's type and then works on the instance, or on null for a static
 * member.
 */
#include "extensions/object_extension.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/text/number_text.h"
#include "core/text/utf.h"
#include "core/time/date_time.h"
#include "engine/system/log.h"
#include "extensions/type_extension.h"

namespace Zyn::Extension::ObjectExtension {

using Core::Any;
using Core::Type;
using Core::TypeKind;

namespace {

// Types are compared by address, which relies on one description object per type.
bool IsDecimal(const Type& type) { return &type == &Type::Of<Core::Decimal>(); }
bool IsDateTime(const Type& type) { return &type == &Type::Of<Core::DateTime>(); }

// A convertible value, read out of its Any once.
struct Scalar {
  // Tells which of the value fields below is filled; the others keep their defaults.
  enum class Kind { Bool, Char, Whole, Float, Double, Decimal, DateTime, Enum, Text } kind;
  const Type* type = nullptr;
  bool flag = false;
  char16_t unit = 0;
  // Integers and enumerations: the value is -magnitude when negative.
  bool negative = false;
  uint64_t magnitude = 0;
  float single = 0;
  double real = 0;
  Core::Decimal decimal;
  Core::DateTime date;
  // Points into the text owned by the source Any, so the Scalar must not outlive that Any.
  std::string_view text;
};

// Copies raw bytes instead of asking the Any for a T, since the held type may be a distinct one of
// the same width. T must have the size that the value's kind implies.
template <class T>
T Read(const Any& value) {
  T out;
  std::memcpy(&out, value.Data(), sizeof(T));
  return out;
}

void SetWhole(Scalar& scalar, int64_t value) {
  scalar.negative = value < 0;
  // Subtracting in unsigned arithmetic keeps the lowest value right: INT64_MIN gives 2^63, which
  // has no positive int64_t.
  scalar.magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// The value as a Scalar, or empty when its kind is not convertible. `obj` is known not to be null.
std::optional<Scalar> ReadScalar(const Any& obj) {
  const Type& type = *obj.GetType();
  Scalar s{};
  s.type = &type;
  switch (type.Kind()) {
    case TypeKind::Boolean: s.kind = Scalar::Kind::Bool, s.flag = Read<bool>(obj); return s;
    case TypeKind::Char: s.kind = Scalar::Kind::Char, s.unit = Read<char16_t>(obj); return s;
    case TypeKind::Int8: s.kind = Scalar::Kind::Whole, SetWhole(s, Read<int8_t>(obj)); return s;
    case TypeKind::Int16: s.kind = Scalar::Kind::Whole, SetWhole(s, Read<int16_t>(obj)); return s;
    case TypeKind::Int32: s.kind = Scalar::Kind::Whole, SetWhole(s, Read<int32_t>(obj)); return s;
    case TypeKind::Int64: s.kind = Scalar::Kind::Whole, SetWhole(s, Read<int64_t>(obj)); return s;
    // Unsigned kinds fill the magnitude directly, because a uint64_t above the int64_t range would
    // turn negative in SetWhole.
    case TypeKind::UInt8: s.kind = Scalar::Kind::Whole, s.magnitude = Read<uint8_t>(obj); return s;
    case TypeKind::UInt16: s.kind = Scalar::Kind::Whole, s.magnitude = Read<uint16_t>(obj); return s;
    case TypeKind::UInt32: s.kind = Scalar::Kind::Whole, s.magnitude = Read<uint32_t>(obj); return s;
    case TypeKind::UInt64: s.kind = Scalar::Kind::Whole, s.magnitude = Read<uint64_t>(obj); return s;
    case TypeKind::Float: s.kind = Scalar::Kind::Float, s.single = Read<float>(obj); return s;
    case TypeKind::Double: s.kind = Scalar::Kind::Double, s.real = Read<double>(obj); return s;
    case TypeKind::Enum: s.kind = Scalar::Kind::Enum, SetWhole(s, type.EnumToInteger(obj.Data())); return s;
    case TypeKind::String:
      s.kind = Scalar::Kind::Text;
      if (const auto* plain = obj.TryGet<std::string>()) {
        s.text = *plain;
      } else {
        // Text can also be held as an optional string. The double dereference needs a string
        // inside, which holds because callers run IsNullValue first.
        s.text = **obj.TryGet<std::optional<std::string>>();
      }
      return s;
    default: break;
  }
  // Decimal and DateTime are recognised by their type, not by a kind of their own in the switch.
  if (IsDecimal(type)) {
    s.kind = Scalar::Kind::Decimal;
    s.decimal = obj.Get<Core::Decimal>();
    return s;
  }
  if (IsDateTime(type)) {
    s.kind = Scalar::Kind::DateTime;
    s.date = obj.Get<Core::DateTime>();
    return s;
  }
  return std::nullopt;
}

bool IsConvertibleTarget(const Type& type) {
  // Relies on the order of TypeKind: whatever lies from Boolean to Double must be a kind that
  // Convert handles, since it takes any leftover target for a date.
  return (type.Kind() >= TypeKind::Boolean && type.Kind() <= TypeKind::Double) || type.Kind() == TypeKind::String ||
         IsDecimal(type) || IsDateTime(type);
}

[[noreturn]] void ThrowInvalidCast(const Type& from, const Type& to) {
  throw Core::InvalidCastError("Invalid cast from '" + from.Name() + "' to '" + to.Name() + "'.");
}
[[noreturn]] void ThrowOverflow(const Type& to) {
  throw Core::OverflowError("Value was either too large or too small for " + std::string(to.Name()) + ".");
}

// Nearest integer, halves to even.
double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double difference = value - floor;
  if (difference > 0.5) return floor + 1;
  if (difference < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// The integer value of a number, for integer targets: rounded for floats and decimals.
void ToWhole(const Scalar& s, const Type& to, bool& negative, uint64_t& magnitude) {
  switch (s.kind) {
    case Scalar::Kind::Whole:
    case Scalar::Kind::Enum:
      negative = s.negative;
      magnitude = s.magnitude;
      return;
    case Scalar::Kind::Bool:
      negative = false;
      magnitude = s.flag ? 1 : 0;
      return;
    case Scalar::Kind::Char:
      negative = false;
      magnitude = s.unit;
      return;
    case Scalar::Kind::Float:
    case Scalar::Kind::Double: {
      const double value = s.kind == Scalar::Kind::Float ? static_cast<double>(s.single) : s.real;
      // NaN and infinities have no integer value and are reported as overflow.
      if (!std::isfinite(value)) ThrowOverflow(to);
      const double rounded = RoundHalfEven(value);
      // The bounds are -2^63 and 2^64, both exact in a double. The upper one is excluded because
      // 2^64 itself no longer fits, and the cast below would be undefined for it.
      if (rounded < -9223372036854775808.0 || rounded >= 18446744073709551616.0) ThrowOverflow(to);
      negative = rounded < 0;
      magnitude = static_cast<uint64_t>(negative ? -rounded : rounded);
      return;
    }
    case Scalar::Kind::Decimal: {
      const Core::Decimal rounded = s.decimal.Round(0);
      negative = rounded.IsNegative();
      // The decimal's own overflow error is replaced by one that names the requested type.
      try {
        magnitude = negative ? (-rounded).ToUInt64() : rounded.ToUInt64();
      } catch (const Core::OverflowError&) {
        ThrowOverflow(to);
      }
      return;
    }
    default: ThrowInvalidCast(*s.type, to);
  }
}

// Checks sign and magnitude against T's range, then stores the value in an Any of the requested
// type. T must be as wide as that type, since its bytes are copied in.
template <class T>
Any FitInteger(bool negative, uint64_t magnitude, const Type& to) {
  T value;
  // A negative sign with magnitude 0 is plain zero, so unsigned targets accept it.
  if (negative && magnitude != 0) {
    if constexpr (std::is_unsigned_v<T>) {
      ThrowOverflow(to);
    } else {
      // The negative side reaches one further than the positive: int8_t takes magnitude 128 as
      // -128 but refuses 129.
      if (magnitude > static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1) ThrowOverflow(to);
      // The subtraction wraps to the two's complement pattern: magnitude 128 becomes 2^64 - 128,
      // which reads as -128 in int64_t.
      value = static_cast<T>(static_cast<int64_t>(0 - magnitude));
    }
  } else {
    if (magnitude > static_cast<uint64_t>(std::numeric_limits<T>::max())) ThrowOverflow(to);
    value = static_cast<T>(magnitude);
  }
  // The target may be a distinct type of the same width (long long beside int64_t, char beside int8_t).
  Any out = Any::Default(to);
  std::memcpy(out.Data(), &value, sizeof(T));
  return out;
}

// Parses straight into T, so text passes through neither ToWhole's rounding nor FitInteger's range
// check; errors come from the parser.
template <class T>
Any ParseInteger(std::string_view text, const Type& to, const Core::NumberFormat& numbers) {
  const T value = Core::ParseInt<T>(text, Core::NumberStyles::Integer, numbers);
  Any out = Any::Default(to);
  std::memcpy(out.Data(), &value, sizeof(T));
  return out;
}

// Text is parsed, while numbers go through ToWhole and then FitInteger. In both switches the
// default stands for UInt64, so the target must be an integer type.
Any ToInteger(const Scalar& s, const Type& to, const Core::NumberFormat& numbers) {
  if (s.kind == Scalar::Kind::Text) {
    switch (to.Kind()) {
      case TypeKind::Int8: return ParseInteger<int8_t>(s.text, to, numbers);
      case TypeKind::UInt8: return ParseInteger<uint8_t>(s.text, to, numbers);
      case TypeKind::Int16: return ParseInteger<int16_t>(s.text, to, numbers);
      case TypeKind::UInt16: return ParseInteger<uint16_t>(s.text, to, numbers);
      case TypeKind::Int32: return ParseInteger<int32_t>(s.text, to, numbers);
      case TypeKind::UInt32: return ParseInteger<uint32_t>(s.text, to, numbers);
      case TypeKind::Int64: return ParseInteger<int64_t>(s.text, to, numbers);
      default: return ParseInteger<uint64_t>(s.text, to, numbers);
    }
  }
  // Refused before ToWhole, which deals with numbers, flags and characters.
  if (s.kind == Scalar::Kind::DateTime) ThrowInvalidCast(*s.type, to);
  bool negative = false;
  uint64_t magnitude = 0;
  ToWhole(s, to, negative, magnitude);
  switch (to.Kind()) {
    case TypeKind::Int8: return FitInteger<int8_t>(negative, magnitude, to);
    case TypeKind::UInt8: return FitInteger<uint8_t>(negative, magnitude, to);
    case TypeKind::Int16: return FitInteger<int16_t>(negative, magnitude, to);
    case TypeKind::UInt16: return FitInteger<uint16_t>(negative, magnitude, to);
    case TypeKind::Int32: return FitInteger<int32_t>(negative, magnitude, to);
    case TypeKind::UInt32: return FitInteger<uint32_t>(negative, magnitude, to);
    case TypeKind::Int64: return FitInteger<int64_t>(negative, magnitude, to);
    default: return FitInteger<uint64_t>(negative, magnitude, to);
  }
}

double WholeToDouble(const Scalar& s) {
  // Magnitudes above 2^53 may be rounded here, as a double has 53 significant bits.
  const double magnitude = static_cast<double>(s.magnitude);
  return s.negative ? -magnitude : magnitude;
}

// The Any must hold exactly the target's type, so each case builds either a float or a double.
// Characters and dates fall to the default and are refused.
Any ToFloating(const Scalar& s, const Type& to, const Core::NumberFormat& numbers) {
  const bool single = to.Kind() == TypeKind::Float;
  switch (s.kind) {
    case Scalar::Kind::Text:
      return single ? Any(Core::ParseFloat(s.text, Core::NumberStyles::Float, numbers))
                    : Any(Core::ParseDouble(s.text, Core::NumberStyles::Float, numbers));
    case Scalar::Kind::Bool: return single ? Any(s.flag ? 1.0f : 0.0f) : Any(s.flag ? 1.0 : 0.0);
    case Scalar::Kind::Whole:
    case Scalar::Kind::Enum: {
      if (single) {
        // Straight from the integer, so that it is rounded once.
        const float magnitude = static_cast<float>(s.magnitude);
        return Any(s.negative ? -magnitude : magnitude);
      }
      return Any(WholeToDouble(s));
    }
    case Scalar::Kind::Float: return single ? Any(s.single) : Any(static_cast<double>(s.single));
    case Scalar::Kind::Double: return single ? Any(static_cast<float>(s.real)) : Any(s.real);
    case Scalar::Kind::Decimal: return single ? Any(s.decimal.ToFloat()) : Any(s.decimal.ToDouble());
    default: ThrowInvalidCast(*s.type, to);
  }
}

Any ToDecimal(const Scalar& s, const Type& to, const Core::NumberFormat& numbers) {
  switch (s.kind) {
    case Scalar::Kind::Text: return Any(Core::Decimal::Parse(s.text, Core::NumberStyles::Number, numbers));
    case Scalar::Kind::Bool: return Any(Core::Decimal(s.flag ? 1 : 0));
    case Scalar::Kind::Whole:
    case Scalar::Kind::Enum:
      // Negative values entered through int64_t, so the magnitude is at most 2^63 and wraps back
      // without loss. Other values use the full uint64_t range.
      if (s.negative) return Any(Core::Decimal(static_cast<int64_t>(0 - s.magnitude)));
      return Any(Core::Decimal(s.magnitude));
    case Scalar::Kind::Float:
      // Infinities and NaN have no decimal form, so they are reported as overflow before the
      // constructor sees them.
      if (!std::isfinite(s.single)) ThrowOverflow(to);
      return Any(Core::Decimal(s.single));
    case Scalar::Kind::Double:
      if (!std::isfinite(s.real)) ThrowOverflow(to);
      return Any(Core::Decimal(s.real));
    case Scalar::Kind::Decimal: return Any(s.decimal);
    default: ThrowInvalidCast(*s.type, to);
  }
}

// Numbers are true when not zero, whatever their sign. Text must be accepted by TryParseBool, so
// anything else raises FormatError; characters and dates are invalid casts.
Any ToBoolean(const Scalar& s, const Type& to) {
  switch (s.kind) {
    case Scalar::Kind::Text:
      if (const std::optional<bool> flag = Core::TryParseBool(s.text)) return Any(*flag);
      throw Core::FormatError("String '" + std::string(s.text) + "' was not recognized as a valid Boolean.");
    case Scalar::Kind::Bool: return Any(s.flag);
    case Scalar::Kind::Whole:
    case Scalar::Kind::Enum: return Any(s.magnitude != 0);
    case Scalar::Kind::Float: return Any(s.single != 0);  // NaN is true
    case Scalar::Kind::Double: return Any(s.real != 0);
    case Scalar::Kind::Decimal: return Any(!s.decimal.IsZero());
    default: ThrowInvalidCast(*s.type, to);
  }
}

Any ToChar(const Scalar& s, const Type& to) {
  switch (s.kind) {
    case Scalar::Kind::Text: {
      const std::u16string units = Core::Utf8ToUtf16(s.text);
      // Counts UTF-16 units, not characters: empty text is refused, and so is a character beyond
      // U+FFFF, because it takes a surrogate pair.
      if (units.size() != 1) throw Core::FormatError("String must be exactly one character long.");
      return Any(units[0]);
    }
    case Scalar::Kind::Char: return Any(s.unit);
    case Scalar::Kind::Whole:
    case Scalar::Kind::Enum:
      // A char16_t holds 0 to 0xFFFF, so 65535 passes and 65536 overflows.
      if (s.negative || s.magnitude > 0xFFFF) ThrowOverflow(to);
      return Any(static_cast<char16_t>(s.magnitude));
    // Flags, floats, decimals and dates have no conversion to a character.
    default: ThrowInvalidCast(*s.type, to);
  }
}

// Accepts dates and text that TryParse understands. It is also Convert's last resort, so a source
// of another kind ends as an invalid cast.
Any ToDate(const Scalar& s, const Type& to) {
  if (s.kind == Scalar::Kind::DateTime) return Any(s.date);
  if (s.kind == Scalar::Kind::Text) {
    if (const std::optional<Core::DateTime> date = Core::DateTime::TryParse(s.text)) return Any(*date);
    throw Core::FormatError("String '" + std::string(s.text) + "' was not recognized as a valid DateTime.");
  }
  ThrowInvalidCast(*s.type, to);
}

std::string WholeText(const Scalar& s, const Core::NumberFormat& numbers) {
  std::string digits = Core::IntegerToString(s.magnitude);
  // The sign comes from the number format, and zero is written without one.
  return s.negative && s.magnitude != 0 ? numbers.negativeSign + digits : digits;
}

std::string ToText(const Scalar& s, const Core::NumberFormat& numbers) {
  switch (s.kind) {
    case Scalar::Kind::Bool: return std::string(Core::BoolToString(s.flag));
    case Scalar::Kind::Char: return Core::Utf16ToUtf8(std::u16string_view(&s.unit, 1));
    case Scalar::Kind::Whole: return WholeText(s, numbers);
    case Scalar::Kind::Float: return Core::FloatToString(s.single, numbers);
    case Scalar::Kind::Double: return Core::DoubleToString(s.real, numbers);
    case Scalar::Kind::Decimal: return s.decimal.ToString("G", numbers);
    case Scalar::Kind::DateTime: return s.date.ToString();
    case Scalar::Kind::Enum:
      // Enumeration values were read as int64_t, so both casts give back the number that EnumName
      // needs, negative ones included.
      return s.type->EnumName(s.negative ? static_cast<int64_t>(0 - s.magnitude) : static_cast<int64_t>(s.magnitude));
    case Scalar::Kind::Text: return std::string(s.text);
  }
  return {};
}

// Expects a target that passed IsConvertibleTarget, because whatever the tests leave over goes to
// ToDate.
Any Convert(const Scalar& s, const Type& to, const Core::NumberFormat& numbers) {
  if (to.Kind() == TypeKind::String) {
    std::string text = ToText(s, numbers);
    // Both string forms share one kind, so the type's identity decides whether the result is held
    // as an optional or a plain string.
    if (to.Identity() == typeid(std::optional<std::string>)) return Any(std::optional<std::string>(std::move(text)));
    return Any(std::move(text));
  }
  if (to.Kind() == TypeKind::Boolean) return ToBoolean(s, to);
  if (to.Kind() == TypeKind::Char) return ToChar(s, to);
  if (to.IsInteger()) return ToInteger(s, to, numbers);
  if (to.Kind() == TypeKind::Float || to.Kind() == TypeKind::Double) return ToFloating(s, to, numbers);
  if (IsDecimal(to)) return ToDecimal(s, to, numbers);
  return ToDate(s, to);
}

// Whether the Any stands for null: empty, absent text, or a holder without target.
bool IsNullValue(const Any& obj) {
  if (!obj.HasValue()) return true;
  const Type& type = *obj.GetType();
  switch (type.Kind()) {
    case TypeKind::String:
    case TypeKind::Optional:
    case TypeKind::Pointer:
    // A holder counts as null when its accessor finds nothing inside. The accessor itself is
    // tested first, and a type without one counts as not null.
    case TypeKind::Handle: return type.Container().get && !type.Container().get(obj.Data());
    default: return false;
  }
}

// The order of the tests matters: null must be settled before ReadScalar, which dereferences text,
// and Convert may see convertible targets alone.
Any Cast(const Any& obj, const Type& type, const Core::NumberFormat& numbers) {
  if (IsNullValue(obj)) {
    // Null stays null for a nullable target, given as an empty Any; other targets raise.
    if (type.IsNullable()) return Any();
    throw Core::InvalidCastError("Null object cannot be converted to a value type.");
  }
  const std::optional<Scalar> scalar = ReadScalar(obj);
  if (!scalar) {
    // A value that cannot be read as a Scalar passes when its own type is asked for, and is
    // refused otherwise.
    if (obj.GetType() == &type) return obj;
    ThrowInvalidCast(*obj.GetType(), type);
  }
  if (type.Kind() == TypeKind::Variant) return obj;
  if (IsConvertibleTarget(type)) return Convert(*scalar, type, numbers);
  // Covers targets that Convert does not write: a value already of that very type is returned as
  // it is.
  if (obj.GetType() == &type) return obj;
  ThrowInvalidCast(*obj.GetType(), type);
}

// Text of a value in a number format, as "{0}" would write it.
std::string TextOf(const Any& obj, const Core::NumberFormat& numbers) {
  if (const std::optional<Scalar> s = ReadScalar(obj)) return ToText(*s, numbers);
  const ObjectTarget target(obj);
  if (target.IsMissing()) return {};
  if (const void* object = target.As(Type::Of<Core::Object>()))
    return static_cast<const Core::Object*>(object)->ToString();
  return target.Type().FullName();
}

const Core::PropertyInfo* FindProperty(const Type& type, std::string_view name, Core::MemberFlags flags) {
  const Core::PropertyInfo* found = nullptr;
  for (const Core::PropertyInfo* property : type.Properties(flags)) {
    if (property->Name() != name) continue;
    if (!found) {
      // The first listed match wins over namesakes declared by other types. A second one from the
      // same declaring type has no such order and raises.
      found = property;
    } else if (&found->DeclaringType() == &property->DeclaringType()) {
      throw Core::AmbiguousMatchError("Ambiguous match found for '" + std::string(name) + "'.");
    }
  }
  return found;
}

// Matches by name without looking at parameters, so two overloads declared in the same type as the
// first match raise AmbiguousMatchError instead of being chosen between.
const Core::MethodInfo* FindMethod(const Type& type, std::string_view name, Core::MemberFlags flags) {
  const Core::MethodInfo* found = nullptr;
  for (const Core::MethodInfo* method : type.Methods(flags)) {
    if (method->Name() != name) continue;
    if (!found) {
      found = method;
    } else if (&found->DeclaringType() == &method->DeclaringType()) {
      throw Core::AmbiguousMatchError("Ambiguous match found for '" + std::string(name) + "'.");
    }
  }
  return found;
}

// The object is presented as the member's declaring type, which may be a base of its own type;
// static members need no object and get null.
void* Instance(const ObjectTarget& obj, const Core::MemberInfo& member) {
  return member.IsStatic() ? nullptr : obj.As(member.DeclaringType());
}

std::vector<std::string> IgnoreList(std::span<const std::string> names) {
  std::vector<std::string> list;
  for (const std::string& name : names) {
    // Drops empty names and repeats, so "", "a", "a" leaves just "a". The copy overloads rely on
    // this when they pass an empty name to ignore nothing.
    if (name.empty() || std::find(list.begin(), list.end(), name) != list.end()) continue;
    list.push_back(name);
  }
  return list;
}

void RequireSameType(const ObjectTarget& obj, const ObjectTarget& source) {
  // Demands the identical type, not a related one, so that every member found on the target also
  // applies to the source.
  if (&obj.Type() != &source.Type()) throw Core::ArgumentError("The source type must be the same as the target");
}

bool Ignored(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

// Converts with the invariant format, so results do not depend on the current one. Only Core
// errors become an empty result, and `error` is left untouched on success.
std::optional<Any> TryCastType(const Any& obj, const Type& type, std::string* error) {
  try {
    return Cast(obj, type, Core::NumberFormat::Invariant());
  } catch (const Core::Error& failure) {
    if (error) *error = Core::ToString(failure);
    return std::nullopt;
  }
}

Any CastType(const Any& obj, const Type& type) {
  std::string error;
  // A null cast to a nullable type is a success here: the optional is filled with an empty Any, so
  // nothing is logged and no default is used.
  if (std::optional<Any> result = TryCastType(obj, type, &error)) return std::move(*result);
  Engine::Log::Message(error);
  return TypeExtension::DefaultValue(type);
}

// Unlike CastType, lets the conversion's errors reach the caller.
Any ChangeType(const Any& obj, const Type& type, const Core::NumberFormat& numbers) { return Cast(obj, type, numbers); }

// Null gives no text at all here, while the overload with a number format gives empty text for it.
std::optional<std::string> AsString(const Any& obj) {
  if (IsNullValue(obj)) return std::nullopt;
  return TextOf(obj, Core::NumberFormat::Current());
}

std::string AsString(const Any& obj, const Core::NumberFormat& numbers) {
  return IsNullValue(obj) ? std::string() : TextOf(obj, numbers);
}

std::string AsInvariantString(const Any& obj) { return AsString(obj, Core::NumberFormat::Invariant()); }

std::optional<Any> TryConvert(const Any& obj, const Type& type) {
  // Null counts as a failure even for a nullable target, which differs from Cast.
  if (IsNullValue(obj)) return std::nullopt;
  const std::optional<Scalar> scalar = ReadScalar(obj);
  if (!scalar) return std::nullopt;
  try {
    if (type.IsEnum() && scalar->kind == Scalar::Kind::Text) {
      // Enumerations are built from text by looking up the member, and the integer found is then
      // written into a default value of the type. An unknown name is a failure.
      const Core::EnumMember* member = type.FindEnumMember(scalar->text);
      if (!member) return std::nullopt;
      Any value = Any::Default(type);
      type.EnumFromInteger(value.Data(), member->value);
      return value;
    }
    if (IsConvertibleTarget(type)) return Convert(*scalar, type, Core::NumberFormat::Invariant());
  } catch (const Core::Error&) {
  }
  // Reached for unsupported targets and after a Core error, whose message is dropped.
  return std::nullopt;
}

bool IsNull(const ObjectTarget& obj) { return obj.IsMissing(); }

bool IsInherits(const ObjectTarget& obj, const Type& type) { return obj.Type().Inherits(type); }

// The question is turned round for Type: whether `type` accepts a value of the object's type.
bool IsAssignableTo(const ObjectTarget& obj, const Type& type) { return type.IsAssignableFrom(obj.Type()); }

bool ImplementsInterface(const ObjectTarget& obj, const Type& interface) {
  return TypeExtension::ImplementsInterface(obj.Type(), interface);
}

Any GetField(const ObjectTarget& obj, std::string_view fieldName, Core::MemberFlags flags) {
  const Core::FieldInfo* field = obj.Type().FindField(fieldName, flags);
  // An unknown name gives an empty Any instead of an error, so callers cannot tell it from a field
  // whose value is itself empty.
  return field ? field->GetValue(Instance(obj, *field)) : Any();
}

void SetField(const ObjectTarget& obj, std::string_view fieldName, const Any& value, Core::MemberFlags flags) {
  // An unknown name is ignored silently, and the value is then dropped.
  if (const Core::FieldInfo* field = obj.Type().FindField(fieldName, flags))
    field->SetValue(Instance(obj, *field), value);
}

Any GetProperty(const ObjectTarget& obj, std::string_view propertyName, Core::MemberFlags flags) {
  // Unlike an unknown name, an ambiguous one raises from FindProperty.
  const Core::PropertyInfo* property = FindProperty(obj.Type(), propertyName, flags);
  return property ? property->GetValue(Instance(obj, *property)) : Any();
}

void SetProperty(const ObjectTarget& obj, std::string_view propertyName, const Any& value, Core::MemberFlags flags) {
  if (const Core::PropertyInfo* property = FindProperty(obj.Type(), propertyName, flags)) {
    property->SetValue(Instance(obj, *property), value);
  }
}

const Core::MethodInfo* GetMethod(const ObjectTarget& obj, std::string_view methodName, Core::MemberFlags flags) {
  return FindMethod(obj.Type(), methodName, flags);
}

Any InvokeMethod(const ObjectTarget& obj, std::string_view methodName, std::vector<Any> param) {
  // Searches with all member flags, so the caller's name is matched without narrowing by access or
  // by static and instance.
  return InvokeMethod(obj, methodName, Core::MemberFlags::All, std::move(param));
}

Any InvokeMethod(const ObjectTarget& obj, std::string_view methodName, Core::MemberFlags flags,
                 std::vector<Any> param) {
  const Core::MethodInfo* method = FindMethod(obj.Type(), methodName, flags);
  // When no method matches, nothing is called and an empty Any comes back.
  return method ? method->Invoke(Instance(obj, *method), param) : Any();
}

const Type& MarkedType(const Any& obj) {
  // An Any that holds a type description stands for that type itself; any other value stands for
  // the type of its object. The pointer may be null, hence the Require.
  if (const auto* const* type = obj.TryGet<const Type*>()) return Core::Require(*type);
  return ObjectTarget(obj).Type();
}

void CopyPropertiesFrom(const ObjectTarget& obj, const ObjectTarget& source) {
  // The empty name is dropped by IgnoreList, so no property is left out.
  CopyPropertiesFrom(obj, source, std::string_view());
}

void CopyPropertiesFrom(const ObjectTarget& obj, const ObjectTarget& source, std::string_view ignoreProperty) {
  const std::string names[] = {std::string(ignoreProperty)};
  CopyPropertiesFrom(obj, source, names);
}

void CopyPropertiesFrom(const ObjectTarget& obj, const ObjectTarget& source,
                        std::span<const std::string> ignoreProperties) {
  // Must come before the loop, which reads the source through members listed for the target's
  // type.
  RequireSameType(obj, source);
  const std::vector<std::string> ignore = IgnoreList(ignoreProperties);
  // Non-public members are not asked for. Static ones are, and since both sides then use a null
  // instance, their value is read and written back to the same member.
  constexpr auto flags = Core::MemberFlags::Public | Core::MemberFlags::Instance | Core::MemberFlags::Static;
  for (const Core::PropertyInfo* property : obj.Type().Properties(flags)) {
    // A property needs both a getter and a setter to be copied; others are passed over without an
    // error.
    if (!property->CanRead() || !property->CanWrite() || Ignored(ignore, property->Name())) continue;
    property->SetValue(Instance(obj, *property), property->GetValue(Instance(source, *property)));
  }
}

void CopyFieldsFrom(const ObjectTarget& obj, const ObjectTarget& source) {
  // As with properties, the empty name means that no field is ignored.
  CopyFieldsFrom(obj, source, std::string_view());
}

void CopyFieldsFrom(const ObjectTarget& obj, const ObjectTarget& source, std::string_view ignoreField) {
  const std::string names[] = {std::string(ignoreField)};
  CopyFieldsFrom(obj, source, names);
}

void CopyFieldsFrom(const ObjectTarget& obj, const ObjectTarget& source, std::span<const std::string> ignoreFields) {
  RequireSameType(obj, source);
  const std::vector<std::string> ignore = IgnoreList(ignoreFields);
  constexpr auto flags = Core::MemberFlags::Public | Core::MemberFlags::Instance | Core::MemberFlags::Static;
  // Fields are assigned directly, with no read or write test like the one for properties.
  for (const Core::FieldInfo* field : obj.Type().Fields(flags)) {
    if (Ignored(ignore, field->Name())) continue;
    field->SetValue(Instance(obj, *field), field->GetValue(Instance(source, *field)));
  }
}

void CopyPropertiesAndFieldsFrom(const ObjectTarget& obj, const ObjectTarget& source) {
  // Fields come second, so if a property setter also changes a public field, the source's field
  // value is the one that stays.
  CopyPropertiesFrom(obj, source);
  CopyFieldsFrom(obj, source);
}

}  // namespace Zyn::Extension::ObjectExtension
