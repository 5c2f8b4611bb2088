#pragma once

// A sprite: a rectangle of a texture drawn as a flat quad. Its size in world units is its size in pixels over
// `pixelsPerUnit`; the pivot (0..1 from the bottom left of the rectangle) sits at the renderer's origin.
//
// Content names a sprite as a settings asset of class Sprite that names its texture (the whole texture unless a rect
// is given), e.g. "UI/Rounded24.yaml" beside "UI/Rounded24.svg":
//   class: Sprite
//   texture: UI/Rounded24
//   border: [26, 26, 26, 26]

#include <memory>
#include <string>

#include "core/maths/rect.h"
#include "core/maths/vector2.h"
#include "core/maths/vector4.h"
#include "core/type.h"
#include "engine/assets/asset.h"
#include "engine/fwd.h"

namespace Engine {

class Texture;
class Mesh;

class Sprite : public Asset {
 public:
  /// A sprite of `rect` (texture pixels, from the bottom left; the whole texture when empty).
  static std::shared_ptr<Sprite> Create(Ref<Engine::Texture> texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100);
  Sprite();
  ~Sprite() override;

  const Ref<Engine::Texture>& Texture() const { return texture_; }
  Rect PixelRect() const { return rect_; }
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // The setters are for content: they keep an empty rect meaning the whole texture. Pixels per unit must be above 0.
  void SetTexture(Ref<Engine::Texture> texture);
  void SetPixelRect(Rect rect);
  void SetPivot(Vector2 pivot);
  void SetPixelsPerUnit(float pixelsPerUnit);
  /// Borders for nine-slicing (left, bottom, right, top) in pixels; the interface toolkit reads them.
  Vector4 border;
  /// The rectangle in texture coordinates (0..1).
  Rect TextureRect() const;
  /// The size in world units.
  Vector2 Size() const;
  /// The quad this sprite draws, flipped as asked; made once and shared.
  const std::shared_ptr<Mesh>& QuadMesh(bool flipX, bool flipY) const;

  REFLECT(Sprite);

 private:
  Ref<Engine::Texture> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
  mutable std::shared_ptr<Mesh> quads_[4];
};

}  // namespace Engine
