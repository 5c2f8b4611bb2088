#pragma once

// The base of everything an interface element draws: a mesh in the element's local units, built when it is dirty
// and drawn in screen pixels under its canvas.
//
// Rebuilding: the graphic fills a VertexHelper (`OnPopulateMesh`), then every component of its object that is a mesh
// modifier changes it, in component order; modifiers check for themselves whether they are active. Setters mark the
// graphic dirty only when the value changes; the mesh is rebuilt once, before the next draw (or when `Rebuild()` is
// called). Drawing multiplies each vertex colour by the renderer colour (cross fades) and the alpha of the canvas
// groups above; a material whose shader is "UI/Default-Grey" draws the graphic in grey.
//
// The pointer: a graphic catches it when `raycastTarget` is set and the point lies inside its rectangle (moved inward
// by `raycastPadding`: left, bottom, right, top; negative values grow it), whatever its alpha; images may test their
// sprite's alpha.

#include <memory>

#include "core/maths/color.h"
#include "core/maths/rect.h"
#include "core/maths/vector4.h"
#include "core/type_builder.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/vertex_helper.h"

namespace Engine {

class Material;
class Texture;

/// A component that changes a graphic's mesh whenever it is rebuilt.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

class Graphic : public UiBehaviour {
 public:
  Graphic();
  ~Graphic() override;

  Core::Color Color() const { return color_; }
  void SetColor(const Core::Color& color);
  /// Whether the graphic catches the pointer.
  bool raycastTarget = true;
  Vector4 raycastPadding;
  /// Whether masks above it clip it.
  bool maskable = true;

  /// The material, or null for the default one (the texture tinted by the vertex colours).
  const std::shared_ptr<Engine::Material>& Material() const { return material_; }
  void SetMaterial(std::shared_ptr<Engine::Material> material);
  /// Whether the material draws the graphic in grey.
  bool IsGrey() const;
  /// The texture the mesh samples; null draws the vertex colours alone.
  virtual const Texture* MainTexture() const;

  /// Marks the mesh, the layout and the material for a rebuild.
  void SetAllDirty();
  void SetVerticesDirty();
  void SetLayoutDirty();
  void SetMaterialDirty();
  bool IsVerticesDirty() const { return verticesDirty_; }

  /// Builds the mesh now when it is dirty or stale; the toolkit calls this before drawing.
  void Rebuild();
  /// The mesh as last built, in local units.
  const VertexHelper& Mesh() const { return mesh_; }
  /// Counts rebuilds, for tests that check a change rebuilds once.
  int RebuildCount() const { return rebuilds_; }

  /// The colour that multiplies the mesh when drawn, besides `color` (cross fades change it).
  Core::Color RendererColor() const { return rendererColor_; }
  void SetRendererColor(const Core::Color& color) { rendererColor_ = color; }
  /// Fades the renderer colour to `target` over `duration` seconds (scaled time unless `ignoreTimeScale`); with
  /// `useAlpha` false the alpha is kept, with `useRGB` false the colour.
  void CrossFadeColor(const Core::Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                      bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  /// Whether the graphic catches the pointer at `screenPoint`, its rectangle aside (an image's alpha test).
  virtual bool Raycast(Vector2 screenPoint) const;
  /// The rectangle in local units, rounded to screen pixels when the canvas asks for pixel-perfect drawing.
  Core::Rect GetPixelAdjustedRect() const;

  /// Advances the cross fades of every graphic; the toolkit calls this once a frame.
  static void UpdateFades();

  REFLECT(Graphic);

 protected:
  /// Fills the mesh; the default is one quad over the rectangle in `color`.
  virtual void OnPopulateMesh(VertexHelper& mesh);
  /// Whether the mesh, though not marked dirty, refers to something that has changed under it (a label's glyphs in
  /// a glyph atlas that was cleared since).
  virtual bool IsStale() const { return false; }
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override;

  Core::Color color_ = Core::Color::white;

 private:
  std::shared_ptr<Engine::Material> material_;
  Core::Color rendererColor_ = Core::Color::white;
  VertexHelper mesh_;
  bool verticesDirty_ = true;
  int rebuilds_ = 0;
  // A running cross fade.
  struct Fade {
    Core::Color from;
    Core::Color to;
    float duration = 0;
    float elapsed = 0;
    bool unscaled = false;
    bool active = false;
  } fade_;
};

}  // namespace Engine
