/*
 * Lays out a string as positioned glyphs, lines and links. The parser turns UTF-8 text and its
 * tags into one styled item per character; LayOutOnce then measures the items, splits them into
 * lines, drops lines that do not fit, aligns the rest and emits glyphs. Positions are in label
 * units relative to the rectangle's pivot with y upwards, while the font works in pixels, so
 * values are divided by the pixel scale on the way back. LayOutText wraps this with a second pass
 * for when the font atlas is cleared midway, and BestFitSize calls it repeatedly to find a size.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/render/html_color.h"
#include "engine/ui/font.h"
#include "engine/ui/vertex_helper.h"

namespace Engine {
namespace {

/// One character with the style in force at it.
struct Item {
  char32_t code = 0;
  // Byte offset in the source text, tags included, not a character index.
  int source = 0;
  Color32 color;
  bool bold = false;
  bool italic = false;
  // In label units; PixelSize converts it when the font is asked.
  float size = 0;
  // Index into Parser::links, or -1 outside any link.
  int link = -1;
};

// Reads one UTF-8 character and moves `at` past it. For E4 BD A0 the length is 3, the first byte
// gives 4, and the next two make 0x13D and then 0x4F60. A bad or cut off sequence yields U+FFFD
// and moves by a single byte, so the caller's loop always advances and picks up again at the next
// byte.
char32_t Decode(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  int length = first < 0x80 ? 1 : (first >> 5) == 6 ? 2 : (first >> 4) == 14 ? 3 : (first >> 3) == 30 ? 4 : 0;
  if (length == 0 || at + size_t(length) > text.size()) {
    ++at;
    return 0xFFFD;
  }
  char32_t code = length == 1 ? first : first & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + size_t(i));
    if ((next & 0xC0) != 0x80) {
      ++at;
      return 0xFFFD;
    }
    code = (code << 6) | (next & 0x3F);
  }
  at += size_t(length);
  return code;
}

// Leaves `color` untouched on failure, and the caller then shows the tag as plain text.
bool ParseColor(std::string_view value, Color32& color) {
  if (!value.empty() && value.front() == '"' && value.size() >= 2 && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  const std::optional<Color32> parsed = ParseHtmlColor(value);
  if (!parsed) return false;
  color = *parsed;
  return true;
}

// Strips one matching pair of either quote. The length test keeps a lone quote character from
// counting as both ends of a pair.
std::string Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

// Holds the style in force while the text is read. `colors` and `sizes` are stacks whose first
// entry is the label's own style; it must be pushed before Tag is called, since Tag reads
// colors.front() and sizes.back(). Callers fill the struct by position, so a new or moved field
// means changing both initialisers.
struct Parser {
  const TextLayoutSettings& settings;
  std::vector<Item> items;
  std::vector<LaidLink> links;
  std::vector<Color32> colors;
  std::vector<float> sizes;
  int bold = 0;
  int italic = 0;
  std::vector<int> openLinks;

  /// Tries the tag at `text[at]` ('<'); returns its length, or 0 when it is no tag.
  size_t Tag(std::string_view text, size_t at) {
    // A tag runs to the next '>', wherever that is. Returning 0 leaves the '<' to be laid out as
    // an ordinary character, so "a < b" and unknown tags stay visible.
    const size_t close = text.find('>', at);
    if (close == std::string_view::npos) return 0;
    std::string_view tag = text.substr(at + 1, close - at - 1);
    const size_t length = close - at + 1;
    const bool closing = !tag.empty() && tag[0] == '/';
    if (closing) tag.remove_prefix(1);
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : tag.substr(equals + 1);
    // Bold and italic are depth counters, so in "<b><b>x</b>y</b>" the y is still bold. Stray
    // closing tags stop at 0.
    if (name == "b" && value.empty()) {
      bold = closing ? std::max(0, bold - 1) : bold + 1;
      return length;
    }
    if (name == "i" && value.empty()) {
      italic = closing ? std::max(0, italic - 1) : italic + 1;
      return length;
    }
    if (name == "color") {
      if (closing) {
        // The base entry is never popped, so an extra closing tag leaves the label's own colour in
        // force.
        if (colors.size() > 1) colors.pop_back();
        return length;
      }
      Color32 color;
      if (!ParseColor(value, color)) return 0;
      // The label's own alpha fades tagged text too.
      color.a = uint8_t(int(color.a) * int(colors.front().a) / 255);
      // Alpha is scaled by the base entry, not by the enclosing tag, so nested colours do not fade
      // each other. With a label alpha of 128, a tag alpha of 128 becomes 128 * 128 / 255 = 64.
      colors.push_back(color);
      return length;
    }
    if (name == "size") {
      if (closing) {
        if (sizes.size() > 1) sizes.pop_back();
        return length;
      }
      std::string_view number = value;
      bool percent = false;
      if (!number.empty() && number.back() == '%') {
        percent = true;
        number.remove_suffix(1);
      }
      float parsed = 0;
      auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
      // The whole value must be a number, so "12px" or an empty value is no tag; the negated test
      // also turns away NaN along with zero and negative sizes.
      if (error != std::errc() || end != number.data() + number.size() || !(parsed > 0)) return 0;
      // A percentage applies to the enclosing size: 50% inside size 20 gives 10, and another 50%
      // inside that gives 5.
      sizes.push_back(percent ? sizes.back() * parsed / 100.f : parsed);
      return length;
    }
    if (name == "link") {
      if (closing) {
        if (!openLinks.empty()) openLinks.pop_back();
        return length;
      }
      // Links are numbered in opening order. With nested links a character belongs to the
      // innermost one, and closing it returns to the outer one.
      links.push_back({Unquote(value), 0, 0});
      openLinks.push_back(int(links.size()) - 1);
      return length;
    }
    return 0;
  }

  void Parse(std::string_view text) {
    colors.push_back(Color32(settings.color));
    sizes.push_back(settings.fontSize);
    const bool baseBold = settings.style == FontStyle::Bold || settings.style == FontStyle::BoldAndItalic;
    const bool baseItalic = settings.style == FontStyle::Italic || settings.style == FontStyle::BoldAndItalic;
    size_t at = 0;
    while (at < text.size()) {
      if (settings.richText && text[at] == '<') {
        if (const size_t length = Tag(text, at)) {
          at += length;
          continue;
        }
      }
      Item item;
      item.source = int(at);
      item.code = Decode(text, at);
      // Dropping the carriage return makes "\r\n" a single line break; no item is made for it, so
      // it has no glyph either.
      if (item.code == '\r') continue;
      if (item.code == '\t') item.code = ' ';
      item.color = colors.back();
      item.bold = baseBold || bold > 0;
      item.italic = baseItalic || italic > 0;
      item.size = sizes.back();
      item.link = openLinks.empty() ? -1 : openLinks.back();
      items.push_back(item);
    }
  }
};

// Scripts written without spaces between words, where a line may break beside any character: kana
// and Han fall in the first range, Hangul syllables in the second, full-width forms in the fifth.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing punctuation, small kana and the like, which must not begin a line.
bool NoBreakBefore(char32_t c) {
  static constexpr std::u32string_view closing =
      U"，。、；：？！）」』】》〉〕］｝”’…—～·,.;:?!)]}%‰°ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー々〆";
  return closing.find(c) != std::u32string_view::npos;
}

// Opening brackets, quotes and currency signs, which must not end a line.
bool NoBreakAfter(char32_t c) {
  static constexpr std::u32string_view opening = U"（「『【《〈〔［｛“‘([{$¥￥#";
  return opening.find(c) != std::u32string_view::npos;
}

// Needs i >= 1. No break is offered before a space, so a run of spaces stays at the end of its
// line and the break falls after it. The space test comes before the punctuation rules, so a break
// after a space is allowed even in front of closing punctuation. Otherwise only a CJK neighbour
// allows a break, which keeps Latin words whole.
bool CanBreakBefore(const std::vector<Item>& items, size_t i) {
  const char32_t previous = items[i - 1].code;
  const char32_t current = items[i].code;
  if (current == ' ' || current == '\n') return false;
  if (previous == ' ') return true;
  if (NoBreakBefore(current) || NoBreakAfter(previous)) return false;
  return IsCjk(current) || IsCjk(previous);
}

// Whole pixel size for the font: 14 at scale 1.5 gives 21. The clamp keeps tiny or huge tag sizes
// within 1 to 512.
int PixelSize(float size, float scale) { return std::clamp(int(std::lround(size * scale)), 1, 512); }

}  // namespace

namespace {

TextLayout LayOutOnce(std::string_view text, const TextLayoutSettings& settings) {
  TextLayout layout;
  layout.fontSize = settings.fontSize;
  const std::shared_ptr<Font> font = settings.font ? settings.font : Font::Default();
  const float scale = settings.pixelScale > 0 ? settings.pixelScale : 1.f;

  Parser parser{settings, {}, {}, {}, {}, 0, 0, {}};
  parser.Parse(text);
  const std::vector<Item>& items = parser.items;
  layout.links = std::move(parser.links);

  // Advances.
  std::vector<float> advances(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    // A line break keeps an advance of 0 but stays in the list, so items and advances share
    // indices.
    if (item.code == '\n') continue;
    const float advance = font->Advance(item.code, PixelSize(item.size, scale), item.bold);
    // The font's advance is in pixels and the spacings are in label units, hence the division
    // first: 12 pixels at scale 1.5 are 8 units.
    advances[i] = advance / scale + settings.characterSpacing + (item.code == ' ' ? settings.wordSpacing : 0.f);
  }

  // Lines: [start, end) ranges of items.
  struct Range {
    size_t start, end;
    // True when the line follows an explicit line break, not a wrap; such lines get
    // paragraphSpacing above them.
    bool afterBreak;
  };
  std::vector<Range> ranges;
  // The small tolerance keeps rounding from wrapping a line that exactly fits. Without wrapping
  // only '\n' ends a line.
  const float limit = settings.wrap ? settings.size.x + 0.001f : INFINITY;
  size_t start = 0;
  float x = 0;
  size_t lastBreak = 0;
  bool afterBreak = false;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].code == '\n') {
      // The line break belongs to the line it ends, so the ranges cover every item without gaps.
      ranges.push_back({start, i + 1, afterBreak});
      start = i + 1;
      x = 0;
      lastBreak = start;
      afterBreak = true;
      continue;
    }
    if (i > start && CanBreakBefore(items, i)) lastBreak = i;
    // A space never starts a new line; it hangs past the edge. `i > start` leaves at least one
    // character on each line, even in a box narrower than a glyph.
    if (items[i].code != ' ' && i > start && x + advances[i] > limit) {
      // With advances of 10 and a limit of 45, "ab cd" overflows at d (40 + 10). The last break is
      // at c, so the first line is "ab " and c moves down, giving x = 10 before d is added. When
      // there is no break on the line, a long word is cut at i.
      const size_t at = lastBreak > start ? lastBreak : i;
      ranges.push_back({start, at, afterBreak});
      afterBreak = false;
      start = at;
      x = 0;
      for (size_t j = at; j < i; ++j) x += advances[j];
      lastBreak = start;
    }
    x += advances[i];
  }
  // Pushed even when empty, so empty text and text ending in a line break both get a last, empty
  // line, and there is always at least one line.
  ranges.push_back({start, items.size(), afterBreak});

  // Vertical metrics of each line, and baselines from the top.
  const FontMetrics base = font->Metrics(PixelSize(settings.fontSize, scale));
  float y = 0;
  float width = 0;
  for (size_t l = 0; l < ranges.size(); ++l) {
    const Range& range = ranges[l];
    LaidLine line;
    line.first = int(range.start);
    line.count = int(range.end - range.start);
    // The label's own size sets the minimum: larger tagged text makes a line taller, smaller text
    // never makes it shorter. The font's descender is negative below the baseline, so it is
    // negated.
    float ascent = base.ascender / scale, descent = -base.descender / scale, height = base.lineHeight / scale;
    for (size_t i = range.start; i < range.end; ++i) {
      if (items[i].size == settings.fontSize) continue;
      const FontMetrics metrics = font->Metrics(PixelSize(items[i].size, scale));
      ascent = std::max(ascent, metrics.ascender / scale);
      descent = std::max(descent, -metrics.descender / scale);
      height = std::max(height, metrics.lineHeight / scale);
    }
    line.ascent = ascent;
    line.descent = descent;
    if (l == 0) {
      // Puts the top of the first line at 0, so baselines are negative and the block's height is
      // the last descent minus the last baseline.
      y = -ascent;
    } else {
      y -= height * settings.lineSpacing + settings.lineSpacingAdd +
           (range.afterBreak ? settings.paragraphSpacing : 0.f);
    }
    line.baseline = y;
    // Trailing spaces do not count towards the width; otherwise centred and right-aligned lines
    // would sit too far left.
    size_t last = range.end;
    while (last > range.start && (items[last - 1].code == ' ' || items[last - 1].code == '\n')) --last;
    for (size_t i = range.start; i < last; ++i) line.width += advances[i];
    // Each advance includes the character spacing, so the one after the last character is taken
    // off.
    if (last > range.start) line.width -= settings.characterSpacing;
    width = std::max(width, line.width);
    layout.lines.push_back(line);
  }
  float height = layout.lines.empty() ? 0.f : -layout.lines.back().baseline + layout.lines.back().descent;

  // Lines that do not fit.
  if (height > settings.size.y + 0.001f) {
    // Set whenever the text is too tall, whether or not lines are then dropped.
    layout.overflowed = true;
    if (settings.truncate) {
      // The first line stays even if it is too tall by itself, which also keeps the back() calls
      // below valid.
      while (layout.lines.size() > 1 &&
             -layout.lines.back().baseline + layout.lines.back().descent > settings.size.y + 0.001f)
        layout.lines.pop_back();
      height = -layout.lines.back().baseline + layout.lines.back().descent;
    }
  }
  layout.contentSize = {width, height};

  // Alignment.
  const float xMin = -settings.pivot.x * settings.size.x;
  const float yMax = (1 - settings.pivot.y) * settings.size.y;
  // The alignment is read as row * 3 + column, so 5 is row 1, column 2: middle right. This ties
  // the code to the order of the enum's values.
  const int column = int(settings.alignment) % 3;
  const int row = int(settings.alignment) / 3;
  float top = yMax;
  if (row == 1) top = yMax - (settings.size.y - height) / 2;
  if (row == 2) top = yMax - settings.size.y + height;
  const float snap = 1 / scale;
  // Rounds to whole device pixels: at scale 2, 10.3 becomes 21 / 2 = 10.5. Baselines and line
  // starts are rounded, not each pen step.
  auto round = [&](float value) { return std::round(value * scale) * snap; };

  int visible = 0;
  for (size_t l = 0; l < layout.lines.size(); ++l) {
    LaidLine& line = layout.lines[l];
    line.baseline = round(top + line.baseline);
    float left = xMin;
    if (column == 1) left = xMin + (settings.size.x - line.width) / 2;
    if (column == 2) left = xMin + settings.size.x - line.width;
    float pen = round(left);
    for (int k = 0; k < line.count; ++k) {
      const size_t i = size_t(line.first + k);
      const Item& item = items[i];
      LaidGlyph glyph;
      glyph.code = item.code;
      glyph.sourceIndex = item.source;
      glyph.line = int(l);
      glyph.link = item.link;
      glyph.bold = item.bold;
      glyph.italic = item.italic;
      glyph.size = item.size;
      glyph.color = item.color;
      glyph.origin = {pen, line.baseline};
      glyph.advance = advances[i];
      // Spaces and line breaks request no image but still get a glyph below, which keeps the list
      // in step with the characters. When only measuring, nothing is requested from the font here,
      // so the atlas is left alone.
      if (item.code != '\n' && item.code != ' ' && !settings.measureOnly) {
        const int pixels = PixelSize(item.size, scale);
        const GlyphInfo& info = font->Glyph(item.code, pixels, item.bold);
        if (info.width > 0) {
          // The vertical bearing is the height of the image's top above the baseline, so
          // subtracting the height gives the lower edge: 10 - 12 puts it 2 pixels below the
          // baseline.
          glyph.quad = {pen + info.bearingX * snap, line.baseline + (info.bearingY - info.height) * snap,
                        info.width * snap, info.height * snap};
          glyph.uv = info.uv;
          // Glyphs past the limit keep their place and quad, so revealing text step by step does
          // not move the lines.
          glyph.visible = visible < settings.maxVisibleCharacters;
          if (settings.outline > 0) {
            const GlyphInfo& border = font->Glyph(item.code, pixels, item.bold, settings.outline);
            glyph.outlineQuad = {pen + border.bearingX * snap, line.baseline + (border.bearingY - border.height) * snap,
                                 border.width * snap, border.height * snap};
            glyph.outlineUv = border.uv;
          }
        }
      }
      // Spaces count towards the limit and line breaks do not.
      if (item.code != '\n') ++visible;
      pen += advances[i];
      layout.glyphs.push_back(glyph);
    }
    // Glyph indices now follow the kept lines.
    line.first = int(layout.glyphs.size()) - line.count;
  }
  // Link ranges over the glyphs kept.
  for (size_t k = 0; k < layout.links.size(); ++k) {
    int first = -1, count = 0;
    for (size_t g = 0; g < layout.glyphs.size(); ++g) {
      if (layout.glyphs[g].link != int(k)) continue;
      if (first < 0) first = int(g);
      ++count;
    }
    // A link whose text is empty or was cut off with its lines gets the empty range 0, 0.
    layout.links[k].first = std::max(first, 0);
    layout.links[k].count = count;
  }
  // Read after the last glyph request, so it tells which state of the atlas the coordinates belong
  // to; Text compares it to know when to lay out again.
  layout.atlasGeneration = font->AtlasGeneration();
  return layout;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextLayoutSettings& settings) {
  const std::shared_ptr<Font> font = settings.font ? settings.font : Font::Default();
  const uint32_t before = font->AtlasGeneration();
  TextLayout layout = LayOutOnce(text, settings);
  // A full atlas was cleared while this text placed its glyphs: the ones placed before the clear are gone, so the
  // text is placed again in the emptied atlas.
  if (!settings.measureOnly && font->AtlasGeneration() != before) layout = LayOutOnce(text, settings);
  return layout;
}

// Binary search for the largest whole size that fits, counting on larger sizes not fitting once a
// smaller one fails. From 10 to 40 it tries 10, then 25, then 33 or 17, and needs at most six
// layouts. If even the smallest size does not fit, that size is returned. Sizes set by absolute
// tags do not follow the search, percentages do.
float BestFitSize(std::string_view text, TextLayoutSettings settings, float minSize, float maxSize) {
  int low = std::max(1, int(std::floor(minSize)));
  int high = std::max(low, int(std::floor(maxSize)));
  auto fits = [&](int size) {
    settings.fontSize = float(size);
    // Truncation would cut the measured height down to the box and make sizes that are too large
    // seem to fit.
    settings.truncate = false;
    settings.measureOnly = true;
    const TextLayout layout = LayOutText(text, settings);
    if (layout.contentSize.y > settings.size.y + 0.001f) return false;
    if (layout.contentSize.x > settings.size.x + 0.001f) return false;
    return true;
  };
  if (!fits(low)) return float(low);
  while (low < high) {
    // Rounds up so that the range shrinks: with low 10 and high 11, a middle of 10 that fits would
    // leave low at 10 and loop forever.
    const int middle = (low + high + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return float(low);
}

// Uses the same Tag as the layout, so exactly the tags it accepts are removed and rejected ones
// stay. Other bytes are copied undecoded.
std::string StripRichText(std::string_view text) {
  TextLayoutSettings settings;
  Parser parser{settings, {}, {}, {}, {}, 0, 0, {}};
  std::string plain;
  size_t at = 0;
  // Tag needs a base entry in both stacks; the values do not reach the result.
  parser.colors.push_back({});
  parser.sizes.push_back(14);
  while (at < text.size()) {
    if (text[at] == '<') {
      if (const size_t length = parser.Tag(text, at)) {
        at += length;
        continue;
      }
    }
    plain += text[at++];
  }
  return plain;
}

/// Adds a glyph's quad (lower left, upper left, upper right, lower right), sheared for italics.
void AddGlyphQuad(VertexHelper& mesh, const Core::Rect& quad, const Core::Rect& uv, Color32 color, float baseline,
                  bool italic) {
  // The shift grows with the distance from the baseline: a corner 10 units above moves 2 right,
  // one 5 units below moves 1 left, and the baseline itself stays put.
  const float shear = italic ? 0.2f : 0.f;
  const float bottom = (quad.YMin() - baseline) * shear;
  const float top = (quad.YMax() - baseline) * shear;
  // Taken before the vertices are added, because triangle indices count from the start of the
  // whole mesh.
  const int base = mesh.CurrentVertCount();
  mesh.AddVert({quad.XMin() + bottom, quad.YMin(), 0}, color, {uv.XMin(), uv.YMin()});
  mesh.AddVert({quad.XMin() + top, quad.YMax(), 0}, color, {uv.XMin(), uv.YMax()});
  mesh.AddVert({quad.XMax() + top, quad.YMax(), 0}, color, {uv.XMax(), uv.YMax()});
  mesh.AddVert({quad.XMax() + bottom, quad.YMin(), 0}, color, {uv.XMax(), uv.YMin()});
  mesh.AddTriangle(base, base + 1, base + 2);
  mesh.AddTriangle(base + 2, base + 3, base);
}

// Expects a point in the layout's own space. It tests the full line height and the advance of each
// character, not the drawn quad, so spaces and the gaps around letters inside a link can be hit
// too.
int FindLinkAt(const TextLayout& layout, Vector2 local) {
  for (const LaidGlyph& glyph : layout.glyphs) {
    if (glyph.link < 0 || glyph.line >= int(layout.lines.size())) continue;
    const LaidLine& line = layout.lines[size_t(glyph.line)];
    const Core::Rect cell = Core::Rect::MinMaxRect(glyph.origin.x, line.baseline - line.descent,
                                                   glyph.origin.x + glyph.advance, line.baseline + line.ascent);
    if (cell.Contains(local)) return glyph.link;
  }
  return -1;
}

}  // namespace Engine
