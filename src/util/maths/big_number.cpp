/*
 * Shortens a digit string by cutting groups of three from its end, without rounding, and noting a
 * unit for each cut.
 */
#include "util/maths/big_number.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Zyn::Maths::BigNumber {
namespace {

std::string& Builder() {
  static std::string builder;
  return builder;
}

}  // namespace

std::string Formart(std::string_view number, bool useSplit, int retentionDigit) {
  int64_t last = static_cast<int64_t>(number.size()) - 1;
  std::vector<std::string_view> units;
  while (last > retentionDigit) {
    // With 3 retained digits, 1234567890 has last = 9 and count = 7, so two groups go as "M" and
    // "1,234 M" remains. The cap at eight groups makes longer numbers take another pass.
    int64_t count = last + 1 - retentionDigit;
    if (retentionDigit >= 4 && count % 3 != 0) count += 3;
    if (count < 3) break;
    const int64_t groups = std::min<int64_t>(count / 3, static_cast<int64_t>(Unit.size()));
    units.push_back(Unit[static_cast<size_t>(groups - 1)]);
    last -= 3 * groups;
  }

  std::string& builder = Builder();
  builder.clear();
  for (int64_t i = 0; i <= last; ++i) {
    builder += number[static_cast<size_t>(i)];
    const int64_t after = last - i;
    if (useSplit && after > 0 && after % 3 == 0) builder += Split;
  }
  builder += ' ';
  for (auto unit = units.rbegin(); unit != units.rend(); ++unit) builder += *unit;
  return builder;
}

}  // namespace Zyn::Maths::BigNumber
