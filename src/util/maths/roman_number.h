#pragma once

// Whole numbers to Roman numerals and back, in upper-case letters. Numerals go up to 3999: from 4000 on the
// thousands beyond three are dropped (4321 gives CCCXXI) and only the last four digits count.

#include <array>
#include <string>
#include <string_view>

#include "core/text/ordered_map.h"

namespace Zyn::Maths::RomanNumber {

/// I 1, V 5, X 10, L 50, C 100, D 500, M 1000.
const Core::OrderedMap<char, int>& RomanMap();
/// The numeral of digit × 10^place for places 0 (units) to 3 (thousands); empty for 0 and for thousands above 3.
const std::array<std::array<std::string_view, 10>, 4>& RomanArray();

/// ArgumentOutOfRangeError for a negative number.
std::string ArabicToRoman(int arabicNumber);
/// 0 for empty text. Each letter adds its value, or takes it away when the next letter is worth more, so a
/// non-standard numeral such as IIII still reads (4). Another character raises KeyNotFoundError; the sum wraps in
/// 32 bits.
int RomanToArabic(std::string_view romanNumber);

}  // namespace Zyn::Maths::RomanNumber
