#pragma once

// The root of the publisher SDK wrapper: the one object that holds the SDK's Java handles and its three modules,
// Usage (user token and usage records), ABTest (remote A/B tests) and Ads (ad materials). Making it also makes the
// wrapper's main-thread dispatcher (see MainThreadDispatcher), through which SDK callbacks reach the main thread.
//
// The wrapper is made on the first call of Instance(), which must come on the main thread while the engine runs (it
// makes a scene object), and lives until the process ends; its Java handles are never released. Nothing here catches:
// a missing Java class or member, or a Java exception, reaches the caller as the bridge's error, and a wrapper whose
// making failed is made again at the next call.

#include <memory>

#include "engine/system/java_bridge.h"
#include "sdk/publisher/ab_test.h"
#include "sdk/publisher/ads.h"
#include "sdk/publisher/usage.h"

namespace Halcy {

class Halcy {
 public:
  static Halcy& Instance();
  /// The class handle of the SDK core, com.vardex.business.HadroCore.
  static Engine::Java::ClassRef getNativeCore();

  ::Halcy::Usage& Usage() { return *usage; }
  ::Halcy::Ads& Ads() { return *ads; }
  ::Halcy::ABTest& ABTest() { return *abtest; }

  static inline Engine::Java::ClassRef hadro;
  std::unique_ptr<::Halcy::Usage> usage;
  std::unique_ptr<::Halcy::Ads> ads;
  std::unique_ptr<::Halcy::ABTest> abtest;

 private:
  Halcy();
};

}  // namespace Halcy
