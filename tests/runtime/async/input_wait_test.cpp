/*
 * Checks input waits for keys, mouse buttons and named buttons against one table of expected
 * results. Every row goes through the same press, hold and release sequence, with a frame stepped
 * before each poll so that the wait sees the new input state. All rows share one engine, and the
 * release that ends a row leaves the input up for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/input/input.h"
#include "runtime/async/waits.h"
#include "support/engine_fixture.h"

namespace Zyn::Async {
namespace {

enum class Device { Key, Mouse, Button };

struct Case {
  const char* name;
  Device device;
  // A factory rather than a finished wait, because the table is built before the engine exists;
  // each wait is created inside the loop.
  std::function<std::unique_ptr<CustomWait>()> make;
  // Whether the wait keeps waiting: before the press, in the frame of the press, a frame later while held, and in
  // the frame of the release.
  bool waiting[4];
};

void Press(Device device, bool down) {
  const Vector2 point{10, 10};
  switch (device) {
    case Device::Key: down ? Input::PressKey(KeyCode::A) : Input::ReleaseKey(KeyCode::A); break;
    case Device::Mouse: down ? Input::PressPointer(point, 1) : Input::ReleasePointer(point, 1); break;
    // Space drives the rows that wait on "Jump", so they rely on the engine binding that name to
    // this key.
    case Device::Button: down ? Input::PressKey(KeyCode::Space) : Input::ReleaseKey(KeyCode::Space); break;
  }
}

TEST(InputWaitTest, WaitsEndWhileHeldOrInTheFrameOfThePressOrRelease) {
  const Case cases[] = {
      {"key", Device::Key, [] { return std::make_unique<WaitForKey>(KeyCode::A); }, {true, false, false, true}},
      {"key down", Device::Key, [] { return std::make_unique<WaitForKeyDown>(KeyCode::A); }, {true, false, true, true}},
      {"key up", Device::Key, [] { return std::make_unique<WaitForKeyUp>(KeyCode::A); }, {true, true, true, false}},
      {"mouse", Device::Mouse, [] { return std::make_unique<WaitForMouseButton>(1); }, {true, false, false, true}},
      {"mouse down",
       Device::Mouse,
       [] { return std::make_unique<WaitForMouseButtonDown>(1); },
       {true, false, true, true}},
      {"mouse up", Device::Mouse, [] { return std::make_unique<WaitForMouseButtonUp>(1); }, {true, true, true, false}},
      {"button", Device::Button, [] { return std::make_unique<WaitForButton>("Jump"); }, {true, false, false, true}},
      {"button down",
       Device::Button,
       [] { return std::make_unique<WaitForButtonDown>("Jump"); },
       {true, false, true, true}},
      {"button up",
       Device::Button,
       [] { return std::make_unique<WaitForButtonUp>("Jump"); },
       {true, true, true, false}},
  };
  Testing::TestEngine engine;
  for (const Case& c : cases) {
    std::unique_ptr<CustomWait> wait = c.make();
    engine.Frames();
    EXPECT_EQ(wait->KeepWaiting(), c.waiting[0]) << c.name << " before";
    Press(c.device, true);
    engine.Frames();
    EXPECT_EQ(wait->KeepWaiting(), c.waiting[1]) << c.name << " pressed";
    engine.Frames();
    EXPECT_EQ(wait->KeepWaiting(), c.waiting[2]) << c.name << " held";
    // Releasing before the frame step makes the last poll fall in the release frame, the only one
    // where the "up" waits return false.
    Press(c.device, false);
    engine.Frames();
    EXPECT_EQ(wait->KeepWaiting(), c.waiting[3]) << c.name << " released";
  }
  // The rows above pass button 1 explicitly, so the default needs its own check.
  EXPECT_EQ(WaitForMouseButton().Button, 0);
}

}  // namespace
}  // namespace Zyn::Async
