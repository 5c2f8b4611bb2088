/*
 * Turns a label's string and style settings into glyph quads for its mesh, and reports the sizes
 * the layout system asks for. Setters store a value and drop the cached results, and the work is
 * done later, when Layout() or a preferred size is next read. Layout() keeps one result and
 * rebuilds it when the rectangle, scale, colour or font atlas has moved on; the mesh and the link
 * lookup both read it. Preferred sizes are measured separately and cached under their own keys.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

Text::Text() = default;
Text::~Text() = default;

// Resetting preferred_ puts its sizes back to -1, which fails the ">= 0" tests in PreferredWidth
// and PreferredHeight and so forces a new measurement.
void Text::Changed() {
  layoutValid_ = false;
  preferred_ = {};
  SetVerticesDirty();
  SetLayoutDirty();
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

// The default font is looked up on each call and not stored, so setting a null font returns the
// label to it. Inside the class this name hides the Font type, hence the Engine:: qualifier.
std::shared_ptr<Engine::Font> Text::Font() const { return font_ ? font_ : Engine::Font::Default(); }

void Text::SetFont(std::shared_ptr<Engine::Font> font) {
  if (font == font_) return;
  font_ = std::move(font);
  Changed();
}

// Each setter returns before Changed() when the value is equal, so assigning the same value every
// frame costs no new layout.
#define SWEEP_TEXT_SETTER(Name, Type, field) \
  void Text::Set##Name(Type value) {         \
    if (field == value) return;              \
    field = value;                           \
    Changed();                               \
  }
SWEEP_TEXT_SETTER(FontSize, int, fontSize_)
SWEEP_TEXT_SETTER(FontStyle, FontStyle, fontStyle_)
SWEEP_TEXT_SETTER(LineSpacing, float, lineSpacing_)
SWEEP_TEXT_SETTER(SupportRichText, bool, richText_)
SWEEP_TEXT_SETTER(Alignment, TextAnchor, alignment_)
SWEEP_TEXT_SETTER(HorizontalOverflow, HorizontalWrapMode, horizontal_)
SWEEP_TEXT_SETTER(VerticalOverflow, VerticalWrapMode, vertical_)
SWEEP_TEXT_SETTER(ResizeTextForBestFit, bool, bestFit_)
SWEEP_TEXT_SETTER(ResizeTextMinSize, int, minSize_)
SWEEP_TEXT_SETTER(ResizeTextMaxSize, int, maxSize_)
#undef SWEEP_TEXT_SETTER

bool Text::IsStale() const { return layoutValid_ && layout_.atlasGeneration != Font()->AtlasGeneration(); }

// Canvas units to pixels: at scale 2 a 14 unit font is rasterised at 28 pixels. A label that is
// detached or has no canvas measures at 1.
float Text::PixelScale() const {
  if (!IsAttached()) return 1;
  Canvas* canvas = GetCanvas();
  return canvas ? canvas->RootCanvas()->ScaleFactor() : 1.f;
}

TextLayoutSettings Text::Settings(float width, float height, bool wrap) const {
  TextLayoutSettings settings;
  settings.font = Font();
  settings.fontSize = float(fontSize_);
  settings.pixelScale = PixelScale();
  settings.style = fontStyle_;
  settings.richText = richText_;
  settings.alignment = alignment_;
  settings.wrap = wrap;
  settings.truncate = vertical_ == VerticalWrapMode::Truncate;
  settings.lineSpacing = lineSpacing_;
  settings.size = {width, height};
  const RectTransform* rect = IsAttached() ? GetRectTransform() : nullptr;
  settings.pivot = rect ? rect->Pivot() : Vector2{0.5f, 0.5f};
  settings.color = color_;
  return settings;
}

// The returned reference is to the cached member, so a later call that rebuilds it changes what
// the caller sees. Colour is part of the key because each glyph carries its own.
const TextLayout& Text::Layout() const {
  const RectTransform* rect = IsAttached() ? GetRectTransform() : nullptr;
  const uint64_t version = rect ? rect->RectVersion() : 0;
  const float scale = PixelScale();
  const uint32_t generation = Font()->AtlasGeneration();
  const bool sameColor = color_.r == layoutColor_.r && color_.g == layoutColor_.g && color_.b == layoutColor_.b &&
                         color_.a == layoutColor_.a;
  if (layoutValid_ && version == layoutRect_ && scale == layoutScale_ && generation == layout_.atlasGeneration &&
      sameColor)
    return layout_;
  layoutColor_ = color_;
  const Core::Rect area = rect ? rect->Rect() : Core::Rect{};
  TextLayoutSettings settings = Settings(area.width, area.height, horizontal_ == HorizontalWrapMode::Wrap);
  // The search needs the real rectangle in settings.size, so it runs after Settings() has filled
  // it.
  if (bestFit_) settings.fontSize = BestFitSize(text_, settings, float(minSize_), float(maxSize_));
  layout_ = LayOutText(text_, settings);
  layoutValid_ = true;
  layoutRect_ = version;
  layoutScale_ = scale;
  return layout_;
}

// Measured without wrapping, so it is the widest line between explicit line breaks. Rounding up
// (57.2 becomes 58) keeps a box of this width from wrapping the text again.
float Text::PreferredWidth() const {
  const float scale = PixelScale();
  if (preferred_.scale == scale && preferred_.width >= 0) return preferred_.width;
  preferred_.scale = scale;
  TextLayoutSettings settings = Settings(0, 0, false);
  settings.truncate = false;
  return preferred_.width = std::ceil(LayOutText(text_, settings).contentSize.x);
}

float Text::PreferredHeight() const {
  const RectTransform* rect = IsAttached() ? GetRectTransform() : nullptr;
  const float width = rect ? rect->Rect().width : 0.f;
  const float scale = PixelScale();
  if (preferred_.heightScale == scale && preferred_.heightWidth == width && preferred_.height >= 0)
    return preferred_.height;
  TextLayoutSettings settings = Settings(width, 0, horizontal_ == HorizontalWrapMode::Wrap);
  // The height passed in is 0, so with truncation on all lines but the first would be dropped and
  // the result would be one line high.
  settings.truncate = false;
  preferred_.heightScale = scale;
  preferred_.heightWidth = width;
  return preferred_.height = std::ceil(LayOutText(text_, settings).contentSize.y);
}

std::string Text::FindLinkAt(Vector2 screenPoint) const {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return {};
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, nullptr, local)) return {};
  const TextLayout& layout = Layout();
  // The qualifier reaches the free function, which this member's name hides. Both the point and
  // the glyph cells are in the rectangle's local space.
  const int link = Engine::FindLinkAt(layout, local);
  return link < 0 ? std::string() : layout.links[size_t(link)].id;
}

const Texture* Text::MainTexture() const {
  Font()->ApplyAtlas();
  return &Font()->Atlas();
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
  const TextLayout& layout = Layout();
  const Color32 hidden{0, 0, 0, 0};
  for (const LaidGlyph& glyph : layout.glyphs) {
    const float baseline = glyph.origin.y;
    if (glyph.visible) {
      AddGlyphQuad(mesh, glyph.quad, glyph.uv, glyph.color, baseline, glyph.italic);
    } else {
      // A zero-sized quad still adds four vertices, so glyph n begins at vertex 4 * n; skipping it
      // would shift the glyphs after it.
      const Core::Rect empty{glyph.origin.x, baseline, 0, 0};
      AddGlyphQuad(mesh, empty, {}, hidden, baseline, false);
    }
  }
  // Comes after Layout(), which is what requests glyphs from the font.
  Font()->ApplyAtlas();
}

// The preferred sizes stay: the height is cached with the width it was measured for, and the width
// does not depend on the rectangle.
void Text::OnRectTransformDimensionsChange() {
  layoutValid_ = false;
  Graphic::OnRectTransformDimensionsChange();
}

void Describe(TypeBuilder<Text>& type) {
  type.Name("Text", "Engine")
      .Module("Engine")
      .Base<Graphic>()
      .Property("text", &Text::GetText, &Text::SetText)
      .Property("font", &Text::Font, &Text::SetFont)
      .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
      .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
      .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
      .Property("supportRichText", &Text::SupportRichText, &Text::SetSupportRichText)
      .Property("alignment", &Text::Alignment, &Text::SetAlignment)
      .Property("horizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow)
      .Property("verticalOverflow", &Text::VerticalOverflow, &Text::SetVerticalOverflow)
      .Property("resizeTextForBestFit", &Text::ResizeTextForBestFit, &Text::SetResizeTextForBestFit)
      .Property("resizeTextMinSize", &Text::ResizeTextMinSize, &Text::SetResizeTextMinSize)
      .Property("resizeTextMaxSize", &Text::ResizeTextMaxSize, &Text::SetResizeTextMaxSize)
      .Property("preferredWidth", &Text::PreferredWidth)
      .Property("preferredHeight", &Text::PreferredHeight);
}

}  // namespace Engine
