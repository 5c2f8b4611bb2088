/*
 * Checks how canvas quads are batched into indexed draw commands, and how the textures those
 * commands name store their pixels. Shapes go in under the current clip and effect, and the tests
 * read back the commands, vertices and indices that result. No display is opened here.
 */
#include "engine/render/canvas_draw_list.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

TEST(CanvasDrawList, JoinsRunsThatShareTextureEffectAndClip) {
  Texture atlas(4, 4, TextureFormat::Alpha8);
  CanvasDrawList list;
  const Rect uv{0, 0, 1, 1};
  list.AddQuad({0, 0, 10, 10}, uv, {255, 0, 0, 255});
  list.AddQuad({10, 0, 10, 10}, uv, {0, 255, 0, 255});
  list.AddQuad({0, 0, 5, 5}, uv, {255, 255, 255, 255}, &atlas);
  list.PushClip({0, 0, 100, 100});
  list.AddQuad({0, 0, 5, 5}, uv, {255, 255, 255, 255}, &atlas);
  list.SetEffect(CanvasEffect::Grey);
  list.AddQuad({0, 0, 5, 5}, uv, {255, 255, 255, 255}, &atlas);

  // Five quads give four commands: the first two agree in everything and are joined, then the
  // texture, the clip and the effect change in turn, and each change starts a new command.
  ASSERT_EQ(list.Commands().size(), 4u);
  EXPECT_EQ(list.Commands()[0].texture, nullptr);
  EXPECT_EQ(list.Commands()[0].indexCount, 12);
  EXPECT_EQ(list.Commands()[1].firstIndex, 12);
  EXPECT_FALSE(list.Commands()[1].clipped);
  EXPECT_TRUE(list.Commands()[2].clipped);
  EXPECT_EQ(list.Commands()[3].effect, CanvasEffect::Grey);
  EXPECT_EQ(list.Vertices().size(), 20u);
  // The second quad's corners follow the first's, counter-clockwise from the bottom left.
  EXPECT_EQ(list.Indices()[6], 4u);
  // Vertex 6 is the third corner of the second quad, its top right: x 10 + 10, y 0 + 10.
  EXPECT_FLOAT_EQ(list.Vertices()[6].position.x, 20);
  EXPECT_FLOAT_EQ(list.Vertices()[6].position.y, 10);
}

TEST(CanvasDrawList, NestedClipsIntersectAndPopInOrder) {
  CanvasDrawList list;
  list.PushClip({0, 0, 100, 100});
  list.PushClip({50, 80, 100, -40});  // a negative height is normalised: y 40..80
  list.AddQuad({0, 0, 1, 1}, {0, 0, 1, 1}, {255, 255, 255, 255});
  const Rect clip = list.Commands().back().clip;
  // The inner clip spans x 50..150; cut by the outer 0..100 it keeps 50..100, a width of 50.
  EXPECT_FLOAT_EQ(clip.x, 50);
  EXPECT_FLOAT_EQ(clip.y, 40);
  EXPECT_FLOAT_EQ(clip.width, 50);
  EXPECT_FLOAT_EQ(clip.height, 40);
  list.PopClip();
  list.PopClip();
  EXPECT_THROW(list.PopClip(), InvalidOperationError);
  list.Clear();
  EXPECT_TRUE(list.Empty());
}

TEST(CanvasDrawList, RejectsIndicesOutsideTheVertices) {
  CanvasDrawList list;
  const CanvasVertex vertices[3] = {};
  // Three vertices allow indices 0 to 2, so 3 is one too far; the two-index array below is not a
  // whole triangle.
  const uint32_t bad[3] = {0, 1, 3};
  const uint32_t partial[2] = {0, 1};
  EXPECT_THROW(list.AddTriangles(vertices, bad), ArgumentError);
  EXPECT_THROW(list.AddTriangles(vertices, partial), ArgumentError);
  EXPECT_TRUE(list.Empty());
}

TEST(Texture, StoresRowsFromTheBottomAndKeepsAlphaOnlyInAlpha8) {
  Texture texture(2, 2);
  texture.SetPixel32(1, 0, {10, 20, 30, 40});
  texture.SetPixel32(5, 5, {1, 1, 1, 1});  // outside: ignored
  // A pixel takes four bytes, so (1, 0) starts at byte 4 of the bottom row.
  EXPECT_EQ(texture.Data()[4], 10);
  EXPECT_EQ(texture.GetPixel32(9, -3).a, 40);  // clamped to (1, 0)

  Texture glyphs(3, 2, TextureFormat::Alpha8);
  const uint8_t cell[2] = {7, 9};
  glyphs.SetPixelData(1, 1, 2, 1, cell);
  EXPECT_EQ(glyphs.GetPixel32(2, 1).a, 9);
  EXPECT_EQ(glyphs.GetPixel32(2, 1).r, 255);
  // Two columns starting at x 2 would end at 4, past the width of 3.
  EXPECT_THROW(glyphs.SetPixelData(2, 1, 2, 1, cell), ArgumentOutOfRangeError);
  const uint64_t before = glyphs.Version();
  glyphs.Apply();
  EXPECT_GT(glyphs.Version(), before);
  EXPECT_THROW(Texture(0, 4), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Engine
