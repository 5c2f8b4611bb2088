#pragma once

// How one culture writes numbers: separators, signs, the words for the special float values and the layouts of
// percentages and money. Formatting and parsing always take one explicitly; nothing here reads the process locale.
//
// `Invariant()` is the culture-neutral format in which stored values and JSON text are written. `Current()` stands for
// the device's format: it is invariant until the engine calls `SetCurrent` (normally once, at start-up). A reference
// returned by `Current()` stays valid for the life of the process, also after a later `SetCurrent`.

#include <string>
#include <vector>

namespace Core {

struct NumberFormat {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  /// Digits per group, from the decimal point leftwards; the last size repeats, and a last size of 0 leaves the rest
  /// ungrouped. Empty means no grouping.
  std::vector<int> groupSizes = {3};
  std::string negativeSign = "-";
  std::string positiveSign = "+";
  std::string nanSymbol = "NaN";
  std::string positiveInfinitySymbol = "Infinity";
  std::string negativeInfinitySymbol = "-Infinity";
  std::string percentSymbol = "%";
  std::string perMilleSymbol = "\u2030";
  std::string currencySymbol = "\u00A4";

  /// Decimal places of "N", "P" and "C" when the format gives no precision.
  int numberDecimalDigits = 2;
  int percentDecimalDigits = 2;
  int currencyDecimalDigits = 2;

  /// Layouts, in which "n" stands for the digits, "-" for `negativeSign`, "%" for `percentSymbol` and "$" for
  /// `currencySymbol`; every other character is copied.
  std::string numberNegativePattern = "-n";
  std::string percentPositivePattern = "n %";
  std::string percentNegativePattern = "-n %";
  std::string currencyPositivePattern = "$n";
  std::string currencyNegativePattern = "($n)";

  /// The culture-neutral format: "." and ",", groups of three, "-" and "+", "NaN", "Infinity" and "-Infinity".
  static const NumberFormat& Invariant();
  /// The device's format; the invariant one until `SetCurrent` is called.
  static const NumberFormat& Current();
  /// Replaces the device's format for every later `Current()`. Safe to call while other threads read it: each
  /// format ever set is kept.
  static void SetCurrent(const NumberFormat& format);
};

}  // namespace Core
