/*
 * Quotes text for JSON by copying a plain prefix in one piece, then converting the rest to UTF-16
 * and escaping the units that need it.
 */
#include "storage/json/json_text.h"

#include "core/text/utf.h"

namespace Zyn::Data::Json::Detail {

namespace {

bool Plain(char16_t unit) { return unit >= 0x20 && unit <= 0x7E && unit != '"' && unit != '\\'; }

void AppendEscaped(std::string& out, char16_t unit) {
  switch (unit) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    default: {
      static constexpr char hex[] = "0123456789ABCDEF";
      const char escape[] = {'\\',          'u', hex[(unit >> 12) & 15], hex[(unit >> 8) & 15], hex[(unit >> 4) & 15],
                             hex[unit & 15]};
      // `escape` has no terminating zero, so its size must be passed.
      out.append(escape, sizeof escape);
    }
  }
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  // Most text is plain ASCII and goes out as it is; from the first character that is not, unit by unit.
  size_t plain = 0;
  while (plain < text.size() && Plain(static_cast<unsigned char>(text[plain]))) ++plain;
  out.append(text.data(), plain);
  if (plain < text.size()) {
    // In well-formed text the scan stops at the start of a character, so the remainder converts
    // correctly on its own.
    for (char16_t unit : Core::Utf8ToUtf16(text.substr(plain))) {
      if (Plain(unit)) {
        out += char(unit);
      } else {
        AppendEscaped(out, unit);
      }
    }
  }
  out += '"';
}

}  // namespace Zyn::Data::Json::Detail
