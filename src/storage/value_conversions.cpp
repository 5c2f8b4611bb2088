/*
 * Implements the conversions that need more than the header's typed helper, each starting from one
 * call of Plain().
 */
#include "storage/value_conversions.h"

#include "core/errors.h"
#include "extensions/object_extension.h"

namespace Zyn::Data::Persistent {

Core::DateTime ValueConversions::ToDateTime() {
  const Core::Any value = Plain();
  // The held type has to match exactly: text that spells a date is not parsed here.
  if (const auto* date = value.TryGet<Core::DateTime>()) return *date;
  throw Core::InvalidCastError();
}

std::string ValueConversions::ToString(const Core::NumberFormat&) {
  return Extension::ObjectExtension::AsString(Plain(), Core::NumberFormat::Current());
}

Core::Any ValueConversions::ConvertTo(const Core::Type& type) {
  return Extension::ObjectExtension::ChangeType(Plain(), type, Core::NumberFormat::Current());
}

}  // namespace Zyn::Data::Persistent
