#pragma once

// Checks on a value that collect the messages of those that fail: `Validate(value, test, message)` starts a result,
// `Validate(result, test, message)` adds to it.

#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "extensions/missing.h"

namespace Zyn::Extension {

template <class T>
class ValidateResult {
 public:
  explicit ValidateResult(T entity) : Entity(std::move(entity)) {}

  /// A copy of the messages.
  std::vector<std::string> ErrorsArray() const { return Errors; }
  /// The messages themselves.
  std::vector<std::string>& ErrorsList() { return Errors; }

  /// The value checked.
  T Entity;
  /// The messages of the failed checks, in order.
  std::vector<std::string> Errors;
};

namespace ValidateExtension {

/// Adds `errorMessage` when `predicate(result.Entity)` is false.
template <class T, class P>
ValidateResult<T>& Validate(ValidateResult<T>& result, const P& predicate, std::string errorMessage) {
  if (IsMissing(predicate)) Core::ThrowNullReference();
  if (!predicate(result.Entity)) result.Errors.push_back(std::move(errorMessage));
  return result;
}

/// A new result for `target`, holding `errorMessage` when `predicate(target)` is false.
template <class T, class P>
ValidateResult<T> Validate(const T& target, const P& predicate, std::string errorMessage) {
  ValidateResult<T> result(target);
  Validate(result, predicate, std::move(errorMessage));
  return result;
}

}  // namespace ValidateExtension

}  // namespace Zyn::Extension
