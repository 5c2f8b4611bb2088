#include "core/text/number_text.h"

#include <charconv>
#include <cmath>

#include "core/errors.h"
#include "core/text/number_digits.h"

namespace Core {

namespace {

template <class F>
std::string FormatBinary(F value, std::string_view format, const NumberFormat& numbers, NumberKind kind) {
  if (std::isnan(value)) return numbers.nanSymbol;
  if (std::isinf(value)) return value > 0 ? numbers.positiveInfinitySymbol : numbers.negativeInfinitySymbol;
  const int precision = kind == NumberKind::Float ? 7 : 15;
  int significant = precision;
  StandardFormat standard;
  if (ParseStandardFormat(format, standard)) {
    switch (standard.letter & ~0x20) {
      case 'R': significant = 0; break;
      case 'G': significant = std::max(precision, standard.precision); break;
      case 'E': significant = std::max(precision, standard.precision + 1); break;
      case 'X':
      case 'D': throw FormatError("Format specifier was invalid.");
      default: break;
    }
  }
  NumberDigits digits = kind == NumberKind::Float ? FloatDigits(static_cast<float>(value), significant)
                                                  : DoubleDigits(static_cast<double>(value), significant);
  return FormatDigits(std::move(digits), kind, format, numbers);
}

std::string Hexadecimal(uint64_t bits, int width, const StandardFormat& standard) {
  if (width < 64) bits &= (uint64_t{1} << width) - 1;
  char buffer[20];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
  std::string text(buffer, written.ptr);
  if (standard.letter == 'X') {
    for (char& c : text) {
      if (c >= 'a') c = static_cast<char>(c - 'a' + 'A');
    }
  }
  if (standard.precision > static_cast<int>(text.size())) {
    text.insert(0, static_cast<size_t>(standard.precision) - text.size(), '0');
  }
  return text;
}

}  // namespace

std::string FloatToString(float value, const NumberFormat& format) {
  return FormatBinary(value, {}, format, NumberKind::Float);
}

std::string DoubleToString(double value, const NumberFormat& format) {
  return FormatBinary(value, {}, format, NumberKind::Double);
}

std::string_view BoolToString(bool value) { return value ? "True" : "False"; }

std::string FormatFloat(float value, std::string_view format, const NumberFormat& numbers) {
  return FormatBinary(value, format, numbers, NumberKind::Float);
}

std::string FormatDouble(double value, std::string_view format, const NumberFormat& numbers) {
  return FormatBinary(value, format, numbers, NumberKind::Double);
}

std::string FormatSigned(int64_t value, int bits, std::string_view format, const NumberFormat& numbers) {
  StandardFormat standard;
  if (ParseStandardFormat(format, standard) && (standard.letter & ~0x20) == 'X') {
    return Hexadecimal(static_cast<uint64_t>(value), bits, standard);
  }
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return FormatDigits(IntegerDigits(magnitude, value < 0), NumberKind::Integer, format, numbers);
}

std::string FormatUnsigned(uint64_t value, int bits, std::string_view format, const NumberFormat& numbers) {
  StandardFormat standard;
  if (ParseStandardFormat(format, standard) && (standard.letter & ~0x20) == 'X') {
    return Hexadecimal(value, bits, standard);
  }
  return FormatDigits(IntegerDigits(value, false), NumberKind::Integer, format, numbers);
}

}  // namespace Core
