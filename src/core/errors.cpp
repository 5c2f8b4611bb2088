/*
 * Builds the errors' messages and their log text, and keeps the two common throws out of line for
 * the templates in the header.
 */
#include "core/errors.h"

#include <utility>

namespace Core {

Error::Error(std::string message) : message_(std::move(message)) {}

ArgumentError::ArgumentError(std::string message, std::string parameter)
    : Error(std::move(message)), parameter_(std::move(parameter)) {}

std::string ToString(const std::exception& error) {
  const auto* ours = dynamic_cast<const Error*>(&error);
  // An exception from outside the Error family is labelled plain "Error". With an empty message,
  // the colon is left out too.
  std::string text = ours ? ours->Kind() : "Error";
  if (*error.what()) text.append(": ").append(error.what());
  if (const auto* argument = dynamic_cast<const ArgumentError*>(&error); argument && !argument->Parameter().empty()) {
    text.append(" (parameter '").append(argument->Parameter()).append("')");
  }
  return text;
}

void ThrowNullReference() { throw NullReferenceError("the object is missing or was destroyed"); }

// The index is signed, so -1 on three elements reads "index -1 of 3 elements".
void ThrowIndexOutOfRange(long long index, size_t size) {
  throw IndexOutOfRangeError("index " + std::to_string(index) + " of " + std::to_string(size) + " elements");
}

}  // namespace Core
