/*
 * Turns a colour's text into four bytes. ParseHtmlColor is the way in: a leading '#' sends the
 * rest to FromHex, and other text is compared with a fixed table of names. Both routes answer text
 * that does not fit with nullopt, not an exception, so callers must check the result.
 */
#include "engine/render/html_color.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Folds only `text`, so `name` must already be lower case: a capital in the table would never
// match.
bool SameName(std::string_view text, std::string_view name) {
  if (text.size() != name.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (Lower(text[i]) != name[i]) return false;
  }
  return true;
}

std::optional<Core::Color32> FromHex(std::string_view digits) {
  // This check also bounds the loop below: at most eight digits fit `values`.
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  std::array<int, 8> values{};
  for (size_t i = 0; i < digits.size(); ++i) {
    values[i] = HexDigit(digits[i]);
    if (values[i] < 0) return std::nullopt;
  }
  // With 3 or 6 digits the last loop writes three channels, and alpha keeps this 255.
  Core::Color32 color{0, 0, 0, 255};
  const bool shortForm = digits.size() <= 4;
  const size_t channels = shortForm ? digits.size() : digits.size() / 2;
  for (size_t i = 0; i < channels; ++i) {
    // Times 17 doubles a digit: "8" gives 136, the same as 8 * 16 + 8, and "f" gives 255. In the
    // long form "80" gives 128.
    const int value = shortForm ? values[i] * 17 : values[2 * i] * 16 + values[2 * i + 1];
    color[int(i)] = uint8_t(value);
  }
  return color;
}

}  // namespace

std::optional<Core::Color32> ParseHtmlColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') return FromHex(text.substr(1));
  static constexpr std::pair<std::string_view, Core::Color32> names[] = {
      {"aqua", {0, 255, 255, 255}},    {"black", {0, 0, 0, 255}},           {"blue", {0, 0, 255, 255}},
      {"brown", {165, 42, 42, 255}},   {"cyan", {0, 255, 255, 255}},        {"darkblue", {0, 0, 139, 255}},
      {"fuchsia", {255, 0, 255, 255}}, {"gray", {128, 128, 128, 255}},      {"green", {0, 128, 0, 255}},
      {"grey", {128, 128, 128, 255}},  {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},
      {"magenta", {255, 0, 255, 255}}, {"maroon", {128, 0, 0, 255}},        {"navy", {0, 0, 128, 255}},
      {"olive", {128, 128, 0, 255}},   {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}},
      {"red", {255, 0, 0, 255}},       {"silver", {192, 192, 192, 255}},    {"teal", {0, 128, 128, 255}},
      {"white", {255, 255, 255, 255}}, {"yellow", {255, 255, 0, 255}},
  };
  for (const auto& [name, color] : names) {
    if (SameName(text, name)) return color;
  }
  return std::nullopt;
}

}  // namespace Engine
