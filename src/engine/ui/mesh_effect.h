#pragma once

// Mesh effects: components that change the mesh of the graphic on their object whenever it is rebuilt (see Graphic).
// An effect does nothing while it is not active and enabled; enabling, disabling or changing it rebuilds the graphic.
// Shadow draws a copy of the mesh under it, moved by `effectDistance` and coloured `effectColor`; Outline draws four
// such copies, one at each diagonal.

#include "core/maths/color.h"
#include "core/maths/vector2.h"
#include "core/type_builder.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class BaseMeshEffect : public UiBehaviour, public IMeshModifier {
 public:
  /// The graphic on the same object, or null.
  Graphic* GetGraphic() const;
  REFLECT(BaseMeshEffect);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh() const;
};

class Shadow : public BaseMeshEffect {
 public:
  Core::Color EffectColor() const { return effectColor_; }
  void SetEffectColor(const Core::Color& color);
  Vector2 EffectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 distance);
  bool UseGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool on);

  void ModifyMesh(VertexHelper& mesh) override;
  REFLECT(Shadow);

 protected:
  /// Appends a copy of vertices [start, end) of `stream` moved by (x, y) in the effect colour, drawn before them.
  void ApplyShadow(std::vector<UIVertex>& stream, int start, int end, float x, float y) const;

  Core::Color effectColor_{0, 0, 0, 0.5f};
  Vector2 effectDistance_{1, -1};
  bool useGraphicAlpha_ = true;
};

class Outline : public Shadow {
 public:
  void ModifyMesh(VertexHelper& mesh) override;
  REFLECT(Outline);
};

}  // namespace Engine
