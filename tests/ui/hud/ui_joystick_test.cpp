#include "ui/hud/ui_joystick.h"

#include <gtest/gtest.h>

namespace {

// The knob stands at the pointer inside the ring and on its edge outside it, in the pointer's direction.
TEST(UIJoystickTest, TheKnobFollowsThePointerAndStaysInsideTheRing) {
  const struct {
    Core::Vector3 pointer;
    float reach;
    Core::Vector3 knob;
  } cases[] = {
      {{100, 100, 0}, 50, {100, 100, 0}},  // at the anchor
      {{130, 140, 0}, 50, {130, 140, 0}},  // inside: 50 away exactly
      {{100, 300, 0}, 50, {100, 150, 0}},  // far above
      {{-200, 100, 0}, 50, {50, 100, 0}},  // far left
      {{400, 500, 0}, 50, {130, 140, 0}},  // far along 3:4
      {{100, 300, 7}, 0, {100, 100, 0}},   // no reach: at the anchor, never off the canvas plane
  };
  for (const auto& c : cases) {
    const Core::Vector3 knob = UIJoystick::KnobPosition({100, 100, 0}, c.pointer, c.reach);
    EXPECT_NEAR(knob.x, c.knob.x, 1e-3f) << c.pointer.x << "," << c.pointer.y;
    EXPECT_NEAR(knob.y, c.knob.y, 1e-3f) << c.pointer.x << "," << c.pointer.y;
    EXPECT_EQ(knob.z, 0);
  }
}

}  // namespace
