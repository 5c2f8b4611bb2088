#include "storage/json/json_writer.h"

#include <charconv>
#include <cmath>

#include "core/text/number_text.h"
#include "core/text/utf.h"
#include "storage/json/json_exception.h"
#include "storage/json/json_text.h"

namespace Zyn::Data::Json {

namespace {

template <class Integer>
std::string_view IntegerText(char (&buffer)[24], Integer value) {
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string_view(buffer, size_t(end - buffer));
}

// A whole number gets ".0", so that it reads back as a number with a fraction.
std::string RealText(std::string text) {
  if (text.find_first_of(".E") == std::string::npos) text += ".0";
  return text;
}

void RequireFinite(double value) {
  if (!std::isfinite(value)) throw JsonException("JSON has no text for NaN or infinity");
}

}  // namespace

JsonWriter::JsonWriter() { Reset(); }

void JsonWriter::Reset() {
  text_.clear();
  contexts_.assign(1, Context{});
  indentation_ = 0;
  complete_ = false;
}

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
      if (!context.inArray && (!context.inObject || !context.expectingValue)) {
        throw JsonException("Can't add a value here");
      }
      break;
  }
}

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
  Check(Condition::Value);
  PutNewline();
  PutIndent();
  text_ += text;
  contexts_.back().expectingValue = false;
}

void JsonWriter::Open(bool object) {
  Check(Condition::NotAProperty);
  if (contexts_.size() > size_t(MaxNestingDepth)) {
    throw JsonException("JSON text may nest at most " + std::to_string(MaxNestingDepth) + " levels");
  }
  PutNewline();
  PutIndent();
  text_ += object ? '{' : '[';
  Context inner;
  inner.inArray = !object;
  inner.inObject = object;
  contexts_.push_back(inner);
  if (PrettyPrint) indentation_ += IndentValue;
}

void JsonWriter::Close(bool object) {
  Check(object ? Condition::InObject : Condition::InArray);
  PutNewline(false);
  // Without validation a stray close must still not pop the root.
  if (contexts_.size() > 1) contexts_.pop_back();
  if (contexts_.size() == 1) {
    complete_ = true;
  }
  contexts_.back().expectingValue = false;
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
    const size_t length = Core::Utf16Length(name);
    if (length > context.padding) context.padding = length;
    text_.append(context.padding - length + 1, ' ');
    text_ += ": ";
  } else {
    text_ += ':';
  }
  context.expectingValue = true;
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
  PutValue(RealText(Core::FloatToString(value)));
}

void JsonWriter::Write(double value) {
  RequireFinite(value);
  PutValue(RealText(Core::DoubleToString(value)));
}

void JsonWriter::Write(std::string_view text) {
  Check(Condition::Value);
  PutNewline();
  PutIndent();
  Detail::AppendQuoted(text_, text);
  contexts_.back().expectingValue = false;
}

void JsonWriter::Write(const std::optional<std::string>& text) {
  if (text) {
    Write(std::string_view(*text));
  } else {
    WriteNull();
  }
}

void JsonWriter::WriteNull() { PutValue("null"); }
void JsonWriter::WriteNumberText(std::string_view digits) { PutValue(digits); }

}  // namespace Zyn::Data::Json
