// The reading half of the mapper.

#include <array>
#include <charconv>
#include <cstring>
#include <istream>
#include <limits>
#include <type_traits>
#include <vector>

#include "core/guid.h"
#include "core/maths/color.h"
#include "core/maths/quaternion.h"
#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "core/maths/vector4.h"
#include "core/text/composite_format.h"
#include "core/text/decimal.h"
#include "core/text/number_text.h"
#include "core/text/utf.h"
#include "core/time/date_time.h"
#include "engine/render/image_codec.h"
#include "engine/render/texture.h"
#include "extensions/base64.h"
#include "storage/json/json_mapper.h"
#include "storage/json/json_mapper_state.h"

namespace Zyn::Data::Json {

namespace Detail {

namespace {

using Core::Any;
using Core::Type;
using Core::TypeKind;

// Static members are covered as well as instance ones, so a JSON object can also set public static
// fields and properties of its type.
constexpr auto Members = Core::MemberFlags::Public | Core::MemberFlags::Instance | Core::MemberFlags::Static;

// Copies exactly sizeof(T) bytes, with T deduced from the argument. Callers therefore cast to the
// stored type first, as in Store(slot, int64_t(value)); a wider T would write past the slot.
template <class T>
void Store(void* slot, T value) {
  // Through memcpy: a long long may stand where an int64_t is stored.
  std::memcpy(slot, &value, sizeof value);
}

// Shared by the places that need a new value and cannot make one: a reset, a list without append,
// a dictionary key, a property value, a handle.
[[noreturn]] void CantCreate(const Type& type) {
  throw Core::MissingMemberError("Type " + type.FullName() + " has no parameterless constructor");
}

// Replaces the value at `slot` by a new default one, as a newly made object would have it.
void ResetToDefault(const Type& type, void* slot) {
  // The slot must hold a live value. The checks and the making of the new default come before
  // destroy, so if either throws, the old value is still whole.
  const Core::ValueOps& ops = type.Ops();
  if (!ops.construct || !ops.move) CantCreate(type);
  Any fresh = Any::Default(type);
  // Destroy comes before move because move builds a value in storage that holds none; the other
  // order would destroy the new value.
  ops.destroy(slot);
  ops.move(slot, fresh.Data());
}

// Puts an importer's result into a live slot. No conversion is tried: types are compared by
// address, so an importer for int64_t that returns an int32_t raises InvalidCastError, and the
// slot keeps its old value.
void Assign(const Type& type, void* slot, Any&& value) {
  if (value.GetType() != &type) {
    throw Core::InvalidCastError("an importer gave " + (value ? value.GetType()->FullName() : std::string("null")) +
                                 " for " + type.FullName());
  }
  type.Ops().destroy(slot);
  type.Ops().move(slot, value.Data());
}

// Gives the source half of the key under which ReadScalar looks up custom importers. The default
// branch stands for strings, since ReadScalar is reached with scalar tokens only.
const Type& JsonTypeOf(JsonToken token) {
  switch (token) {
    case JsonToken::Int: return Type::Of<int32_t>();
    case JsonToken::Long: return Type::Of<int64_t>();
    case JsonToken::ULong: return Type::Of<uint64_t>();
    case JsonToken::Float: return Type::Of<float>();
    case JsonToken::Double: return Type::Of<double>();
    case JsonToken::Boolean: return Type::Of<bool>();
    default: return Type::Of<std::string>();
  }
}

// Relies on the declaration order of JsonToken: whatever stands from Int to Double counts as a
// number, so a new token placed between them would too.
bool IsNumber(JsonToken token) { return token >= JsonToken::Int && token <= JsonToken::Double; }

// Text for error messages. A token that is neither a string nor a boolean is taken for a number,
// so call it on scalars only.
std::string ValueText(const JsonReader& reader) {
  switch (reader.Token()) {
    case JsonToken::String: return reader.StringValue();
    case JsonToken::Boolean: return reader.BoolValue() ? "True" : "False";
    default: return std::string(reader.NumberText());
  }
}

[[noreturn]] void Overflow(const Type& type) {
  throw Core::OverflowError("Value was either too large or too small for " + type.FullName());
}

template <class T>
void StoreChecked(const Type& type, void* slot, int64_t value) {
  // Both bounds are compared as int64_t before the value is narrowed. For uint8_t the range is 0
  // to 255, so 300 and -1 raise OverflowError instead of wrapping to 44 and 255.
  if (value < int64_t(std::numeric_limits<T>::min()) || value > int64_t(std::numeric_limits<T>::max())) Overflow(type);
  Store(slot, T(value));
}

// The one UTF-16 unit of a text, or FormatError.
char16_t SingleUnit(const std::string& text) {
  // Length is counted in UTF-16 units, not bytes: "é" is two bytes but one unit and passes, while
  // an emoji outside the basic plane needs a surrogate pair and fails, as does empty text.
  const std::u16string units = Core::Utf8ToUtf16(text);
  if (units.size() != 1) throw Core::FormatError("String must be exactly one character long.");
  return units[0];
}

// The first `count` parts of text split at ",", as floats with "." and blanks around; fewer parts raise
// IndexOutOfRangeError, and a part that is no number FormatError.
template <size_t count>
std::array<float, count> SplitFloats(std::string_view text) {
  std::array<float, count> parts{};
  for (size_t i = 0; i < count; ++i) {
    // A null data pointer marks text used up, in contrast to an empty part that still points into
    // the text. For "1, 2.5" and three parts, the second round finds no comma and leaves a null
    // view, so the third throws here; "1,2," instead hands an empty part to ParseFloat.
    if (text.data() == nullptr) Core::ThrowIndexOutOfRange(static_cast<long long>(i), i);
    const size_t comma = text.find(',');
    // With no comma left, npos makes substr take the whole rest. Parts beyond `count` are never
    // looked at, so a fourth number given for a Vector3 is ignored.
    parts[i] = Core::ParseFloat(text.substr(0, comma), Core::NumberStyles::Float, Core::NumberFormat::Invariant());
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return parts;
}

// A JSON value of the target's own kind goes in as it is.
bool AssignExact(const Type& type, void* slot, JsonReader& reader) {
  const TypeKind kind = type.Kind();
  // In each case the comparison short-circuits, so Store runs only when the kinds match; a false
  // result means that the slot is untouched and the next way can be tried.
  switch (reader.Token()) {
    case JsonToken::Int: return kind == TypeKind::Int32 && (Store(slot, reader.IntValue()), true);
    case JsonToken::Long: return kind == TypeKind::Int64 && (Store(slot, reader.LongValue()), true);
    case JsonToken::ULong: return kind == TypeKind::UInt64 && (Store(slot, reader.ULongValue()), true);
    case JsonToken::Float: return kind == TypeKind::Float && (Store(slot, reader.FloatValue()), true);
    case JsonToken::Double: return kind == TypeKind::Double && (Store(slot, reader.DoubleValue()), true);
    case JsonToken::Boolean: return kind == TypeKind::Boolean && (Store(slot, reader.BoolValue()), true);
    case JsonToken::String:
      // The text is moved out of the reader, so StringValue() must not be relied on after this
      // returns true. The slot must be a plain std::string; string types with an emplace operation
      // are unwrapped by ReadCurrent beforehand.
      if (kind != TypeKind::String) return false;
      *static_cast<std::string*>(slot) = std::move(reader.StringValue());
      return true;
    default: return false;
  }
}

// Doubles and unsigned 64-bit integers come from the digits themselves, so that what was written reads back exactly
// (a float token widened would not, nor would a 64-bit value past the signed range).
bool AssignFromText(const Type& type, void* slot, const JsonReader& reader) {
  if (!IsNumber(reader.Token())) return false;
  const std::string_view text = reader.NumberText();
  const char* first = text.data();
  const char* last = first + text.size();
  // Takes each number token for a double target that AssignExact left, such as an Int or a Float.
  // A number beyond the range of double, like 1e400, raises OverflowError.
  if (type.Kind() == TypeKind::Double) {
    double value = 0;
    if (std::from_chars(first, last, value).ec != std::errc()) Overflow(type);
    Store(slot, value);
    return true;
  }
  // Decimal is recognised by the address of its Type. Parsing the digits avoids a detour through
  // binary floating point, which would turn 0.1 into a nearby value.
  if (&type == &Type::Of<Core::Decimal>()) {
    *static_cast<Core::Decimal*>(slot) = Core::Decimal::Parse(text, Core::NumberStyles::Float);
    return true;
  }
  // Only whole numbers are taken. "-1" gets this far but from_chars accepts no minus sign for an
  // unsigned type, so it ends as OverflowError; "1.5" or "1e3" is left to the later steps.
  if (type.Kind() == TypeKind::UInt64 && text.find_first_of(".eE") == std::string_view::npos) {
    uint64_t value = 0;
    if (std::from_chars(first, last, value).ec != std::errc()) Overflow(type);
    Store(slot, value);
    return true;
  }
  return false;
}

// The importers that come with the mapper.
bool ImportBuiltIn(const Type& type, void* slot, const JsonReader& reader) {
  // Returns false, with the slot untouched, when it has no conversion for the pair; ReadScalar
  // then goes on to enumerations and at last to its error.
  switch (reader.Token()) {
    case JsonToken::Int: {
      const int32_t value = reader.IntValue();
      switch (type.Kind()) {
        case TypeKind::UInt8: StoreChecked<uint8_t>(type, slot, value); return true;
        case TypeKind::UInt64: StoreChecked<uint64_t>(type, slot, value); return true;
        case TypeKind::Int64: Store(slot, int64_t(value)); return true;
        case TypeKind::Int8: StoreChecked<int8_t>(type, slot, value); return true;
        case TypeKind::Int16: StoreChecked<int16_t>(type, slot, value); return true;
        case TypeKind::UInt16: StoreChecked<uint16_t>(type, slot, value); return true;
        case TypeKind::UInt32: StoreChecked<uint32_t>(type, slot, value); return true;
        case TypeKind::Float: Store(slot, float(value)); return true;
        case TypeKind::Double: Store(slot, double(value)); return true;
        default: return false;
      }
    }
    case JsonToken::Long:
      // A uint32_t may exceed the int32_t range: 3000000000 does not fit an int32_t but is below
      // 4294967295, so it is accepted here. Other targets get no narrowing from a Long.
      if (type.Kind() != TypeKind::UInt32) return false;
      StoreChecked<uint32_t>(type, slot, reader.LongValue());
      return true;
    case JsonToken::String: {
      const std::string& text = reader.StringValue();
      if (type.Kind() == TypeKind::Char) {
        Store(slot, SingleUnit(text));
      } else if (&type == &Type::Of<Core::DateTime>()) {
        *static_cast<Core::DateTime*>(slot) = Core::DateTime::Parse(text);
      } else if (&type == &Type::Of<Core::Guid>()) {
        *static_cast<Core::Guid*>(slot) = Core::Guid::Parse(text);
      } else if (&type == &Type::Of<Core::Vector2>()) {
        const auto [x, y] = SplitFloats<2>(text);
        *static_cast<Core::Vector2*>(slot) = {x, y};
      } else if (&type == &Type::Of<Core::Vector3>()) {
        const auto [x, y, z] = SplitFloats<3>(text);
        *static_cast<Core::Vector3*>(slot) = {x, y, z};
      } else if (&type == &Type::Of<Core::Vector4>()) {
        const auto [x, y, z, w] = SplitFloats<4>(text);
        *static_cast<Core::Vector4*>(slot) = {x, y, z, w};
      } else if (&type == &Type::Of<Core::Quaternion>()) {
        const auto [x, y, z, w] = SplitFloats<4>(text);
        *static_cast<Core::Quaternion*>(slot) = {x, y, z, w};
      } else if (&type == &Type::Of<Core::Color>()) {
        const auto [r, g, b, a] = SplitFloats<4>(text);
        *static_cast<Core::Color*>(slot) = {r, g, b, a};
      } else {
        // Strings are not parsed into numbers, booleans or enumerations here, so "5" for an
        // int32_t member ends in ReadScalar's JsonException unless a custom importer takes it.
        return false;
      }
      return true;
    }
    default: return false;
  }
}

// Values are accepted as integers or booleans, with true as 1 and false as 0. Member names and
// fractional numbers raise ArgumentError, unlike dictionary keys, where KeyFromName takes names
// too.
void ImportEnum(const Type& type, void* slot, const JsonReader& reader) {
  int64_t number = 0;
  switch (reader.Token()) {
    case JsonToken::Int: number = reader.IntValue(); break;
    case JsonToken::Long: number = reader.LongValue(); break;
    // The cast keeps the 64 bits, so a value above the signed range turns negative:
    // 18446744073709551615 becomes -1.
    case JsonToken::ULong: number = int64_t(reader.ULongValue()); break;
    case JsonToken::Boolean: number = reader.BoolValue() ? 1 : 0; break;
    default:
      throw Core::ArgumentError("The value '" + ValueText(reader) + "' is no number of the enumeration " +
                                type.FullName());
  }
  type.EnumFromInteger(slot, number);
}

void ReadScalar(const Type& type, void* slot, JsonReader& reader) {
  // The order of the steps decides who wins. A token of the target's own kind never reaches a
  // custom importer; for other pairs the custom importer comes before the built-in conversions and
  // so can replace them.
  if (AssignExact(type, slot, reader)) return;
  const Type& json = JsonTypeOf(reader.Token());
  if (ImporterFunc importer; State().CustomImportersTable.Find({&json, &type}, importer)) {
    Assign(type, slot, importer(reader.Value()));
    return;
  }
  if (AssignFromText(type, slot, reader)) return;
  if (ImportBuiltIn(type, slot, reader)) return;
  if (type.IsEnum()) {
    ImportEnum(type, slot, reader);
    return;
  }
  // Reached when no step knows the pair, for example a string meant for an int32_t.
  throw JsonException(Core::Format("Can't assign value '{0}' (type {1}) to type {2}", ValueText(reader),
                                   json.FullName(), type.FullName()));
}

void ReadNull(const Type& type, void* slot) {
  // Optionals, pointers and the like lose their content on null, and containers are emptied; a
  // type that is not nullable is refused before its slot is touched.
  if (!type.IsNullable())
    throw JsonException(Core::Format("Can't assign null to an Instance of type {0}", type.FullName()));
  const Core::ContainerOps& ops = type.Container();
  switch (type.Kind()) {
    case TypeKind::Optional:
    case TypeKind::Pointer:
    case TypeKind::Handle: ops.reset(slot); return;
    case TypeKind::String:
      // A string type with a reset operation can hold null apart from "". A plain std::string
      // cannot, so there null becomes the empty string.
      if (ops.reset) {
        ops.reset(slot);
      } else {
        static_cast<std::string*>(slot)->clear();
      }
      return;
    case TypeKind::Variant: static_cast<Any*>(slot)->Reset(); return;
    case TypeKind::List:
    case TypeKind::Dictionary: ops.clear(slot); return;
    default: ResetToDefault(type, slot); return;
  }
}

// Declared early because values nest. `fresh` says that the slot already holds a new default
// value, so the readers can leave out clearing or resetting it; passing true for a used slot would
// mix old content with new.
void ReadCurrent(const Type& type, void* slot, JsonReader& reader, bool fresh);

// A target that a JSON value of its own kind goes into as it is, whatever the slot held: no optional, pointer or Any.
bool TakesExactValues(const Type& type) {
  switch (type.Kind()) {
    // An emplace operation means that the slot is a wrapper around a string, which AssignExact
    // must not treat as a std::string.
    case TypeKind::String: return !type.Container().emplace;
    case TypeKind::Int32:
    case TypeKind::Int64:
    case TypeKind::UInt64:
    case TypeKind::Float:
    case TypeKind::Double:
    case TypeKind::Boolean: return true;
    default: return false;
  }
}

// Called with the reader on a member name, and moves it to the value. The exact assignment is a
// short cut past ReadCurrent; null or a token of another kind fails it and takes the full way.
void ReadNext(const Type& type, void* slot, JsonReader& reader, bool fresh) {
  reader.Read();  // the reader has checked that a value follows
  if (TakesExactValues(type) && AssignExact(type, slot, reader)) return;
  ReadCurrent(type, slot, reader, fresh);
}

void ReadArray(const Type& type, void* slot, JsonReader& reader, bool fresh) {
  const Core::ContainerOps& ops = type.Container();
  // std::vector<bool> packs its flags into bits, so no element has an address to read into. Each
  // flag is read into a local and then pushed.
  if (&type == &Type::Of<std::vector<bool>>()) {
    auto& flags = *static_cast<std::vector<bool>*>(slot);
    flags.clear();
    while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) {
      bool flag = false;
      ReadCurrent(Type::Of<bool>(), &flag, reader, true);
      flags.push_back(flag);
    }
  } else if (type.Kind() == TypeKind::List) {
    const Type& element = *type.ElementType();
    if (!ops.append) CantCreate(element);
    if (!fresh) ops.clear(slot);
    // The answer depends on the element type alone, so it is worked out once instead of for each
    // element.
    const bool exact = TakesExactValues(element);
    while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) {
      // The element is appended before its value is read, so an exception while reading leaves it
      // in the list. ReadNext would be wrong in this loop, as the loop condition has already moved
      // to the element's token.
      void* added = ops.append(slot);
      if (!exact || !AssignExact(element, added, reader)) ReadCurrent(element, added, reader, true);
    }
  } else if (type.Kind() == TypeKind::Array) {
    // The reset also settles short input: two values for an array of four leave the last two
    // elements at their defaults.
    if (!fresh) ResetToDefault(type, slot);
    const size_t count = ops.size(slot);
    size_t index = 0;
    while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) {
      // Checked before the element is read, so `at` sees only indexes below count. Exactly count
      // elements pass, since the closing token ends the loop first.
      if (index == count) {
        throw JsonException("Type " + type.FullName() + " holds only " + std::to_string(count) + " elements");
      }
      ReadCurrent(*type.ElementType(), ops.at(slot, index++), reader, true);
    }
  } else {
    throw JsonException(Core::Format("Type {0} can't act as an array", type.FullName()));
  }
}

template <class T>
void ParseKeyNumber(void* key, std::string_view name) {
  if constexpr (std::is_same_v<T, float>) {
    Store(key, Core::ParseFloat(name, Core::NumberStyles::Float, Core::NumberFormat::Invariant()));
  } else if constexpr (std::is_same_v<T, double>) {
    Store(key, Core::ParseDouble(name, Core::NumberStyles::Float, Core::NumberFormat::Invariant()));
  } else {
    Store(key, Core::ParseInt<T>(name, Core::NumberStyles::Integer, Core::NumberFormat::Invariant()));
  }
}

// A dictionary key from the member name: text as it is, numbers in the invariant format (blanks and a sign allowed),
// enumeration members by name (or number), flags as True or False in any case.
void KeyFromName(const Type& type, void* key, const std::string& name) {
  // Throws if the name does not fit the key type, and overwrites whatever the key held, which lets
  // ReadDictionary use one key object for all entries.
  switch (type.Kind()) {
    case TypeKind::String: *static_cast<std::string*>(key) = name; return;
    case TypeKind::Int8: ParseKeyNumber<int8_t>(key, name); return;
    case TypeKind::UInt8: ParseKeyNumber<uint8_t>(key, name); return;
    case TypeKind::Int16: ParseKeyNumber<int16_t>(key, name); return;
    case TypeKind::UInt16: ParseKeyNumber<uint16_t>(key, name); return;
    case TypeKind::Int32: ParseKeyNumber<int32_t>(key, name); return;
    case TypeKind::UInt32: ParseKeyNumber<uint32_t>(key, name); return;
    case TypeKind::Int64: ParseKeyNumber<int64_t>(key, name); return;
    case TypeKind::UInt64: ParseKeyNumber<uint64_t>(key, name); return;
    case TypeKind::Float: ParseKeyNumber<float>(key, name); return;
    case TypeKind::Double: ParseKeyNumber<double>(key, name); return;
    case TypeKind::Char: Store(key, SingleUnit(name)); return;
    case TypeKind::Boolean: Store(key, Core::ParseBool(name)); return;
    case TypeKind::Enum: {
      // Names are tried before numbers, so a name found in the enumeration never reaches the
      // number parser.
      if (const Core::EnumMember* member = type.FindEnumMember(name)) {
        type.EnumFromInteger(key, member->value);
        return;
      }
      int64_t number = 0;
      const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
      // The whole name has to be the number: "3x" stops early and is refused, and so is "+3",
      // because from_chars takes no plus sign.
      if (error != std::errc() || end != name.data() + name.size()) {
        throw Core::ArgumentError("Requested value '" + name + "' was not found in " + type.FullName());
      }
      type.EnumFromInteger(key, number);
      return;
    }
    default:
      if (&type == &Type::Of<Core::DateTime>()) {
        *static_cast<Core::DateTime*>(key) = Core::DateTime::Parse(name);
      } else if (&type == &Type::Of<Core::Guid>()) {
        *static_cast<Core::Guid*>(key) = Core::Guid::Parse(name);
      } else if (&type == &Type::Of<Core::Decimal>()) {
        *static_cast<Core::Decimal*>(key) = Core::Decimal::Parse(name, Core::NumberStyles::Number);
      } else {
        throw Core::InvalidCastError("Keys of type " + type.FullName() + " can't be read from text");
      }
      return;
  }
}

void ReadDictionary(const Type& type, void* slot, JsonReader& reader, bool fresh) {
  const Core::ContainerOps& ops = type.Container();
  if (!fresh) ops.clear(slot);
  const Type& keyType = *type.KeyType();
  // One key object serves the whole loop; its type needs a default value because KeyFromName
  // writes into an existing object.
  Any key = Any::Default(keyType);
  if (!key) CantCreate(keyType);
  while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
    KeyFromName(keyType, key.Data(), reader.StringValue());
    const size_t before = ops.size(slot);
    void* value = ops.insert(slot, key.Data());
    // An unchanged size shows that the key was there already. Keys are compared after conversion,
    // so with integer keys "1" and " 1" are duplicates although the names differ. The check comes
    // before the value is read, so the earlier entry is not overwritten.
    if (ops.size(slot) == before) {
      throw Core::DuplicateKeyError("An item with the same key has already been added. Key: " + reader.StringValue());
    }
    ReadNext(*type.ElementType(), value, reader, true);
  }
}

// Collects the members that JSON names can reach. Names must be unique across properties and
// fields together, so a field that shares a property's name raises DuplicateKeyError.
ObjectMetadata BuildObjectMetadata(const Type& type) {
  ObjectMetadata metadata;
  auto add = [&](const Core::MemberInfo& member, bool isField, const Type& memberType) {
    if (!metadata.Properties.try_emplace(member.Name(), PropertyMetadata{&member, isField, &memberType}).second) {
      throw Core::DuplicateKeyError("An item with the same key has already been added. Key: " + member.Name());
    }
  };
  for (const Core::PropertyInfo* property : type.Properties(Members)) {
    // A property named "Item" is left out; a field of that name is kept.
    if (JsonMapper::CheckIgnore(*property) || property->Name() == "Item") continue;
    add(*property, false, property->PropertyType());
  }
  for (const Core::FieldInfo* field : type.Fields(Members)) {
    if (!JsonMapper::CheckIgnore(*field)) add(*field, true, field->FieldType());
  }
  // Runs after all members are added, because Ordered stores pointers into Properties. For the
  // same reason a copy of the metadata would still point into the source's entries. Members absent
  // from Properties are passed over.
  for (const PropertyMetadata& written : JsonMapper::TypeProperties(type)) {
    const auto found = metadata.Properties.find(written.Info->Name());
    if (found != metadata.Properties.end()) metadata.Ordered.emplace_back(found->first, &found->second);
  }
  return metadata;
}

// The type's metadata; a list of records asks for the same type again and again, so the last one is kept at hand.
const ObjectMetadata& MetadataOf(const Type& type) {
  // Each thread keeps its own pair, so no lock is needed for the pair itself. The kept pointer
  // relies on the entry in State().objectMetadata staying in place.
  thread_local const Type* lastType = nullptr;
  thread_local const ObjectMetadata* lastMetadata = nullptr;
  if (lastType != &type) {
    // lastType is set only after Get has succeeded. If building the metadata throws, the old pair
    // stays matched and the next call tries again.
    lastMetadata = &State().objectMetadata.Get(type, &BuildObjectMetadata);
    lastType = &type;
  }
  return *lastMetadata;
}

// The member of that name: first where the previous one was followed in writing order, else by its name.
const PropertyMetadata* FindMember(const ObjectMetadata& metadata, const std::string& name, size_t& next) {
  // An empty name counts as unknown, and ReadMembers then skips or refuses it.
  if (name.empty()) return nullptr;
  const auto& ordered = metadata.Ordered;
  // Input in writing order is matched with one comparison per member, without a lookup.
  if (next < ordered.size() && ordered[next].first == name) return ordered[next++].second;
  const auto found = metadata.Properties.find(name);
  if (found == metadata.Properties.end()) return nullptr;
  // Moves the expected position behind the member found. With the order a, b, c and input a, c,
  // `next` is 1 when c arrives; c is found by name and `next` becomes 3. A member outside Ordered
  // leaves `next` as it was.
  for (size_t i = 0; i < ordered.size(); ++i) {
    if (ordered[i].second == &found->second) next = i + 1;
  }
  return &found->second;
}

void ReadMembers(const Type& type, void* slot, JsonReader& reader, bool fresh) {
  // Members missing from the JSON thus end up at the type's defaults, not at what the slot held
  // before.
  if (!fresh) ResetToDefault(type, slot);
  const ObjectMetadata& metadata = MetadataOf(type);
  size_t next = 0;
  while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
    const std::string& name = reader.StringValue();
    const PropertyMetadata* found = FindMember(metadata, name, next);
    if (!found) {
      if (!reader.SkipNonMembers) {
        throw JsonException(Core::Format("The type {0} doesn't have the property '{1}'", type.FullName(), name));
      }
      // Read moves from the name to its value and Skip passes over that value, nested content
      // included, so that the loop goes on at the next name.
      reader.Read();
      reader.Skip();
      continue;
    }
    const PropertyMetadata& member = *found;
    // A member may be declared in a base class whose part of the object lies at another address;
    // field access and setters need the address of that part.
    void* self = type.Upcast(slot, member.Info->DeclaringType());
    if (member.IsField) {
      // Not fresh, because the constructor may have filled the field. A list with preset entries
      // is cleared first, and a name that occurs twice leaves the later value.
      ReadNext(*member.Type, static_cast<const Core::FieldInfo*>(member.Info)->Address(self), reader, false);
    } else {
      // A property is read even without a setter, so that its value is checked and stepped over whole.
      Any value = Any::Default(*member.Type);
      if (!value) CantCreate(*member.Type);
      // The value goes into a separate default object, so the property's present content is never
      // merged with the input, and the setter runs once, with the finished value.
      ReadNext(*member.Type, value.Data(), reader, true);
      const auto& property = *static_cast<const Core::PropertyInfo*>(member.Info);
      if (property.CanWrite()) property.SetValue(self, value);
    }
  }
}

// A texture comes from the Base64 text of an image file: a new 1 x 1 texture takes the image's size. One whose text
// does not decode stays 1 x 1, as an image that cannot be read leaves it.
void ReadTexture(const Type& type, void* slot, const JsonReader& reader) {
  auto texture = std::make_shared<Engine::Texture>(1, 1);
  try {
    Engine::LoadImageInto(*texture, Extension::Base64::Decode(reader.StringValue()));
  } catch (const Core::FormatError&) {
  }
  // The slot changes only here, so an exception other than FormatError leaves the old texture in
  // place. Assign also demands that the target is exactly this shared pointer type.
  Assign(type, slot, Any(std::move(texture)));
}

// The centre of the recursion, called with the reader on the value's first token. Null is settled
// first, then wrappers are opened by type, and what remains is dispatched by token to the array,
// dictionary, member or scalar readers, which come back here for nested values. Arrays and objects
// are read up to their closing token.
void ReadCurrent(const Type& type, void* slot, JsonReader& reader, bool fresh) {
  const JsonToken token = reader.Token();
  // Has to come before the wrappers are opened, or null would create an element and then be
  // applied to that instead of emptying the wrapper.
  if (token == JsonToken::Null) {
    ReadNull(type, slot);
    return;
  }
  const Core::ContainerOps& ops = type.Container();
  switch (type.Kind()) {
    case TypeKind::Optional: ReadCurrent(*type.ElementType(), ops.emplace(slot), reader, true); return;
    case TypeKind::String:
      // The wrapped string is read as a plain std::string, so conversions and importers are looked
      // up for that type.
      if (ops.emplace) {
        ReadCurrent(Type::Of<std::string>(), ops.emplace(slot), reader, true);
        return;
      }
      break;
    case TypeKind::Pointer:
      // Only a string is taken as an image; any other token goes on to the general pointer case
      // and is read into a Texture as into any pointee.
      if (type.ElementType() == &Type::Of<Engine::Texture>() && token == JsonToken::String) {
        ReadTexture(type, slot, reader);
        return;
      }
      if (!ops.emplace) CantCreate(*type.ElementType());
      ReadCurrent(*type.ElementType(), ops.emplace(slot), reader, true);
      return;
    // A handle can be set to null, which was dealt with above, but no object can be made for it.
    case TypeKind::Handle: CantCreate(*type.ElementType());
    case TypeKind::Variant:
      if (token == JsonToken::ArrayStart) {
        throw JsonException(Core::Format("Type {0} can't act as an array", type.FullName()));
      }
      // An Any keeps scalars only. An object is stepped over and leaves the Any empty, while an
      // array is an error.
      if (token == JsonToken::ObjectStart) {
        reader.Skip();
        static_cast<Any*>(slot)->Reset();
      } else {
        *static_cast<Any*>(slot) = reader.Value();
      }
      return;
    default: break;
  }
  switch (token) {
    case JsonToken::ArrayStart: ReadArray(type, slot, reader, fresh); return;
    case JsonToken::ObjectStart:
      if (type.Kind() == TypeKind::Dictionary) {
        ReadDictionary(type, slot, reader, fresh);
      } else if (type.Kind() == TypeKind::Struct || type.Kind() == TypeKind::Class) {
        ReadMembers(type, slot, reader, fresh);
      } else {
        throw JsonException("Type " + type.FullName() + " can't act as an object");
      }
      return;
    case JsonToken::Int:
    case JsonToken::Long:
    case JsonToken::ULong:
    case JsonToken::Float:
    case JsonToken::Double:
    case JsonToken::String:
    case JsonToken::Boolean: ReadScalar(type, slot, reader); return;
    default: throw JsonException("Input doesn't evaluate to proper JSON text");
  }
}

}  // namespace

}  // namespace Detail

// Returns false, with the target untouched, if the reader has no token left. The target counts as
// used, so its old content is cleared or reset and never merged.
bool JsonMapper::ReadInto(const Core::Type& type, void* target, JsonReader& reader) {
  if (!reader.Read()) return false;
  Detail::ReadCurrent(type, target, reader, false);
  return true;
}

Core::Any JsonMapper::ToObject(const Core::Type& type, JsonReader& reader) {
  // A class instance is made shared, as its factory makes it; other values are made in the Any.
  Core::Any value = type.Kind() == Core::TypeKind::Class ? type.CreateInstance() : Core::Any::Default(type);
  // An empty Any here means that the type has no default value to read into.
  if (!value) Detail::CantCreate(type);
  // Input without any value gives an empty Any. The value's own type and data address are passed
  // on, so reading fills the object just made.
  if (!ReadInto(*value.GetType(), value.Data(), reader)) return {};
  // An Any made for the universal type holds an Any; give its content.
  if (type.Kind() == Core::TypeKind::Variant) return Core::Any(value.Get<Core::Any>());
  return value;
}

// The reader made here keeps its default settings; to change SkipNonMembers, set up a reader and
// call the overload that takes one.
Core::Any JsonMapper::ToObject(const Core::Type& type, std::string_view json) {
  JsonReader reader(json);
  return ToObject(type, reader);
}

// Reads one value from the stream with a reader of its own, again with default settings.
Core::Any JsonMapper::ToObject(const Core::Type& type, std::istream& input) {
  JsonReader reader(input);
  return ToObject(type, reader);
}

}  // namespace Zyn::Data::Json
