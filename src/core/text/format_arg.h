#pragma once

// One argument of a composite format, held without copying: text and objects are referenced, so a FormatArg lives
// no longer than the value it was made from (in practice: the one call that formats it).
//
// Kinds: bool ("True"/"False"), every integer width, float, double, UTF-8 and UTF-16 text, one UTF-16 code unit
// (char16_t) or one char, null (empty text), and any other type that can write itself. A type joins by having, in
// this order of preference, a member `ToString(std::string_view format, const NumberFormat&)`, a member
// `ToString(std::string_view format)`, a member `ToString()` or a free `ToString(value)` found by argument-dependent
// lookup, each returning something that converts to std::string. So other headers add their types (Decimal, vectors,
// colours, enumerations) without depending on this one. The format after ":" reaches only the first two forms.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/text/number_format.h"
#include "core/text/number_text.h"

namespace Core {

template <class T>
concept FormatsWithNumberFormat = requires(const T& value, std::string_view format, const NumberFormat& numbers) {
  { value.ToString(format, numbers) } -> std::convertible_to<std::string>;
};
template <class T>
concept FormatsWithFormat = requires(const T& value, std::string_view format) {
  { value.ToString(format) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToStringMember = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToStringFunction = requires(const T& value) {
  { ToString(value) } -> std::convertible_to<std::string>;
};
/// A type that a FormatArg holds by reference and asks for its text.
template <class T>
concept SelfFormatting =
    !std::convertible_to<const T&, std::string_view> &&
    (FormatsWithNumberFormat<T> || FormatsWithFormat<T> || HasToStringMember<T> || HasToStringFunction<T>);

class FormatArg {
 public:
  enum class Kind : uint8_t { Null, Bool, Signed, Unsigned, Float, Double, Text, Utf16Text, Char16, Object };

  FormatArg() = default;
  FormatArg(std::nullptr_t) {}  // NOLINT
  template <std::same_as<bool> T>
  FormatArg(T value) : kind_(Kind::Bool) {  // NOLINT: a template, so that pointers and literals never become bool
    value_.boolean = value;
  }
  template <Integer T>
  FormatArg(T value) : bits_(sizeof(T) * 8) {  // NOLINT
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      value_.signedValue = value;
    } else {
      kind_ = Kind::Unsigned;
      value_.unsignedValue = value;
    }
  }
  template <std::same_as<float> T>
  FormatArg(T value) : kind_(Kind::Float) {  // NOLINT
    value_.floatValue = value;
  }
  template <std::same_as<double> T>
  FormatArg(T value) : kind_(Kind::Double) {  // NOLINT
    value_.doubleValue = value;
  }
  FormatArg(const char* text) : FormatArg(text ? std::string_view(text) : std::string_view()) {}      // NOLINT
  FormatArg(std::string_view text) : kind_(Kind::Text) { value_.text = {text.data(), text.size()}; }  // NOLINT
  FormatArg(const std::string& text) : FormatArg(std::string_view(text)) {}                           // NOLINT
  /// Absent text formats as empty text.
  FormatArg(const std::optional<std::string>& text) {  // NOLINT
    if (text) *this = FormatArg(std::string_view(*text));
  }
  FormatArg(std::u16string_view text) : kind_(Kind::Utf16Text) {  // NOLINT
    value_.utf16 = {text.data(), text.size()};
  }
  FormatArg(const std::u16string& text) : FormatArg(std::u16string_view(text)) {}  // NOLINT
  template <std::same_as<char16_t> T>
  FormatArg(T unit) : kind_(Kind::Char16) {  // NOLINT
    value_.unit = unit;
  }
  template <std::same_as<char> T>
  FormatArg(T c) : kind_(Kind::Char16) {  // NOLINT
    value_.unit = static_cast<unsigned char>(c);
  }
  template <SelfFormatting T>
    requires(!std::is_arithmetic_v<T>)
  FormatArg(const T& object) : kind_(Kind::Object) {  // NOLINT
    value_.object = {&object, &WriteObject<T>};
  }

  Kind GetKind() const { return kind_; }

  /// Appends the argument's text in `format` (the part after ":" of a format item; may be empty).
  void AppendTo(std::string& out, std::string_view format, const NumberFormat& numbers) const;

 private:
  using Writer = std::string (*)(const void* object, std::string_view format, const NumberFormat& numbers);

  template <class T>
  static std::string WriteObject(const void* object, std::string_view format, const NumberFormat& numbers) {
    const T& value = *static_cast<const T*>(object);
    if constexpr (FormatsWithNumberFormat<T>) {
      return value.ToString(format, numbers);
    } else if constexpr (FormatsWithFormat<T>) {
      return value.ToString(format);
    } else if constexpr (HasToStringMember<T>) {
      return value.ToString();
    } else {
      return ToString(value);
    }
  }

  Kind kind_ = Kind::Null;
  uint8_t bits_ = 0;  // width of an integer's type
  union {
    bool boolean;
    int64_t signedValue;
    uint64_t unsignedValue;
    float floatValue;
    double doubleValue;
    char16_t unit;
    struct {
      const char* data;
      size_t size;
    } text;
    struct {
      const char16_t* data;
      size_t size;
    } utf16;
    struct {
      const void* pointer;
      Writer write;
    } object;
  } value_ = {};
};

}  // namespace Core
