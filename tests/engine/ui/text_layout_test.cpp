#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include "core/text/utf.h"
#include "engine/ui/font.h"

namespace Engine {
namespace {

/// The lines of a layout as text.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const LaidLine& line : layout.lines) {
    std::string text;
    for (int i = 0; i < line.count; ++i) {
      const char32_t code = layout.glyphs[size_t(line.first + i)].code;
      if (code != '\n') AppendUtf8(text, code);
    }
    lines.push_back(text);
  }
  return lines;
}

/// Settings for a box `characters` Chinese characters wide at size 40.
TextLayoutSettings Box(float characters) {
  TextLayoutSettings settings;
  settings.fontSize = 40;
  const float advance = Font::Default()->Glyph(U'中', 40).advance;
  settings.size = {advance * characters + 1, 1000};
  return settings;
}

TEST(TextLayout, BreaksChineseBetweenCharactersButKeepsPunctuationAndLatinWords) {
  struct Case {
    const char* text;
    float width;  // in Chinese characters
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"扫地机器人升级", 3, {"扫地机", "器人升", "级"}},
      // A closing mark never starts a line: the character before it moves down with it.
      {"你好，世界。", 2, {"你", "好，", "世", "界。"}},
      // An opening mark never ends a line.
      {"点击《隐私》", 3, {"点击", "《隐", "私》"}},
      // Latin words and numbers stay whole; spaces hang at the end of a line.
      {"coin 12500 金币", 3.5f, {"coin ", "12500 ", "金币"}},
      // A word longer than the line is cut where it must.
      {"mmmmmmmmmmmm", 2, {"mmmm", "mmmm", "mmmm"}},
      {"第一行\n第二行", 10, {"第一行", "第二行"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextLayoutSettings settings = Box(c.width);
    if (std::string_view(c.text).starts_with("mmmm")) {
      // Four letters fill the box.
      settings.size.x = Font::Default()->Glyph(U'm', 40).advance * 4 + 1;
    }
    const TextLayout layout = LayOutText(c.text, settings);
    EXPECT_EQ(Lines(layout), c.lines);
    for (const LaidLine& line : layout.lines) EXPECT_LE(line.width, settings.size.x);
  }
}

TEST(TextLayout, RichTextTagsColourAndLinkWithoutGlyphs) {
  TextLayoutSettings settings = Box(20);
  settings.color = {1, 1, 1, 1};
  const TextLayout layout = LayOutText(
      "同意<color=#FF0000>《<link=\"privacy\">隐私政策</link>》</color><b>和</b><size=60>协议</size>", settings);
  // Eleven characters, and no glyph for a tag.
  ASSERT_EQ(layout.glyphs.size(), 11u);
  EXPECT_EQ(layout.glyphs[0].color, (Color32{255, 255, 255, 255}));
  EXPECT_EQ(layout.glyphs[2].color, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(layout.glyphs[7].color, (Color32{255, 0, 0, 255}));
  EXPECT_TRUE(layout.glyphs[8].bold);
  EXPECT_FLOAT_EQ(layout.glyphs[9].size, 60);
  ASSERT_EQ(layout.links.size(), 1u);
  EXPECT_EQ(layout.links[0].id, "privacy");
  EXPECT_EQ(layout.links[0].first, 3);
  EXPECT_EQ(layout.links[0].count, 4);
  // The link is found under its glyphs and not beside them.
  const LaidGlyph& inside = layout.glyphs[4];
  EXPECT_EQ(FindLinkAt(layout, {inside.origin.x + 2, inside.origin.y + 5}), 0);
  EXPECT_EQ(FindLinkAt(layout, {layout.glyphs[0].origin.x + 2, inside.origin.y + 5}), -1);
  // A '<' that starts no tag is shown.
  EXPECT_EQ(LayOutText("1 < 2 <x>", settings).glyphs.size(), 9u);
  EXPECT_EQ(StripRichText("<b>金币</b> <color=red>+5</color>"), "金币 +5");
}

TEST(TextLayout, AlignsFitsAndTruncates) {
  TextLayoutSettings settings = Box(10);
  settings.size.y = 200;
  settings.pivot = {0, 0};
  settings.alignment = TextAnchor::MiddleRight;
  const TextLayout right = LayOutText("金币", settings);
  const LaidLine& line = right.lines[0];
  EXPECT_NEAR(right.glyphs[0].origin.x + line.width, settings.size.x, 1.01f);
  // Middle: the block's centre is the box's.
  const float top = line.baseline + line.ascent, bottom = line.baseline - line.descent;
  EXPECT_NEAR((top + bottom) / 2, 100, 1.01f);

  // The largest size at which ten characters fit one 400-wide line is about 40.
  TextLayoutSettings fit;
  fit.size = {400, 60};
  const float best = BestFitSize("一二三四五六七八九十", fit, 10, 80);
  EXPECT_GE(best, 36);
  EXPECT_LE(best, 40);

  TextLayoutSettings tight = Box(2);
  tight.size.y = 60;
  tight.truncate = true;
  const TextLayout cut = LayOutText("一二三四五六", tight);
  EXPECT_TRUE(cut.overflowed);
  EXPECT_EQ(cut.lines.size(), 1u);
}

TEST(TextLayout, MeasuringNeverFillsTheAtlasAndAClearedAtlasIsFilledAgain) {
  const std::shared_ptr<Font> font = Font::Default();
  // Fitting a changing counter probes many sizes; before, each probe rendered its glyphs, so the atlas filled,
  // cleared and every label on screen kept glyphs from before the clear.
  const uint32_t before = font->AtlasGeneration();
  TextLayoutSettings fit;
  fit.size = {600, 300};
  for (int count = 0; count < 300; ++count) BestFitSize(std::to_string(count * 7919) + "金币翻倍清理小岛", fit, 8, 300);
  EXPECT_EQ(font->AtlasGeneration(), before);

  // A layout during which the atlas is cleared is placed again: its glyphs are all of the new atlas.
  TextLayoutSettings big;
  big.fontSize = 300;
  big.size = {4000, 4000};
  std::string first, second;
  for (char32_t code = U'一'; code < U'一' + 30; ++code) AppendUtf8(first, code);
  for (char32_t code = U'一' + 30; code < U'一' + 60; ++code) AppendUtf8(second, code);
  LayOutText(first, big);  // fills more than half of the atlas
  const TextLayout laid = LayOutText(second, big);
  EXPECT_GT(font->AtlasGeneration(), before);
  EXPECT_EQ(laid.atlasGeneration, font->AtlasGeneration());
  for (const LaidGlyph& glyph : laid.glyphs) {
    if (!glyph.visible) continue;
    const GlyphInfo& info = font->Glyph(glyph.code, 300);
    EXPECT_EQ(info.uv.x, glyph.uv.x) << "a glyph kept a place from before the clear";
    EXPECT_EQ(info.uv.y, glyph.uv.y);
  }
  EXPECT_EQ(laid.atlasGeneration, font->AtlasGeneration());
}

}  // namespace
}  // namespace Engine
