#pragma once

// A test engine with the stand-in Java side installed: hand-pumped by default, so that Run() moves the Java side and
// the frames on together; or threaded (ThreadedJavaSideTest), where engine.RunUntil() runs frames until a condition
// holds.
//
//   class AdsTest : public Testing::JavaSideTest {};
//   TEST_F(AdsTest, Loads) { ...; Run(2); EXPECT_TRUE(java.HasLoaded(1001)); }

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "desktop/java/stand_in.h"
#include "engine/system/log.h"
#include "support/engine_fixture.h"

namespace Testing {

/// Units: 1001 and 1002 rewarded (eCPM 40 and 30), 2001 interstitial (20), 3001 fullscreen (25), 4001 native (8),
/// 5001 banner (2), 6001 splash (12), 7001 house (1). Loads take `loadSeconds` (half for 2001); rewarded shows
/// `showSeconds`, the others less. The parameter "switch" is "1".
inline std::shared_ptr<Desktop::Java::PublisherSettings> TestPublisherSettings(double loadSeconds = 1,
                                                                               double showSeconds = 10) {
  using Desktop::Java::PublisherAdKind;
  auto settings = std::make_shared<Desktop::Java::PublisherSettings>();
  const auto load = static_cast<float>(loadSeconds);
  const auto show = static_cast<float>(showSeconds);
  settings->Units = {
      {1001, PublisherAdKind::Reward, "REWARD A", 40, load, show},
      {1002, PublisherAdKind::Reward, "REWARD B", 30, load, show},
      {2001, PublisherAdKind::Interstitial, "", 20, load / 2, show * 0.3f},
      {3001, PublisherAdKind::FullScreen, "", 25, load, show * 0.3f},
      {4001, PublisherAdKind::Native, "", 8, load, show / 2},
      {5001, PublisherAdKind::Banner, "", 2, load, 0},
      {6001, PublisherAdKind::Splash, "", 12, load, show / 5},
      {7001, PublisherAdKind::House, "HOUSE", 1, load, show / 5},
  };
  settings->Parameters = {{"switch", "1"}};
  return settings;
}

class JavaSideTest : public testing::Test {
 protected:
  explicit JavaSideTest(bool threaded = false,
                        std::shared_ptr<Desktop::Java::PublisherSettings> settings = TestPublisherSettings())
      : java(Desktop::Java::StandIn::Install({.threaded = threaded, .settings = std::move(settings)})) {}
  ~JavaSideTest() override { Desktop::Java::StandIn::Uninstall(); }

  /// Frames of 1/60 s for `seconds`, the Java side pumped before each.
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < std::max(frames, 1); ++i) {
      java.Pump(1.0 / 60);
      engine.Frames(1);
    }
  }

  /// How many log entries hold `text`.
  int Logged(const std::string& text) const {
    int count = 0;
    for (const Engine::LogEntry& entry : engine.Log()) count += entry.message.find(text) != std::string::npos;
    return count;
  }

  TestEngine engine;
  Desktop::Java::StandIn& java;
};

/// The Java side on threads of its own, with loads of 0.05 s and rewarded shows of 0.3 s.
class ThreadedJavaSideTest : public JavaSideTest {
 protected:
  ThreadedJavaSideTest() : JavaSideTest(true, TestPublisherSettings(0.05, 0.3)) {}

  /// Stops the Java threads, so that what they did is all in view of the test.
  void StopJava() { java.Threads().Stop(); }
};

}  // namespace Testing
