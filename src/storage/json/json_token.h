#pragma once

#include <cstdint>

namespace Zyn::Data::Json {

/// What `JsonReader::Read` has just read.
enum class JsonToken : uint8_t {
  None,  // nothing yet, or nothing more
  ObjectStart,
  PropertyName,
  ObjectEnd,
  ArrayStart,
  ArrayEnd,
  Int,     // fits a signed 32-bit integer
  Long,    // fits a signed 64-bit integer, not 32 bits
  ULong,   // fits an unsigned 64-bit integer only
  Float,   // has a fraction or an exponent and fits a float
  Double,  // has a fraction or an exponent and fits only a double; or an integer beyond 64 bits
  String,
  Boolean,
  Null,
};

}  // namespace Zyn::Data::Json
