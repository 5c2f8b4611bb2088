#pragma once

// The rating prompt's limits and raw preference keys.

#include <cstdint>

namespace Pellovant::Consts {

inline constexpr const char* RATE_PREFSKEY_SUBMIT_COUNT = "PrefsKey-Rate-Submit-Count";
inline constexpr const char* RATE_PREFSKEY_LATER_COUNT = "PrefsKey-Rate-Later-Count";
/// Unix seconds in decimal text.
inline constexpr const char* RATE_PREFSKEY_TIMESTAMP = "PrefsKey-Rate-Timestamp";
inline constexpr int RATE_SUBMIT_SHOW_TIMES = 1;
inline constexpr int RATE_LATER_SHOW_TIMES = 2;
inline constexpr int64_t RATE_LATER_SHOW_INTERVAL = 86400;

}  // namespace Pellovant::Consts
