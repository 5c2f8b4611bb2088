#include "engine/render/svg_loader.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// Rows of textures run from the bottom, SVG's from the top: a pixel at SVG (x, y) is texture (x, size - 1 - y).
Color32 At(const Texture& texture, int x, int svgY) { return texture.GetPixel32(x, texture.Height() - 1 - svgY); }

TEST(SvgLoader, FillsShapesScaledFromTheViewBox) {
  const auto icon = LoadSvg(R"svg(<?xml version="1.0"?>
<!-- a test icon -->
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
  <rect x="0" y="0" width="5" height="5" fill="#ff0000"/>
  <circle cx="7.5" cy="7.5" r="2" style="fill: rgb(0, 0, 255)"/>
  <g transform="translate(5 0)" fill="lime" opacity="0.5"><rect width="5" height="5"/></g>
  <text x="0" y="9">ignored</text>
</svg>)svg",
                            40);
  ASSERT_EQ(icon->Width(), 40);
  ASSERT_EQ(icon->Height(), 40);
  EXPECT_EQ(At(*icon, 5, 5).r, 255);
  EXPECT_EQ(At(*icon, 5, 5).a, 255);
  EXPECT_EQ(At(*icon, 30, 30).b, 255);
  EXPECT_EQ(At(*icon, 30, 5).g, 255);
  EXPECT_NEAR(At(*icon, 30, 5).a, 128, 1);
  EXPECT_EQ(At(*icon, 5, 30).a, 0);
  // The circle's edge is smoothed: partly covered pixels lie between.
  bool partial = false;
  for (int x = 20; x < 40; ++x) partial = partial || (At(*icon, x, 30).a > 0 && At(*icon, x, 30).a < 255);
  EXPECT_TRUE(partial);
}

TEST(SvgLoader, DrawsPathsWithCurvesArcsAndStrokes) {
  const auto icon = LoadSvg(R"svg(<svg width="20" height="10">
  <path d="M0 0h10v10H0z" fill="#000"/>
  <path d="m12,2 c0,0 4,0 4,4 s-2,2 -4,2 Q 13 5 12 2zM18 1a1 1 0 1 1 0.01 0" fill="#fff"/>
  <polyline points="0,9 19,9" stroke="red" stroke-width="2" fill="none"/>
</svg>)svg",
                            40);
  EXPECT_EQ(icon->Height(), 20);  // the aspect ratio is kept
  EXPECT_EQ(At(*icon, 10, 6).r, 0);
  EXPECT_EQ(At(*icon, 10, 6).a, 255);
  EXPECT_EQ(At(*icon, 30, 18).r, 255);  // the stroke, drawn over the square at its bottom
  EXPECT_EQ(At(*icon, 30, 18).g, 0);
  EXPECT_GT(At(*icon, 27, 8).g, 200);  // inside the curved shape
}

TEST(SvgLoader, RejectsWhatIsNoSvg) {
  EXPECT_THROW(LoadSvg("<html><body/></html>", 16), FormatError);
  EXPECT_THROW(LoadSvg("<svg><rect width='1' height='1'", 16), FormatError);
  EXPECT_THROW(LoadSvg("<svg><path d='L 1 1'/></svg>", 16), FormatError);
  EXPECT_THROW(LoadSvg("<svg/>", 0), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Engine
