#pragma once

// One line gives a test an engine:
//
//   Testing::TestEngine engine;
//   ... build objects ...
//   engine.Frames(10);
//   EXPECT_EQ(engine.Errors(), 0) << engine.LogText();
//
// It makes a temporary data folder and points the environment at it, pins the wall clock to a fixed instant (which
// moves with hand-stepped time), captures the log, initialises the engine and keeps sound silent. Every test runs in a
// process of its own, so nothing needs undoing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/maths/vector2.h"
#include "engine/system/log.h"
#include "support/paths.h"

namespace Testing {

class TestEngine {
 public:
  /// The wall clock starts at 2026-03-01 09:00 UTC, in a time zone 8 hours ahead.
  TestEngine();
  ~TestEngine();
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  /// Runs `count` frames, each `seconds` of real time after the last; the wall clock moves with them.
  void Frames(int count = 1, double seconds = 1.0 / 60);
  /// Runs frames of 1/60 s until `seconds` have passed.
  void Seconds(double seconds);
  /// Runs frames, waiting a little real time between them, until `done` holds or `seconds` of real time have gone;
  /// whether it held. For tests whose other threads answer in real time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 10);

  /// Opens an off-screen view of this size in pixels, so that frames are drawn and can be saved.
  void OpenScreen(int width = 540, int height = 960);
  /// Draws a frame and writes it as a PNG.
  void SaveFrame(const std::string& path);

  // The pointer, as the player's finger, in screen pixels (origin bottom left). Each runs the frames it takes.
  /// The point on screen of an active object found by name or path: the centre of a UI element's rectangle, or a scene
  /// object's position through the main camera. A name that finds nothing raises ArgumentError.
  Core::Vector2 ScreenPoint(std::string_view object) const;
  /// Press and release at one place, then two frames.
  void Tap(Core::Vector2 position);
  void Tap(std::string_view object) { Tap(ScreenPoint(object)); }
  /// Press at `from`, move to `to` over `frames` frames, release there.
  void Drag(Core::Vector2 from, Core::Vector2 to, int frames = 10);
  void Press(Core::Vector2 position);
  void Release(Core::Vector2 position);

  const TemporaryFolder& DataFolder() const { return folder_; }
  /// Every entry logged since the engine was made (or since the last ClearLog).
  const std::vector<Engine::LogEntry>& Log() const { return log_; }
  /// Forgets the entries kept so far, so that a long run that counts what it needs holds no growing log.
  void ClearLog() { log_.clear(); }
  /// Entries that are errors, assertions or exceptions.
  int Errors() const;
  /// The log, one line per entry, "Kind: message".
  std::string LogText() const;

 private:
  TemporaryFolder folder_;
  std::vector<Engine::LogEntry> log_;
  Engine::Log::HookToken hook_;
  int64_t wallTicks_;
};

}  // namespace Testing
