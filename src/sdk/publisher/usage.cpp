/*
 * Takes three Java objects from the SDK when a Usage is built. Token queries then go through a
 * static call on the SDK core, and usage records go to the recorder held since construction.
 */
#include "sdk/publisher/usage.h"

#include "sdk/publisher/halcy.h"
#include "sdk/publisher/java_names.h"

namespace Halcy {

namespace {

// `modules()` of the SDK core, then a static method of the class of the registry it returns.
Engine::Java::ObjectRef Module(const char* name) {
  const Engine::Java::ObjectRef modules = Halcy::getNativeCore()->CallStatic("modules").Get<Engine::Java::ObjectRef>();
  return Core::Require(modules.get()).GetClass().CallStatic(name).Get<Engine::Java::ObjectRef>();
}

}  // namespace

Usage::Usage()
    : mUsageManager(Module("usage")),
      mBrigoltManager(Module("brigolt")),
      mTokenManager(Engine::Java::Bridge::FindClass(JavaNames::TokenProvider)->New()) {}

std::string Usage::getToken() {
  // Asked anew on each call, so a token the SDK gains later is seen; a result that holds no string
  // gives the empty text.
  const Core::Any token = Halcy::getNativeCore()->CallStatic("getToken");
  const std::string* text = token.TryGet<std::string>();
  return text ? *text : std::string();
}

void Usage::record(const std::string& path, const Dictionary& value) {
  const std::vector<Core::Any> arguments{Core::Any(path), Core::Any(Utility::Dictionary2Map(value))};
  Core::Require(mUsageManager.get()).Call("record", arguments);
}

}  // namespace Halcy
