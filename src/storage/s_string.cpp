/*
 * Converts the text to another type, settling dates and absent text before the shared conversions
 * see them.
 */
#include "storage/s_string.h"

#include "core/time/date_time.h"
#include "extensions/type_extension.h"

namespace Zyn::Data::Persistent {

Core::Any sString::ConvertTo(const Core::Type& type) {
  // Comes before the absence test, so absent text is refused as a date too.
  if (&type == &Core::Type::Of<Core::DateTime>()) throw Core::InvalidCastError();
  const std::optional<std::string> text = Value();
  if (!text) {
    if (type.Kind() == Core::TypeKind::Char) throw Core::ArgumentError("Value cannot be null.", "value");
    return Extension::TypeExtension::DefaultValue(type);
  }
  return ValueConversions::ConvertTo(type);
}

}  // namespace Zyn::Data::Persistent
