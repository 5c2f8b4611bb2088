/*
 * Turns parsed content nodes into typed C++ values, using reflection to decide how each target is
 * filled. ValueReader::Read switches on the kind of the type and hands over to a reader for
 * scalars, enums, records, containers, pointers, handles or variants; those call Read again for
 * their parts, so nesting follows the node tree. Maths values and event bindings have readers of
 * their own, looked up before the general record reader. Problems are collected as faults tied to
 * a node and reported by a false result, and loops usually go on to the next part so that one pass
 * can report several. References go through Resources for assets and templates, and through the
 * resolver for scene objects.
 */
#include "engine/assets/value_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/maths/color.h"
#include "core/maths/color32.h"
#include "core/maths/quaternion.h"
#include "core/maths/rect.h"
#include "core/maths/vector2.h"
#include "core/maths/vector2_int.h"
#include "core/maths/vector3.h"
#include "core/maths/vector3_int.h"
#include "core/maths/vector4.h"
#include "core/text/decimal.h"
#include "core/text/utf.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/render/html_color.h"
#include "engine/scene/component.h"
#include "engine/scene/event_binding.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

// Non-public fields are included, so content can fill a private field; static members are left
// out.
constexpr MemberFlags InstanceMembers = MemberFlags::Instance | MemberFlags::Public | MemberFlags::NonPublic;

// The registered ways to put a derived object into a pointer to its base, keyed by the pointer
// type rather than by the class it points to. The mutex guards the map, both when adding and when
// looking up.
struct PointerBases {
  std::mutex mutex;
  std::unordered_map<const Type*, Detail::PointerAssign> byType;
};

// The table is made on first use and never deleted, so it can be used from static initialisers in
// other units and stays valid while static objects are being destroyed.
PointerBases& ThePointerBases() {
  static PointerBases* bases = new PointerBases;
  return *bases;
}

// Gives null for a pointer type that was not registered; ReadPointer turns that into a fault.
Detail::PointerAssign FindPointerBase(const Type& pointer) {
  PointerBases& bases = ThePointerBases();
  std::lock_guard lock(bases.mutex);
  auto found = bases.byType.find(&pointer);
  return found == bases.byType.end() ? nullptr : found->second;
}

// A name for messages: "Int32", "Vector3", "List<Single>".
std::string NameOf(const Type& type) {
  // An undescribed handle or pointer borrows the name of what it refers to, found by recursion, so
  // a message about a pointer to a described class still shows that class.
  if (type.Name() != "(undescribed)") return type.Name();
  if (type.Kind() == TypeKind::Handle || type.Kind() == TypeKind::Pointer) return NameOf(*type.ElementType());
  return "this value";
}

// Succeeds only when the entire text is one number that fits T. The value can change even on
// failure: "12px" stores 12 and returns false, so callers must look at the result first.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
  // std::from_chars does not accept a leading plus sign, so it is taken off here.
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// A number as YAML writes it: digits with an exponent, or ".inf", "-.inf", ".nan".
std::optional<double> ParseNumber(std::string_view text) {
  if (text == ".inf" || text == "+.inf" || text == ".Inf") return std::numeric_limits<double>::infinity();
  if (text == "-.inf" || text == "-.Inf") return -std::numeric_limits<double>::infinity();
  if (text == ".nan" || text == ".NaN") return std::numeric_limits<double>::quiet_NaN();
  // The infinities with a sign were matched above, so the plus can be dropped here before
  // std::from_chars, which would refuse it.
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters and values out of range for a double both give no number: "1.5x" stops
  // before the end, and "1e999" sets an error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Parses into a local first, so the target keeps its old value when the text does not fit. For
// uint8_t, "200" is stored while "300" overflows and returns false.
template <class T>
bool StoreWhole(std::string_view text, void* target) {
  T value{};
  if (!ParseWhole(text, value)) return false;
  std::memcpy(target, &value, sizeof value);
  return true;
}

// Tells a number that is too large for its type from text that is no number. Trying both signed
// and unsigned 64-bit covers negative values as well as those above the signed maximum; anything
// wider counts as not whole.
bool IsWhole(std::string_view text) {
  long long ignored = 0;
  unsigned long long ignoredUnsigned = 0;
  return ParseWhole(text, ignored) || ParseWhole(text, ignoredUnsigned);
}

// Only these spellings count, so "yes", "on" and "1" are not booleans.
std::optional<bool> ParseBoolean(std::string_view text) {
  if (text == "true" || text == "True" || text == "TRUE") return true;
  if (text == "false" || text == "False" || text == "FALSE") return false;
  return std::nullopt;
}

// Whether a handle to `element` may name an object of class `type`. Object itself is not described, so it is
// taken to be every object's base.
bool Holds(const Type& element, const Type& type) {
  return &element == &Type::Of<Object>() || element.IsAssignableFrom(type);
}

// The kinds that are read field by field; ReadPointer uses this to decide whether a "class" key
// may sit among the fields.
bool IsRecord(const Type& type) { return type.Kind() == TypeKind::Struct || type.Kind() == TypeKind::Class; }

}  // namespace

// The readers of the maths values, which are written as short lists.
struct ReaderAccess {
  // Reads a list whose length must be one of the given counts. The out array must have room for
  // the largest of them, and only the first count elements are written, so a caller can preset the
  // rest as defaults.
  static bool Floats(ValueReader& reader, const ContentNode& node, float* out, std::initializer_list<size_t> counts,
                     size_t& count, const char* what) {
    std::string allowed;
    for (size_t n : counts) allowed += (allowed.empty() ? "" : " or ") + std::to_string(n);
    if (!node.IsSequence()) return reader.Fault(node, what + std::string(" is a list of ") + allowed + " numbers");
    count = node.items.size();
    if (std::find(counts.begin(), counts.end(), count) == counts.end()) {
      return reader.Fault(node,
                          what + std::string(" is a list of ") + allowed + " numbers, not " + std::to_string(count));
    }
    bool ok = true;
    for (size_t i = 0; i < count; ++i) {
      // Read stands before "&& ok" so that it runs for every element even after a failure; the
      // other way round, the first fault would hide the later ones.
      ok = reader.Read(Type::Of<float>(), &out[i], node.items[i]) && ok;
    }
    return ok;
  }

  // Unlike Floats this takes a single permitted length, and a wrong length gives the same message
  // as a node that is no list.
  static bool Ints(ValueReader& reader, const ContentNode& node, int* out, size_t expected, const char* what) {
    if (!node.IsSequence() || node.items.size() != expected) {
      return reader.Fault(node, what + std::string(" is a list of ") + std::to_string(expected) + " whole numbers");
    }
    bool ok = true;
    for (size_t i = 0; i < expected; ++i) ok = reader.Read(Type::Of<int>(), &out[i], node.items[i]) && ok;
    return ok;
  }

  // "#RRGGBB" or "#RRGGBBAA" as bytes.
  static bool Hex(ValueReader& reader, const ContentNode& node, uint8_t (&bytes)[4]) {
    // The text goes to ParseHtmlColor as it is, so whatever names that function knows work
    // wherever a colour is written as text.
    const std::optional<Color32> color = ParseHtmlColor(node.text);
    if (!color) {
      return reader.Fault(node,
                          "a colour is [r, g, b], [r, g, b, a], \"#RRGGBB\" or a colour name, not '" + node.text + "'");
    }
    bytes[0] = color->r;
    bytes[1] = color->g;
    bytes[2] = color->b;
    bytes[3] = color->a;
    return true;
  }

  using Custom = bool (*)(ValueReader&, void*, const ContentNode&);

  // Built once, on the first call, and keyed by the C++ type so that Read can look it up with the
  // type's identity. An entry here takes the place of the field-by-field reader. The lambdas
  // capture nothing, which is what lets them be stored as plain function pointers.
  static const std::unordered_map<std::type_index, Custom>& Customs() {
    static const std::unordered_map<std::type_index, Custom> customs = {
        {typeid(Vector2),
         [](ValueReader& r, void* t, const ContentNode& n) {
           float v[2];
           size_t count;
           // The numbers land in a local array and the target is assigned only after all of them
           // were read, so a faulty list leaves the old vector whole. The other maths readers work
           // the same way.
           if (!Floats(r, n, v, {2}, count, "a Vector2")) return false;
           *static_cast<Vector2*>(t) = {v[0], v[1]};
           return true;
         }},
        {typeid(Vector3),
         [](ValueReader& r, void* t, const ContentNode& n) {
           float v[3];
           size_t count;
           if (!Floats(r, n, v, {3}, count, "a Vector3")) return false;
           *static_cast<Vector3*>(t) = {v[0], v[1], v[2]};
           return true;
         }},
        {typeid(Vector4),
         [](ValueReader& r, void* t, const ContentNode& n) {
           float v[4];
           size_t count;
           if (!Floats(r, n, v, {4}, count, "a Vector4")) return false;
           *static_cast<Vector4*>(t) = {v[0], v[1], v[2], v[3]};
           return true;
         }},
        {typeid(Vector2Int),
         [](ValueReader& r, void* t, const ContentNode& n) {
           int v[2];
           if (!Ints(r, n, v, 2, "a Vector2Int")) return false;
           static_cast<Vector2Int*>(t)->x = v[0];
           static_cast<Vector2Int*>(t)->y = v[1];
           return true;
         }},
        {typeid(Vector3Int),
         [](ValueReader& r, void* t, const ContentNode& n) {
           int v[3];
           if (!Ints(r, n, v, 3, "a Vector3Int")) return false;
           static_cast<Vector3Int*>(t)->x = v[0];
           static_cast<Vector3Int*>(t)->y = v[1];
           static_cast<Vector3Int*>(t)->z = v[2];
           return true;
         }},
        {typeid(Quaternion),
         [](ValueReader& r, void* t, const ContentNode& n) {
           float v[4];
           size_t count;
           // Both forms are told apart by length alone: three numbers are passed to
           // Quaternion::Euler, four are taken as the components in the order written.
           if (!Floats(r, n, v, {3, 4}, count, "a rotation")) return false;
           *static_cast<Quaternion*>(t) =
               count == 3 ? Quaternion::Euler(v[0], v[1], v[2]) : Quaternion{v[0], v[1], v[2], v[3]};
           return true;
         }},
        {typeid(Color),
         [](ValueReader& r, void* t, const ContentNode& n) {
           // Text gives bytes that are scaled to the range 0 to 1, so "#FF8000" has red 1, green
           // 128/255 (about 0.502) and blue 0.
           if (n.IsScalar()) {
             uint8_t bytes[4];
             if (!Hex(r, n, bytes)) return false;
             *static_cast<Color*>(t) = {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
             return true;
           }
           // Alpha is preset to 1 because a list of three overwrites only the first three slots:
           // [1, 0, 0] becomes an opaque red.
           float v[4] = {0, 0, 0, 1};
           size_t count;
           if (!Floats(r, n, v, {3, 4}, count, "a colour")) return false;
           *static_cast<Color*>(t) = {v[0], v[1], v[2], v[3]};
           return true;
         }},
        {typeid(Color32),
         [](ValueReader& r, void* t, const ContentNode& n) {
           // The preset alpha of 255 survives a list of three. List elements here are bytes, not
           // fractions, so [255, 128, 0] is valid, while 256 or 0.5 is a fault from the UInt8
           // reader.
           uint8_t bytes[4] = {0, 0, 0, 255};
           if (n.IsScalar()) {
             if (!Hex(r, n, bytes)) return false;
           } else {
             if (!n.IsSequence() || (n.items.size() != 3 && n.items.size() != 4)) {
               return r.Fault(n, "a Color32 is a list of 3 or 4 bytes, or \"#RRGGBB\"");
             }
             bool ok = true;
             for (size_t i = 0; i < n.items.size(); ++i) ok = r.Read(Type::Of<uint8_t>(), &bytes[i], n.items[i]) && ok;
             if (!ok) return false;
           }
           *static_cast<Color32*>(t) = {bytes[0], bytes[1], bytes[2], bytes[3]};
           return true;
         }},
        {typeid(Rect),
         [](ValueReader& r, void* t, const ContentNode& n) {
           float v[4];
           size_t count;
           if (!Floats(r, n, v, {4}, count, "a Rect ([x, y, width, height])")) return false;
           *static_cast<Rect*>(t) = {v[0], v[1], v[2], v[3]};
           return true;
         }},
        {typeid(EventBinding), [](ValueReader& r, void* t, const ContentNode& n) { return r.ReadEventBinding(t, n); }},
    };
    return customs;
  }
};

namespace Detail {

// Registering the same pointer type again replaces the earlier function. The table keeps the
// address of the type, so the Type object must live as long as the table is used.
void AddPointerBase(const Type& pointerType, PointerAssign assign) {
  PointerBases& bases = ThePointerBases();
  std::lock_guard lock(bases.mutex);
  bases.byType[&pointerType] = assign;
}

}  // namespace Detail

// Fields are searched first, so a field hides a property of the same name. A property counts only
// when it is public and can be written; when nothing fits, both pointers are null and the result
// tests as false.
ContentMember FindContentMember(const Type& type, std::string_view name) {
  if (const FieldInfo* field = type.FindField(name, InstanceMembers)) return {field, nullptr};
  const PropertyInfo* property = type.FindProperty(name, MemberFlags::Instance | MemberFlags::Public);
  if (property && property->CanWrite()) return {nullptr, property};
  return {};
}

// The result is false in every case, so a reader can record a problem and leave in one statement,
// as in "return Fault(...)".
bool ValueReader::Fault(const ContentNode& at, std::string message) {
  faults_.Add(at, std::move(message));
  return false;
}

// Sets one member from a node. A field is filled in place, while a property is read into a
// temporary and then passed to its setter. The instance must already point to the class that
// declares the member, which ReadRecord arranges with Upcast.
bool ValueReader::ReadMember(const FieldInfo* field, const PropertyInfo* property, void* instance,
                             const ContentNode& node) {
  if (field) return Read(field->FieldType(), field->Address(instance), node);
  const Type& type = property->PropertyType();
  // Starting from the current value lets a record property keep the parts the content leaves out.
  Any value = property->CanRead() ? property->GetValue(instance) : Any::Default(type);
  // Read writes through the raw address as an object of the property's type, so a getter result
  // that holds another type, or nothing, has to be replaced by a default first.
  if (value.GetType() != &type) value = Any::Default(type);
  if (!value.HasValue()) return Fault(node, "the property " + property->Name() + " cannot be set from content");
  // The setter is not called after a fault, so the property keeps its value even if some parts of
  // the temporary were filled.
  if (!Read(type, value.Data(), node)) return false;
  // A setter can run checks of its own and throw; catching that here ties the message to the node
  // and lets the remaining members be read.
  try {
    property->SetValue(instance, value);
  } catch (const std::exception& error) {
    return Fault(node, "the property " + property->Name() + " refused the value: " + error.what());
  }
  return true;
}

// The target must point to a live object of exactly the given type, since the readers cast the
// address without checking it. What the target holds after a false result depends on the kind: a
// scalar is unchanged, a list is emptied, a record may be partly filled.
bool ValueReader::Read(const Type& type, void* target, const ContentNode& node) {
  switch (type.Kind()) {
    case TypeKind::Boolean:
    case TypeKind::Char:
    case TypeKind::Int8:
    case TypeKind::UInt8:
    case TypeKind::Int16:
    case TypeKind::UInt16:
    case TypeKind::Int32:
    case TypeKind::UInt32:
    case TypeKind::Int64:
    case TypeKind::UInt64:
    case TypeKind::Float:
    case TypeKind::Double:
    case TypeKind::Decimal: return ReadScalar(type, target, node);
    case TypeKind::String: {
      const ContainerOps& ops = type.Container();
      // The String kind covers both a plain and an optional string, and the presence of emplace
      // tells them apart. Null empties the first and resets the second.
      const bool optional = ops.emplace != nullptr;
      // Quotes make the difference between no value and text, so a quoted null is stored as the
      // word itself.
      if (node.IsNull() && !node.quoted) {
        if (optional) {
          ops.reset(target);
        } else {
          static_cast<std::string*>(target)->clear();
        }
        return true;
      }
      // Any scalar will do, quoted or not: an unquoted 12 fills a string with "12".
      if (!node.IsScalar()) return Fault(node, "expected text, not " + std::string(node.Describe()));
      *static_cast<std::string*>(optional ? ops.emplace(target) : target) = node.text;
      return true;
    }
    case TypeKind::Enum: return ReadEnum(type, target, node);
    case TypeKind::Struct:
    case TypeKind::Class: {
      // The custom readers must be asked before ReadRecord, which would otherwise expect these
      // types as maps or lists of their described fields.
      const auto& customs = ReaderAccess::Customs();
      if (auto found = customs.find(type.Identity()); found != customs.end()) return found->second(*this, target, node);
      return ReadRecord(type, target, node);
    }
    case TypeKind::List:
    case TypeKind::Array: return ReadList(type, target, node);
    case TypeKind::Dictionary: return ReadDictionary(type, target, node);
    case TypeKind::Optional: {
      const ContainerOps& ops = type.Container();
      if (node.IsNull()) {
        ops.reset(target);
        return true;
      }
      // The inner value is made first, because the recursive Read needs an address to fill; a
      // fault inside it does not reset the optional again.
      return Read(*type.ElementType(), ops.emplace(target), node);
    }
    case TypeKind::Pointer: return ReadPointer(type, target, node);
    case TypeKind::Handle: return ReadHandle(type, target, node);
    case TypeKind::Variant: return ReadVariant(*static_cast<Any*>(target), node);
    default: return Fault(node, "values of " + NameOf(type) + " cannot be written in content");
  }
}

// Converts one scalar by the exact kind of the type. Each branch writes to the target only after
// the text was parsed and found in range, so a fault leaves the old value.
bool ValueReader::ReadScalar(const Type& type, void* target, const ContentNode& node) {
  const char* what = type.IsInteger()                   ? "a whole number"
                     : type.Kind() == TypeKind::Boolean ? "true or false"
                     : type.Kind() == TypeKind::Char    ? "one character"
                                                        : "a number";
  if (!node.IsScalar()) return Fault(node, "expected " + std::string(what) + ", not " + node.Describe());
  const std::string& text = node.text;
  // Chooses the clearer of two messages. For a UInt8, "300" is whole and so is reported as out of
  // range, while "3.5" is reported as not a whole number. It returns false, which the branches
  // below pass on.
  const auto bad = [&] {
    if (type.IsInteger() && IsWhole(text)) return Fault(node, "'" + text + "' is out of range for " + type.Name());
    return Fault(node, "'" + text + "' is not " + what);
  };
  switch (type.Kind()) {
    case TypeKind::Boolean: {
      const std::optional<bool> value = ParseBoolean(text);
      if (!value) return bad();
      *static_cast<bool*>(target) = *value;
      return true;
    }
    case TypeKind::Char: {
      const std::u16string units = Utf8ToUtf16(text);
      // A Char is one UTF-16 unit. Empty text is refused, and so is a character outside the basic
      // plane, such as an emoji, because it takes two units.
      if (units.size() != 1) return bad();
      *static_cast<char16_t*>(target) = units[0];
      return true;
    }
    case TypeKind::Int8: return StoreWhole<int8_t>(text, target) || bad();
    case TypeKind::UInt8: return StoreWhole<uint8_t>(text, target) || bad();
    case TypeKind::Int16: return StoreWhole<int16_t>(text, target) || bad();
    case TypeKind::UInt16: return StoreWhole<uint16_t>(text, target) || bad();
    case TypeKind::Int32: return StoreWhole<int32_t>(text, target) || bad();
    case TypeKind::UInt32: return StoreWhole<uint32_t>(text, target) || bad();
    case TypeKind::Int64: return StoreWhole<int64_t>(text, target) || bad();
    case TypeKind::UInt64: return StoreWhole<uint64_t>(text, target) || bad();
    case TypeKind::Float: {
      const std::optional<double> value = ParseNumber(text);
      if (!value) return bad();
      // Text is parsed as a double, so "1e39" gets this far and must be refused before narrowing.
      // Written infinities and NaN are not finite and pass through.
      if (std::isfinite(*value) && std::fabs(*value) > std::numeric_limits<float>::max()) {
        return Fault(node, "'" + text + "' is out of range for Single");
      }
      *static_cast<float*>(target) = static_cast<float>(*value);
      return true;
    }
    case TypeKind::Double: {
      const std::optional<double> value = ParseNumber(text);
      if (!value) return bad();
      *static_cast<double*>(target) = *value;
      return true;
    }
    case TypeKind::Decimal: {
      // Parsed straight from the text and not by way of ParseNumber, so a value such as 0.1 is not
      // first rounded to a binary fraction.
      const std::optional<Decimal> value = Decimal::TryParse(text);
      if (!value) return bad();
      *static_cast<Decimal*>(target) = *value;
      return true;
    }
    default: return bad();
  }
}

// Works in two passes: first the names are gathered, each with the node to blame for it, then they
// are looked up and combined. A flags enum may be given as "A, B" or as a list; any other enum
// takes a single name.
bool ValueReader::ReadEnum(const Type& type, void* target, const ContentNode& node) {
  const auto members = [&] {
    std::string names;
    for (const EnumMember& member : type.EnumMembers()) names += (names.empty() ? "" : ", ") + member.name;
    return names;
  };
  std::vector<const ContentNode*> parts;
  std::vector<std::string> names;
  if (node.IsScalar()) {
    std::string_view rest = node.text;
    while (true) {
      // Only a flags enum is split at commas. With no comma the search gives npos, for which
      // substr takes all the rest and the loop ends.
      const size_t comma = type.IsFlags() ? rest.find(',') : std::string_view::npos;
      std::string_view name = rest.substr(0, comma);
      while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
      while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
      names.emplace_back(name);
      parts.push_back(&node);
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  } else if (node.IsSequence() && type.IsFlags()) {
    for (const ContentNode& item : node.items) {
      if (!item.IsScalar()) return Fault(item, "expected a member of " + type.Name());
      names.push_back(item.text);
      parts.push_back(&item);
    }
  } else {
    return Fault(node, "expected a member of " + type.Name() + " (" + members() + "), not " + node.Describe());
  }
  int64_t value = 0;
  bool ok = true;
  for (size_t i = 0; i < names.size(); ++i) {
    const EnumMember* member = type.FindEnumMember(names[i]);
    if (!member) {
      ok = Fault(*parts[i], "'" + names[i] + "' is not a member of " + type.Name() + " (" + members() + ")");
      // The lookup goes on after an unknown name, so every wrong name in a list of flags gets its
      // own fault.
      continue;
    }
    // Flags with the values 1 and 4 combine to 5. A plain enum has one name, and combining it with
    // 0 gives its own value.
    value |= member->value;
  }
  // The target is written only when all names were known, so half a set of flags is never stored.
  if (ok) type.EnumFromInteger(target, value);
  return ok;
}

// Fills an existing object from a map of member names or from a short list of its fields. Members
// missing from a map keep the values they had. With skipClass, the "class" key has already been
// used by ReadPointer to choose the type and is not treated as a member.
bool ValueReader::ReadRecord(const Type& type, void* target, const ContentNode& node, bool skipClass) {
  const std::vector<const FieldInfo*> fields = type.Fields(InstanceMembers);
  if (fields.empty() && type.Properties().empty()) {
    // A class without fields is still named by a map holding only its class, as in a list of derived entries.
    const bool onlyClass = skipClass && node.IsMap() &&
                           std::all_of(node.entries.begin(), node.entries.end(),
                                       [](const auto& entry) { return entry.first.text == "class"; });
    if (onlyClass) return true;
    return Fault(node, "values of " + NameOf(type) + " cannot be written in content: it describes no fields");
  }
  if (node.IsSequence()) {
    // The short form matches values to fields by position alone, so the counts must agree. Adding
    // or reordering fields in a class changes what its existing short lists mean.
    if (node.items.size() != fields.size()) {
      return Fault(node, "a short list for " + type.Name() + " gives its " + std::to_string(fields.size()) +
                             " fields in order, not " + std::to_string(node.items.size()) + " values");
    }
    bool ok = true;
    for (size_t i = 0; i < fields.size(); ++i) {
      // An inherited field is addressed relative to the class that declares it, and that base part
      // may start at another address than the whole object, so the pointer is converted for each
      // field.
      void* owner = type.Upcast(target, fields[i]->DeclaringType());
      ok = Read(fields[i]->FieldType(), fields[i]->Address(owner), node.items[i]) && ok;
    }
    return ok;
  }
  if (!node.IsMap()) return Fault(node, "expected a map of the fields of " + type.Name() + ", not " + node.Describe());
  bool ok = true;
  for (const auto& [key, value] : node.entries) {
    if (skipClass && key.text == "class") continue;
    const ContentMember member = FindContentMember(type, key.text);
    if (!member) {
      ok = Fault(key, "the class " + type.Name() + " has no field '" + key.text + "'");
      // An unknown key is a fault but does not stop the loop, so the other members are still read
      // and checked.
      continue;
    }
    const Type& declaring = member.field ? member.field->DeclaringType() : member.property->DeclaringType();
    void* owner = type.Upcast(target, declaring);
    ok = ReadMember(member.field, member.property, owner, value) && ok;
  }
  return ok;
}

// A fixed array must be given exactly its own number of values and is filled in place, so null is
// refused. A growing list is replaced as a whole, and null empties it.
bool ValueReader::ReadList(const Type& type, void* target, const ContentNode& node) {
  const ContainerOps& ops = type.Container();
  const Type& element = *type.ElementType();
  if (!ops.at) return Fault(node, "lists of " + NameOf(element) + " cannot be written in content");
  if (type.Kind() == TypeKind::Array) {
    const size_t size = ops.size(target);
    if (!node.IsSequence() || node.items.size() != size) {
      return Fault(node, "expected a list of " + std::to_string(size) + " values");
    }
    bool ok = true;
    for (size_t i = 0; i < size; ++i) ok = Read(element, ops.at(target, i), node.items[i]) && ok;
    return ok;
  }
  if (node.IsNull()) {
    ops.clear(target);
    return true;
  }
  if (!node.IsSequence()) return Fault(node, "expected a list, not " + std::string(node.Describe()));
  if (!ops.append) return Fault(node, "lists of " + NameOf(element) + " cannot be written in content");
  // Clearing first means content replaces the earlier elements instead of adding to them.
  ops.clear(target);
  bool ok = true;
  // Each new element is filled straight after it is appended, before the next append could move
  // the storage and leave its address stale.
  for (const ContentNode& item : node.items) ok = Read(element, ops.append(target), item) && ok;
  // A list with a faulty element is left empty rather than with a hole (a null pointer, a half-read record).
  if (!ok) ops.clear(target);
  return ok;
}

// The target is emptied before anything is checked, so a node that is not a map leaves it empty.
// Unlike a list, a dictionary keeps its good entries after a fault: with Int32 keys, {1: a, x: b}
// keeps the entry for 1, reports x and returns false.
bool ValueReader::ReadDictionary(const Type& type, void* target, const ContentNode& node) {
  const ContainerOps& ops = type.Container();
  ops.clear(target);
  if (node.IsNull()) return true;
  if (!node.IsMap()) return Fault(node, "expected a map, not " + std::string(node.Describe()));
  const Type& keyType = *type.KeyType();
  bool ok = true;
  for (const auto& [key, value] : node.entries) {
    Any made = Any::Default(keyType);
    if (!made.HasValue()) return Fault(node, "maps keyed by " + NameOf(keyType) + " cannot be written in content");
    // Keys go through Read like values, so enum or number keys are converted and checked. When the
    // key is faulty its value is skipped, as there is no place to put it.
    if (!Read(keyType, made.Data(), key)) {
      ok = false;
      continue;
    }
    // The entry is inserted before its value is read, because Read fills the value at the address
    // that insert returns.
    ok = Read(*type.ElementType(), ops.insert(target, made.Data()), value) && ok;
  }
  return ok;
}

// Makes a new object for the pointer and fills it. Without a "class" key, or when it names the
// pointer's own class, emplace makes the object; a derived class has to be created through
// reflection and attached by the function registered with AddPointerBase.
bool ValueReader::ReadPointer(const Type& type, void* target, const ContentNode& node) {
  const ContainerOps& ops = type.Container();
  const Type& element = *type.ElementType();
  if (node.IsNull()) {
    ops.reset(target);
    return true;
  }
  const ContentNode* name = node.IsMap() ? node.Find("class") : nullptr;
  const Type* chosen = &element;
  if (name) {
    chosen = name->IsScalar() ? Type::Find(name->text) : nullptr;
    if (!chosen) return Fault(*name, "unknown class '" + name->text + "'");
    // This check comes before anything is created, so a class of another family cannot end up
    // behind a pointer to the element type.
    if (!chosen->Inherits(element)) {
      return Fault(*name, "the class " + chosen->Name() + " is not a kind of " + element.Name());
    }
  }
  if (chosen == &element) {
    if (!ops.emplace || element.IsAbstract()) {
      return Fault(node, "a " + element.Name() + " cannot be made here; name a derived class with 'class:'");
    }
    void* made = ops.emplace(target);
    // ReadRecord is called directly so that it can be told about the "class" key. The key is
    // skipped only if it was present, and the element kinds that are not records go through Read.
    if (IsRecord(element)) return ReadRecord(element, made, node, name != nullptr);
    return Read(element, made, node);
  }
  const Detail::PointerAssign assign = FindPointerBase(type);
  if (!assign) {
    return Fault(node, "a pointer to " + element.Name() + " cannot hold a derived class: " + element.Name() +
                           " is not registered for that");
  }
  if (chosen->IsAbstract() || !chosen->CanCreate())
    return Fault(node, "the class " + chosen->Name() + " cannot be made");
  // The shared Any owns the new object. It is handed to the assign function together with the base
  // address, so the pointer can refer to the base part while ownership stays with the complete
  // derived object.
  auto holder = std::make_shared<Any>(chosen->CreateInstance());
  const Type* held = holder->GetType();
  if (!held || held->Kind() != TypeKind::Pointer) return Fault(node, "the class " + chosen->Name() + " cannot be made");
  void* instance = held->Container().get(holder->Data());
  // The address of the base part can differ from that of the derived object, so the instance
  // itself must not be passed on as a pointer to the element.
  void* base = chosen->Upcast(instance, element);
  if (!base) return Fault(node, "the class " + chosen->Name() + " does not describe its base " + element.Name());
  // The fields are read with the derived class, so its own members can be named as well as the
  // inherited ones. The object is attached even when a field was faulty, and the result still
  // reports the failure.
  const bool ok = ReadRecord(*chosen, instance, node, true);
  assign(target, std::move(holder), base);
  return ok;
}

bool ValueReader::ReadHandle(const Type& type, void* target, const ContentNode& node) {
  const ContainerOps& ops = type.Container();
  if (node.IsNull()) {
    ops.reset(target);
    return true;
  }
  ObjectId id;
  std::vector<const Type*> methodTypes;
  if (!ResolveTarget(type, node, id, methodTypes)) return false;
  // An index of 0 means that no object was found to store, as when assets are only checked and not
  // loaded. The handle is then reset, and the read still counts as a success.
  if (id.index != 0) {
    ops.assign(target, id);
  } else {
    ops.reset(target);
  }
  return true;
}

// Finds a named part inside an asset and checks that its class fits the handle.
bool ValueReader::ResolvePart(const Type& element, const ContentNode& path, const ContentNode& part, ObjectId& id) {
  if (!path.IsScalar())
    return Fault(path, "an asset is named by its resource path, not " + std::string(path.Describe()));
  if (!part.IsScalar()) return Fault(part, "a part is named by its name, not " + std::string(part.Describe()));
  try {
    // Without loading, only the existence of the asset can be checked; the part's name and class
    // stay unchecked and the id is left alone.
    if (!load_) {
      if (!Resources::Exists(path.text, Type::Of<Asset>())) return Fault(path, "there is no asset '" + path.text + "'");
      return true;
    }
    const Ref<Asset> loaded = Resources::Load(path.text, Type::Of<Asset>());
    if (!loaded) return Fault(path, "there is no asset '" + path.text + "'");
    Object* found = loaded->FindPart(part.text);
    if (!found) return Fault(part, "the asset '" + path.text + "' has no part '" + part.text + "'");
    if (!Holds(element, found->GetType())) {
      return Fault(part, "the part '" + part.text + "' is a " + found->GetType().Name() +
                             ", which cannot fill a reference to " + element.Name());
    }
    id = found->Id();
    return true;
  } catch (const ContentError& error) {
    faults_.Add(error);
    return false;
  }
}

// Turns every written form of a reference into an object id: an asset path, an asset with a part,
// a template, or a scene object with an optional component. Only the scene resolver is given
// methodTypes, so the list stays empty for assets and templates, which ReadEventBinding relies on.
bool ValueReader::ResolveTarget(const Type& handleType, const ContentNode& node, ObjectId& id,
                                std::vector<const Type*>& methodTypes) {
  const Type& element = *handleType.ElementType();
  const Type& sceneObject = Type::Of<SceneObject>();
  const bool assetHandle = element.Inherits(Type::Of<Asset>());
  // Shared by the asset and template forms. When loading is off it checks only that the path
  // exists with the wanted type and leaves the id unset, so later steps must allow for an index of
  // 0.
  const auto asset = [&](const ContentNode& at, const Type& wanted) {
    if (!at.IsScalar()) return Fault(at, "an asset is named by its resource path, not " + std::string(at.Describe()));
    try {
      if (!load_) {
        if (!Resources::Exists(at.text, wanted)) {
          return Fault(at, "there is no " + wanted.Name() + " '" + at.text + "'");
        }
        return true;
      }
      Ref<Asset> loaded = Resources::Load(at.text, wanted);
      if (!loaded) return Fault(at, "there is no " + wanted.Name() + " '" + at.text + "'");
      id = loaded.Id();
      return true;
    } catch (const ContentError& error) {
      faults_.Add(error);
      return false;
    }
  };
  // Tested before the split by handle type, since a part may be an asset or another kind of
  // object. The keys must be exactly these two, in this order.
  if (node.IsMap() && node.entries.size() == 2 && node.entries[0].first.text == "asset" &&
      node.entries[1].first.text == "part") {
    return ResolvePart(element, node.entries[0].second, node.entries[1].second, id);
  }
  if (assetHandle) {
    if (node.IsMap() && node.entries.size() == 1 && node.entries[0].first.text == "asset") {
      return asset(node.entries[0].second, element);
    }
    return asset(node, element);
  }
  std::string_view path;
  const ContentNode* at = &node;
  // The handle's own type names the component when the content does not, so a plain object path is
  // enough for a handle to a component class. A "component" key replaces this default.
  const Type* component = element.Inherits(Type::Of<Component>()) ? &element : nullptr;
  if (node.IsScalar()) {
    path = node.text;
  } else if (node.IsMap()) {
    const ContentNode* objectPath = nullptr;
    for (const auto& [key, value] : node.entries) {
      if (key.text == "object") {
        objectPath = &value;
      } else if (key.text == "component") {
        component = value.IsScalar() ? Type::Find(value.text) : nullptr;
        if (!component) return Fault(value, "unknown class '" + value.text + "'");
        if (!component->Inherits(Type::Of<Component>())) {
          return Fault(value, "the class " + component->Name() + " is not a component class");
        }
      } else if (key.text == "template" || key.text == "asset") {
        // These keys settle the whole reference by themselves, so mixing them with object or
        // component would be ambiguous.
        if (node.entries.size() != 1) return Fault(key, "'" + key.text + "' stands alone in a reference");
        const Type& wanted = key.text == "template" ? Type::Of<Template>() : Type::Of<Asset>();
        if (key.text == "template" && !Holds(element, sceneObject)) {
          return Fault(key, "a template's root is a SceneObject, which cannot fill a reference to " + element.Name());
        }
        if (key.text == "asset" && !Holds(element, Type::Of<Asset>())) {
          return Fault(key, "an asset cannot fill a reference to " + element.Name());
        }
        if (!asset(value, wanted)) return false;
        // The id found so far is that of the template asset, while the reference is meant for its
        // root object, so it is swapped here. If the template or its root is missing, the id
        // becomes empty.
        if (key.text == "template" && id.index != 0) {
          auto* made = static_cast<Template*>(Object::Find(id));
          id = made && made->Root() ? made->Root()->Id() : ObjectId{};
        }
        return true;
      } else {
        return Fault(key,
                     "a reference has the keys object and component, or template, or asset; not '" + key.text + "'");
      }
    }
    if (!objectPath || !objectPath->IsScalar()) return Fault(node, "a reference names its object with 'object: path'");
    path = objectPath->text;
    // Later faults from the resolver then point to the path itself and not to the map around it.
    at = objectPath;
  } else {
    return Fault(node, "expected a reference (an object path), not " + std::string(node.Describe()));
  }
  // A "component" key can name any component class, so it must still be matched against the
  // handle. A handle to Object accepts every one of them.
  if (component && !Holds(element, *component)) {
    return Fault(node, "a " + component->Name() + " cannot fill a reference to " + element.Name());
  }
  // A bare path means the scene object itself, which fits only a handle to SceneObject, to one of
  // its bases or to Object.
  if (!component && !Holds(element, sceneObject)) {
    return Fault(node, "an object cannot fill a reference to " + element.Name() + "; name a component");
  }
  // The resolver is optional: a reader without one still gets this far for object paths, but
  // handles to assets and templates have already returned.
  if (!resolver_) return Fault(node, "objects cannot be referenced here, only assets and templates");
  return resolver_->Resolve(*at, path, component, id, methodTypes);
}

// With no declared type, the text decides, and the order of the tests matters: 7 becomes an
// int32_t, 3000000000 an int64_t, 2.5 a float. Testing for numbers with fractions first would turn
// whole numbers into floats.
bool ValueReader::ReadVariant(Any& target, const ContentNode& node) {
  if (node.IsNull()) {
    target.Reset();
    return true;
  }
  if (!node.IsScalar()) return Fault(node, "a value of any type is a number, true, false or text");
  const std::string& text = node.text;
  // Quotes force text, so "12" and "true" in quotes stay strings.
  if (node.quoted) {
    target = text;
  } else if (const std::optional<bool> flag = ParseBoolean(text)) {
    target = *flag;
  } else if (int32_t whole = 0; ParseWhole(text, whole)) {
    target = whole;
  } else if (int64_t wide = 0; ParseWhole(text, wide)) {
    target = wide;
  } else if (const std::optional<double> number = ParseNumber(text)) {
    target = static_cast<float>(*number);
  } else {
    target = text;
  }
  return true;
}

// Reads a target, a method and an optional argument, and checks the method against the target's
// classes. The keys are gathered first because the argument can be read only once the method, and
// with it the parameter type, is known, whatever order they are written in.
bool ValueReader::ReadEventBinding(void* target, const ContentNode& node) {
  auto& binding = *static_cast<EventBinding*>(target);
  if (!node.IsMap()) return Fault(node, "a binding is a map with target, method and an optional argument");
  const ContentNode* targetNode = nullptr;
  const ContentNode* methodNode = nullptr;
  const ContentNode* argumentNode = nullptr;
  for (const auto& [key, value] : node.entries) {
    if (key.text == "target") {
      targetNode = &value;
    } else if (key.text == "method") {
      methodNode = &value;
    } else if (key.text == "argument") {
      argumentNode = &value;
    } else {
      return Fault(key, "a binding has target, method and argument, not '" + key.text + "'");
    }
  }
  if (!targetNode || !methodNode) return Fault(node, "a binding needs a target and a method");
  if (!methodNode->IsScalar()) return Fault(*methodNode, "a method is named by text");
  binding.method = methodNode->text;
  // An argument left from an earlier read must not survive, since the paths below that fault or
  // find no parameter do not set one.
  binding.argument.Reset();
  ObjectId id;
  std::vector<const Type*> methodTypes;
  if (targetNode->IsNull()) return Fault(*targetNode, "a binding needs a target");
  // A handle to Object is used so that any class of target passes; the limit to objects and
  // components comes from the empty methodTypes check below.
  if (!ResolveTarget(Type::Of<Ref<Object>>(), *targetNode, id, methodTypes)) return false;
  binding.target = Ref<Object>::FromId(id);
  if (methodTypes.empty()) return Fault(*targetNode, "a binding's target is an object or a component");
  const MethodInfo* method = nullptr;
  for (const Type* type : methodTypes) {
    // The first class in the resolver's order that has a public instance method of this name wins,
    // even if a later class has one too.
    if ((method = type->FindMethod(binding.method, MemberFlags::Instance | MemberFlags::Public))) break;
  }
  if (!method) {
    std::string classes;
    for (const Type* type : methodTypes) classes += (classes.empty() ? "" : ", ") + type->Name();
    return Fault(*methodNode, "no method '" + binding.method + "' in " + classes);
  }
  const std::vector<ParameterInfo>& parameters = method->Parameters();
  if (parameters.size() > 1) {
    return Fault(*methodNode, "the method " + binding.method + " takes " + std::to_string(parameters.size()) +
                                  " arguments; a binding passes at most one");
  }
  if (parameters.empty()) {
    if (argumentNode) return Fault(*argumentNode, "the method " + binding.method + " takes no argument");
    return true;
  }
  const Type& parameter = parameters[0].type();
  // When the method takes a parameter but the content gives no argument, this default value is
  // what the binding passes.
  Any argument = Any::Default(parameter);
  if (!argument.HasValue()) return Fault(*methodNode, "the argument of " + binding.method + " cannot be made");
  // The argument is read into a local and stored only on success, so after a fault the binding's
  // argument stays empty.
  if (argumentNode && !Read(parameter, argument.Data(), *argumentNode)) return false;
  binding.argument = std::move(argument);
  return true;
}

}  // namespace Engine
