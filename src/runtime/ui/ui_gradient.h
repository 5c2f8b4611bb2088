#pragma once

// Colours the graphic on its object with a two-colour gradient whenever its mesh is rebuilt. The mesh is taken as a
// triangle stream, six vertices a quad, and each quad's corners get the start colour, the end colour or their
// midpoint by the layout (`Type`), blended into the vertex colour by `BlendMode`. A remainder of fewer than six
// vertices keeps its colours. With `UseGraphicAlpha` the vertex's own alpha scales the result's.

#include <vector>

#include "core/maths/color.h"
#include "core/maths/color32.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/vertex_helper.h"
#include "extensions/zyn.h"

namespace Zyn::UI {

enum class GradientType : int32_t { Horizontal = 0, Vertical = 1, LeftBank = 2, RightBank = 3 };
REFLECT_ENUM(GradientType, Horizontal, Vertical, LeftBank, RightBank);

enum class ColorBlendMode : int32_t { Override = 0, Additive = 1, Multiply = 2, Minus = 3 };
REFLECT_ENUM(ColorBlendMode, Override, Additive, Multiply, Minus);

class UIGradient : public BaseMeshEffect {
 public:
  GradientType Type = GradientType::Vertical;
  ColorBlendMode BlendMode = ColorBlendMode::Override;
  Color32 StartColor{255, 255, 255, 255};
  Color32 EndColor{0, 0, 0, 255};
  bool UseGraphicAlpha = true;

  void ModifyMesh(VertexHelper& vh) override;
  /// Blends `color` into the colour of vertex `index` of `verList`.
  void ChangeColor(std::vector<UIVertex>& verList, int index, const Color& color) const;
  /// Per channel on 0..1 floats, not clamped: Override gives `newColor`, Additive the sum, Multiply the product,
  /// Minus the difference.
  static Color BlendColor(const Color& oldColor, const Color& newColor, ColorBlendMode blendMode);

  REFLECT(UIGradient);
};

}  // namespace Zyn::UI
