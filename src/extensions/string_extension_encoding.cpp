// The identifier, encoding, Base64 and gzip helpers of StringExtension.
#include <cctype>

#include "extensions/base64.h"
#include "extensions/gzip.h"
#include "extensions/string_extension.h"

namespace Zyn::Extension::StringExtension {
namespace {

[[noreturn]] void BadGuid() {
  throw Core::FormatError("Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
}

/// Reads "0x" and hexadecimal digits of at most `digits` into `bytes`, big-endian, `digits` / 2 bytes wide.
void ReadField(std::string_view& text, size_t digits, uint8_t* bytes) {
  if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) BadGuid();
  text.remove_prefix(2);
  uint64_t value = 0;
  size_t count = 0;
  while (count < text.size() && std::isxdigit(static_cast<unsigned char>(text[count]))) {
    if (count == digits) BadGuid();
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[count])));
    value = value * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    ++count;
  }
  if (count == 0) BadGuid();
  text.remove_prefix(count);
  for (size_t i = 0; i < digits / 2; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * (digits / 2 - 1 - i)));
}

void Expect(std::string_view& text, char c) {
  if (text.empty() || text[0] != c) BadGuid();
  text.remove_prefix(1);
}

/// {0xXXXXXXXX,0xXXXX,0xXXXX,{0xXX,0xXX,0xXX,0xXX,0xXX,0xXX,0xXX,0xXX}}, blanks allowed between the parts.
Core::Guid ParseFields(std::string_view value) {
  std::string compact;
  for (const char c : value) {
    if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
  }
  std::string_view text = compact;
  Core::Guid::Bytes bytes{};
  Expect(text, '{');
  ReadField(text, 8, &bytes[0]);
  Expect(text, ',');
  ReadField(text, 4, &bytes[4]);
  Expect(text, ',');
  ReadField(text, 4, &bytes[6]);
  Expect(text, ',');
  Expect(text, '{');
  for (size_t i = 0; i < 8; ++i) {
    if (i > 0) Expect(text, ',');
    ReadField(text, 2, &bytes[8 + i]);
  }
  Expect(text, '}');
  Expect(text, '}');
  if (!text.empty()) BadGuid();
  return Core::Guid(bytes);
}

}  // namespace

Core::Guid ToGuid(std::string_view value) {
  if (const auto parsed = Core::Guid::TryParse(value)) return *parsed;
  const size_t start = value.find_first_not_of(" \t\r\n");
  if (start != std::string_view::npos && value.substr(start).starts_with("{0")) return ParseFields(value);
  BadGuid();
}

Core::Guid ToGuidSafe(std::string_view value, const Core::Guid& defaultValue) {
  if (value.empty()) return defaultValue;
  try {
    return ToGuid(value);
  } catch (const Core::FormatError&) {
    return defaultValue;
  }
}

std::vector<uint8_t> GetBytes(std::string_view value, const Encoding& encoding) { return encoding.GetBytes(value); }

std::string Encode(std::string_view value, const Encoding& oldEncode, const Encoding& newEncode) {
  const std::string held = oldEncode.GetString(oldEncode.GetBytes(value));
  return newEncode.GetString(newEncode.GetBytes(held));
}

std::string EncodeBase64(std::string_view value, const Encoding& encoding) {
  return Base64::Encode(encoding.GetBytes(value));
}

std::string DecodeBase64(std::string_view value, const Encoding& encoding) {
  return encoding.GetString(Base64::Decode(value));
}

std::unique_ptr<MemoryStream> ToStream(std::string_view value, const Encoding& encoding) {
  return std::make_unique<MemoryStream>(encoding.GetBytes(value));
}

std::string Compress(std::string_view value) {
  return Base64::Encode(GZip::Compress(Encoding::UTF8().GetBytes(value)));
}

std::string Decompress(std::string_view value) {
  return Encoding::UTF8().GetString(GZip::Decompress(Base64::Decode(value)));
}

}  // namespace Zyn::Extension::StringExtension
