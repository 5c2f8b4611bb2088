// The markup escaping of StringExtension.
#include <utility>

#include "core/text/utf.h"
#include "extensions/string_extension.h"

namespace Zyn::Extension::StringExtension {
namespace {

// The UTF-16 units written as character references: controls (but escape), quotes, "&", "<", ">", braces and DEL,
// Latin-1 beyond the blank, and the symbols, Greek letters, arrows and operators that markup names.
constexpr std::pair<char16_t, char16_t> kEncoded[] = {
    {0, 26},      {28, 31},     {34, 34},     {38, 39},     {60, 60},     {62, 62},     {123, 127},   {160, 256},
    {338, 339},   {352, 353},   {376, 376},   {402, 402},   {710, 710},   {732, 732},   {913, 929},   {931, 937},
    {945, 969},   {977, 978},   {982, 982},   {8194, 8195}, {8201, 8201}, {8204, 8207}, {8211, 8212}, {8216, 8218},
    {8220, 8222}, {8224, 8226}, {8230, 8230}, {8240, 8240}, {8242, 8243}, {8249, 8250}, {8254, 8254}, {8364, 8364},
    {8482, 8482}, {8592, 8596}, {8629, 8629}, {8704, 8704}, {8706, 8707}, {8709, 8709}, {8711, 8713}, {8715, 8715},
    {8719, 8719}, {8721, 8722}, {8727, 8727}, {8730, 8730}, {8733, 8734}, {8736, 8736}, {8743, 8747}, {8756, 8756},
    {8764, 8764}, {8773, 8773}, {8776, 8776}, {8800, 8801}, {8804, 8805}, {8834, 8836}, {8838, 8839}, {8853, 8853},
    {8855, 8855}, {8869, 8869}, {8901, 8901}, {8968, 8971}, {9674, 9674}, {9824, 9824}, {9827, 9827}, {9829, 9830},
};

bool Encoded(char16_t unit) {
  for (const auto& [low, high] : kEncoded) {
    if (unit >= low && unit <= high) return true;
  }
  return false;
}

}  // namespace

std::string ToHtmlSafe(std::string_view value, bool all, bool replace) {
  if (IsEmptyOrWhiteSpace(value)) return {};
  const std::u16string units = Core::Utf8ToUtf16(value);
  std::u16string safe;
  for (const char16_t unit : units) {
    if (all || Encoded(unit)) {
      for (const char c : "&#" + std::to_string(static_cast<unsigned>(unit)) + ";") safe += static_cast<char16_t>(c);
    } else {
      safe += unit;
    }
  }
  std::string text = Core::Utf16ToUtf8(safe);
  return replace ? Detail::ReplaceEach(text, " ", "&nbsp;") : text;
}

}  // namespace Zyn::Extension::StringExtension
