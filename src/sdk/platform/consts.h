/*
 * Compile-time limits and preference keys for the rating prompt; the interval of 86400 seconds is
 * one day.
 */
#pragma once

// The rating prompt's limits and preference keys.

#include <cstdint>

namespace Pellovant::Consts {

inline constexpr int RATE_SUBMIT_SHOW_TIMES = 1;
inline constexpr int RATE_LATER_SHOW_TIMES = 2;
/// Seconds.
inline constexpr int64_t RATE_LATER_SHOW_INTERVAL = 86400;
// Saved values are found by these exact texts, so changing one leaves what was stored under the
// old text unread.
inline constexpr const char* RATE_PREFSKEY_SUBMIT_COUNT = "PrefsKey-Rate-Submit-Count";
inline constexpr const char* RATE_PREFSKEY_LATER_COUNT = "PrefsKey-Rate-Later-Count";
inline constexpr const char* RATE_PREFSKEY_TIMESTAMP = "PrefsKey-Rate-Timestamp";

}  // namespace Pellovant::Consts
