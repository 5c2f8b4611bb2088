#pragma once

// A small JSON document model: text parsed into a tree of typed nodes with tolerant accessors, changed, and written
// back. Nodes are shared (`JTokenPtr`) and always made with std::make_shared, since collections hand out themselves;
// a node may sit in several collections at once, and storing it in an object by name sets its `Name`.
//
// Accessors come in three forms: `AsX()` raises JInvalidTypeException when the node is not of that kind, `GetX()`
// gives an empty optional (or null) instead, and `OptX(def)` gives `def`. Numbers convert into each other (a double
// truncates toward zero into integers, clamped, NaN giving 0; a long wraps into 32 bits); text converts into numbers
// and flags only through `Opt`, and numbers never read as text through `AsString` or `GetString`.
//
// No locks: a tree may be read from several threads while none changes it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/any.h"

namespace Zyn::Data::Json {

class JsonWriter;
class JToken;
class JCollection;
class JObject;
class JArray;

using JTokenPtr = std::shared_ptr<JToken>;

enum class JType : int32_t { None = 0, Null = 1, Bool = 2, Number = 3, String = 4, Object = 5, Array = 6 };

/// "None", "Null", "Bool", "Number", "String", "Object" or "Array".
const char* JTypeName(JType type);

class JToken : public std::enable_shared_from_this<JToken> {
 public:
  virtual ~JToken() = default;

  /// The member name under which the node was last stored in an object, or the name a lookup was made with.
  std::optional<std::string> Name;
  JType Type;

  /// The tree of a text whose top value is an object or an array; null for empty text. Reader errors pass through
  /// as JsonException; an integer beyond the signed 64-bit range raises InvalidCastError.
  static JTokenPtr Parse(std::string_view json);
  /// As Parse, but `def` in place of any error (empty text still gives null).
  static JTokenPtr OptParse(std::string_view json, JTokenPtr def);
  /// A node for a plain value: empty gives a JNull, a JTokenPtr itself, text a JString, bool, int32_t, float,
  /// int64_t and double their nodes (an optional of them its value or a JNull), a list or array a JArray of its
  /// elements converted in turn; anything else raises JInvalidTypeException.
  static JTokenPtr Create(const Core::Any& value);
  /// The node for a bool, int32_t, int64_t, float, double or text, also optional ones (empty gives a JNull).
  template <class T>
  static JTokenPtr From(T&& value);

  virtual JTokenPtr operator[](int index) const;
  virtual JTokenPtr operator[](std::string_view name) const;
  virtual void Set(int index, JTokenPtr value);
  virtual void Set(std::string_view name, JTokenPtr value);
  /// The node at a path of names split at "." (positions for arrays); a JNone named after the first part that leads
  /// nowhere. On a node that is no collection, a JNone named with the whole path.
  virtual JTokenPtr Get(std::string_view path) const;
  virtual int Count() const;

  virtual Core::Any AsValue() const;
  virtual bool AsBool() const;
  virtual int32_t AsInt() const;
  virtual int64_t AsLong() const;
  virtual float AsFloat() const;
  virtual double AsDouble() const;
  /// The text; empty when a JString holds none.
  virtual std::optional<std::string> AsString() const;
  virtual std::shared_ptr<JCollection> AsCollection() const;
  virtual std::shared_ptr<JArray> AsArray() const;
  virtual std::shared_ptr<JObject> AsObject() const;

  virtual Core::Any GetValue() const;
  virtual std::optional<bool> GetBool() const;
  virtual std::optional<int32_t> GetInt() const;
  virtual std::optional<int64_t> GetLong() const;
  virtual std::optional<float> GetFloat() const;
  virtual std::optional<double> GetDouble() const;
  virtual std::optional<std::string> GetString() const;
  virtual std::shared_ptr<JCollection> GetCollection() const;
  virtual std::shared_ptr<JArray> GetArray() const;
  virtual std::shared_ptr<JObject> GetObject() const;

  virtual Core::Any OptValue(Core::Any def) const;
  virtual bool OptBool(bool def) const;
  virtual int32_t OptInt(int32_t def) const;
  virtual int64_t OptLong(int64_t def) const;
  virtual float OptFloat(float def) const;
  virtual double OptDouble(double def) const;
  virtual std::optional<std::string> OptString(std::optional<std::string> def) const;
  virtual std::shared_ptr<JCollection> OptCollection(std::shared_ptr<JCollection> def) const;
  virtual std::shared_ptr<JArray> OptArray(std::shared_ptr<JArray> def) const;
  virtual std::shared_ptr<JObject> OptObject(std::shared_ptr<JObject> def) const;
  /// The text, or "" in place of none.
  std::string OptString() const;
  /// The collection, or a new empty one (an array for the first two, an object for the last) that is stored nowhere.
  std::shared_ptr<JCollection> OptCollection() const;
  std::shared_ptr<JArray> OptArray() const;
  std::shared_ptr<JObject> OptObject() const;

  /// An enumeration member from a number or a member name.
  template <class T>
  T AsEnum() const;
  template <class T>
  std::optional<T> GetEnum() const;
  template <class T>
  T OptEnum(T def) const {
    return GetEnum<T>().value_or(def);
  }

  bool Is(JType type) const { return Type == type; }
  bool IsNone() const { return Type == JType::None; }
  bool IsNull() const { return Type == JType::Null; }
  bool IsBool() const { return Type == JType::Bool; }
  bool IsNumber() const { return Type == JType::Number; }
  bool IsString() const { return Type == JType::String; }
  bool IsObject() const { return Type == JType::Object; }
  bool IsArray() const { return Type == JType::Array; }
  /// Neither None nor Null.
  bool IsValid() const { return Type != JType::None && Type != JType::Null; }
  bool IsValue() const;

  /// Drives `writer` through the node: one JSON value.
  virtual void Write(JsonWriter& writer) const = 0;
  /// Compact JSON for collections; the plain text of the value for values ("True", digits, text without quotes) in
  /// the device's number format; "null" for JNone and JNull.
  virtual std::string ToString() const;
  /// Pretty JSON (TAB indentation, aligned names); a value node raises JsonException "Can't add a value here".
  std::string ToFormatString() const;

  /// Same class and value (floats within 0.000001); collections only when they are the same node.
  virtual bool Equals(const JToken& other) const = 0;
  virtual size_t Hash() const = 0;
  friend bool operator==(const JToken& a, const JToken& b) { return &a == &b || a.Equals(b); }
  /// The same node, or both null, or equal nodes.
  static bool AreEqual(const JTokenPtr& a, const JTokenPtr& b) { return a == b || (a && b && a->Equals(*b)); }
  REFLECT(JToken);

 protected:
  explicit JToken(JType type) : Type(type) {}
  JToken(const JToken&) = default;
  JToken& operator=(const JToken&) = default;
  /// This node, shared with its owners.
  template <class T>
  std::shared_ptr<T> Self() const {
    return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(shared_from_this()));
  }
};

}  // namespace Zyn::Data::Json

// The value classes complete the templates declared above.
#include "storage/json/j_value.h"  // IWYU pragma: export
