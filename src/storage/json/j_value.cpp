/*
 * Implements the leaf nodes: conversions between number widths, parsing of text on request,
 * comparison and output. One template covers the four number nodes and picks its conversion at
 * compile time. Write hands the raw value to the JsonWriter, whereas ToString and the text parsers
 * use the current number format, so the two outputs of one node may differ. Text that is absent or
 * cannot be parsed leads to the caller's default.
 */
#include "storage/json/j_value.h"

#include <cmath>
#include <limits>

#include "core/text/number_text.h"
#include "core/type_builder.h"
#include "storage/json/json_writer.h"

namespace Zyn::Data::Json {

namespace {

constexpr std::string_view Space = "Zyn.Data.Json";

// Toward zero, clamped to the integer's range; NaN gives 0.
template <class Integer, class Real>
Integer Truncate(Real value) {
  // Has to come first: every ordered comparison with NaN is false, so it would slip past both
  // limits into the final cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // 2^(bits-1) is exact in every floating type; at or beyond it the value is out of range.
  constexpr double limit = static_cast<double>(std::numeric_limits<Integer>::max()) + 1.0;
  // For int32_t the limit is 2147483648: 2147483647.9 passes and truncates to 2147483647, while
  // 2147483648.0 is clamped. For int64_t the maximum already rounds up to 2^63 as a double, and
  // adding 1.0 leaves it there.
  if (static_cast<double>(value) >= limit) return std::numeric_limits<Integer>::max();
  if (static_cast<double>(value) <= -limit) return std::numeric_limits<Integer>::min();
  return static_cast<Integer>(value);
}

}  // namespace

void Describe(Core::TypeBuilder<JNone>& type) { type.Name("JNone", Space).Module("Zyn").Base<JToken>(); }
void Describe(Core::TypeBuilder<JNull>& type) { type.Name("JNull", Space).Module("Zyn").Base<JToken>(); }
void Describe(Core::TypeBuilder<JValue>& type) { type.Name("JValue", Space).Module("Zyn").Base<JToken>(); }
void Describe(Core::TypeBuilder<JBool>& type) { type.Name("JBool", Space).Module("Zyn").Base<JValue>(); }
void Describe(Core::TypeBuilder<JString>& type) { type.Name("JString", Space).Module("Zyn").Base<JValue>(); }

void JNone::Write(JsonWriter& writer) const { writer.WriteNull(); }
void JNull::Write(JsonWriter& writer) const { writer.WriteNull(); }

void JBool::Write(JsonWriter& writer) const { writer.Write(value_); }

// The exact class is checked before the cast, which would otherwise read a foreign object.
bool JBool::Equals(const JToken& other) const {
  return typeid(other) == typeid(JBool) && static_cast<const JBool&>(other).value_ == value_;
}

template <class T>
void JNumberOf<T>::DescribeNumber(Core::TypeBuilder<JNumberOf>& type) {
  const char* name = std::is_same_v<T, int32_t>   ? "JInt"
                     : std::is_same_v<T, int64_t> ? "JLong"
                     : std::is_same_v<T, float>   ? "JFloat"
                                                  : "JDouble";
  type.Name(name, Space).Module("Zyn").template Base<JValue>();
}

template <class T>
int32_t JNumberOf<T>::AsInt() const {
  if constexpr (std::is_same_v<T, int32_t>) {
    return value_;
  } else if constexpr (std::is_same_v<T, int64_t>) {
    // 4294967297 (2^32 + 1) gives 1, and 2147483648 gives -2147483648. Going through unsigned
    // types makes the cut explicit, unlike the clamping of the floating nodes.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value_)));  // the low 32 bits
  } else {
    return Truncate<int32_t>(value_);
  }
}

template <class T>
int64_t JNumberOf<T>::AsLong() const {
  if constexpr (std::is_integral_v<T>) {
    return value_;
  } else {
    return Truncate<int64_t>(value_);
  }
}

template <class T>
void JNumberOf<T>::Write(JsonWriter& writer) const {
  writer.Write(value_);
}

template <class T>
std::string JNumberOf<T>::ToString() const {
  if constexpr (std::is_same_v<T, float>) {
    return Core::FloatToString(value_, Core::NumberFormat::Current());
  } else if constexpr (std::is_same_v<T, double>) {
    return Core::DoubleToString(value_, Core::NumberFormat::Current());
  } else {
    return Core::FormatInteger(value_, {}, Core::NumberFormat::Current());
  }
}

template <class T>
bool JNumberOf<T>::Equals(const JToken& other) const {
  // Number nodes of different widths never match, so a JInt of 1 is unequal to a JLong of 1.
  if (typeid(other) != typeid(JNumberOf)) return false;
  const T theirs = static_cast<const JNumberOf&>(other).value_;
  // Integers compare exactly; for floating values 1.0 and 1.0000005 count as equal. A NaN
  // difference fails the test, so two separate NaN nodes are unequal.
  if constexpr (std::is_integral_v<T>) {
    return theirs == value_;
  } else {
    // The difference is taken in the node's own width.
    return static_cast<double>(std::fabs(static_cast<T>(value_ - theirs))) < 0.000001;
  }
}

// The member templates are defined in this source file, so these lines provide their code to other
// files; another number type needs its own line here.
template class JNumberOf<int32_t>;
template class JNumberOf<int64_t>;
template class JNumberOf<float>;
template class JNumberOf<double>;

bool JString::OptBool(bool def) const {
  if (!value_) return def;
  return Core::TryParseBool(*value_).value_or(def);
}

int32_t JString::OptInt(int32_t def) const {
  if (!value_) return def;
  // Both ways to fail, no text and unparsable text, end in the same default, so a caller cannot
  // tell them apart.
  return Core::TryParseInt<int32_t>(*value_, Core::NumberStyles::Integer, Core::NumberFormat::Current()).value_or(def);
}

int64_t JString::OptLong(int64_t def) const {
  if (!value_) return def;
  return Core::TryParseInt<int64_t>(*value_, Core::NumberStyles::Integer, Core::NumberFormat::Current()).value_or(def);
}

float JString::OptFloat(float def) const {
  if (!value_) return def;
  return Core::TryParseFloat(*value_, Core::NumberStyles::Float, Core::NumberFormat::Current()).value_or(def);
}

double JString::OptDouble(double def) const {
  if (!value_) return def;
  return Core::TryParseDouble(*value_, Core::NumberStyles::Float, Core::NumberFormat::Current()).value_or(def);
}

void JString::Write(JsonWriter& writer) const { writer.Write(value_); }

bool JString::Equals(const JToken& other) const {
  // Compares the optionals themselves: two nodes without text are equal, but no text differs from
  // "".
  return typeid(other) == typeid(JString) && static_cast<const JString&>(other).value_ == value_;
}

}  // namespace Zyn::Data::Json
