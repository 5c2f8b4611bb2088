#pragma once

#include <cstdint>
#include <string>

namespace Zyn::Security::SecurityUtil {

/// `length` lower-case hexadecimal digits, each drawn uniformly by the cryptographically strong generator; "" for 0
/// or less.
std::string RandHexString(int32_t length);

}  // namespace Zyn::Security::SecurityUtil
