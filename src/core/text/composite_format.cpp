/*
 * Expands patterns such as "{0,-8:N2}" in one pass from left to right. ReadNumber and SkipSpaces
 * advance a shared position through each item, and the argument then writes its own text with the
 * item's format. A malformed pattern or an index without an argument raises FormatError, and the
 * text built so far is lost with it.
 */
#include "core/text/composite_format.h"

#include "core/errors.h"
#include "core/text/utf.h"

namespace Core {

namespace {

constexpr int kLimit = 1'000'000;  // largest index and alignment

[[noreturn]] void ThrowBadPattern() { throw FormatError("Input string was not in a correct format."); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int ReadNumber(std::string_view pattern, size_t& at) {
  if (at >= pattern.size() || !IsDigit(pattern[at])) ThrowBadPattern();
  int value = 0;
  while (at < pattern.size() && IsDigit(pattern[at])) {
    value = value * 10 + (pattern[at++] - '0');
    // Checked after each digit, so 999999 is the largest value accepted and the next step cannot
    // overflow an int.
    if (value >= kLimit) ThrowBadPattern();
  }
  return value;
}

void SkipSpaces(std::string_view pattern, size_t& at) {
  while (at < pattern.size() && pattern[at] == ' ') ++at;
}

}  // namespace

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args, const NumberFormat& numbers) {
  std::string out;
  out.reserve(pattern.size() + 16 * args.size());
  size_t at = 0;
  while (at < pattern.size()) {
    const char c = pattern[at++];
    // Braces are doubled to stand for themselves: "{{{0}}}" gives the argument between one pair of
    // braces.
    if (c == '}') {
      if (at < pattern.size() && pattern[at] == '}') {
        out.push_back('}');
        ++at;
        continue;
      }
      ThrowBadPattern();
    }
    if (c != '{') {
      out.push_back(c);
      continue;
    }
    if (at < pattern.size() && pattern[at] == '{') {
      out.push_back('{');
      ++at;
      continue;
    }

    const int index = ReadNumber(pattern, at);
    SkipSpaces(pattern, at);
    int alignment = 0;
    if (at < pattern.size() && pattern[at] == ',') {
      ++at;
      SkipSpaces(pattern, at);
      const bool left = at < pattern.size() && pattern[at] == '-';
      if (left) ++at;
      alignment = ReadNumber(pattern, at);
      if (left) alignment = -alignment;
      SkipSpaces(pattern, at);
    }
    std::string_view format;
    if (at < pattern.size() && pattern[at] == ':') {
      const size_t start = ++at;
      while (at < pattern.size() && pattern[at] != '}') {
        // A format ends at the first "}" and cannot hold a brace of either kind.
        if (pattern[at] == '{') ThrowBadPattern();
        ++at;
      }
      format = pattern.substr(start, at - start);
    }
    if (at >= pattern.size() || pattern[at] != '}') ThrowBadPattern();
    ++at;
    if (static_cast<size_t>(index) >= args.size()) {
      throw FormatError(
          "Index (zero based) must be greater than or equal to zero and less than the size of the "
          "argument list.");
    }

    if (alignment == 0) {
      args[static_cast<size_t>(index)].AppendTo(out, format, numbers);
      continue;
    }
    std::string text;
    args[static_cast<size_t>(index)].AppendTo(text, format, numbers);
    // Padding makes up the width in UTF-16 units, before the text for a positive alignment and
    // after it for a negative one: "ab" under -5 gets three blanks behind it. Longer text is not
    // cut.
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    const size_t length = Utf16Length(text);
    const size_t padding = length < width ? width - length : 0;
    if (alignment > 0) out.append(padding, ' ');
    out += text;
    if (alignment < 0) out.append(padding, ' ');
  }
  return out;
}

}  // namespace Core
