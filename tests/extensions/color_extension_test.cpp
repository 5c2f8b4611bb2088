// Colour helpers.
#include "extensions/color_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"

namespace Zyn::Extension {
namespace {

using namespace ColorExtension;

// Compares each channel within a small tolerance, since the values come from float arithmetic. The
// text names the case, because a failure inside a loop over a table would otherwise not tell which
// row broke.
void ExpectNear(Color actual, Color expected, const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

TEST(ColorExtension, ChannelSettersClampAndPureFunctionsCompute) {
  const Color c{0.2f, 0.4f, 0.6f, 0.8f};
  struct Case {
    const char* name;
    Color result;
    Color expected;
  };
  // Normalize divides red, green and blue by their length, here sqrt(9 + 16) = 5, leaves alpha
  // alone, and returns black unchanged because its length is zero. Clamp gives the same result
  // when its bounds are swapped. The HSV setters keep alpha too.
  const std::vector<Case> cases = {
      {"SetR(2)", SetR(c, 2), {1, 0.4f, 0.6f, 0.8f}},
      {"SetG", SetG(c, 0.5f), {0.2f, 0.5f, 0.6f, 0.8f}},
      {"SetB(-3)", SetB(c, -3), {0.2f, 0.4f, 0, 0.8f}},
      {"SetA(-1)", SetA(c, -1), {0.2f, 0.4f, 0.6f, 0}},
      {"ComplementaryColor", ComplementaryColor(c, false), {0.8f, 0.6f, 0.4f, 0.8f}},
      {"ComplementaryColor, alpha", ComplementaryColor(c, true), {0.8f, 0.6f, 0.4f, 0.2f}},
      {"Normalize", Normalize({3, 0, 4, 0.5f}), {0.6f, 0, 0.8f, 0.5f}},
      {"Normalize black", Normalize({0, 0, 0, 0.5f}), {0, 0, 0, 0.5f}},
      {"Clamp", Clamp({-1, 0.5f, 2, 3}, 0, 1), {0, 0.5f, 1, 1}},
      {"Clamp, bounds swapped", Clamp({-1, 0.5f, 2, 3}, Color{1, 1, 1, 1}, Color{0, 0, 0, 0}), {0, 0.5f, 1, 1}},
      {"Clamp, per channel", Clamp({0, 0, 9, 9}, Color{0.1f, 0, 0, 0}, Color{1, 1, 2, 1}), {0.1f, 0, 2, 1}},
      {"SetHsv keeps alpha", SetHsv({0, 0, 0, 0.3f}, 0, 1, 1), {1, 0, 0, 0.3f}},
      {"SetH", SetH({1, 0, 0, 0.5f}, 1.f / 3), {0, 1, 0, 0.5f}},
      {"SetS", SetS({1, 0, 0, 0.5f}, 0), {1, 1, 1, 0.5f}},
      {"SetV", SetV({1, 0.5f, 0, 1}, 0.5f), {0.5f, 0.25f, 0, 1}},
  };
  for (const Case& each : cases) ExpectNear(each.result, each.expected, each.name);

  // Hue runs from 0 to 1 instead of in degrees, so blue at 240 of 360 is 2/3.
  EXPECT_NEAR(GetH({0, 0, 1, 1}), 2.f / 3, 1e-6f);
  EXPECT_NEAR(GetS({1, 0.5f, 0.5f, 1}), 0.5f, 1e-6f);
  EXPECT_NEAR(GetV({0.25f, 0.75f, 0.5f, 1}), 0.75f, 1e-6f);
  // The plain mean of the three channels, without alpha: (0.2 + 0.4 + 0.6) / 3.
  EXPECT_NEAR(GrayLevel(c), 0.4f, 1e-6f);
  EXPECT_NEAR(GetPerceivedBrightness({1, 1, 1, 1}), 1, 1e-6f);
  // The weights are powers of 255, not 256: 255 * 65025 + 255 * 255 + 255 = 16646655.
  EXPECT_EQ(GetRgbValue({1, 1, 1, 1}), 16646655);
  // Fractions are cut, not rounded: 127.5 becomes 127 and 254.745 becomes 254.
  EXPECT_EQ(GetRgbValue({0, 0.5f, 0.999f, 1}), 127 * 255 + 254);
  EXPECT_EQ(GetRgbValue({2, 0, 0, 1}), 510 * 65025) << "channels are not clamped";
}

TEST(ColorExtension, PackedAndHexadecimalFormsClampChannels) {
  struct Case {
    Color color;
    uint32_t argb;
    const char* rgb;
    const char* rgba;
  };
  // Channels are limited to 0..1 before they are scaled, so 2 gives ff and -1 gives 00. The scaled
  // value is then cut: 0.5 gives 127 (7f) and 0.1 gives 25 (19).
  const std::vector<Case> cases = {
      {{1, 0, 0, 1}, 0xFFFF0000u, "#ff0000", "#ff0000ff"},
      {{1, 0.5f, 0, 1}, 0xFFFF7F00u, "#ff7f00", "#ff7f00ff"},
      {{0, 0, 0, 0}, 0x00000000u, "#000000", "#00000000"},
      {{2, -1, 0.1f, 1.5f}, 0xFFFF0019u, "#ff0019", "#ff0019ff"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToArgb32(c.color), c.argb) << c.rgb;
    EXPECT_EQ(GetHtmlRgb(c.color), c.rgb);
    EXPECT_EQ(GetHtmlRgba(c.color), c.rgba);
  }
  ExpectNear(FromArgb32(Color::white, 0xFFFF0000u), {1, 0, 0, 1}, "FromArgb32");
  // Four different bytes show a swapped channel: 80 is alpha, 40 red, 20 green and 10 blue.
  ExpectNear(FromArgb32({}, 0x80402010u), {64 / 255.f, 32 / 255.f, 16 / 255.f, 128 / 255.f}, "FromArgb32 order");
}

TEST(ColorExtension, HtmlTextIsReadAsHexadecimalPairs) {
  // The alpha of 0.3 has no two-digit hexadecimal form, so it shows that SetHtmlRgb leaves alpha
  // untouched, even when the text holds a fourth pair.
  const Color base{0, 0, 0, 0.3f};
  ExpectNear(SetHtmlRgb(base, "#ff8000"), {1, 128 / 255.f, 0, 0.3f}, "with #");
  ExpectNear(SetHtmlRgb(base, "FF8000"), {1, 128 / 255.f, 0, 0.3f}, "without #, upper case");
  ExpectNear(SetHtmlRgb(base, "#ff#80#00#"), {1, 128 / 255.f, 0, 0.3f}, "every # removed");
  ExpectNear(SetHtmlRgba(base, "#ff800040"), {1, 128 / 255.f, 0, 64 / 255.f}, "alpha");
  ExpectNear(SetHtmlRgb(base, "#ff8000cc"), {1, 128 / 255.f, 0, 0.3f}, "extra text is ignored");

  // Too few digits is a range error: four digits lack the blue pair, and six lack the alpha pair
  // that SetHtmlRgba needs.
  EXPECT_THROW(SetHtmlRgb(base, "#ff80"), ArgumentOutOfRangeError);
  EXPECT_THROW(SetHtmlRgba(base, "#ff8000"), ArgumentOutOfRangeError);
  EXPECT_THROW(SetHtmlRgb(base, "#ff80g0"), FormatError);
  // The first pair here is "-1". A sign is refused although many number parsers would accept it.
  EXPECT_THROW(SetHtmlRgb(base, "#-18000"), FormatError);
}

}  // namespace
}  // namespace Zyn::Extension
