/*
 * Draws tinted, shifted copies of a graphic's triangles beneath it. Setters store a value that
 * really differs and then call Refresh, which marks the graphic's vertices dirty. When the mesh is
 * built, ModifyMesh takes it as a flat vertex stream, lets ApplyShadow put copies in front, and
 * hands the longer stream back. Shadow does this once and Outline four times, with the same
 * colour, distance and alpha settings.
 */
#include "engine/ui/mesh_effect.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace Engine {

// Null while the component is detached or its object has no graphic, so Refresh then does nothing.
Graphic* BaseMeshEffect::GetGraphic() const { return IsAttached() ? Owner().GetComponent<Graphic>() : nullptr; }

void BaseMeshEffect::Refresh() const {
  if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() { Refresh(); }
void BaseMeshEffect::OnDisable() { Refresh(); }

void Shadow::SetEffectColor(const Core::Color& color) {
  if (color.r == effectColor_.r && color.g == effectColor_.g && color.b == effectColor_.b && color.a == effectColor_.a)
    return;
  effectColor_ = color;
  Refresh();
}

// The clamp comes before the comparison, so that setting 700 and then 900 stores 600 once and
// marks the mesh dirty once.
void Shadow::SetEffectDistance(Vector2 distance) {
  distance.x = std::clamp(distance.x, -600.f, 600.f);
  distance.y = std::clamp(distance.y, -600.f, 600.f);
  if (distance.x == effectDistance_.x && distance.y == effectDistance_.y) return;
  effectDistance_ = distance;
  Refresh();
}

void Shadow::SetUseGraphicAlpha(bool on) {
  if (on == useGraphicAlpha_) return;
  useGraphicAlpha_ = on;
  Refresh();
}

// Works on a separate vector because inserting a vector's own range into itself is not allowed.
// Inserting at the front shifts the existing vertices back by end - start, which Outline relies
// on.
void Shadow::ApplyShadow(std::vector<UIVertex>& stream, int start, int end, float x, float y) const {
  // The copies go first, so that the graphic is drawn over them.
  std::vector<UIVertex> copies(stream.begin() + start, stream.begin() + end);
  const Color32 tint(effectColor_);
  for (UIVertex& vertex : copies) {
    vertex.position.x += x;
    vertex.position.y += y;
    Color32 color = tint;
    // Multiplied as int, since the product does not fit a byte: a tint alpha of 128 on a vertex
    // alpha of 64 gives 8192 / 255 = 32. A faded graphic thus fades its shadow too.
    if (useGraphicAlpha_) color.a = uint8_t(int(color.a) * int(vertex.color.a) / 255);
    vertex.color = color;
  }
  stream.insert(stream.begin(), copies.begin(), copies.end());
}

void Shadow::ModifyMesh(VertexHelper& mesh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  mesh.GetUIVertexStream(stream);
  ApplyShadow(stream, 0, int(stream.size()), effectDistance_.x, effectDistance_.y);
  mesh.AddUIVertexTriangleStream(stream);
}

void Outline::ModifyMesh(VertexHelper& mesh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  mesh.GetUIVertexStream(stream);
  const int count = int(stream.size());
  const float x = effectDistance_.x, y = effectDistance_.y;
  // Each copy is taken from the original vertices, which move to the end as copies are put before them.
  for (const auto& [dx, dy] : {std::pair{x, y}, std::pair{x, -y}, std::pair{-x, y}, std::pair{-x, -y}}) {
    // With 6 vertices the originals start at 0, 6, 12 and 18 in the four passes, and the stream
    // ends with 30.
    const int start = int(stream.size()) - count;
    ApplyShadow(stream, start, start + count, dx, dy);
  }
  mesh.AddUIVertexTriangleStream(stream);
}

void Describe(TypeBuilder<BaseMeshEffect>& type) {
  type.Name("BaseMeshEffect", "Engine").Module("Engine").Base<UiBehaviour>();
}

void Describe(TypeBuilder<Shadow>& type) {
  type.Name("Shadow", "Engine")
      .Module("Engine")
      .Base<BaseMeshEffect>()
      .Property("effectColor", &Shadow::EffectColor, &Shadow::SetEffectColor)
      .Property("effectDistance", &Shadow::EffectDistance, &Shadow::SetEffectDistance)
      .Property("useGraphicAlpha", &Shadow::UseGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

void Describe(TypeBuilder<Outline>& type) { type.Name("Outline", "Engine").Module("Engine").Base<Shadow>(); }

}  // namespace Engine
