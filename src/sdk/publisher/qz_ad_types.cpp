/*
 * Maps show errors to their names and SDK error numbers to the enumeration.
 */
#include "sdk/publisher/qz_ad_types.h"

namespace Halcy {

const char* QZAdErrorName(QZAdError error) {
  switch (error) {
    case QZAdError::QZAD_ERROR_LOAD_UNKNOWN: return "QZAD_ERROR_LOAD_UNKNOWN";
    case QZAdError::QZAD_ERROR_NO_CACHE: return "QZAD_ERROR_NO_CACHE";
    case QZAdError::QZAD_ERROR_LOAD_FAIL: return "QZAD_ERROR_LOAD_FAIL";
    case QZAdError::QZAD_ERROR_NO_NETWORK: return "QZAD_ERROR_NO_NETWORK";
  }
  // Reached by a value cast from a number without an enumerator, such as -9.
  return "QZAD_ERROR_LOAD_UNKNOWN";
}

QZAdError QZAdErrorOf(int error) {
  switch (error) {
    case -1: return QZAdError::QZAD_ERROR_NO_CACHE;
    case -2: return QZAdError::QZAD_ERROR_LOAD_FAIL;
    case -3: return QZAdError::QZAD_ERROR_NO_NETWORK;
    // Also takes 0, which is QZAD_ERROR_LOAD_UNKNOWN's own number, so it needs no case.
    default: return QZAdError::QZAD_ERROR_LOAD_UNKNOWN;
  }
}

}  // namespace Halcy
