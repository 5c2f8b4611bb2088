#include "storage/json/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Zyn::Data::Json::Detail {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The code point at the start of `text` and the bytes it takes; malformed input takes one byte and gives U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& length) {
  const auto lead = static_cast<unsigned char>(text[0]);
  length = 1;
  if (lead < 0x80) return lead;
  size_t need;
  char32_t point;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
    point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    point = lead & 0x07;
  } else {
    return Replacement;
  }
  if (text.size() <= need) return Replacement;
  for (size_t i = 1; i <= need; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return Replacement;
    point = (point << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and points past U+10FFFF are malformed.
  static constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
  if (point < least[need] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return Replacement;
  length = need + 1;
  return point;
}

void AppendEscape(std::string& out, unsigned unit) {
  static constexpr char hex[] = "0123456789ABCDEF";
  const char escape[] = {'\\',          'u', hex[(unit >> 12) & 15], hex[(unit >> 8) & 15], hex[(unit >> 4) & 15],
                         hex[unit & 15]};
  out.append(escape, sizeof escape);
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  size_t plain = 0;  // start of the run of bytes that go out as they are
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c <= 0x7E && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    out.append(text.data() + plain, i - plain);
    size_t length = 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default: {
        const char32_t point = DecodeUtf8(text.substr(i), length);
        if (point > 0xFFFF) {
          AppendEscape(out, 0xD800 + ((point - 0x10000) >> 10));
          AppendEscape(out, 0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
          AppendEscape(out, point);
        }
      }
    }
    i += length;
    plain = i;
  }
  out.append(text.data() + plain, text.size() - plain);
  out += '"';
}

std::string GeneralText(double value, int digits) {
  if (value == 0) return "0";
  char scientific[48];
  const auto end =
      std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific, digits - 1).ptr;
  // "-d.ddddde+XX": split into sign, significant digits and exponent.
  std::string_view text(scientific, size_t(end - scientific));
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  const size_t e = text.find('e');
  std::string mantissa;
  for (char c : text.substr(0, e)) {
    if (c != '.') mantissa += c;
  }
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  int exponent = 0;
  std::string_view power = text.substr(e + 1);
  if (power.front() == '+') power.remove_prefix(1);
  std::from_chars(power.data(), power.data() + power.size(), exponent);

  std::string out = negative ? "-" : "";
  if (exponent >= -4 && exponent < digits) {
    if (exponent < 0) {
      out += "0.";
      out.append(size_t(-exponent - 1), '0');
      out += mantissa;
    } else if (size_t(exponent) + 1 >= mantissa.size()) {
      out += mantissa;
      out.append(size_t(exponent) + 1 - mantissa.size(), '0');
    } else {
      out.append(mantissa, 0, size_t(exponent) + 1);
      out += '.';
      out.append(mantissa, size_t(exponent) + 1);
    }
    return out;
  }
  out += mantissa[0];
  if (mantissa.size() > 1) {
    out += '.';
    out.append(mantissa, 1);
  }
  out += exponent < 0 ? "E-" : "E+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    units += DecodeUtf8(text.substr(i), length) > 0xFFFF ? 2 : 1;
    i += length;
  }
  return units;
}

void AppendUtf8(std::string& out, char32_t point) {
  if (point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) point = Replacement;
  if (point < 0x80) {
    out += char(point);
  } else if (point < 0x800) {
    out += char(0xC0 | (point >> 6));
    out += char(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += char(0xE0 | (point >> 12));
    out += char(0x80 | ((point >> 6) & 0x3F));
    out += char(0x80 | (point & 0x3F));
  } else {
    out += char(0xF0 | (point >> 18));
    out += char(0x80 | ((point >> 12) & 0x3F));
    out += char(0x80 | ((point >> 6) & 0x3F));
    out += char(0x80 | (point & 0x3F));
  }
}

}  // namespace Zyn::Data::Json::Detail
