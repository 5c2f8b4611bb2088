/*
 * Makes, formats, parses and hashes 128-bit identifiers. Random bytes come from an installed
 * source or, without one, from a std::random_device, both held in one process-wide state; NewGuid
 * then sets the version and variant bits whichever of them filled the bytes. In the other
 * direction, TryParse strips blanks and brackets before ReadDigits checks what remains, and Parse
 * turns a failure into a FormatError.
 */
#include "core/guid.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <utility>

#include "core/errors.h"
#include "core/replaceable_source.h"

namespace Core {

namespace {

struct State {
  ReplaceableSource<Guid::RandomSource> source;
  std::mutex deviceMutex;
  std::unique_ptr<std::random_device> device;
};

// The function-local static is built on first use, and only once even under concurrent calls.
State& Shared() {
  static State state;
  return state;
}

void FillFromDevice(State& state, std::span<uint8_t> fill) {
  // The lock covers the lazy creation as well as the reads, because a std::random_device may not
  // be called from several threads at once.
  std::lock_guard lock(state.deviceMutex);
  if (!state.device) state.device = std::make_unique<std::random_device>();
  for (size_t at = 0; at < fill.size(); at += 4) {
    uint32_t word = (*state.device)();
    std::memcpy(fill.data() + at, &word, std::min<size_t>(4, fill.size() - at));
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reads 32 digits, with hyphens after digits 8, 12, 16 and 20 when `hyphens` is set.
bool ReadDigits(std::string_view text, bool hyphens, Guid::Bytes& bytes) {
  size_t at = 0;
  for (int digit = 0; digit < 32; ++digit) {
    if (hyphens && (digit == 8 || digit == 12 || digit == 16 || digit == 20)) {
      if (at >= text.size() || text[at++] != '-') return false;
    }
    int value = at < text.size() ? HexValue(text[at++]) : -1;
    if (value < 0) return false;
    uint8_t& byte = bytes[static_cast<size_t>(digit / 2)];
    // The even digit assigns the high half and clears the low one, then the odd digit is or-ed in:
    // "4f" gives 0x40, then 0x4F.
    byte = static_cast<uint8_t>(digit % 2 ? byte | value : value << 4);
  }
  return at == text.size();
}

}  // namespace

Guid Guid::NewGuid() {
  Bytes bytes{};
  State& state = Shared();
  // Holding the shared_ptr keeps this source alive through the call even if SetRandomSource
  // replaces it meanwhile.
  const std::shared_ptr<const RandomSource> source = state.source.Get();
  if (source)
    (*source)(bytes);
  else
    FillFromDevice(state, bytes);
  // Only the top bits change: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF in byte 8.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  return Guid(bytes);
}

void Guid::SetRandomSource(RandomSource source) { Shared().source.Set(std::move(source)); }

std::string Guid::ToString(std::string_view form) const {
  // A form longer than one character becomes '?', which the check below rejects.
  char style = form.empty() ? 'D' : form.size() == 1 ? form[0] : '?';
  if (style != 'D' && style != 'd' && style != 'N' && style != 'n' && style != 'B' && style != 'b' && style != 'P' &&
      style != 'p') {
    throw FormatError("'" + std::string(form) + "' is not an identifier format");
  }
  constexpr char digits[] = "0123456789abcdef";
  bool hyphens = style != 'N' && style != 'n';
  std::string out;
  if (style == 'B' || style == 'b') out += '{';
  if (style == 'P' || style == 'p') out += '(';
  for (size_t i = 0; i < bytes_.size(); ++i) {
    if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
    out += digits[bytes_[i] >> 4];
    out += digits[bytes_[i] & 0x0F];
  }
  if (style == 'B' || style == 'b') out += '}';
  if (style == 'P' || style == 'p') out += ')';
  return out;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (text.size() >= 2 &&
      ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
    text = text.substr(1, text.size() - 2);
    // Brackets go only with the hyphenated form, so 32 plain digits in braces are refused.
    if (text.size() != 36) return std::nullopt;
  }
  Bytes bytes{};
  if (!ReadDigits(text, text.size() == 36, bytes)) return std::nullopt;
  return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
  if (auto guid = TryParse(text)) return *guid;
  throw FormatError("'" + std::string(text) + "' is not an identifier");
}

size_t Guid::Hash() const {
  uint64_t high, low;
  std::memcpy(&high, bytes_.data(), 8);
  std::memcpy(&low, bytes_.data() + 8, 8);
  // Multiplying one half first keeps two equal halves from cancelling to zero in the XOR.
  return std::hash<uint64_t>()(high ^ (low * 0x9E3779B97F4A7C15ull));
}

}  // namespace Core
