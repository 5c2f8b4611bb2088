/*
 * Builds node trees from JSON text or from plain values, and supplies the behaviour that node
 * classes fall back on. Parse puts a JsonReader on its first token and NodeOf consumes the rest
 * recursively, attaching children through Set and Add; Create reaches the same node classes by
 * walking the reflected type of a value. The base accessors raise, give nothing or return the
 * default, so a node class overrides just those it supports. Both text forms run the virtual Write
 * against a fresh JsonWriter.
 */
#include "storage/json/j_token.h"

#include <cstring>

#include "core/text/composite_format.h"
#include "core/type_builder.h"
#include "storage/json/j_array.h"
#include "storage/json/j_object.h"
#include "storage/json/json_reader.h"
#include "storage/json/json_writer.h"

namespace Zyn::Data::Json {

namespace {

// The node of the reader's current token; null for a token that starts no value.
JTokenPtr NodeOf(JsonReader& reader) {
  // On entry the reader stands on the first token of a value, and after a complete value it stands
  // on the last one. For [[1],2] the inner call stops at the inner ArrayEnd, so the outer loop's
  // next Read yields 2. Reading one token further here would lose a sibling.
  switch (reader.Token()) {
    case JsonToken::ObjectStart: {
      auto object = std::make_shared<JObject>();
      while (reader.Read() && reader.Token() != JsonToken::ObjectEnd) {
        if (reader.Token() != JsonToken::PropertyName) continue;
        // The name is copied before the next Read moves the reader on to the member's value.
        const std::string name = reader.StringValue();
        if (!reader.Read()) break;
        JTokenPtr node = NodeOf(reader);  // the reader bounds the depth of this recursion
        // A null node means that the token starts no value; the loop ends and the members gathered
        // so far are kept.
        if (!node) break;
        // Set replaces by name, so if the reader reports "a" twice, the later value wins but keeps
        // the first one's place in the order.
        object->Set(name, std::move(node));
      }
      return object;
    }
    case JsonToken::ArrayStart: {
      auto array = std::make_shared<JArray>();
      while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) {
        JTokenPtr node = NodeOf(reader);
        if (!node) break;
        array->Add(std::move(node));
      }
      return array;
    }
    case JsonToken::Int: return std::make_shared<JInt>(reader.IntValue());
    case JsonToken::Long: return std::make_shared<JLong>(reader.LongValue());
    // JLong is the widest integer node, so 9223372036854775808, one above its maximum, raises
    // rather than losing precision in a JDouble.
    case JsonToken::ULong:
      throw Core::InvalidCastError("The number " + std::string(reader.NumberText()) + " is beyond every node's range");
    case JsonToken::Float: return std::make_shared<JFloat>(reader.FloatValue());
    case JsonToken::Double: return std::make_shared<JDouble>(reader.DoubleValue());
    case JsonToken::String: return std::make_shared<JString>(reader.StringValue());
    case JsonToken::Boolean: return std::make_shared<JBool>(reader.BoolValue());
    case JsonToken::Null: return std::make_shared<JNull>();
    default: return nullptr;
  }
}

// Reads a plain value from an untyped address. Copying the bytes puts no demand on the address's
// alignment; T must match the type stored there, since nothing checks it.
template <class T>
T Load(const void* value) {
  T loaded;
  std::memcpy(&loaded, value, sizeof loaded);
  return loaded;
}

// A JTokenPtr, or a shared pointer to one of the node classes, as the node it holds.
JTokenPtr NodeHeldBy(const Core::Any& value) {
  const Core::Type& type = *value.GetType();
  // Null is returned just for a type that is no node pointer. A node pointer that is empty gives a
  // JNull below, so the caller can tell the two apart.
  if (type.Kind() != Core::TypeKind::Pointer || !Core::Type::Of<JToken>().IsAssignableFrom(*type.ElementType())) {
    return nullptr;
  }
  void* target = type.Container().get(value.Data());
  if (!target) return std::make_shared<JNull>();
  // The untyped address refers to the pointer's own element class, so it has to be converted to
  // the JToken base before the cast; casting it directly would assume that both start at the same
  // address.
  auto* node = static_cast<JToken*>(type.ElementType()->Upcast(target, Core::Type::Of<JToken>()));
  // This joins the existing ownership instead of starting a second one, which would delete the
  // node twice. It requires that a shared pointer already owns the node.
  return node->shared_from_this();
}

}  // namespace

const char* JTypeName(JType type) {
  switch (type) {
    case JType::None: return "None";
    case JType::Null: return "Null";
    case JType::Bool: return "Bool";
    case JType::Number: return "Number";
    case JType::String: return "String";
    case JType::Object: return "Object";
    case JType::Array: return "Array";
  }
  // Reached just for a number outside the enumeration, for example one cast from an integer.
  return "None";
}

void Describe(Core::TypeBuilder<JToken>& type) { type.Name("JToken", "Zyn.Data.Json").Module("Zyn"); }

JTokenPtr JToken::Parse(std::string_view json) {
  JsonReader reader(json);
  // No first token means empty text, which is a null result and not an error.
  if (!reader.Read()) return nullptr;
  return NodeOf(reader);
}

JTokenPtr JToken::OptParse(std::string_view json, JTokenPtr def) {
  try {
    return Parse(json);
  } catch (const std::exception&) {
    return def;
  }
}

// Chooses the node class from the kind of the value's reflected type and recurses for variants,
// optionals and elements. Cases that break out of the switch meet the exception at the end, so a
// new kind needs its own return.
JTokenPtr JToken::Create(const Core::Any& value) {
  using Core::TypeKind;
  if (!value) return std::make_shared<JNull>();
  const Core::Type& type = *value.GetType();
  const void* data = value.Data();
  switch (type.Kind()) {
    // A variant is unwrapped by one level per call, until a concrete kind or an empty value is
    // reached.
    case TypeKind::Variant: return Create(value.Get<Core::Any>());
    case TypeKind::String:
      // A text type with a getter may hold no text, which becomes a JNull; the others are read
      // directly as std::string.
      if (type.Container().get) {
        const void* text = type.Container().get(data);
        if (!text) return std::make_shared<JNull>();
        return std::make_shared<JString>(*static_cast<const std::string*>(text));
      }
      return std::make_shared<JString>(value.Get<std::string>());
    case TypeKind::Boolean: return std::make_shared<JBool>(Load<bool>(data));
    case TypeKind::Int32: return std::make_shared<JInt>(Load<int32_t>(data));
    case TypeKind::Float: return std::make_shared<JFloat>(Load<float>(data));
    case TypeKind::Int64: return std::make_shared<JLong>(Load<int64_t>(data));
    case TypeKind::Double: return std::make_shared<JDouble>(Load<double>(data));
    case TypeKind::Optional: {
      const void* held = type.Container().get(data);
      // Emptiness is tested before the element kind, so an empty optional of an unsupported type
      // still gives a JNull, while a filled one raises.
      if (!held) return std::make_shared<JNull>();
      const TypeKind inner = type.ElementType()->Kind();
      if (inner != TypeKind::Boolean && inner != TypeKind::Int32 && inner != TypeKind::Float &&
          inner != TypeKind::Int64 && inner != TypeKind::Double) {
        break;
      }
      return Create(Core::Any::FromAddress(*type.ElementType(), held));
    }
    case TypeKind::Pointer:
      // An existing node is handed over as it is, so storing the result elsewhere shares it with
      // its present owners.
      if (JTokenPtr node = NodeHeldBy(value)) return node;
      break;
    case TypeKind::List:
    case TypeKind::Array: {
      auto array = std::make_shared<JArray>();
      // std::vector<bool> packs its flags into bits, so its elements have no address for the
      // general loop below and are copied out one by one.
      if (&type == &Core::Type::Of<std::vector<bool>>()) {
        for (bool flag : value.Get<std::vector<bool>>()) array->Add(std::make_shared<JBool>(flag));
        return array;
      }
      const Core::ContainerOps& ops = type.Container();
      const size_t count = ops.size(data);
      for (size_t i = 0; i < count; ++i) {
        // Each element is viewed in place and converted by its own type: {{1,2},{}} becomes a
        // JArray of two JArrays, the second one empty. An element that cannot be converted raises
        // and the partly filled array is dropped.
        array->Add(Create(Core::Any::FromAddress(*type.ElementType(), ops.at(const_cast<void*>(data), i))));
      }
      return array;
    }
    // Just the entry count decides: an empty dictionary converts to an empty JArray, not a
    // JObject, and one with entries raises.
    case TypeKind::Dictionary:
      // A dictionary enumerates key-value pairs, which no node holds.
      if (type.Container().size(data) == 0) return std::make_shared<JArray>();
      throw JInvalidTypeException(
          Core::Format("Can not cast from {0} to {1}!",
                       "KeyValuePair<" + type.KeyType()->FullName() + "," + type.ElementType()->FullName() + ">",
                       Core::Type::Of<JToken>().FullName()));
    default: break;
  }
  throw JInvalidTypeException(value, Core::Type::Of<JToken>());
}

// These defaults raise with the operation's name, so a node class that forgets an override fails
// loudly. Get is the exception among the lookups: it answers with a JNone.
JTokenPtr JToken::operator[](int) const { throw JInvalidTypeException(*this, "Get[int]"); }
JTokenPtr JToken::operator[](std::string_view) const { throw JInvalidTypeException(*this, "Get[string]"); }
void JToken::Set(int, JTokenPtr) { throw JInvalidTypeException(*this, "Set[int]"); }
void JToken::Set(std::string_view, JTokenPtr) { throw JInvalidTypeException(*this, "Set[string]"); }
JTokenPtr JToken::Get(std::string_view path) const { return std::make_shared<JNone>(std::string(path)); }
int JToken::Count() const { throw JInvalidTypeException(*this, "Count"); }

Core::Any JToken::AsValue() const { throw JInvalidTypeException(*this, "AsValue"); }
bool JToken::AsBool() const { throw JInvalidTypeException(*this, "AsBool"); }
int32_t JToken::AsInt() const { throw JInvalidTypeException(*this, "AsInt"); }
int64_t JToken::AsLong() const { throw JInvalidTypeException(*this, "AsLong"); }
float JToken::AsFloat() const { throw JInvalidTypeException(*this, "AsFloat"); }
double JToken::AsDouble() const { throw JInvalidTypeException(*this, "AsDouble"); }
std::optional<std::string> JToken::AsString() const { throw JInvalidTypeException(*this, "AsString"); }
std::shared_ptr<JCollection> JToken::AsCollection() const { throw JInvalidTypeException(*this, "AsCollection"); }
std::shared_ptr<JArray> JToken::AsArray() const { throw JInvalidTypeException(*this, "AsArray"); }
std::shared_ptr<JObject> JToken::AsObject() const { throw JInvalidTypeException(*this, "AsObject"); }

Core::Any JToken::GetValue() const { return {}; }
std::optional<bool> JToken::GetBool() const { return std::nullopt; }
std::optional<int32_t> JToken::GetInt() const { return std::nullopt; }
std::optional<int64_t> JToken::GetLong() const { return std::nullopt; }
std::optional<float> JToken::GetFloat() const { return std::nullopt; }
std::optional<double> JToken::GetDouble() const { return std::nullopt; }
std::optional<std::string> JToken::GetString() const { return std::nullopt; }
std::shared_ptr<JCollection> JToken::GetCollection() const { return nullptr; }
std::shared_ptr<JArray> JToken::GetArray() const { return nullptr; }
std::shared_ptr<JObject> JToken::GetObject() const { return nullptr; }

// The node's kind does not match here, so the default goes back unchanged, even when it is null or
// empty.
Core::Any JToken::OptValue(Core::Any def) const { return def; }
bool JToken::OptBool(bool def) const { return def; }
int32_t JToken::OptInt(int32_t def) const { return def; }
int64_t JToken::OptLong(int64_t def) const { return def; }
float JToken::OptFloat(float def) const { return def; }
double JToken::OptDouble(double def) const { return def; }
std::optional<std::string> JToken::OptString(std::optional<std::string> def) const { return def; }
std::shared_ptr<JCollection> JToken::OptCollection(std::shared_ptr<JCollection> def) const { return def; }
std::shared_ptr<JArray> JToken::OptArray(std::shared_ptr<JArray> def) const { return def; }
std::shared_ptr<JObject> JToken::OptObject(std::shared_ptr<JObject> def) const { return def; }

// Calls the virtual overload, so a class that overrides that one changes this form too.
std::string JToken::OptString() const { return OptString(std::nullopt).value_or(""); }

std::shared_ptr<JCollection> JToken::OptCollection() const {
  // Null serves as the mark for "not this kind", because a matching node returns itself. The
  // replacement is made just when needed and is new on each call.
  std::shared_ptr<JCollection> found = OptCollection(nullptr);
  return found ? found : std::make_shared<JArray>();
}

std::shared_ptr<JArray> JToken::OptArray() const {
  std::shared_ptr<JArray> found = OptArray(nullptr);
  return found ? found : std::make_shared<JArray>();
}

std::shared_ptr<JObject> JToken::OptObject() const {
  std::shared_ptr<JObject> found = OptObject(nullptr);
  return found ? found : std::make_shared<JObject>();
}

// Tests the class, not Type: JNone and JNull sit directly under JToken, so they are not values
// although they are no collections either.
bool JToken::IsValue() const { return dynamic_cast<const JValue*>(this) != nullptr; }

std::string JToken::ToString() const {
  JsonWriter writer;
  Write(writer);
  return writer.Text();
}

std::string JToken::ToFormatString() const {
  JsonWriter writer;
  // Must be set before Write, which produces the whole output in one pass.
  writer.PrettyPrint = true;
  Write(writer);
  return writer.Text();
}

}  // namespace Zyn::Data::Json
