#pragma once

// Draws a sprite as a flat quad in the object's x-y plane, tinted by `color`, blended (queue 3000). Renderers of the
// same sprite and material draw together in one call.

#include <memory>

#include "core/maths/color.h"
#include "engine/fwd.h"
#include "engine/render/renderer.h"

namespace Engine {

class Sprite;

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer();
  Ref<Engine::Sprite> sprite;
  Color color = Color::white;
  bool flipX = false;
  bool flipY = false;

  Core::Bounds LocalBounds() const override;
  /// The material sprites draw with when none is set ("Sprites/Default").
  static Ref<Engine::Material> DefaultMaterial();

  REFLECT(SpriteRenderer);

 protected:
  void Collect(DrawQueue& queue) override;
  bool HasGeometry() const override;

 private:
  MaterialProperties textureBlock_;
  const Engine::Texture* blockTexture_ = nullptr;
};

}  // namespace Engine
