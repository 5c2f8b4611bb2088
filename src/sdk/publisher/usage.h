#pragma once

// The wrapper's usage module: the SDK's user token and its usage recorder. Main thread only; nothing is caught, so a
// failing Java call reaches the caller as the bridge's error.

#include <string>

#include "engine/system/java_bridge.h"
#include "sdk/publisher/utility.h"

namespace Halcy {

class Usage {
 public:
  /// Takes the usage recorder, the material manager and a token provider from the SDK.
  Usage();

  /// The SDK's user token; empty while it has none (the SDK answers null or empty text then).
  std::string getToken();
  /// One usage record: `record(path, map)` on the recorder, the map made by Utility::Dictionary2Map.
  void record(const std::string& path, const Dictionary& value);

  Engine::Java::ObjectRef mUsageManager;
  /// Kept; the usage module makes no call on it.
  Engine::Java::ObjectRef mBrigoltManager;
  /// Kept; no call is made on it.
  Engine::Java::ObjectRef mTokenManager;
};

}  // namespace Halcy
