#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/any.h"
#include "storage/json/j_exceptions.h"
#include "storage/json/j_token.h"

namespace Zyn::Data::Json {

/// What a lookup that found nothing gives; named after what was looked for.
class JNone final : public JToken {
 public:
  JNone() : JToken(JType::None) {}
  explicit JNone(std::optional<std::string> name) : JNone() { Name = std::move(name); }
  void Write(JsonWriter& writer) const override;
  std::string ToString() const override { return "null"; }
  bool Equals(const JToken& other) const override { return typeid(other) == typeid(JNone); }
  size_t Hash() const override { return 0; }
  REFLECT(JNone);
};

/// The JSON null.
class JNull final : public JToken {
 public:
  JNull() : JToken(JType::Null) {}
  explicit JNull(std::optional<std::string> name) : JNull() { Name = std::move(name); }
  void Write(JsonWriter& writer) const override;
  std::string ToString() const override { return "null"; }
  bool Equals(const JToken& other) const override { return typeid(other) == typeid(JNull); }
  size_t Hash() const override { return 0; }
  REFLECT(JNull);
};

/// A scalar node.
class JValue : public JToken {
 public:
  /// The stored bool, number or text; empty for a JString without text.
  virtual Core::Any Value() const = 0;
  Core::Any AsValue() const override { return Value(); }
  Core::Any GetValue() const override { return Value(); }
  Core::Any OptValue(Core::Any) const override { return Value(); }
  /// The node for a bool, int32_t, int64_t, float, double or text; absent text gives a JString without text.
  template <class T>
  static std::shared_ptr<JValue> From(T&& value);
  REFLECT(JValue);

 protected:
  explicit JValue(JType type) : JToken(type) {}
};

class JBool final : public JValue {
 public:
  explicit JBool(bool value) : JValue(JType::Bool), value_(value) {}
  Core::Any Value() const override { return value_; }
  bool AsBool() const override { return value_; }
  std::optional<bool> GetBool() const override { return value_; }
  bool OptBool(bool) const override { return value_; }
  using JToken::OptString;
  std::optional<std::string> OptString(std::optional<std::string>) const override { return ToString(); }
  void Write(JsonWriter& writer) const override;
  /// "True" or "False".
  std::string ToString() const override { return value_ ? "True" : "False"; }
  bool Equals(const JToken& other) const override;
  size_t Hash() const override { return std::hash<bool>()(value_); }
  REFLECT(JBool);

 private:
  bool value_;
};

/// A number node of one width: JInt, JLong, JFloat or JDouble. Each converts into the others' types (see JToken),
/// and none equals a node of another width.
template <class T>
class JNumberOf final : public JValue {
 public:
  explicit JNumberOf(T value) : JValue(JType::Number), value_(value) {}
  Core::Any Value() const override { return value_; }
  int32_t AsInt() const override;
  int64_t AsLong() const override;
  float AsFloat() const override { return static_cast<float>(value_); }
  double AsDouble() const override { return static_cast<double>(value_); }
  std::optional<int32_t> GetInt() const override { return AsInt(); }
  std::optional<int64_t> GetLong() const override { return AsLong(); }
  std::optional<float> GetFloat() const override { return AsFloat(); }
  std::optional<double> GetDouble() const override { return AsDouble(); }
  int32_t OptInt(int32_t) const override { return AsInt(); }
  int64_t OptLong(int64_t) const override { return AsLong(); }
  float OptFloat(float) const override { return AsFloat(); }
  double OptDouble(double) const override { return AsDouble(); }
  using JToken::OptString;
  std::optional<std::string> OptString(std::optional<std::string>) const override { return ToString(); }
  void Write(JsonWriter& writer) const override;
  /// Digits; floats with at most 7 and doubles 15 significant digits in the device's format, without ".0".
  std::string ToString() const override;
  /// The same width and value; floats and doubles within 0.000001.
  bool Equals(const JToken& other) const override;
  size_t Hash() const override { return std::hash<T>()(value_); }
  friend void Describe(Core::TypeBuilder<JNumberOf>& type) { DescribeNumber(type); }

 private:
  static void DescribeNumber(Core::TypeBuilder<JNumberOf>& type);
  T value_;
};

using JInt = JNumberOf<int32_t>;
using JLong = JNumberOf<int64_t>;
using JFloat = JNumberOf<float>;
using JDouble = JNumberOf<double>;
extern template class JNumberOf<int32_t>;
extern template class JNumberOf<int64_t>;
extern template class JNumberOf<float>;
extern template class JNumberOf<double>;

/// A text node, which may hold no text at all.
class JString final : public JValue {
 public:
  explicit JString(std::optional<std::string> value) : JValue(JType::String), value_(std::move(value)) {}
  Core::Any Value() const override { return value_ ? Core::Any(*value_) : Core::Any(); }
  std::optional<std::string> AsString() const override { return value_; }
  std::optional<std::string> GetString() const override { return value_; }
  /// The text parsed in the device's format: flags "True" or "False" in any case; integers with a sign; floats with
  /// group separators, a decimal separator and an exponent; blanks around each. Else `def`.
  bool OptBool(bool def) const override;
  int32_t OptInt(int32_t def) const override;
  int64_t OptLong(int64_t def) const override;
  float OptFloat(float def) const override;
  double OptDouble(double def) const override;
  using JToken::OptString;
  /// The text, even when there is none.
  std::optional<std::string> OptString(std::optional<std::string>) const override { return value_; }
  void Write(JsonWriter& writer) const override;
  /// The text unchanged; "" when there is none.
  std::string ToString() const override { return value_.value_or(""); }
  bool Equals(const JToken& other) const override;
  /// 0 when there is no text.
  size_t Hash() const override { return value_ ? std::hash<std::string>()(*value_) : 0; }
  REFLECT(JString);

 private:
  std::optional<std::string> value_;
};

template <class T>
std::shared_ptr<JValue> JValue::From(T&& value) {
  using V = std::decay_t<T>;
  if constexpr (std::is_same_v<V, bool>) {
    return std::make_shared<JBool>(value);
  } else if constexpr (std::is_same_v<V, int>) {
    return std::make_shared<JInt>(value);
  } else if constexpr (std::is_same_v<V, long> || std::is_same_v<V, long long>) {
    static_assert(sizeof(V) == sizeof(int64_t));
    return std::make_shared<JLong>(value);
  } else if constexpr (std::is_same_v<V, float>) {
    return std::make_shared<JFloat>(value);
  } else if constexpr (std::is_same_v<V, double>) {
    return std::make_shared<JDouble>(value);
  } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
    const char* text = value;  // a literal decays here
    return std::make_shared<JString>(text ? std::optional<std::string>(text) : std::nullopt);
  } else if constexpr (std::is_constructible_v<std::optional<std::string>, T&&>) {
    return std::make_shared<JString>(std::optional<std::string>(std::forward<T>(value)));
  } else {
    static_assert(sizeof(V) == 0, "no node holds a value of this type");
  }
}

template <class T>
JTokenPtr JToken::From(T&& value) {
  using V = std::decay_t<T>;
  if constexpr (std::is_same_v<V, std::optional<bool>> || std::is_same_v<V, std::optional<int32_t>> ||
                std::is_same_v<V, std::optional<int64_t>> || std::is_same_v<V, std::optional<float>> ||
                std::is_same_v<V, std::optional<double>> || std::is_same_v<V, std::optional<std::string>>) {
    if (!value) return std::make_shared<JNull>();
    return From(*value);
  } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
    const char* text = value;  // a literal decays here
    if (!text) return std::make_shared<JNull>();
    return JValue::From(text);
  } else if constexpr (std::is_convertible_v<V, JTokenPtr>) {
    JTokenPtr node = std::forward<T>(value);
    return node ? node : std::make_shared<JNull>();
  } else {
    return JValue::From(std::forward<T>(value));
  }
}

template <class T>
T JToken::AsEnum() const {
  if (const std::optional<T> value = GetEnum<T>()) return *value;
  throw JInvalidTypeException(*this, "AsEnum");
}

template <class T>
std::optional<T> JToken::GetEnum() const {
  static_assert(std::is_enum_v<T>);
  if (IsNumber()) return static_cast<T>(AsLong());
  if (const std::optional<std::string> text = GetString()) {
    if (const Core::EnumMember* member = Core::Type::Of<T>().FindEnumMember(*text))
      return static_cast<T>(member->value);
  }
  return std::nullopt;
}

}  // namespace Zyn::Data::Json
