/*
 * Converts whole numbers to Roman numerals and back, using two tables that are built on first use
 * and then shared read-only. Writing looks up each decimal digit and joins the pieces from
 * thousands to units; reading adds or subtracts letter values from right to left.
 */
#include "util/maths/roman_number.h"

#include <cstdint>

#include "core/errors.h"

namespace Zyn::Maths::RomanNumber {

const Core::OrderedMap<char, int>& RomanMap() {
  static const Core::OrderedMap<char, int> map = {{'I', 1},   {'V', 5},   {'X', 10},  {'L', 50},
                                                  {'C', 100}, {'D', 500}, {'M', 1000}};
  return map;
}

const std::array<std::array<std::string_view, 10>, 4>& RomanArray() {
  static const std::array<std::array<std::string_view, 10>, 4> table = {{
      {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
      {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
      {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
      {"", "M", "MM", "MMM", "", "", "", "", "", ""},
  }};
  return table;
}

std::string ArabicToRoman(int arabicNumber) {
  if (arabicNumber < 0) {
    throw Core::ArgumentOutOfRangeError("A Roman numeral has no negative numbers.", "arabicNumber");
  }
  const auto& table = RomanArray();
  std::string numeral;
  // 1994 is joined from M, CM, XC and IV. Zero digits add nothing, so 0 gives an empty string.
  numeral += table[3][arabicNumber / 1000 % 10];
  numeral += table[2][arabicNumber / 100 % 10];
  numeral += table[1][arabicNumber / 10 % 10];
  numeral += table[0][arabicNumber % 10];
  return numeral;
}

int RomanToArabic(std::string_view romanNumber) {
  if (romanNumber.empty()) return 0;
  const auto value = [](char letter) { return RomanMap().At(letter); };
  // The last letter has no right neighbour and is added outright. Unsigned arithmetic wraps on
  // very long input instead of overflowing.
  uint32_t total = static_cast<uint32_t>(value(romanNumber.back()));
  for (size_t i = romanNumber.size() - 1; i-- > 0;) {
    const int letter = value(romanNumber[i]);
    // A letter smaller than its right neighbour is subtracted: MCM runs 1000, 900, 1900.
    if (letter < value(romanNumber[i + 1])) {
      total -= static_cast<uint32_t>(letter);
    } else {
      total += static_cast<uint32_t>(letter);
    }
  }
  return static_cast<int>(total);
}

}  // namespace Zyn::Maths::RomanNumber
