/*
 * Follows one safe area through its states: it tracks the view size until it is set, then keeps
 * the set value through resizes until a reset. The steps build on state held by Display and
 * Screen, so their order matters.
 */
#include "engine/render/screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/display.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

TEST(Screen, TheSafeAreaIsTheWholeViewUntilADeviceSetsOne) {
  Testing::TestEngine engine;
  Display::Open({.mode = DisplayMode::None, .width = 540, .height = 960});
  EXPECT_EQ(Screen::SafeArea(), (Core::Rect{0, 0, 540, 960}));
  Display::SetScreenSize(1080, 1920);
  EXPECT_EQ(Screen::Width(), 1080);
  EXPECT_EQ(Screen::SafeArea(), (Core::Rect{0, 0, 1080, 1920})) << "follows the view";

  // A notch and a home bar.
  Screen::SetSafeArea({0, 68, 1080, 1780});
  EXPECT_EQ(Screen::SafeArea(), (Core::Rect{0, 68, 1080, 1780}));
  Display::SetScreenSize(540, 960);
  EXPECT_EQ(Screen::SafeArea().height, 1780) << "kept as set";
  // A device that does not know its insets yet.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Screen::SetSafeArea({nan, 0, nan, 0});
  // NaN is handed on unchanged; isnan is needed because NaN never equals itself.
  EXPECT_TRUE(std::isnan(Screen::SafeArea().x));
  Screen::ResetSafeArea();
  EXPECT_EQ(Screen::SafeArea(), (Core::Rect{0, 0, 540, 960}));
}

}  // namespace
}  // namespace Engine
