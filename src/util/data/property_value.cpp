/*
 * Turns the current total of a stat into text; only the float overload without a format string
 * uses no device number format.
 */
#include "util/data/property_value.h"

#include "core/text/number_format.h"
#include "core/text/number_text.h"

namespace Zyn::Data {

std::string PropertyInt::ToString() const { return Core::FormatInteger(Value(), {}, Core::NumberFormat::Current()); }

std::string PropertyFloat::ToString() const { return Core::FloatToString(Value()); }

std::string PropertyFloat::ToString(std::string_view format) const {
  return Core::FormatFloat(Value(), format, Core::NumberFormat::Current());
}

}  // namespace Zyn::Data
