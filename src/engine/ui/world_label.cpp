/*
 * Draws text in the world as textured triangles. Enabled labels stand in one shared list, and the
 * first to be enabled registers DrawAll, which draws each of them for the main camera. Draw keeps
 * its layout between calls and renews it only when the text, a setting or the font's atlas
 * generation changes. The quads are built and placed in the world at every call, so a label can
 * move or turn without a new layout as long as its pixel scale stays on the same step.
 */
#include "engine/ui/world_label.h"

#include <algorithm>
#include <cmath>

#include "core/maths/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/enabled_list.h"
#include "engine/render/renderer.h"
#include "engine/render/world_draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/font.h"
#include "engine/ui/vertex_helper.h"

namespace Engine {
namespace {

// Allocated once and never freed, so a label destroyed during program shutdown can still remove
// itself from the list.
EnabledList<WorldLabel>& Labels() {
  static auto* list = new EnabledList<WorldLabel>;
  return *list;
}

void DrawAll(WorldDrawList& list) {
  const Camera* camera = Camera::Main();
  for (WorldLabel* label : WorldLabel::All()) label->Draw(list, camera);
}

void Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Renderer::AddWorldOverlaySource(&DrawAll);
}

// Compares the settings that Draw can vary. The pivot and size.y are left out because Draw gives
// them the same values each time. A setting that Draw starts to vary must be added here, or
// changing it would leave the old layout in use.
bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
  return a.font == b.font && a.fontSize == b.fontSize && a.pixelScale == b.pixelScale && a.style == b.style &&
         a.richText == b.richText && a.alignment == b.alignment && a.wrap == b.wrap && a.lineSpacing == b.lineSpacing &&
         a.size.x == b.size.x && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
         a.color.a == b.color.a && a.outline == b.outline;
}

}  // namespace

WorldLabel::WorldLabel() = default;
WorldLabel::~WorldLabel() { Labels().Remove(listIndex_); }

void WorldLabel::OnEnable() {
  Install();
  Labels().Add(this, listIndex_);
}

void WorldLabel::OnDisable() { Labels().Remove(listIndex_); }

std::vector<WorldLabel*> WorldLabel::All() {
  return Labels().Items([](WorldLabel& label) -> int& { return label.listIndex_; });
}

// Estimates how many screen pixels one label unit covers, then snaps that to a quarter power of
// two. For an orthographic camera 1080 pixels high with size 5, a world unit covers 108 pixels;
// with unitSize 0.01 and scale 1 that makes 1.08. Its log2 is about 0.11, which times 4 rounds to
// 0, so the result is 1.
float WorldLabel::PixelScale(const Camera* camera) const {
  if (!camera) return 1;
  const Vector3 scale = GetTransform().LossyScale();
  // The larger axis counts, so a stretched label gets enough pixels along its longer side; fabs
  // lets a mirrored object count the same.
  const float unit = unitSize * std::max(std::fabs(scale.x), std::fabs(scale.y));
  float pixelsPerWorldUnit = 0;
  if (camera->orthographic) {
    pixelsPerWorldUnit = float(camera->PixelHeight()) / (2 * std::max(camera->orthographicSize, 1e-4f));
  } else {
    const Transform& view = camera->GetTransform();
    // Depth is measured along the view direction, not as straight distance, and is held at the
    // near plane for labels beside or behind the camera.
    const float depth =
        std::max(Vector3::Dot(GetTransform().Position() - view.Position(), view.Forward()), camera->nearClipPlane);
    const float halfHeight = depth * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    pixelsPerWorldUnit = float(camera->PixelHeight()) / (2 * std::max(halfHeight, 1e-4f));
  }
  const float wanted = pixelsPerWorldUnit * unit;
  // Written as a negation so that NaN is caught along with 0, which an object scaled to nothing
  // gives.
  if (!(wanted > 0) || !std::isfinite(wanted)) return 1;
  const float steps = std::round(std::log2(wanted) * 4) / 4;
  // Limits the scale to between 1/32 and 16 pixels per label unit.
  return std::exp2(std::clamp(steps, -5.f, 4.f));
}

void WorldLabel::Draw(WorldDrawList& list, const Camera* camera) {
  // The negated comparisons also turn away NaN sizes.
  if (text.empty() || !(fontSize > 0) || !(unitSize > 0)) return;
  TextLayoutSettings settings;
  settings.font = font ? font : Font::Default();
  settings.fontSize = fontSize;
  settings.pixelScale = PixelScale(camera);
  settings.style = fontStyle;
  settings.richText = richText;
  settings.alignment = alignment;
  settings.wrap = maxWidth > 0;
  settings.lineSpacing = lineSpacing;
  settings.size = {std::max(maxWidth, 0.f), 0};
  settings.pivot = {0.5f, 0.5f};
  settings.color = color;
  // Converts label units to whole pixels, with at least 1 so that a thin outline does not vanish
  // on a distant label: width 1 at scale 0.25 rounds to 0 and is raised to 1.
  settings.outline = outlineWidth > 0 ? std::max(1, int(std::lround(outlineWidth * settings.pixelScale))) : 0;
  // The layout holds atlas coordinates, so it is also renewed when the font's atlas generation is
  // no longer the one it was laid out for.
  if (!laid_ || laidText_ != text || !SameSettings(settings, laidSettings_) ||
      settings.font->AtlasGeneration() != layout_.atlasGeneration) {
    layout_ = LayOutText(text, settings);
    laidText_ = text;
    laidSettings_ = settings;
    laid_ = true;
    // The first visible glyph sets the bounds outright; starting from the zeros would stretch them
    // to the origin. With no visible glyph the extent is empty at 0, 0.
    bool any = false;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    for (const LaidGlyph& glyph : layout_.glyphs) {
      if (!glyph.visible) continue;
      const Core::Rect& quad = glyph.outlineQuad.width > 0 ? glyph.outlineQuad : glyph.quad;
      xMin = any ? std::min(xMin, quad.XMin()) : quad.XMin();
      yMin = any ? std::min(yMin, quad.YMin()) : quad.YMin();
      xMax = any ? std::max(xMax, quad.XMax()) : quad.XMax();
      yMax = any ? std::max(yMax, quad.YMax()) : quad.YMax();
      any = true;
    }
    extent_ = Core::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
  }

  // Outlines first, all of them, so that no border covers a neighbouring glyph.
  VertexHelper mesh;
  if (settings.outline > 0) {
    const Color32 outline(outlineColor);
    for (const LaidGlyph& glyph : layout_.glyphs) {
      if (!glyph.visible || glyph.outlineQuad.width <= 0) continue;
      Color32 tint = outline;
      // The outline fades with its glyph: outline alpha 200 over glyph alpha 128 gives 100.
      tint.a = uint8_t(int(outline.a) * int(glyph.color.a) / 255);
      AddGlyphQuad(mesh, glyph.outlineQuad, glyph.outlineUv, tint, glyph.origin.y, glyph.italic);
    }
  }
  for (const LaidGlyph& glyph : layout_.glyphs) {
    if (glyph.visible) AddGlyphQuad(mesh, glyph.quad, glyph.uv, glyph.color, glyph.origin.y, glyph.italic);
  }
  // Text of spaces alone has a layout but no quads.
  if (mesh.CurrentVertCount() == 0) return;

  const Transform& transform = GetTransform();
  std::vector<WorldVertex> vertices;
  vertices.reserve(size_t(mesh.CurrentVertCount()));
  // Only the object's position and scale are used here; its rotation is ignored. A vertex 100
  // label units to the right, with unitSize 0.01 and scale 2, lands 2 world units along the
  // camera's right. Without a camera such a label takes the other branch.
  if (facing == LabelFacing::Camera && camera) {
    const Transform& view = camera->GetTransform();
    const Vector3 scale = transform.LossyScale();
    const Vector3 right = view.Right() * (unitSize * scale.x);
    const Vector3 up = view.Up() * (unitSize * scale.y);
    const Vector3 origin = transform.Position();
    for (const UIVertex& v : mesh.Vertices())
      vertices.push_back({origin + right * v.position.x + up * v.position.y, {v.uv0.x, v.uv0.y}, v.color});
  } else {
    const Matrix4x4& matrix = transform.LocalToWorldMatrix();
    for (const UIVertex& v : mesh.Vertices()) {
      // The matrix already brings in the object's scale, so only unitSize is applied here.
      const Vector3 local{v.position.x * unitSize, v.position.y * unitSize, 0};
      vertices.push_back({matrix.MultiplyPoint3x4(local), {v.uv0.x, v.uv0.y}, v.color});
    }
  }
  std::vector<uint32_t> indices;
  indices.reserve(mesh.Indices().size());
  for (int index : mesh.Indices()) indices.push_back(uint32_t(index));
  settings.font->ApplyAtlas();
  list.AddTriangles(vertices, indices, &settings.font->Atlas(), depthTest);
}

// The layout cache and the list index are not described: a new label starts with `laid_` false and
// lays its text out at its first draw.
void Describe(TypeBuilder<WorldLabel>& type) {
  using L = WorldLabel;
  type.Name("WorldLabel", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Field("text", &L::text)
      .Field("font", &L::font)
      .Field("fontSize", &L::fontSize)
      .Field("unitSize", &L::unitSize)
      .Field("color", &L::color)
      .Field("fontStyle", &L::fontStyle)
      .Field("richText", &L::richText)
      .Field("alignment", &L::alignment)
      .Field("maxWidth", &L::maxWidth)
      .Field("lineSpacing", &L::lineSpacing)
      .Field("outlineWidth", &L::outlineWidth)
      .Field("outlineColor", &L::outlineColor)
      .Field("facing", &L::facing)
      .Field("depthTest", &L::depthTest);
}

}  // namespace Engine
