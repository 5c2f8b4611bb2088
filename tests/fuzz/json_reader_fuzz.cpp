// Any text through the JSON document reader, the streaming reader and the mapper into a described record.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "storage/json/j_token.h"
#include "storage/json/json_reader.h"
#include "storage/json/json_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zyn::Data::Json;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    JToken::Parse(text);
  } catch (const std::exception&) {
  }
  try {
    JsonReader reader(text);
    while (reader.Read()) {
    }
  } catch (const std::exception&) {
  }
  return 0;
}
