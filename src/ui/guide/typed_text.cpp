/*
 * Turns a hint with escapes into UTF-8 text and feeds it to a setter in growing prefixes. Counting
 * and cutting both go by lead bytes, so Type can step by character while the text stays a plain
 * byte string.
 */
#include "ui/guide/typed_text.h"

#include <charconv>

#include "engine/routines/waits.h"

namespace TypedText {

namespace {

// The lead byte carries the top bits and each following byte six more: U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string Unescape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    switch (c) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'f': out += '\f'; break;
      case 'v': out += '\v'; break;
      case 'a': out += '\a'; break;
      case 'e': out += '\x1b'; break;
      case 'u':
      case 'x': {
        const size_t digits = c == 'u' ? 4 : 2;
        uint32_t code = 0;
        const char* first = text.data() + i + 1;
        // All digits must be present and hexadecimal: from_chars stops at the first other
        // character, so its end pointer shows a short run. On failure only the letter is written,
        // and the characters after it are read as plain text.
        if (i + digits < text.size() && std::from_chars(first, first + digits, code, 16).ptr == first + digits) {
          AppendUtf8(out, code);
          i += digits;
        } else {
          out += c;
        }
        break;
      }
      default: out += c;
    }
  }
  return out;
}

int Length(const std::string& text) {
  int count = 0;
  for (char c : text) count += IsContinuation(c) ? 0 : 1;
  return count;
}

std::string Prefix(const std::string& text, int count) {
  size_t end = 0;
  int seen = 0;
  while (end < text.size()) {
    if (!IsContinuation(text[end])) {
      // Stopping at the next lead byte keeps the last character's continuation bytes: one
      // character of C3 A9 21 ends at byte 2.
      if (seen == count) break;
      ++seen;
    }
    ++end;
  }
  return text.substr(0, end);
}

// The content is taken by value because the routine outlives the call that made it. Three
// characters at 0.5 seconds give four updates over 2 seconds, the first with no text.
Engine::Routine Type(std::string content, float delay, std::function<void(const std::string&)> setText) {
  const int length = Length(content);
  for (int index = 0; index <= length; ++index) {
    setText(Prefix(content, index));
    co_yield Engine::WaitForSeconds(delay);
  }
}

}  // namespace TypedText
