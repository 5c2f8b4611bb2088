/*
 * Builds the message texts of the JSON errors from the node, value or array at fault, so that a
 * throwing site passes just the objects it has at hand.
 */
#include "storage/json/j_exceptions.h"

#include "core/text/composite_format.h"
#include "storage/json/j_array.h"

namespace Zyn::Data::Json {

JInvalidTypeException::JInvalidTypeException(const JToken& node, std::string_view operation)
    : JsonException(Core::Format("Try to do {0}() on {1} token! (name=\"{2}\")", operation, JTypeName(node.Type),
                                 node.Name.value_or(""))) {}

// An empty value has no type to ask for a name, so it is reported as "null".
JInvalidTypeException::JInvalidTypeException(const Core::Any& value, const Core::Type& target)
    : JsonException(Core::Format("Can not cast from {0} to {1}!",
                                 value ? value.GetType()->FullName() : std::string("null"), target.FullName())) {}

// The invariant format keeps the digits of both numbers the same under every device setting.
JIndexOutOfRangeException::JIndexOutOfRangeException(const JArray& array, int index)
    : JsonException(Core::Format(Core::NumberFormat::Invariant(),
                                 "Index {0} out of array range! (count={1},name=\"{2}\")", index, array.Count(),
                                 array.Name.value_or(""))) {}

}  // namespace Zyn::Data::Json
