/*
 * Turns a label's text and settings into per-character mesh buffers and draws from them. Changed
 * marks the layout and the preferred sizes as outdated, and LayOut rebuilds layout_ when something
 * next needs it. A rebuild clears filled_, so that Fill then copies the glyphs into info_ over
 * whatever callers wrote there. OnPopulateMesh takes positions and colours from info_, so edits
 * made through TextInfo are drawn for as long as the layout holds.
 */
#include "engine/ui/text_mesh_label.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

int Capacity(int count) {
  int capacity = 8;
  while (capacity < count) capacity *= 2;
  return capacity;
}

// A length of 1e-6 or less gives the zero vector, so a quad that a caller has collapsed to a point
// yields no NaN corners.
Vector3 Normalized(Vector3 v) {
  const float length = v.Magnitude();
  return length > 1e-6f ? v / length : Vector3{};
}

bool SameColor(const Core::Color& a, const Core::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

TextMeshLabel::TextMeshLabel() = default;
TextMeshLabel::~TextMeshLabel() = default;

// Lays nothing out itself, so several setters in a row cost one layout. Resetting preferred_ puts
// its fields back to -1, which the preferred sizes read as not measured yet.
void TextMeshLabel::Changed() {
  layoutValid_ = false;
  preferred_ = {};
  SetVerticesDirty();
  SetLayoutDirty();
}

void TextMeshLabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

std::shared_ptr<Engine::Font> TextMeshLabel::Font() const { return font_ ? font_ : Engine::Font::Default(); }

void TextMeshLabel::SetFont(std::shared_ptr<Engine::Font> font) {
  if (font == font_) return;
  font_ = std::move(font);
  Changed();
}

// Assigning the current value again has to do nothing, because a new layout would throw away
// vertices a caller has moved.
#define SWEEP_LABEL_SETTER(Name, Type, field) \
  void TextMeshLabel::Set##Name(Type value) { \
    if (field == value) return;               \
    field = value;                            \
    Changed();                                \
  }
SWEEP_LABEL_SETTER(FontSize, float, fontSize_)
SWEEP_LABEL_SETTER(FontStyle, FontStyle, fontStyle_)
SWEEP_LABEL_SETTER(CharacterSpacing, float, characterSpacing_)
SWEEP_LABEL_SETTER(WordSpacing, float, wordSpacing_)
SWEEP_LABEL_SETTER(LineSpacing, float, lineSpacing_)
SWEEP_LABEL_SETTER(ParagraphSpacing, float, paragraphSpacing_)
SWEEP_LABEL_SETTER(RichText, bool, richText_)
SWEEP_LABEL_SETTER(Alignment, TextAnchor, alignment_)
SWEEP_LABEL_SETTER(EnableWordWrapping, bool, wrap_)
SWEEP_LABEL_SETTER(OverflowMode, TextOverflowMode, overflow_)
SWEEP_LABEL_SETTER(EnableAutoSizing, bool, autoSize_)
SWEEP_LABEL_SETTER(FontSizeMin, float, fontSizeMin_)
SWEEP_LABEL_SETTER(FontSizeMax, float, fontSizeMax_)
SWEEP_LABEL_SETTER(OutlineWidth, float, outlineWidth_)
SWEEP_LABEL_SETTER(MaxVisibleCharacters, int, maxVisible_)
#undef SWEEP_LABEL_SETTER

void TextMeshLabel::SetOutlineColor(const Core::Color& color) {
  if (SameColor(color, outlineColor_)) return;
  outlineColor_ = color;
  // Only OnPopulateMesh reads this colour, so the layout, the preferred sizes and a caller's
  // buffer edits can stay.
  SetVerticesDirty();
}

// Another generation in the font makes LayOut fetch the glyph UVs again. Without a valid layout
// the answer is false.
bool TextMeshLabel::IsStale() const { return layoutValid_ && layout_.atlasGeneration != Font()->AtlasGeneration(); }

float TextMeshLabel::PixelScale() const {
  if (!IsAttached()) return 1;
  Canvas* canvas = GetCanvas();
  return canvas ? canvas->RootCanvas()->ScaleFactor() : 1.f;
}

// Size and wrapping are arguments because the preferred sizes measure with other values.
// lineSpacing_ is in canvas units, so it goes to lineSpacingAdd and not to the line-height factor.
TextLayoutSettings TextMeshLabel::Settings(float width, float height, bool wrap) const {
  TextLayoutSettings settings;
  settings.font = Font();
  settings.fontSize = fontSize_;
  settings.pixelScale = PixelScale();
  settings.style = fontStyle_;
  settings.richText = richText_;
  settings.alignment = alignment_;
  settings.wrap = wrap;
  settings.truncate = overflow_ == TextOverflowMode::Truncate;
  settings.lineSpacingAdd = lineSpacing_;
  settings.paragraphSpacing = paragraphSpacing_;
  settings.characterSpacing = characterSpacing_;
  settings.wordSpacing = wordSpacing_;
  settings.size = {width, height};
  const RectTransform* rect = IsAttached() ? GetRectTransform() : nullptr;
  settings.pivot = rect ? rect->Pivot() : Vector2{0.5f, 0.5f};
  settings.color = color_;
  // Whole pixels, but at least one for a positive width: 0.2 units at scale 1 round to 0 and
  // become 1, while 1.5 at scale 2 give 3.
  settings.outline = outlineWidth_ > 0 ? std::max(1, int(std::lround(outlineWidth_ * settings.pixelScale))) : 0;
  settings.maxVisibleCharacters = maxVisible_;
  return settings;
}

// The rectangle, canvas scale, atlas generation and label colour can change without a call to
// Changed, so each is compared with its value at the last layout. The colour counts because it is
// laid into the glyphs.
void TextMeshLabel::LayOut() {
  const RectTransform* rect = IsAttached() ? GetRectTransform() : nullptr;
  const uint64_t version = rect ? rect->RectVersion() : 0;
  const float scale = PixelScale();
  if (layoutValid_ && version == layoutRect_ && scale == layoutScale_ &&
      Font()->AtlasGeneration() == layout_.atlasGeneration && SameColor(color_, layoutColor_))
    return;
  const Core::Rect area = rect ? rect->Rect() : Core::Rect{};
  TextLayoutSettings settings = Settings(area.width, area.height, wrap_);
  if (autoSize_) settings.fontSize = BestFitSize(text_, settings, fontSizeMin_, fontSizeMax_);
  layout_ = LayOutText(text_, settings);
  layoutValid_ = true;
  layoutRect_ = version;
  layoutScale_ = scale;
  layoutColor_ = color_;
  filled_ = false;
}

// Character i, glyph i and the four vertices from 4 x i belong together. Spare quads stay zero: 10
// characters get room for 16, that is 64 vertices, with vertexCount 40.
void TextMeshLabel::Fill() {
  const int count = int(layout_.glyphs.size());
  info_.characterCount = count;
  info_.lineCount = int(layout_.lines.size());
  info_.characterInfo.assign(size_t(count), {});
  info_.meshInfo.resize(1);
  TextMeshInfo& mesh = info_.meshInfo[0];
  const size_t vertices = size_t(Capacity(count)) * 4;
  mesh.vertices.assign(vertices, {});
  mesh.colors32.assign(vertices, {});
  mesh.uvs0.assign(vertices, {});
  mesh.vertexCount = count * 4;
  for (int i = 0; i < count; ++i) {
    const LaidGlyph& glyph = layout_.glyphs[size_t(i)];
    TextCharacterInfo& character = info_.characterInfo[size_t(i)];
    character.character = glyph.code;
    character.index = glyph.sourceIndex;
    character.isVisible = glyph.visible;
    character.vertexIndex = i * 4;
    character.lineNumber = glyph.line;
    character.color = glyph.color;
    // A hidden glyph shrinks to its pen position, where the shear is zero too, so its quad has no
    // area but keeps its place.
    const Core::Rect quad = glyph.visible ? glyph.quad : Core::Rect{glyph.origin.x, glyph.origin.y, 0, 0};
    character.bottomLeft = {quad.XMin(), quad.YMin(), 0};
    character.topRight = {quad.XMax(), quad.YMax(), 0};
    // Italics lean by 0.2 of the height over the baseline: an edge 10 units above moves 2 right,
    // one 5 units below moves 1 left. bottomLeft and topRight stay upright.
    const float shear = glyph.italic ? 0.2f : 0.f;
    const float bottom = (quad.YMin() - glyph.origin.y) * shear, top = (quad.YMax() - glyph.origin.y) * shear;
    const size_t v = size_t(i) * 4;
    mesh.vertices[v + 0] = {quad.XMin() + bottom, quad.YMin(), 0};
    mesh.vertices[v + 1] = {quad.XMin() + top, quad.YMax(), 0};
    mesh.vertices[v + 2] = {quad.XMax() + top, quad.YMax(), 0};
    mesh.vertices[v + 3] = {quad.XMax() + bottom, quad.YMin(), 0};
    const Color32 color = glyph.visible ? glyph.color : Color32{0, 0, 0, 0};
    for (size_t k = 0; k < 4; ++k) mesh.colors32[v + k] = color;
    const Core::Rect& uv = glyph.uv;
    mesh.uvs0[v + 0] = {uv.XMin(), uv.YMin()};
    mesh.uvs0[v + 1] = {uv.XMin(), uv.YMax()};
    mesh.uvs0[v + 2] = {uv.XMax(), uv.YMax()};
    mesh.uvs0[v + 3] = {uv.XMax(), uv.YMin()};
  }
  info_.linkInfo.clear();
  for (const LaidLink& link : layout_.links) info_.linkInfo.push_back({link.id, link.first, link.count});
  info_.linkCount = int(info_.linkInfo.size());
  filled_ = true;
}

Engine::TextInfo& TextMeshLabel::TextInfo() {
  // LayOut comes first because it may clear filled_. Callers get the label's own buffers, and
  // pointers to their elements may not outlast the next Fill.
  LayOut();
  if (!filled_) Fill();
  return info_;
}

// Fills even when the layout is still valid, which puts the laid-out positions and colours back
// over a caller's edits. The first argument has no effect.
void TextMeshLabel::ForceMeshUpdate(bool, bool forceTextReparsing) {
  if (forceTextReparsing) layoutValid_ = false;
  LayOut();
  Fill();
  SetVerticesDirty();
}

void TextMeshLabel::UpdateVertexData() { SetVerticesDirty(); }
void TextMeshLabel::UpdateGeometry(int) { SetVerticesDirty(); }

float TextMeshLabel::FontSizeUsed() {
  LayOut();
  return layout_.fontSize;
}

// Tests the laid-out glyphs, not the buffers, so vertices moved by a caller do not move the area
// that responds.
int TextMeshLabel::FindIntersectingLink(Vector2 screenPoint, const Camera*) {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return -1;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, nullptr, local)) return -1;
  LayOut();
  return FindLinkAt(layout_, local);
}

// Measures unwrapped at fontSize_, whatever auto sizing chose. The outline counts on both sides
// before rounding up: 50.2 with an outline of 1 gives 53.
float TextMeshLabel::PreferredWidth() const {
  const float scale = PixelScale();
  if (preferred_.scale == scale && preferred_.width >= 0) return preferred_.width;
  preferred_.scale = scale;
  TextLayoutSettings settings = Settings(0, 0, false);
  // The height passed is 0, so truncation could leave lines out of the measurement.
  settings.truncate = false;
  return preferred_.width = std::ceil(LayOutText(text_, settings).contentSize.x + 2 * outlineWidth_);
}

// Wrapping makes the height depend on the rectangle's width, so the cached value is used only for
// the same width and scale.
float TextMeshLabel::PreferredHeight() const {
  const RectTransform* rect = IsAttached() ? GetRectTransform() : nullptr;
  const float width = rect ? rect->Rect().width : 0.f;
  const float scale = PixelScale();
  if (preferred_.heightScale == scale && preferred_.heightWidth == width && preferred_.height >= 0)
    return preferred_.height;
  TextLayoutSettings settings = Settings(width, 0, wrap_);
  settings.truncate = false;
  preferred_.heightScale = scale;
  preferred_.heightWidth = width;
  return preferred_.height = std::ceil(LayOutText(text_, settings).contentSize.y + 2 * outlineWidth_);
}

const Texture* TextMeshLabel::MainTexture() const {
  Font()->ApplyAtlas();
  return &Font()->Atlas();
}

void TextMeshLabel::OnPopulateMesh(VertexHelper& mesh) {
  LayOut();
  if (!filled_) Fill();
  const TextMeshInfo& buffer = info_.meshInfo[0];
  const int count = info_.characterCount;
  // Outlines first, all of them, so that no border covers a neighbouring glyph.
  if (outlineWidth_ > 0) {
    const Color32 outline(outlineColor_);
    for (int i = 0; i < count; ++i) {
      const LaidGlyph& glyph = layout_.glyphs[size_t(i)];
      if (!glyph.visible || glyph.outlineQuad.width <= 0) continue;
      const size_t v = size_t(i) * 4;
      // Directions come from the buffers and margins from the layout, so a border follows a quad
      // that was moved or turned and keeps its thickness. With the glyph's left edge at 10 and the
      // outline's at 8, left is 2.
      const Vector3 u = Normalized(buffer.vertices[v + 3] - buffer.vertices[v + 0]);
      const Vector3 w = Normalized(buffer.vertices[v + 1] - buffer.vertices[v + 0]);
      const float left = glyph.quad.XMin() - glyph.outlineQuad.XMin();
      const float right = glyph.outlineQuad.XMax() - glyph.quad.XMax();
      const float down = glyph.quad.YMin() - glyph.outlineQuad.YMin();
      const float up = glyph.outlineQuad.YMax() - glyph.quad.YMax();
      const Vector3 corners[4] = {
          buffer.vertices[v + 0] - u * left - w * down, buffer.vertices[v + 1] - u * left + w * up,
          buffer.vertices[v + 2] + u * right + w * up, buffer.vertices[v + 3] + u * right - w * down};
      const Core::Rect& uv = glyph.outlineUv;
      const Vector2 uvs[4] = {
          {uv.XMin(), uv.YMin()}, {uv.XMin(), uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.YMin()}};
      const int base = mesh.CurrentVertCount();
      for (int k = 0; k < 4; ++k) {
        Color32 color = outline;
        // Scaled by the vertex's alpha so that a border fades with its glyph: 128 on 128 gives 64.
        color.a = uint8_t(int(outline.a) * int(buffer.colors32[v + size_t(k)].a) / 255);
        mesh.AddVert(corners[k], color, uvs[k]);
      }
      mesh.AddTriangle(base, base + 1, base + 2);
      mesh.AddTriangle(base + 2, base + 3, base);
    }
  }
  // Hidden characters add their empty quads too, so character i starts 4 x i vertices after the
  // last outline.
  for (int i = 0; i < count; ++i) {
    const size_t v = size_t(i) * 4;
    const int base = mesh.CurrentVertCount();
    for (size_t k = 0; k < 4; ++k) mesh.AddVert(buffer.vertices[v + k], buffer.colors32[v + k], buffer.uvs0[v + k]);
    mesh.AddTriangle(base, base + 1, base + 2);
    mesh.AddTriangle(base + 2, base + 3, base);
  }
  // The layout above may have rendered new glyphs into the atlas.
  Font()->ApplyAtlas();
}

// preferred_ can stay: the width does not depend on the rectangle, and the height is cached with
// the width it was measured for.
void TextMeshLabel::OnRectTransformDimensionsChange() {
  layoutValid_ = false;
  Graphic::OnRectTransformDimensionsChange();
}

void Describe(TypeBuilder<TextMeshLabel>& type) {
  using L = TextMeshLabel;
  type.Name("TextMeshLabel", "Engine")
      .Module("Engine")
      .Base<Graphic>()
      .Property("text", &L::GetText, &L::SetText)
      .Property("font", &L::Font, &L::SetFont)
      .Property("fontSize", &L::FontSize, &L::SetFontSize)
      .Property("fontStyle", &L::GetFontStyle, &L::SetFontStyle)
      .Property("characterSpacing", &L::CharacterSpacing, &L::SetCharacterSpacing)
      .Property("wordSpacing", &L::WordSpacing, &L::SetWordSpacing)
      .Property("lineSpacing", &L::LineSpacing, &L::SetLineSpacing)
      .Property("paragraphSpacing", &L::ParagraphSpacing, &L::SetParagraphSpacing)
      .Property("richText", &L::RichText, &L::SetRichText)
      .Property("alignment", &L::Alignment, &L::SetAlignment)
      .Property("enableWordWrapping", &L::EnableWordWrapping, &L::SetEnableWordWrapping)
      .Property("overflowMode", &L::OverflowMode, &L::SetOverflowMode)
      .Property("enableAutoSizing", &L::EnableAutoSizing, &L::SetEnableAutoSizing)
      .Property("fontSizeMin", &L::FontSizeMin, &L::SetFontSizeMin)
      .Property("fontSizeMax", &L::FontSizeMax, &L::SetFontSizeMax)
      .Property("outlineWidth", &L::OutlineWidth, &L::SetOutlineWidth)
      .Property("outlineColor", &L::OutlineColor, &L::SetOutlineColor)
      .Property("maxVisibleCharacters", &L::MaxVisibleCharacters, &L::SetMaxVisibleCharacters)
      .Method("ForceMeshUpdate", &L::ForceMeshUpdate, {"ignoreActive", "forceTextReparsing"});
}

}  // namespace Engine
