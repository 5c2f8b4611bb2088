#pragma once

// One entry of the debug console: when it came, its kind as the console names it, and what was logged.

#include <cstdint>
#include <string>

#include "core/type_builder.h"

namespace Zyn::DebugTool {

struct LogData {
  /// The local time when the entry came, "HH:mm:ss".
  std::string time;
  /// "Info", "Warning", "Error" or "Fatal".
  std::string type;
  std::string message;
  std::string stackTrace;
};

/// The console's tabs.
enum class DebugType : int32_t { Console = 0, Memory = 1, System = 2, Screen = 3, Quality = 4, Environment = 5 };
REFLECT_ENUM(DebugType, Console, Memory, System, Screen, Quality, Environment);

}  // namespace Zyn::DebugTool
