/*
 * Feeds ShowFPS made-up frame times and screen sizes, then checks the measured rate, text colour
 * and label rectangle. CountFrame gathers the rate and Layout turns the latest one into colour and
 * position, so they are called in that order.
 */
#include "util/show_fps.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

namespace Zyn::Test {
namespace {

TEST(ShowFPS, MeasuresOverItsIntervalAndColoursByTheRate) {
  ::Testing::TestEngine engine;
  ShowFPS& label = Engine::SceneObject::Create("Fps").AddComponent<ShowFPS>();
  // 25 frames a second: the warning colour once the text colour has moved there.
  for (int i = 0; i < 20; ++i) {
    label.CountFrame(0.04f);
    // A frame time of 1 s lets the colour reach its target in one step, as five times that time
    // exceeds the whole way.
    label.Layout(1080, 1920, 1);
  }
  EXPECT_NEAR(label.Fps(), 25, 0.01);
  EXPECT_EQ(label.TextColor(), label.ColorWarning);
  EXPECT_EQ(label.Text(), "FPS: 25.00");
  // Two seconds at the new rate, enough to replace the earlier measurement.
  for (int i = 0; i < 240; ++i) {
    label.CountFrame(1.f / 120);
    label.Layout(1080, 1920, 1);
  }
  EXPECT_NEAR(label.Fps(), 120, 0.5);
  EXPECT_EQ(label.TextColor(), label.ColorNormal);
  // The colour moves by five times the frame time.
  label.LowFrame = 200;
  label.TargetFrame = 300;
  // Both limits now lie above the measured 120, so the target colour changes, and 0.1 s * 5 = 0.5
  // moves it halfway there.
  label.Layout(1080, 1920, 0.1f);
  EXPECT_NEAR(label.TextColor().r, 0.5f, 1e-5);
}

TEST(ShowFPS, PlacesTheLabelByLocation) {
  ::Testing::TestEngine engine;
  ShowFPS& label = Engine::SceneObject::Create("Fps").AddComponent<ShowFPS>();
  struct Case {
    FPSLocType location;
    Core::Rect rect;
  };
  // a = 2160 / 1080 = 2 with the default font size 32.
  for (const Case& c :
       {Case{FPSLocType::LeftTop, {20, 20, 200, 64}}, Case{FPSLocType::RightTop, {880, 20, 200, 64}},
        Case{FPSLocType::LeftBotton, {20, 2076, 200, 40}}, Case{FPSLocType::RightBotton, {880, 2076, 200, 40}}}) {
    label.Location = c.location;
    // The font is 32 * 2 = 64 high, and the bottom row starts at 2160 - 64 - 20 = 2076.
    label.Layout(1220, 2160, 0);
    EXPECT_EQ(label.ShowRect(), c.rect) << int(c.location);
  }
  EXPECT_EQ(label.TextSize(), 64);
  label.Location = static_cast<FPSLocType>(9);
  label.Layout(100, 100, 0);
  EXPECT_EQ(label.ShowRect(), (Core::Rect{880, 2076, 200, 40})) << "an unknown place keeps the last rectangle";
}

}  // namespace
}  // namespace Zyn::Test
