#pragma once

// The stand-in Java side with remote parameters that a test sets as it goes.

#include <memory>
#include <string>

#include "desktop/java/java_side_fixture.h"

namespace Testing {

class RemoteParamsTest : public JavaSideTest {
 protected:
  RemoteParamsTest() : JavaSideTest(false, Params()) { Params()->Parameters.clear(); }

  /// Sets the server's text for a key; every later read sees it.
  void Set(const std::string& key, const std::string& text) { Params()->Parameters[key] = text; }
  void Clear() { Params()->Parameters.clear(); }

 private:
  static std::shared_ptr<Desktop::Java::PublisherSettings>& Params() {
    static auto settings = TestPublisherSettings();
    return settings;
  }
};

}  // namespace Testing
