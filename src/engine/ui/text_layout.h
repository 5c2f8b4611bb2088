#pragma once

// Lays text out for both label kinds: rich-text tags, glyphs, line breaks, alignment and fitting.
//
// Rich text (when on): <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red>, <size=N> (canvas units) or
// <size=N%>, <link=id> or <link="id">, each closed by its </tag>; tags draw nothing. A '<' that starts no known tag
// is shown as it is.
//
// Line breaking: an explicit "\n" always breaks. With wrapping, a line breaks after spaces and between Chinese and
// Japanese characters, but never before closing punctuation (，。！？、：；）」 ...) or after opening punctuation
// (（「《 ...), and never inside a run of Latin letters or digits unless the run alone is longer than the line.
// Spaces at the end of a line hang past the edge.
//
// Every character of the text (tags aside) becomes one glyph, spaces and line breaks included (with empty quads),
// so that mesh effects can count quads as characters. Positions are in the label's local units, the pivot at (0, 0);
// glyphs are rendered at `fontSize * pixelScale` pixels so that they match the screen.

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/maths/color.h"
#include "core/maths/color32.h"
#include "core/maths/rect.h"
#include "core/maths/vector2.h"
#include "core/type_builder.h"
#include "engine/fwd.h"
#include "engine/ui/layout_group.h"

namespace Engine {

class Font;

enum class FontStyle : uint8_t { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode : uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : uint8_t { Truncate, Overflow };
REFLECT_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);
REFLECT_ENUM(HorizontalWrapMode, Wrap, Overflow);
REFLECT_ENUM(VerticalWrapMode, Truncate, Overflow);

struct TextLayoutSettings {
  std::shared_ptr<Font> font;  // the default font when null
  float fontSize = 14;         // canvas units
  float pixelScale = 1;        // screen pixels per canvas unit
  FontStyle style = FontStyle::Normal;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  /// Lines that do not fit the height are left out.
  bool truncate = false;
  float lineSpacing = 1;       // times the font's line height
  float lineSpacingAdd = 0;    // canvas units more between lines
  float paragraphSpacing = 0;  // canvas units more after a line break
  float characterSpacing = 0;  // canvas units more after each character
  float wordSpacing = 0;       // canvas units more at each space
  Vector2 size;                // the rectangle to fill
  Vector2 pivot{0.5f, 0.5f};
  Core::Color color = Core::Color::white;
  /// Pixels of border for outlined glyphs; 0 makes none.
  int outline = 0;
  /// Characters past this count are laid out but not visible.
  int maxVisibleCharacters = INT_MAX;
  /// Measures only: lines and sizes, but glyphs get no quads and nothing is rendered into the atlas.
  bool measureOnly = false;
};

/// One character as laid out.
struct LaidGlyph {
  char32_t code = 0;
  int sourceIndex = 0;  // byte offset in the source text
  int line = 0;
  int link = -1;         // index into TextLayout::links, or -1
  bool visible = false;  // has a quad with pixels and is within maxVisibleCharacters
  bool bold = false;
  bool italic = false;
  float size = 0;  // canvas units
  Vector2 origin;  // the pen on the baseline
  float advance = 0;
  Core::Rect quad;  // local units; empty for spaces and line breaks
  Core::Rect uv;
  Core::Rect outlineQuad;
  Core::Rect outlineUv;
  Color32 color;
};

struct LaidLine {
  int first = 0;  // the first glyph
  int count = 0;
  float width = 0;  // without trailing spaces
  float ascent = 0;
  float descent = 0;  // below the baseline, positive
  float baseline = 0;
};

struct LaidLink {
  std::string id;
  int first = 0;
  int count = 0;
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;
  std::vector<LaidLine> lines;
  std::vector<LaidLink> links;
  float fontSize = 0;  // the size used (after best fit)
  /// The size of the laid-out text: the widest line and the lines' total height.
  Vector2 contentSize;
  /// Some lines did not fit the height (and were dropped when truncating).
  bool overflowed = false;
  uint32_t atlasGeneration = 0;
};

/// Lays `text` out in `settings.size`.
TextLayout LayOutText(std::string_view text, const TextLayoutSettings& settings);
/// The largest whole font size from `minSize` to `maxSize` at which the text fits the rectangle (the smallest when
/// none fits).
float BestFitSize(std::string_view text, TextLayoutSettings settings, float minSize, float maxSize);
/// The text with its rich-text tags removed.
std::string StripRichText(std::string_view text);
class VertexHelper;
/// Adds a glyph's quad to a mesh: lower left, upper left, upper right, lower right, sheared for italics.
void AddGlyphQuad(VertexHelper& mesh, const Core::Rect& quad, const Core::Rect& uv, Color32 color, float baseline,
                  bool italic);
/// The index of the link whose glyphs contain `local` (local units), or -1.
int FindLinkAt(const TextLayout& layout, Vector2 local);

}  // namespace Engine
