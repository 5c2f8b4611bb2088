/*
 * Fetches the SDK's test manager once, at construction, and sends every later call to that object
 * through the Java bridge, with arguments packed in the order the Java method takes them.
 */
#include "sdk/publisher/ab_test.h"

#include "core/errors.h"
#include "sdk/publisher/java_names.h"

namespace Halcy {

ABTest::ABTest()
    : mABTestManager(
          Engine::Java::Bridge::FindClass(JavaNames::Hadro)->CallStatic("plimora").Get<Engine::Java::ObjectRef>()) {}

void ABTest::triggerDiversion(const std::string& diversion) {
  const Engine::Java::Bridge::CallScope call;
  const std::vector<Core::Any> arguments{Core::Any(diversion)};
  Core::Require(mABTestManager.get()).Call("triggerDiversion", arguments);
}

std::optional<std::string> ABTest::GetParamStringValue(const std::string& paramName, const std::string& defaultValue) {
  const Engine::Java::Bridge::CallScope call;
  const std::vector<Core::Any> arguments{Core::Any(paramName), Core::Any(defaultValue)};
  const Core::Any value = Core::Require(mABTestManager.get()).Call("getParamStringValue", arguments);
  // Any answer that is not a string counts as absent, while an empty string is returned as a
  // present value.
  if (const std::string* text = value.TryGet<std::string>()) return *text;
  return std::nullopt;
}

}  // namespace Halcy
