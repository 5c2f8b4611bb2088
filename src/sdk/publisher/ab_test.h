#pragma once

// The wrapper's remote A/B module. Main thread only; nothing is caught.

#include <optional>
#include <string>

#include "engine/system/java_bridge.h"

namespace Halcy {

class ABTest {
 public:
  /// Takes the SDK's remote test manager.
  ABTest();

  /// Enters the device into the named diversion.
  void triggerDiversion(const std::string& diversion);
  /// The parameter's text for this device, or `defaultValue` when the SDK holds none; absent when the SDK answers
  /// null.
  std::optional<std::string> GetParamStringValue(const std::string& paramName, const std::string& defaultValue);

  Engine::Java::ObjectRef mABTestManager;
};

}  // namespace Halcy
