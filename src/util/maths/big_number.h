#pragma once

// Long digit strings shortened with unit letters: K, M, G, T, P, E, Z and Y for each group of three digits dropped,
// several letters when more than eight groups go. One call at a time, on one thread: the calls share one buffer.

#include <array>
#include <string>
#include <string_view>

namespace Zyn::Maths::BigNumber {

inline constexpr std::array<std::string_view, 8> Unit = {"K", "M", "G", "T", "P", "E", "Z", "Y"};
inline constexpr std::string_view Split = ",";

/// The digits kept, with `Split` between groups of three when `useSplit`, a blank and the unit letters, the largest
/// first: with 3 retained digits 1234567 gives "1,234 K" and 12345 gives "12,345 ". From 4 retained digits on, whole
/// groups of three are dropped.
std::string Formart(std::string_view number, bool useSplit, int retentionDigit);

}  // namespace Zyn::Maths::BigNumber
