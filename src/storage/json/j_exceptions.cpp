#include "storage/json/j_exceptions.h"

#include "storage/json/j_array.h"

namespace Zyn::Data::Json {

JInvalidTypeException::JInvalidTypeException(const JToken& node, std::string_view operation)
    : JsonException("Try to do " + std::string(operation) + "() on " + JTypeName(node.Type) + " token! (name=\"" +
                    node.Name.value_or("") + "\")") {}

JInvalidTypeException::JInvalidTypeException(const Core::Any& value, const Core::Type& target)
    : JsonException("Can not cast from " + (value ? value.GetType()->FullName() : std::string("null")) + " to " +
                    target.FullName() + "!") {}

JIndexOutOfRangeException::JIndexOutOfRangeException(const JArray& array, int index)
    : JsonException("Index " + std::to_string(index) + " out of array range! (count=" + std::to_string(array.Count()) +
                    ",name=\"" + array.Name.value_or("") + "\")") {}

}  // namespace Zyn::Data::Json
