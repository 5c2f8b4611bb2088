#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zyn::Data::Json {

/// A streaming JSON writer into its own growable text.
///
/// Compact text has no blanks outside strings. With `PrettyPrint`, every member name, array element and closing
/// bracket starts a new line, indented by `IndentValue` TABs per level, and a member name is padded so that its ":"
/// lines up with the longest name written before it in the same object. Strings are escaped per UTF-16 unit into pure
/// ASCII; floats have at most 7 and doubles at most 15 significant digits, and whole ones get ".0".
///
/// While `Validate` is set, a misplaced call raises JsonException: "A complete JSON symbol has already been written",
/// "Can't add a value here" (a value outside an array and not after a member name, so a lone value at the top too),
/// "Expected a property", "Can't add a property here", "Can't close an object here", "Can't close an array here".
/// NaN and infinities raise JsonException, as does nesting deeper than `MaxNestingDepth`.
class JsonWriter {
 public:
  static constexpr int MaxNestingDepth = 512;

  JsonWriter();

  void WriteObjectStart();
  void WriteObjectEnd();
  void WriteArrayStart();
  void WriteArrayEnd();
  void WritePropertyName(std::string_view name);
  /// The same for a name written again and again: `quoted` is what QuotedName made of it.
  void WritePropertyName(std::string_view name, std::string_view quoted);
  /// A member name as compact text writes it: quoted and escaped, with its ":".
  static std::string QuotedName(std::string_view name);

  void Write(bool value);
  void Write(int32_t value);
  void Write(int64_t value);
  void Write(uint64_t value);
  void Write(float value);
  void Write(double value);
  void Write(std::string_view text);
  void Write(const char* text) { Write(std::string_view(text)); }
  void Write(const std::string& text) { Write(std::string_view(text)); }
  /// Text, or null when absent.
  void Write(const std::optional<std::string>& text);
  void WriteNull();
  /// A number already in its final text (a decimal's invariant form), written as it is.
  void WriteNumberText(std::string_view digits);
  /// Any other type would be converted silently; callers convert explicitly.
  template <class T>
  void Write(T) = delete;

  /// Empties the text and forgets the nesting, so that the writer can start a new value.
  void Reset();
  const std::string& Text() const { return text_; }

  bool PrettyPrint = false;
  bool Validate = true;
  int IndentValue = 1;

 private:
  struct Context {
    bool inArray = false;
    bool inObject = false;
    bool expectingValue = false;
    int count = 0;
    size_t padding = 0;
  };
  enum class Condition { InArray, InObject, NotAProperty, Property, Value };

  void Check(Condition condition);
  // Whether Check lets the call pass; what the common calls test before they go to Check for its error.
  bool Allowed(const Context& context, Condition condition) const;
  // The check, the count and the separator before a value or a name.
  Context& Lead(Condition condition);
  void PutNewline(bool comma = true);
  void PutIndent();
  void PutValue(std::string_view text);
  void Open(bool object);
  void Close(bool object);

  std::string text_;
  std::vector<Context> contexts_;
  int indentation_ = 0;
  bool complete_ = false;
};

}  // namespace Zyn::Data::Json
