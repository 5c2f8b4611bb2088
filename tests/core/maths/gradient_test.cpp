/*
 * Checks colour gradients, whose colour keys and alpha keys are separate lists with their own
 * times, looked up independently and joined into one colour. One test samples both modes over a
 * fixed set of keys, the other follows one gradient through defaults, replaced keys and refused
 * input.
 */
#include "core/maths/gradient.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/errors.h"

namespace Core {
namespace {

TEST(Gradient, BlendsOrHoldsBetweenKeys) {
  // Colour keys out of order on purpose; alpha keys of their own.
  Gradient gradient({{Color::blue, 1.f}, {Color::red, 0.f}, {Color::green, 0.5f}}, {{0.f, 0.25f}, {1.f, 0.75f}});
  // Blend at 0.25 is halfway from red to green, while alpha is still 0 at its first key. Fixed
  // takes the first key at or after the time, so 0.1 already gives green, and 0.5 gives green with
  // the alpha of the key at 0.75.
  const struct {
    GradientMode mode;
    float time;
    Color expected;
  } cases[] = {
      {GradientMode::Blend, -1.f, {1, 0, 0, 0}},        {GradientMode::Blend, 0.f, {1, 0, 0, 0}},
      {GradientMode::Blend, 0.25f, {0.5f, 0.5f, 0, 0}}, {GradientMode::Blend, 0.5f, {0, 1, 0, 0.5f}},
      {GradientMode::Blend, 0.75f, {0, 0.5f, 0.5f, 1}}, {GradientMode::Blend, 2.f, {0, 0, 1, 1}},
      {GradientMode::Fixed, 0.f, {1, 0, 0, 0}},         {GradientMode::Fixed, 0.1f, {0, 1, 0, 0}},
      {GradientMode::Fixed, 0.5f, {0, 1, 0, 1}},        {GradientMode::Fixed, 0.6f, {0, 0, 1, 1}},
      {GradientMode::Fixed, 1.f, {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    gradient.mode = c.mode;
    EXPECT_EQ(gradient.Evaluate(c.time), c.expected) << (c.mode == GradientMode::Fixed ? "fixed " : "blend ") << c.time
                                                     << ": " << gradient.Evaluate(c.time).ToString();
  }
}

TEST(Gradient, DefaultsToOpaqueWhite) {
  Gradient gradient;
  EXPECT_EQ(gradient.Evaluate(0.3f), Color::white);
  // Empty lists bring back opaque white, so evaluation has a key to read.
  gradient.SetKeys({}, {});
  EXPECT_EQ(gradient.Evaluate(0.3f), Color::white);
  gradient.SetColorKeys({{Color::black, 0.f}, {Color::white, 1.f}});
  // NaN reads as the first key.
  EXPECT_EQ(gradient.Evaluate(std::nanf("")), Color::black);
  EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 1.f}));

  // Times are clamped into 0..1; NaN is refused and changes nothing.
  gradient.SetAlphaKeys({{0.f, -5.f}, {1.f, 9.f}});
  EXPECT_EQ(gradient.AlphaKeys()[1].time, 1.f);
  // The colours here are valid and only an alpha time is bad. The check must come before either
  // list is stored, or red would replace black.
  EXPECT_THROW(gradient.SetKeys({{Color::red, 0.f}}, {{1.f, std::nanf("")}}), ArgumentError);
  EXPECT_EQ(gradient.ColorKeys()[0].color, Color::black);
}

}  // namespace
}  // namespace Core
