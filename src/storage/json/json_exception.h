#pragma once

#include <string>

#include "core/errors.h"

namespace Zyn::Data::Json {

/// The error of the JSON layer: the mapper, the reader, the writer and the document model raise it.
class JsonException : public Core::Error {
 public:
  using Error::Error;
  const char* Kind() const override { return "JsonException"; }
};

}  // namespace Zyn::Data::Json
