/*
 * Works on text decoded into code points: Lerp turns the fraction into a count of visible
 * characters, copies characters and whole tags until the count is reached, then looks ahead for
 * the closing tags still owed. Length and Lerp have to agree that a tag costs nothing: the first
 * takes its characters off again, the second raises the count by them.
 */
#include "tween/engine/string_lerp_util.h"

#include <vector>

#include "core/text/utf.h"

namespace Zyn::Movrakit::StringLerpUtil {
namespace {

// Decodes UTF-8 into code points; a malformed byte reads as U+FFFD.
void Decode(std::string_view text, std::u32string& out) {
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The top bits of the lead byte give the number of bytes that follow: 110 one, 1110 two, 11110
    // three. A stray continuation byte such as 0x82 fits none and gives -1.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    char32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    // A sequence cut off by the end of the text is malformed. Only one byte is skipped, so E2 82
    // at the end reads as two U+FFFD.
    if (extra < 0 || i + size_t(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    bool good = true;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + size_t(k)]);
      if ((next >> 6) != 2) {
        good = false;
        break;
      }
      code = (code << 6) | (next & 0x3F);
    }
    if (!good) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(code);
    i += size_t(extra) + 1;
  }
}

void Append(std::string& out, const std::u32string& text, size_t from, size_t to) {
  for (size_t i = from; i < to && i < text.size(); ++i) AppendUtf8(out, text[i]);
}

// The first match of "<.*?>" at or after `from` (a "<", the fewest characters that are no line break, a ">"):
// its start and the place of its ">". False when there is none.
bool FindTag(const std::u32string& text, size_t from, size_t& start, size_t& close) {
  for (size_t p = from; p < text.size(); ++p) {
    if (text[p] != U'<') continue;
    for (size_t q = p + 1; q < text.size() && text[q] != U'\n'; ++q) {
      if (text[q] == U'>') {
        start = p;
        close = q;
        return true;
      }
    }
  }
  return false;
}

// The first match of "</.*?>" at or after `from`.
bool FindClosingTag(const std::u32string& text, size_t from, size_t& start, size_t& close) {
  for (size_t p = from; p + 1 < text.size(); ++p) {
    if (text[p] != U'<' || text[p + 1] != U'/') continue;
    for (size_t q = p + 2; q < text.size() && text[q] != U'\n'; ++q) {
      if (text[q] == U'>') {
        start = p;
        close = q;
        return true;
      }
    }
  }
  return false;
}

int Length(const std::u32string& text, bool richTextEnabled) {
  if (!richTextEnabled) return static_cast<int>(text.size());
  int length = 0;
  bool open = false, closed = false;
  long s = 0, e = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'>') {
      e = static_cast<long>(i);
      closed = true;
    } else if (text[i] == U'<') {
      s = static_cast<long>(i);
      open = true;
    }
    if (open && closed) {
      // The characters from "<" on were counted one by one, so s - e takes them off again: in
      // "a<b>" the count reaches 3 before the ">", then drops by 2 to 1.
      length += static_cast<int>(s - e);
      open = closed = false;
    } else {
      ++length;
    }
  }
  return length;
}

}  // namespace

int GetLength(std::string_view value, bool richTextEnabled) {
  static std::u32string text;
  Decode(value, text);
  return Length(text, richTextEnabled);
}

std::string Lerp(std::string_view value, float delta, bool richTextEnabled) {
  static std::u32string text;
  static std::vector<char32_t> openedTags;
  Decode(value, text);
  const long size = static_cast<long>(text.size());
  const float wanted = float(Length(text, richTextEnabled)) * delta;
  // Truncated toward zero and kept within the text; compared as a float first, so that no count overflows.
  long count = !(wanted > 0) ? 0 : wanted >= float(size) ? size : static_cast<long>(wanted);
  std::string out;
  if (!richTextEnabled) {
    Append(out, text, 0, static_cast<size_t>(count));
    return out;
  }
  openedTags.clear();
  long i = 0;
  for (; i < count && i < size; ++i) {
    const char32_t c = text[static_cast<size_t>(i)];
    if (c != U'<') {
      AppendUtf8(out, c);
      continue;
    }
    if (i == size - 1) continue;  // a last "<" opens nothing
    const char32_t next = text[static_cast<size_t>(i) + 1];
    if (next != U'/') {
      openedTags.push_back(next == U'#' ? U'c' : next);
    } else if (!openedTags.empty()) {
      openedTags.pop_back();
    }
    size_t start = 0, close = 0;
    if (!FindTag(text, static_cast<size_t>(i), start, close)) continue;
    Append(out, text, start, close + 1);
    const long gap = static_cast<long>(close) - i;
    // Here i lands on the ">" and the loop steps past it, while count grows by the tag's full
    // length. For "<b>Hi</b>" at 0.5, count goes from 1 to 4, and only "H" follows the tag.
    i += gap;
    count += gap + 1;
  }
  // The innermost open tag has to be matched first; closing tags with another letter are passed
  // over. In the example above "</b>" is found past the "i", giving "<b>H</b>". At a delta of 1
  // that closing tag comes from here too, as the count ends right before it.
  while (!openedTags.empty() && i < size - 1) {
    size_t start = 0, close = 0;
    if (!FindClosingTag(text, static_cast<size_t>(i), start, close)) break;
    if (start + 2 < text.size() && text[start + 2] == openedTags.back()) {
      Append(out, text, start, close + 1);
      openedTags.pop_back();
    }
    i += static_cast<long>(close + 1 - start);
  }
  return out;
}

}  // namespace Zyn::Movrakit::StringLerpUtil
