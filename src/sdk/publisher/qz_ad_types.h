#pragma once

// The small enumerations of the typed ad layer.

#include <cstdint>

namespace Halcy {

/// Why a show failed. The layer itself reports only QZAD_ERROR_NO_CACHE (no loaded ad) and QZAD_ERROR_NO_NETWORK;
/// a failure that the SDK reports during a show arrives as QZAD_ERROR_LOAD_FAIL.
enum class QZAdError : int32_t {
  QZAD_ERROR_LOAD_UNKNOWN = 0,
  QZAD_ERROR_NO_CACHE = -1,
  QZAD_ERROR_LOAD_FAIL = -2,
  QZAD_ERROR_NO_NETWORK = -3,
};

/// "QZAD_ERROR_NO_CACHE" and so on; the number for a value without a name.
const char* QZAdErrorName(QZAdError error);
/// The error of the SDK's error number: the members' own numbers, QZAD_ERROR_LOAD_UNKNOWN for any other.
QZAdError QZAdErrorOf(int error);

/// Where a banner goes, passed to the SDK as its `type` number.
enum class BannerShowType : int32_t { Top = 0, Bottom = 1 };

/// The kinds the game-level ad manager asks about.
enum class ADType : int32_t { None = 0, Reward = 1, FullScreen = 2 };

}  // namespace Halcy
