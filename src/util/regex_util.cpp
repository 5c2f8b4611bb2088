/*
 * Stamps out one accessor per pattern from a macro. Each accessor owns a function-local static,
 * which C++ initialises once even when threads race for the first call, and returns it by
 * reference.
 */
#include "util/regex_util.h"

namespace Zyn::Util::RegexUtil {
// The two address patterns, joined by "|" for the one that takes either.
#define SWEEP_IP_V4 R"(^((25[0-5]|2[0-4]\d|[01]?\d\d?)\.){3}(25[0-5]|2[0-4]\d|[01]?\d\d?)$)"
// Each octet is 250 to 255, 200 to 249, or 0 to 199 with optional leading zeros. All six groups
// must be written out, so the form shortened with a double colon does not match.
#define SWEEP_IP_V6 R"(^([\da-fA-F]{1,4}:){6}((25[0-5]|2[0-4]\d|[01]?\d\d?)\.){3}(25[0-5]|2[0-4]\d|[01]?\d\d?))"

// `pattern` has to expand to string literals: the combined address pattern relies on adjacent
// literals being joined. Commas inside a literal do not split the macro's arguments.
#define SWEEP_PATTERN(Name, pattern)         \
  const Core::Regex& Name() {                \
    static const Core::Regex regex(pattern); \
    return regex;                            \
  }

SWEEP_PATTERN(RegexNumber, R"(\d+)")
SWEEP_PATTERN(RegexXml, R"(^([a-zA-Z]+-?)+[a-zA-Z0-9]+\.[x|X][m|M][l|L]$)")
SWEEP_PATTERN(RegexHtml, R"(<(\S*?)[^>]*>.*?</\1>|<.*? /> )")
SWEEP_PATTERN(RegexPhoneNumber, R"(^[1][3,4,5,7,8][0-9]{9}$)")
SWEEP_PATTERN(RegexDoubleByte, R"([^\x00-\xff])")
SWEEP_PATTERN(RegexSpaceLine, R"(\n\s*\r)")
SWEEP_PATTERN(RegexSpaceAtStartOrEnd, R"(^\s*|\s*$)")
SWEEP_PATTERN(RegexDate, R"(^\d{4}-\d{1,2}-\d{1,2})")
SWEEP_PATTERN(RegexMonth, R"(^(0?[1-9]|1[0-2])$)")
SWEEP_PATTERN(RegexDay, R"(^((0?[1-9])|((1|2)[0-9])|30|31)$)")
SWEEP_PATTERN(RegexID, R"(^[a-zA-Z][a-zA-Z0-9_]{4,15}$)")
SWEEP_PATTERN(RegexPwd, R"(^[a-zA-Z]\w{5,17}$)")
SWEEP_PATTERN(RegexPwdStrong, R"(^(?=.*\d)(?=.*[a-z])(?=.*[A-Z]).{8,18}$)")
SWEEP_PATTERN(RegexDomainName, R"([a-zA-Z0-9][-a-zA-Z0-9]{0,62}(\.[a-zA-Z0-9][-a-zA-Z0-9]{0,62})+\.?)")
SWEEP_PATTERN(RegexEmail, R"(\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)")
SWEEP_PATTERN(RegexUrl, R"([a-zA-z]+://[^\s]*)")
SWEEP_PATTERN(RegexIpV4, SWEEP_IP_V4)
SWEEP_PATTERN(RegexIpV6, SWEEP_IP_V6)
SWEEP_PATTERN(RegexIpV4OrV6, SWEEP_IP_V4 "|" SWEEP_IP_V6)
SWEEP_PATTERN(RegexQQ, R"([1-9][0-9]{4,})")
SWEEP_PATTERN(RegexChinese, R"(^[\u4e00-\u9fa5]$)")
SWEEP_PATTERN(RegexTelephone, R"(^(13[0-9]|14[5|7]|15[0|1|2|3|5|6|7|8|9]|18[0|1|2|3|5|6|7|8|9])\d{8}$)")
SWEEP_PATTERN(RegexPhone, R"(\d{3}-\d{8}|\d{4}-\d{7})")
SWEEP_PATTERN(RegexPostCode, R"([1-9]\d{5}(?!\d))")
SWEEP_PATTERN(RegexChineseID, R"(\d{15}|\d{18})")
SWEEP_PATTERN(RegexChineseIDShort, R"(^([0-9]){7,18}(x|X)?$)")

#undef SWEEP_PATTERN
#undef SWEEP_IP_V4
#undef SWEEP_IP_V6

}  // namespace Zyn::Util::RegexUtil
