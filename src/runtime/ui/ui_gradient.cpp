/*
 * Recolours a mesh by unpacking it into a flat vertex list, picking one row of a colour table for
 * the whole mesh and blending that row into each complete group of six. The gradient therefore
 * restarts at every quad instead of spanning the graphic.
 */
#include "runtime/ui/ui_gradient.h"

#include "core/type_builder.h"

namespace Zyn::UI {

void UIGradient::ModifyMesh(VertexHelper& vh) {
  if (!IsActive() || vh.CurrentVertCount() == 0) return;
  std::vector<UIVertex> list;
  vh.GetUIVertexStream(list);
  const Color s = StartColor;
  const Color e = EndColor;
  const Color m = Color::LerpUnclamped(s, e, 0.5f);
  // The colour of each of a quad's six stream positions, per layout.
  const Color layouts[4][6] = {
      {e, s, s, s, e, e},
      {s, s, e, e, e, s},
      {s, m, e, e, m, s},
      {m, s, m, m, e, m},
  };
  // The mask keeps the row within the four layouts, so a stored 5 reads row 1. In every row
  // positions 0 and 5 match, as do 2 and 3, so a quad streamed as corners 0, 1, 2, 2, 3, 0 has no
  // colour seam on its diagonal.
  const Color* colors = layouts[static_cast<int>(Type) & 3];
  for (size_t at = 0; at + 6 <= list.size(); at += 6) {
    for (int corner = 0; corner < 6; ++corner) ChangeColor(list, static_cast<int>(at) + corner, colors[corner]);
  }
  vh.AddUIVertexTriangleStream(list);
}

void UIGradient::ChangeColor(std::vector<UIVertex>& verList, int index, const Color& color) const {
  UIVertex& vertex = verList.at(static_cast<size_t>(index));
  Color blended = BlendColor(vertex.color, color, BlendMode);
  // Reads the alpha from before the blend, since the vertex is overwritten only below: under
  // Override, a vertex alpha of 51 and an opaque gradient colour give 0.2.
  if (UseGraphicAlpha) blended.a *= vertex.color.a / 255.f;
  vertex.color = static_cast<Color32>(blended);
}

Color UIGradient::BlendColor(const Color& oldColor, const Color& newColor, ColorBlendMode blendMode) {
  switch (blendMode) {
    case ColorBlendMode::Additive: return oldColor + newColor;
    case ColorBlendMode::Multiply: return oldColor * newColor;
    case ColorBlendMode::Minus: return oldColor - newColor;
    case ColorBlendMode::Override:
    default: return newColor;
  }
}

void Describe(TypeBuilder<UIGradient>& type) {
  type.Name("UIGradient", "Zyn.UI")
      .Module("Zyn")
      .Base<BaseMeshEffect>()
      .Field("Type", &UIGradient::Type)
      .Field("BlendMode", &UIGradient::BlendMode)
      .Field("StartColor", &UIGradient::StartColor)
      .Field("EndColor", &UIGradient::EndColor)
      .Field("UseGraphicAlpha", &UIGradient::UseGraphicAlpha);
}

}  // namespace Zyn::UI
