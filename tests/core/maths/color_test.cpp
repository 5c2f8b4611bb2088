/*
 * Checks colour conversion to and from HSV, to bytes, and between linear and gamma space, along
 * with blending and printing. The HSV and byte cases run from tables of inputs and expected
 * results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/maths/color.h"
#include "core/maths/color32.h"

namespace Core {
namespace {

TEST(Color, ConvertsToAndFromHsv) {
  // Hue runs from 0 to 1, not in degrees. For (0.2, 0.4, 0.3) the largest channel gives v = 0.4,
  // then s = (0.4 - 0.2) / 0.4 = 0.5 and h = (2 + (0.3 - 0.2) / 0.2) / 6 = 0.4167.
  const struct {
    Color rgb;
    float h, s, v;
  } cases[] = {
      {Color::red, 0.f, 1.f, 1.f},
      {Color::green, 1.f / 3.f, 1.f, 1.f},
      {Color::blue, 2.f / 3.f, 1.f, 1.f},
      {Color::magenta, 5.f / 6.f, 1.f, 1.f},
      {Color::gray, 0.f, 0.f, 0.5f},
      {{0.5f, 0.25f, 0.25f, 1}, 0.f, 0.5f, 0.5f},
      {{0.2f, 0.4f, 0.3f, 1}, 0.4166667f, 0.5f, 0.4f},
  };
  for (const auto& c : cases) {
    float h, s, v;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-6f) << c.rgb.ToString();
    EXPECT_NEAR(s, c.s, 1e-6f) << c.rgb.ToString();
    EXPECT_NEAR(v, c.v, 1e-6f) << c.rgb.ToString();
    EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb) << c.rgb.ToString();
  }
  EXPECT_EQ(Color::HSVToRGB(1.f, 1.f, 1.f), Color::red);  // hue wraps
  // With true, channels may pass 1: v = 2 and s = 0.5 give 2, 1, 1. With false, the same input is
  // clamped to white.
  EXPECT_EQ(Color::HSVToRGB(0.f, 0.5f, 2.f, true), (Color{2.f, 1.f, 1.f, 1.f}));
  EXPECT_EQ(Color::HSVToRGB(0.f, 0.5f, 2.f, false), Color::white);
}

TEST(Color, ConvertsToBytesWithRounding) {
  // 0.5 * 255 = 127.5 rounds up to 128; values outside 0 to 1 are held at the ends, and NaN gives
  // 0.
  const struct {
    float channel;
    int byte;
  } cases[] = {{0.f, 0}, {1.f, 255}, {0.5f, 128}, {1.f / 255.f, 1}, {-3.f, 0}, {7.f, 255}, {std::nanf(""), 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<Color32>(Color{c.channel, 0, 0, 1}).r, c.byte) << c.channel;
  }
  const Color32 bytes{255, 128, 0, 255};
  const Color widened = bytes;
  EXPECT_EQ(static_cast<Color32>(widened), bytes);
  // Blending bytes drops the fraction where the conversion above rounds: 127.5 gives 127.
  EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), (Color32{127, 127, 127, 127}));
  // Green reaches 2 * 200 = 400 and is held at 255; wrapping would give 144.
  EXPECT_EQ(Color32::LerpUnclamped({0, 0, 0, 0}, {100, 200, 255, 0}, 2.f), (Color32{200, 255, 255, 0}));
}

TEST(Color, BlendsGreysAndPrints) {
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.25f), (Color{0.25f, 0.25f, 0.25f, 1}));
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, -1.f), Color::black);
  // The factor scales alpha as well.
  EXPECT_EQ(Color::red * 0.5f, (Color{0.5f, 0, 0, 0.5f}));
  EXPECT_FLOAT_EQ(Color::white.Grayscale(), 1.f);
  EXPECT_FLOAT_EQ(Color::red.Grayscale(), 0.299f);
  EXPECT_EQ(Color::gray.Linear().Gamma(), Color::gray);
  EXPECT_NEAR(Color::gray.Linear().r, 0.21404f, 1e-5f);
  EXPECT_EQ(Color::gray.Linear().a, 1.f);
  EXPECT_EQ(Color::red.ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
  EXPECT_EQ((Color32{255, 0, 10, 255}).ToString(), "RGBA(255, 0, 10, 255)");
}

}  // namespace
}  // namespace Core
