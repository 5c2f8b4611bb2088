/*
 * Appends one stored argument to the output as UTF-8, using the kind tag to pick the union member
 * to read. Numbers and objects receive the format and number settings; bools, text and characters
 * ignore them.
 */
#include "core/text/format_arg.h"

#include "core/text/utf.h"

namespace Core {

void FormatArg::AppendTo(std::string& out, std::string_view format, const NumberFormat& numbers) const {
  switch (kind_) {
    // Adds nothing, whatever the format.
    case Kind::Null: break;
    case Kind::Bool: out += BoolToString(value_.boolean); break;
    case Kind::Signed: out += FormatSigned(value_.signedValue, bits_, format, numbers); break;
    case Kind::Unsigned: out += FormatUnsigned(value_.unsignedValue, bits_, format, numbers); break;
    case Kind::Float: out += FormatFloat(value_.floatValue, format, numbers); break;
    case Kind::Double: out += FormatDouble(value_.doubleValue, format, numbers); break;
    case Kind::Text: out.append(value_.text.data, value_.text.size); break;
    case Kind::Utf16Text: out += Utf16ToUtf8({value_.utf16.data, value_.utf16.size}); break;
    case Kind::Char16: out += Utf16ToUtf8({&value_.unit, 1}); break;
    // The stored function knows the object's type, which the bare pointer has lost.
    case Kind::Object: out += value_.object.write(value_.object.pointer, format, numbers); break;
  }
}

}  // namespace Core
