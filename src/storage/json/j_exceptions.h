#pragma once

#include <string>
#include <string_view>

#include "core/any.h"
#include "storage/json/json_exception.h"

namespace Zyn::Data::Json {

class JToken;
class JArray;

/// An operation that the node's kind does not support, or a value that no node can hold.
class JInvalidTypeException : public JsonException {
 public:
  /// "Try to do {operation}() on {kind} token! (name="{name}")".
  JInvalidTypeException(const JToken& node, std::string_view operation);
  /// "Can not cast from {value's type} to {target}!".
  JInvalidTypeException(const Core::Any& value, const Core::Type& target);
  explicit JInvalidTypeException(std::string message) : JsonException(std::move(message)) {}
  const char* Kind() const override { return "JInvalidTypeException"; }
};

/// A position outside an array.
class JIndexOutOfRangeException : public JsonException {
 public:
  /// "Index {index} out of array range! (count={count},name="{name}")".
  JIndexOutOfRangeException(const JArray& array, int index);
  explicit JIndexOutOfRangeException(std::string message) : JsonException(std::move(message)) {}
  const char* Kind() const override { return "JIndexOutOfRangeException"; }
};

}  // namespace Zyn::Data::Json
