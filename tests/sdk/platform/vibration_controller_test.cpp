#include "sdk/platform/vibration_controller.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace Drevik::Ollivan::Vibration {
namespace {

TEST(VibrationController, PlaysAtMostOneHapticPerIntervalAndNoneWhileSwitchedOff) {
  Testing::TestEngine engine;
  Engine::SceneObject& object = Engine::SceneObject::Create("Vibration");
  VibrationController& controller = object.AddComponent<VibrationController>();
  EXPECT_EQ(VibrationController::Instance.Get(), &controller);
  EXPECT_TRUE(Haptics::Current().prepared);

  controller.Impact(5);
  engine.Frames(1, 0.3);
  controller.Impact(6);
  EXPECT_EQ(Haptics::Current().played, 1) << "0.3 s after the first is too soon";
  // The refused call must not restart the interval; otherwise this one, only 0.3 s after it, would
  // be refused too.
  engine.Frames(1, 0.3);
  controller.Impact();
  EXPECT_EQ(Haptics::Current().played, 2) << "0.6 s after the first";
  EXPECT_EQ(Haptics::Current().lastKind, 4) << "light impact";

  VibrationController::EnableVibrate = false;
  // While switched off, a call must leave the time of the last haptic untouched too.
  const float last = controller._lastTime;
  engine.Frames(1, 1);
  controller.Impact(5);
  EXPECT_EQ(Haptics::Current().played, 2);
  EXPECT_EQ(controller._lastTime, last);

  Engine::DestroyImmediate(object);
  EXPECT_FALSE(Haptics::Current().prepared);
}

}  // namespace
}  // namespace Drevik::Ollivan::Vibration
