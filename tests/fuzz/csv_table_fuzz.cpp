// Any text through both table readers: the typed CSV tables and the config text tables of upgrade rows.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include "desktop/program.h"
#include "game/config/config_table.h"
#include "game/config/csv_parser.h"
#include "game/config/upgrade_data.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Desktop::RegisterProgramTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    CSV::Parser::Run(text);
  } catch (const std::exception&) {
  }
  try {
    ConfigTable::Parse(Core::Type::Of<CapacityData>(), text, [] { return std::make_shared<CapacityData>(); });
  } catch (const std::exception&) {
  }
  return 0;
}
