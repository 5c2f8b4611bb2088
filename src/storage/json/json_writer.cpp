/*
 * Builds JSON in `text_` while a stack of contexts tracks where the next piece goes: the root at
 * the bottom, then one context per open object or array. Writing a piece checks that it fits, puts
 * the comma and layout before it, and appends its text. A context's `count` decides on commas, and
 * its `expectingValue` is true from a property name until that member's value is finished. Closing
 * the outermost container marks the text complete, and Reset starts a new one.
 */
#include "storage/json/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "core/text/utf.h"
#include "storage/json/json_exception.h"
#include "storage/json/json_text.h"

namespace Zyn::Data::Json {

namespace {

// The longest results, such as -9223372036854775808, take 20 characters, so 24 suffice. The view
// points into the caller's buffer and is valid no longer than that.
template <class Integer>
std::string_view IntegerText(char (&buffer)[24], Integer value) {
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string_view(buffer, size_t(end - buffer));
}

// The invariant general text of a finite value with at most `precision` significant digits, as
// Core::FloatToString and Core::DoubleToString give it, into `out` (room for 32 characters); a whole number gets
// ".0", so that it reads back as a number with a fraction. Returns the end.
template <class F>
char* RealText(char* out, F value, int precision) {
  // Negative zero compares equal to 0 and so loses its sign here.
  if (value == 0) {
    std::memcpy(out, "0.0", 3);
    return out + 3;
  }
  if (std::signbit(value)) *out++ = '-';
  // d.ddde-XX, rounded once to `precision` digits.
  char scientific[40];
  // One digit stands before the point, so `precision - 1` after it give `precision` in all.
  // 1234.5f at 7 gives 1.234500e+03, hence the digits 12345 once the zeros are trimmed, and a
  // power of 3.
  const char* end = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                                  std::chars_format::scientific, precision - 1)
                        .ptr;
  const char* e = static_cast<const char*>(std::memchr(scientific, 'e', size_t(end - scientific)));
  char digits[24];
  int length = 0;
  for (const char* at = scientific; at < e; ++at) {
    if (*at != '.') digits[length++] = *at;
  }
  while (length > 1 && digits[length - 1] == '0') --length;
  int power = 0;
  // from_chars takes a minus sign but no plus, so a plus is stepped over.
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, power);
  const int exponent = power + 1;  // digits before the point
  // Very large and very small values keep an exponent: at precision 7, 1234567 prints as 1234567.0
  // but 10000000 as 1E+07, and 0.0001 stays fixed while 0.00001 becomes 1E-05.
  if (exponent > precision || exponent < -3) {
    *out++ = digits[0];
    if (length > 1) {
      *out++ = '.';
      std::memcpy(out, digits + 1, size_t(length - 1));
      out += length - 1;
    }
    *out++ = 'E';
    *out++ = power < 0 ? '-' : '+';
    const int magnitude = power < 0 ? -power : power;
    // The exponent has at least two digits.
    if (magnitude < 10) *out++ = '0';
    return std::to_chars(out, out + 4, magnitude).ptr;
  }
  if (exponent <= 0) {
    *out++ = '0';
    *out++ = '.';
    // One zero per step below zero: 0.00012 has power -4 and exponent -3, so three zeros precede
    // the digits 12.
    for (int i = exponent; i < 0; ++i) *out++ = '0';
    std::memcpy(out, digits, size_t(length));
    return out + length;
  }
  // Trimmed zeros come back here: 100 has the single digit 1 and exponent 3, giving 100 and then
  // ".0".
  for (int i = 0; i < exponent; ++i) *out++ = i < length ? digits[i] : '0';
  *out++ = '.';
  if (length <= exponent) {
    *out++ = '0';
    return out;
  }
  std::memcpy(out, digits + exponent, size_t(length - exponent));
  return out + (length - exponent);
}

// Must run before RealText, which looks for an exponent that the text of NaN or infinity lacks. It
// applies even when `Validate` is off.
void RequireFinite(double value) {
  if (!std::isfinite(value)) throw JsonException("JSON has no text for NaN or infinity");
}

}  // namespace

JsonWriter::JsonWriter() { Reset(); }

void JsonWriter::Reset() {
  text_.clear();
  // The root context keeps `contexts_.back()` valid throughout.
  contexts_.assign(1, Context{});
  indentation_ = 0;
  complete_ = false;
}

// Counts the new piece, then raises if `condition` doesn't hold. The count moves even with
// `Validate` off, because the commas depend on it; a member's value isn't counted, as its name
// already was.
void JsonWriter::Check(Condition condition) {
  Context& context = contexts_.back();
  if (!context.expectingValue) ++context.count;
  if (!Validate) return;
  if (complete_) throw JsonException("A complete JSON symbol has already been written");
  switch (condition) {
    case Condition::InArray:
      if (!context.inArray) throw JsonException("Can't close an array here");
      break;
    case Condition::InObject:
      if (!context.inObject || context.expectingValue) throw JsonException("Can't close an object here");
      break;
    case Condition::NotAProperty:
      if (context.inObject && !context.expectingValue) throw JsonException("Expected a property");
      break;
    case Condition::Property:
      if (!context.inObject || context.expectingValue) throw JsonException("Can't add a property here");
      break;
    case Condition::Value:
      // The root is neither array nor object, so a bare scalar at the top is refused, while
      // NotAProperty lets a container start there.
      if (!context.inArray && (!context.inObject || !context.expectingValue)) {
        throw JsonException("Can't add a value here");
      }
      break;
  }
}

// The same rules as Check, as a plain yes or no. Keep the two in step: callers rely on Check to
// raise whenever this returns false.
bool JsonWriter::Allowed(const Context& context, Condition condition) const {
  if (complete_) return false;
  switch (condition) {
    case Condition::InArray: return context.inArray;
    case Condition::InObject: return context.inObject && !context.expectingValue;
    case Condition::NotAProperty: return !context.inObject || context.expectingValue;
    case Condition::Property: return context.inObject && !context.expectingValue;
    case Condition::Value: return context.inArray || (context.inObject && context.expectingValue);
  }
  return false;
}

// Check, count and separator in one step, for scalars and ready-quoted names. In [1,2] the 1 makes
// the count 1 and gets no comma, the 2 makes it 2 and gets one. A member's value follows its colon
// directly, so nothing is put before it.
JsonWriter::Context& JsonWriter::Lead(Condition condition) {
  Context& context = contexts_.back();
  if (Validate && !Allowed(context, condition)) Check(condition);  // which raises the error
  if (!context.expectingValue) {
    if (++context.count > 1) text_ += ',';
    if (PrettyPrint) {
      if (!text_.empty()) text_ += '\n';
      text_.append(size_t(indentation_), '\t');
    }
  }
  return context;
}

// Expects the piece to be counted already, by Check or Open, so a count above 1 means that
// something precedes it.
void JsonWriter::PutNewline(bool comma) {
  const Context& context = contexts_.back();
  if (context.expectingValue) return;
  if (comma && context.count > 1) text_ += ',';
  if (PrettyPrint && !text_.empty()) text_ += '\n';
}

void JsonWriter::PutIndent() {
  if (PrettyPrint && !contexts_.back().expectingValue) text_.append(size_t(indentation_), '\t');
}

void JsonWriter::PutValue(std::string_view text) {
  Context& context = Lead(Condition::Value);
  text_ += text;
  context.expectingValue = false;
}

void JsonWriter::Open(bool object) {
  Context& context = contexts_.back();
  if (Validate && !Allowed(context, Condition::NotAProperty)) Check(Condition::NotAProperty);
  if (!context.expectingValue) ++context.count;
  // The root takes one entry, so exactly `MaxNestingDepth` containers may be open at once. This
  // limit holds without `Validate` too.
  if (contexts_.size() > size_t(MaxNestingDepth)) {
    throw JsonException("JSON text may nest at most " + std::to_string(MaxNestingDepth) + " levels");
  }
  PutNewline();
  PutIndent();
  text_ += object ? '{' : '[';
  Context inner;
  inner.inArray = !object;
  inner.inObject = object;
  // The push may move the contexts, so `context` must not be used after it.
  contexts_.push_back(inner);
  if (PrettyPrint) indentation_ += IndentValue;
}

void JsonWriter::Close(bool object) {
  Check(object ? Condition::InObject : Condition::InArray);
  // Uses the inner context, so it comes before the pop; false keeps a comma from appearing before
  // the bracket.
  PutNewline(false);
  // Without validation a stray close must still not pop the root.
  if (contexts_.size() > 1) contexts_.pop_back();
  if (contexts_.size() == 1) {
    complete_ = true;
  }
  // The closed container was the parent's pending value. Clearing the flag before PutIndent
  // matters, since PutIndent adds nothing while a value is expected.
  contexts_.back().expectingValue = false;
  // Lowered before PutIndent, so that the bracket lines up with the line that opened it.
  if (PrettyPrint) indentation_ = indentation_ > IndentValue ? indentation_ - IndentValue : 0;
  PutIndent();
  text_ += object ? '}' : ']';
}

void JsonWriter::WriteObjectStart() { Open(true); }
void JsonWriter::WriteObjectEnd() { Close(true); }
void JsonWriter::WriteArrayStart() { Open(false); }
void JsonWriter::WriteArrayEnd() { Close(false); }

void JsonWriter::WritePropertyName(std::string_view name) {
  Check(Condition::Property);
  PutNewline();
  PutIndent();
  Detail::AppendQuoted(text_, name);
  Context& context = contexts_.back();
  if (PrettyPrint) {
    // Pads names so that the colons line up under the longest name so far. After "name", "id" gets
    // 4 - 2 + 1 = 3 spaces; lines already written are not moved.
    const size_t length = Core::Utf16Length(name);
    if (length > context.padding) context.padding = length;
    text_.append(context.padding - length + 1, ' ');
    text_ += ": ";
  } else {
    text_ += ':';
  }
  context.expectingValue = true;
}

// `quoted` must be what QuotedName returns for `name`, colon included. Pretty printing can't use
// it, because the padding before the colon depends on the names written earlier.
void JsonWriter::WritePropertyName(std::string_view name, std::string_view quoted) {
  if (PrettyPrint) {
    WritePropertyName(name);
    return;
  }
  Lead(Condition::Property).expectingValue = true;
  text_ += quoted;
}

std::string JsonWriter::QuotedName(std::string_view name) {
  std::string quoted;
  Detail::AppendQuoted(quoted, name);
  quoted += ':';
  return quoted;
}

void JsonWriter::Write(bool value) { PutValue(value ? "true" : "false"); }

void JsonWriter::Write(int32_t value) {
  char buffer[24];
  PutValue(IntegerText(buffer, value));
}

void JsonWriter::Write(int64_t value) {
  char buffer[24];
  PutValue(IntegerText(buffer, value));
}

void JsonWriter::Write(uint64_t value) {
  char buffer[24];
  PutValue(IntegerText(buffer, value));
}

void JsonWriter::Write(float value) {
  RequireFinite(value);
  char buffer[32];
  // Seven significant digits for a float and fifteen for a double; the rest is rounded off, so the
  // double sum 0.1 + 0.2 prints as 0.3.
  PutValue(std::string_view(buffer, size_t(RealText(buffer, value, 7) - buffer)));
}

void JsonWriter::Write(double value) {
  RequireFinite(value);
  char buffer[32];
  PutValue(std::string_view(buffer, size_t(RealText(buffer, value, 15) - buffer)));
}

void JsonWriter::Write(std::string_view text) {
  // Escapes straight into `text_`, with no temporary string as PutValue would need.
  Context& context = Lead(Condition::Value);
  Detail::AppendQuoted(text_, text);
  context.expectingValue = false;
}

void JsonWriter::Write(const std::optional<std::string>& text) {
  if (text) {
    Write(std::string_view(*text));
  } else {
    WriteNull();
  }
}

void JsonWriter::WriteNull() { PutValue("null"); }
// The digits go out unchecked, so the caller must pass a valid JSON number.
void JsonWriter::WriteNumberText(std::string_view digits) { PutValue(digits); }

}  // namespace Zyn::Data::Json
