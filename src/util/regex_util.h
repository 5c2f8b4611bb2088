#pragma once

// Ready-made regular expressions, each compiled on first use with no options (case-sensitive, "." stops at a line
// feed, "^" and "$" anchor at the ends of the whole text). Most test a whole text; the ones without anchors find a
// piece inside one.

#include "core/regex/regex.h"

namespace Zyn::Util::RegexUtil {

const Core::Regex& RegexNumber();             // a run of digits
const Core::Regex& RegexXml();                // a file name ending in ".xml" in any letter case
const Core::Regex& RegexHtml();               // a paired or self-closing tag (the pattern ends with a blank)
const Core::Regex& RegexPhoneNumber();        // a mainland mobile number
const Core::Regex& RegexDoubleByte();         // a character beyond U+00FF
const Core::Regex& RegexSpaceLine();          // a line feed, blanks and a carriage return
const Core::Regex& RegexSpaceAtStartOrEnd();  // white space at the start or the end
const Core::Regex& RegexDate();               // a text starting with yyyy-M-d
const Core::Regex& RegexMonth();              // 1 to 12, with an optional leading 0
const Core::Regex& RegexDay();                // 1 to 31, with an optional leading 0
const Core::Regex& RegexID();                 // a letter and 4 to 15 letters, digits or "_"
const Core::Regex& RegexPwd();                // a letter and 5 to 17 word characters
const Core::Regex& RegexPwdStrong();          // 8 to 18 characters with a digit, a lower and an upper letter
const Core::Regex& RegexDomainName();         // labels of up to 63 characters joined by "."
const Core::Regex& RegexEmail();
const Core::Regex& RegexUrl();  // a scheme, "://" and the rest up to white space
const Core::Regex& RegexIpV4();
const Core::Regex& RegexIpV6();            // six hexadecimal groups and a dotted IPv4 tail
const Core::Regex& RegexIpV4OrV6();        // either of the two above
const Core::Regex& RegexQQ();              // five or more digits, not starting with 0
const Core::Regex& RegexChinese();         // one CJK ideograph from U+4E00 to U+9FA5
const Core::Regex& RegexTelephone();       // a mainland mobile number by carrier prefixes
const Core::Regex& RegexPhone();           // a landline number with its area code
const Core::Regex& RegexPostCode();        // six digits, not starting with 0
const Core::Regex& RegexChineseID();       // 15 or 18 digits
const Core::Regex& RegexChineseIDShort();  // 7 to 18 digits with an optional final "x"

}  // namespace Zyn::Util::RegexUtil
