// The writing half of the mapper.

#include <charconv>
#include <cstring>
#include <initializer_list>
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

using Core::Type;
using Core::TypeKind;

template <class T>
T Load(const void* value) {
  // Through memcpy: a long long may stand where an int64_t is read.
  T loaded;
  // Copies sizeof(T) bytes, so T must have the width of the stored value.
  std::memcpy(&loaded, value, sizeof loaded);
  return loaded;
}

template <class T>
std::string IntegerText(T value) {
  // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion cannot
  // run out of room and its error code is not looked at.
  char buffer[24];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Follows optionals, pointers, handles and Any to the value they hold; null when they hold none.
const void* Unwrap(const Type*& type, const void* value) {
  // Wrappers can be nested, such as an Any that holds a pointer to an optional, so this goes round
  // until a kind that wraps nothing. `type` and `value` must move together, or the address would
  // be read as the wrong type.
  for (;;) {
    switch (type->Kind()) {
      case TypeKind::Variant: {
        const auto& any = *static_cast<const Core::Any*>(value);
        if (!any) return nullptr;
        type = any.GetType();
        value = any.Data();
        continue;
      }
      case TypeKind::Optional:
      case TypeKind::Pointer:
      case TypeKind::Handle:
        value = type->Container().get(value);
        if (!value) return nullptr;
        type = type->ElementType();
        continue;
      case TypeKind::String:
        // std::optional<std::string> shares the kind; it holds a std::string or nothing.
        if (type->Container().get) {
          // May become null for an empty optional text; it is returned like that, and callers test
          // for it.
          value = type->Container().get(value);
          type = &Type::Of<std::string>();
        }
        return value;
      default: return value;
    }
  }
}

// Takes one UTF-16 unit and gives one or more bytes: U+0041 becomes one byte, U+00E9 two.
std::string Utf8OfUnit(char16_t unit) { return Core::Utf16ToUtf8(std::u16string_view(&unit, 1)); }

// The member name under which a dictionary key is written.
std::string KeyText(const Type& type, const void* key) {
  switch (type.Kind()) {
    case TypeKind::String: {
      // Unwrap changes the pointer it is given, so it gets a local one. A key without text is
      // written as the empty name.
      const Type* resolved = &type;
      const void* text = Unwrap(resolved, key);
      return text ? *static_cast<const std::string*>(text) : std::string();
    }
    // A name is always text, so a bool key becomes a word with a capital letter, while a bool
    // value is written through the writer's own bool form.
    case TypeKind::Boolean: return Load<bool>(key) ? "True" : "False";
    case TypeKind::Char: return Utf8OfUnit(Load<char16_t>(key));
    case TypeKind::Int8: return IntegerText(Load<int8_t>(key));
    case TypeKind::UInt8: return IntegerText(Load<uint8_t>(key));
    case TypeKind::Int16: return IntegerText(Load<int16_t>(key));
    case TypeKind::UInt16: return IntegerText(Load<uint16_t>(key));
    case TypeKind::Int32: return IntegerText(Load<int32_t>(key));
    case TypeKind::UInt32: return IntegerText(Load<uint32_t>(key));
    case TypeKind::Int64: return IntegerText(Load<int64_t>(key));
    case TypeKind::UInt64: return IntegerText(Load<uint64_t>(key));
    case TypeKind::Float: return Core::FloatToString(Load<float>(key));
    case TypeKind::Double: return Core::DoubleToString(Load<double>(key));
    // Keys use the name of the enumeration's member, whereas WriteEnum writes values as numbers.
    case TypeKind::Enum: return type.EnumName(type.EnumToInteger(key));
    default:
      if (&type == &Type::Of<Core::Decimal>()) return static_cast<const Core::Decimal*>(key)->ToString();
      // Uses the default format of the date-time, not the DatetimeFormat that values get.
      if (&type == &Type::Of<Core::DateTime>()) return static_cast<const Core::DateTime*>(key)->ToString();
      if (&type == &Type::Of<Core::Guid>()) return static_cast<const Core::Guid*>(key)->ToString();
      return type.FullName();
  }
}

// The kinds that WriteValue writes straight away, as they are.
bool IsPlain(const Type& type) {
  switch (type.Kind()) {
    // An optional text has to pass through Unwrap first, because its address is not that of a
    // std::string.
    case TypeKind::String: return !type.Container().get;  // not an optional text
    case TypeKind::Float:
    case TypeKind::Double:
    case TypeKind::Int32:
    case TypeKind::Boolean:
    case TypeKind::Int64: return true;
    default: return false;
  }
}

// Writes a value of a plain kind.
void WritePlain(const Type& type, const void* value, JsonWriter& writer) {
  // The cases must cover every kind that IsPlain accepts. A kind missing here would write nothing,
  // and in an object that would leave a name without its value.
  switch (type.Kind()) {
    case TypeKind::String: writer.Write(std::string_view(*static_cast<const std::string*>(value))); return;
    case TypeKind::Float: writer.Write(Load<float>(value)); return;
    case TypeKind::Double: writer.Write(Load<double>(value)); return;
    case TypeKind::Int32: writer.Write(Load<int32_t>(value)); return;
    case TypeKind::Boolean: writer.Write(Load<bool>(value)); return;
    case TypeKind::Int64: writer.Write(Load<int64_t>(value)); return;
    default: return;
  }
}

// Lists call this ahead of its body, and objects come back to lists through WriteValue.
void WriteObject(const Type& type, const void* instance, JsonWriter& writer, int depth);
using BuiltInExporter = void (*)(const void* value, JsonWriter& writer);
const std::vector<std::pair<const Type*, BuiltInExporter>>& BaseExportersTable();

// A struct or class that WriteValue would write member by member: no exporter of its own, none built in.
bool IsRecord(const Type& type) {
  // Repeats the order of decisions in WriteValue, because lists use the answer to go straight to
  // WriteObject. A new way of exporting structs or classes there has to be excluded here too, or
  // list elements would come out differently from single values.
  if (type.Kind() != TypeKind::Struct && type.Kind() != TypeKind::Class) return false;
  if (ExporterFunc exporter; State().CustomExportersTable.Find(&type, exporter)) return false;
  for (const auto& [exported, exporter] : BaseExportersTable()) {
    if (exported == &type) return false;
  }
  return true;
}

void WriteList(const Type& type, const void* list, JsonWriter& writer, int depth) {
  writer.WriteArrayStart();
  // std::vector<bool> packs its flags into bits, so an element has no address to hand on. Each
  // flag is copied into a real bool first.
  if (&type == &Type::Of<std::vector<bool>>()) {
    for (bool flag : *static_cast<const std::vector<bool>*>(list)) {
      WriteValue(Type::Of<bool>(), &flag, writer, depth + 1);
    }
  } else {
    const Type& element = *type.ElementType();
    const Core::ContainerOps& ops = type.Container();
    const size_t count = ops.size(list);
    // The element type is judged once for the whole list, which saves the lookups per element. At
    // depth 100 the elements would be at 101, so both short cuts are closed and WriteValue raises
    // the depth error; an empty list at depth 100 is still written.
    if (IsPlain(element) && depth + 1 <= JsonMapper::MaxNestingDepth) {
      for (size_t i = 0; i < count; ++i) WritePlain(element, ops.at(const_cast<void*>(list), i), writer);
    } else if (IsRecord(element) && depth + 1 <= JsonMapper::MaxNestingDepth) {
      for (size_t i = 0; i < count; ++i) WriteObject(element, ops.at(const_cast<void*>(list), i), writer, depth + 1);
    } else {
      // Also the way for elements that are optionals, pointers or Any, as each may hold null or a
      // different type.
      for (size_t i = 0; i < count; ++i) WriteValue(element, ops.at(const_cast<void*>(list), i), writer, depth + 1);
    }
  }
  writer.WriteArrayEnd();
}

void WriteDictionary(const Type& type, const void* dictionary, JsonWriter& writer, int depth) {
  // The callback captures nothing, so all it needs travels through the context pointer. The struct
  // lives on this stack frame, which is enough as long as forEach calls back before it returns.
  // Its depth is already that of the values.
  struct Visit {
    const Type& key;
    const Type& value;
    JsonWriter& writer;
    int depth;
  } visit{*type.KeyType(), *type.ElementType(), writer, depth + 1};
  writer.WriteObjectStart();
  type.Container().forEach(dictionary, &visit, [](void* context, const void* key, const void* value) {
    auto& at = *static_cast<Visit*>(context);
    at.writer.WritePropertyName(KeyText(at.key, key));
    WriteValue(at.value, value, at.writer, at.depth);
  });
  writer.WriteObjectEnd();
}

WritePlan BuildWritePlan(const Type& type) {
  WritePlan plan;
  for (const PropertyMetadata& member : JsonMapper::TypeProperties(type)) {
    // Work that is the same for every instance is done here once: quoting the name, and finding
    // out whether the member is the type's own. Only fields can be plain, since a property's value
    // arrives in an Any. The plan points into the cached member list and does not own it.
    plan.members.push_back({&member, JsonWriter::QuotedName(member.Info->Name()),
                            &member.Info->DeclaringType() == &type, member.IsField && IsPlain(*member.Type)});
  }
  return plan;
}

// The type's plan; a list of records asks for the same type again and again, so the last one is kept at hand.
const WritePlan& PlanOf(const Type& type) {
  // One pair per thread, so a repeated request touches neither the shared cache nor another
  // thread's pair. The kept pointer is valid only while the cached plan stays in place, so plans
  // must not be removed or moved.
  thread_local const Type* lastType = nullptr;
  thread_local const WritePlan* lastPlan = nullptr;
  if (lastType != &type) {
    // Fetched before lastType changes: if building the plan throws, the old type and the old plan
    // still belong together.
    lastPlan = &State().writePlans.Get(type, &BuildWritePlan);
    lastType = &type;
  }
  return *lastPlan;
}

void WriteObject(const Type& type, const void* instance, JsonWriter& writer, int depth) {
  writer.WriteObjectStart();
  // Below the depth limit, plain fields go out without WriteValue's look at what they are.
  const bool shallow = depth + 1 <= JsonMapper::MaxNestingDepth;
  for (const WritePlan::Member& planned : PlanOf(type).members) {
    const PropertyMetadata& member = *planned.metadata;
    // An inherited member needs the address of its base part, which can differ from that of the
    // whole object; for the type's own members the conversion is skipped.
    void* self = planned.declaredHere ? const_cast<void*>(instance)
                                      : type.Upcast(const_cast<void*>(instance), member.Info->DeclaringType());
    if (member.IsField) {
      const auto& field = static_cast<const Core::FieldInfo&>(*member.Info);
      writer.WritePropertyName(field.Name(), planned.quoted);
      if (planned.plain && shallow) {
        WritePlain(*member.Type, field.Address(self), writer);
      } else {
        WriteValue(field.FieldType(), field.Address(self), writer, depth + 1);
      }
    } else {
      const auto& property = static_cast<const Core::PropertyInfo&>(*member.Info);
      // Has to come before the name is written, otherwise an unreadable property would leave a
      // name with no value after it.
      if (!property.CanRead()) continue;
      // The getter runs before the name goes out, so one that throws leaves no dangling name. The
      // local also keeps the value alive while it is being written.
      const Core::Any value = property.GetValue(self);
      writer.WritePropertyName(property.Name(), planned.quoted);
      // Passed as an Any, so that WriteValue unwraps it and goes by the type it really holds.
      WriteValue(Type::Of<Core::Any>(), &value, writer, depth + 1);
    }
  }
  writer.WriteObjectEnd();
}

// Float components in the invariant general format, joined by "," without blanks.
void WriteFloats(std::initializer_list<float> components, JsonWriter& writer) {
  std::string text;
  for (float component : components) {
    // Empty text marks the first component, which gets no comma: 0.5 and 1.5 give "0.5,1.5".
    if (!text.empty()) text += ',';
    text += Core::FloatToString(component);
  }
  writer.Write(std::string_view(text));
}

using BuiltInExporter = void (*)(const void* value, JsonWriter& writer);

template <class T>
const T& As(const void* value) {
  // Unchecked: the cast is right only because an exporter runs solely for the type it is paired
  // with in the table.
  return *static_cast<const T*>(value);
}

// Date-times go out to the second in the invariant culture's general form; fractions and the kind are lost.
constexpr std::string_view DatetimeFormat = "MM/dd/yyyy HH:mm:ss";

const std::vector<std::pair<const Type*, BuiltInExporter>>& BaseExportersTable() {
  // Built on first use and constant afterwards, so threads can read it without a lock. Entries are
  // found by the address of their type, which makes their order irrelevant.
  static const std::vector<std::pair<const Type*, BuiltInExporter>> table = {
      {&Type::Of<Core::DateTime>(),
       [](const void* v, JsonWriter& w) { w.Write(std::string_view(As<Core::DateTime>(v).ToString(DatetimeFormat))); }},
      {&Type::Of<Core::Guid>(),
       [](const void* v, JsonWriter& w) { w.Write(std::string_view(As<Core::Guid>(v).ToString())); }},
      {&Type::Of<Engine::Texture>(),
       [](const void* v, JsonWriter& w) {
         // The encoded text is a temporary that lasts until the end of this statement, so the view
         // stays valid during Write. Keeping the view for a later statement would leave it
         // dangling.
         w.Write(std::string_view(Extension::Base64::Encode(Engine::EncodePng(As<Engine::Texture>(v)))));
       }},
      {&Type::Of<Core::Decimal>(),
       [](const void* v, JsonWriter& w) { w.WriteNumberText(As<Core::Decimal>(v).ToString()); }},
      {&Type::Of<Core::Vector2>(),
       [](const void* v, JsonWriter& w) {
         WriteFloats({As<Core::Vector2>(v).x, As<Core::Vector2>(v).y}, w);
       }},
      {&Type::Of<Core::Vector3>(),
       [](const void* v, JsonWriter& w) {
         const auto& vector = As<Core::Vector3>(v);
         WriteFloats({vector.x, vector.y, vector.z}, w);
       }},
      {&Type::Of<Core::Vector4>(),
       [](const void* v, JsonWriter& w) {
         const auto& vector = As<Core::Vector4>(v);
         WriteFloats({vector.x, vector.y, vector.z, vector.w}, w);
       }},
      {&Type::Of<Core::Quaternion>(),
       [](const void* v, JsonWriter& w) {
         const auto& rotation = As<Core::Quaternion>(v);
         WriteFloats({rotation.x, rotation.y, rotation.z, rotation.w}, w);
       }},
      {&Type::Of<Core::Color>(),
       [](const void* v, JsonWriter& w) {
         const auto& colour = As<Core::Color>(v);
         WriteFloats({colour.r, colour.g, colour.b, colour.a}, w);
       }},
  };
  return table;
}

// The exporters that come with the mapper: the number kinds that JSON writes through a wider one, decimals, and the
// maths values as strings of their components.
bool WriteBuiltIn(const Type& type, const void* value, JsonWriter& writer) {
  // The table goes first because its entries are matched by exact type; the switch after it goes
  // by kind. False tells WriteValue to try enumerations and objects next.
  for (const auto& [exported, exporter] : BaseExportersTable()) {
    if (exported == &type) {
      exporter(value, writer);
      return true;
    }
  }
  switch (type.Kind()) {
    // All values of the 8- and 16-bit kinds fit into int32_t, so widening loses nothing.
    case TypeKind::UInt8: writer.Write(int32_t(Load<uint8_t>(value))); return true;
    case TypeKind::Int8: writer.Write(int32_t(Load<int8_t>(value))); return true;
    case TypeKind::Int16: writer.Write(int32_t(Load<int16_t>(value))); return true;
    case TypeKind::UInt16: writer.Write(int32_t(Load<uint16_t>(value))); return true;
    // Goes through 64 bits because a value such as 4000000000 is beyond int32_t.
    case TypeKind::UInt32: writer.Write(uint64_t(Load<uint32_t>(value))); return true;
    case TypeKind::UInt64: writer.Write(Load<uint64_t>(value)); return true;
    case TypeKind::Char: writer.Write(std::string_view(Utf8OfUnit(Load<char16_t>(value)))); return true;
    default: return false;
  }
}

void WriteEnum(const Type& type, const void* value, JsonWriter& writer) {
  const int64_t number = type.EnumToInteger(value);
  // 64-bit enumerations, and unsigned 32-bit ones past the signed range, go out unsigned.
  if (type.Ops().size == 8 || number > INT32_MAX) {
    writer.Write(uint64_t(number));
  } else {
    writer.Write(int32_t(number));
  }
}

}  // namespace

void WriteValue(const Type& declared, const void* value, JsonWriter& writer, int depth) {
  const Type* type = &declared;
  // Comes first, so that everything below sees the type really held. Wrappers add no depth: a
  // pointer inside an Any counts as the one value it leads to.
  value = Unwrap(type, value);
  // The outermost value has depth 0, so 100 still passes and 101 raises. The test precedes the one
  // for null, so a null that lies too deep raises as well, with an empty type name.
  if (depth > JsonMapper::MaxNestingDepth) {
    throw JsonException(Core::Format("Max allowed object depth reached while trying to export from type {0}",
                                     value ? type->FullName() : std::string()));
  }
  if (!value) {
    writer.WriteNull();
    return;
  }
  // These kinds are settled before the exporter table is consulted, so an exporter registered for
  // int32_t, a string or a list type is not called from here.
  switch (type->Kind()) {
    case TypeKind::String: writer.Write(std::string_view(*static_cast<const std::string*>(value))); return;
    case TypeKind::Float: writer.Write(Load<float>(value)); return;
    case TypeKind::Double: writer.Write(Load<double>(value)); return;
    case TypeKind::Int32: writer.Write(Load<int32_t>(value)); return;
    case TypeKind::Boolean: writer.Write(Load<bool>(value)); return;
    case TypeKind::Int64: writer.Write(Load<int64_t>(value)); return;
    case TypeKind::Array:
    case TypeKind::List: WriteList(*type, value, writer, depth); return;
    case TypeKind::Dictionary: WriteDictionary(*type, value, writer, depth); return;
    default: break;
  }
  // Asked before the built-in exporters, so a registration for a type such as Core::Guid replaces
  // the built-in form. The exporter must write exactly one value, or the surrounding array or
  // object is broken.
  if (ExporterFunc exporter; State().CustomExportersTable.Find(type, exporter)) {
    exporter(Core::Any::FromAddress(*type, value), writer);
    return;
  }
  if (WriteBuiltIn(*type, value, writer)) return;
  switch (type->Kind()) {
    case TypeKind::Enum: WriteEnum(*type, value, writer); return;
    case TypeKind::Struct:
    case TypeKind::Class: WriteObject(*type, value, writer, depth); return;
    default: throw JsonException("Type " + type->FullName() + " can't be exported to JSON");
  }
}

}  // namespace Detail

std::string JsonMapper::ToJson(const Core::Type& type, const void* value, bool pretty) {
  const Core::Type* resolved = &type;
  // Unwrapping only tests for null here: an empty optional or a pointer to nothing raises just
  // like a null address. This happens before the lock is taken and the shared writer touched.
  if (!value || !Detail::Unwrap(resolved, value)) throw Core::ArgumentNullError("Value cannot be null.", "obj");
  Detail::MapperState& state = Detail::State();
  std::lock_guard lock(state.staticWriterLock);
  // Clears what the previous call left behind, including half a document if that call ended in an
  // exception.
  state.staticWriter.Reset();
  state.staticWriter.PrettyPrint = pretty;
  Detail::WriteValue(type, value, state.staticWriter, 0);
  // The returned string is made before the lock is released, so another thread cannot reset the
  // writer under it.
  return state.staticWriter.Text();
}

void JsonMapper::ToJson(const Core::Type& type, const void* value, JsonWriter& writer) {
  const Core::Any none{};
  if (!value) {
    // An empty Any stands in for the missing value, because WriteValue unwraps it to null before
    // it looks at a kind.
    Detail::WriteValue(Core::Type::Of<Core::Any>(), &none, writer, 0);
  } else {
    // Depth counts from 0 at this value, whatever the caller's writer already has open.
    Detail::WriteValue(type, value, writer, 0);
  }
}

}  // namespace Zyn::Data::Json
