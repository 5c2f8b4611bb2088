/*
 * Builds sprites as textured quads and queues them for drawing. A Sprite makes a quad for each
 * flip combination on demand, and its setters drop these quads when the rect, pivot, scale or
 * texture changes. SpriteRenderer draws the quad with its material and supplies the texture
 * through a property block, so sprites with different textures can share one material.
 */
#include "engine/render/sprite.h"

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/render/frame_plan.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace Engine {

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

// The negated comparison also rejects NaN for pixels per unit.
std::shared_ptr<Sprite> Sprite::Create(Ref<Engine::Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
  if (!texture.Get()) throw ArgumentNullError("a sprite needs a texture");
  if (!(pixelsPerUnit > 0)) throw ArgumentOutOfRangeError("pixels per unit must be above 0");
  auto sprite = std::make_shared<Sprite>();
  if (rect.width <= 0 || rect.height <= 0) rect = {0, 0, float(texture->Width()), float(texture->Height())};
  sprite->texture_ = texture;
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  return sprite;
}

// Running the rect through SetPixelRect again fills in an empty rect that was set before any
// texture, and drops quads whose texture coordinates depended on the old one. Content may
// therefore set the two in either order.
void Sprite::SetTexture(Ref<Engine::Texture> texture) {
  texture_ = texture;
  SetPixelRect(rect_);
}

void Sprite::SetPixelRect(Rect rect) {
  if ((rect.width <= 0 || rect.height <= 0) && texture_.Get()) {
    rect = {0, 0, float(texture_->Width()), float(texture_->Height())};
  }
  rect_ = rect;
  for (auto& quad : quads_) quad = nullptr;
}

void Sprite::SetPivot(Vector2 pivot) {
  pivot_ = pivot;
  for (auto& quad : quads_) quad = nullptr;
}

void Sprite::SetPixelsPerUnit(float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0)) throw ArgumentOutOfRangeError("pixels per unit must be above 0");
  pixelsPerUnit_ = pixelsPerUnit;
  for (auto& quad : quads_) quad = nullptr;
}

// On a 64 by 32 texture, the pixel rect {16, 8, 32, 16} becomes {0.25, 0.25, 0.5, 0.5}. Without a
// texture it is the full unit square.
Rect Sprite::TextureRect() const {
  if (!texture_.Get()) return {0, 0, 1, 1};
  const float w = float(texture_->Width()), h = float(texture_->Height());
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Vector2 Sprite::Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

// Bit 0 of the slot is flipX and bit 1 is flipY. The reference points into the cache, and a later
// setter nulls it, so copy the pointer to keep the mesh.
const std::shared_ptr<Mesh>& Sprite::QuadMesh(bool flipX, bool flipY) const {
  std::shared_ptr<Mesh>& quad = quads_[(flipX ? 1 : 0) + (flipY ? 2 : 0)];
  if (quad) return quad;
  const Vector2 size = Size();
  // Places the pivot at the origin: a 2 by 1 sprite with pivot (0.5, 0.5) spans x -1 to 1 and y
  // -0.5 to 0.5.
  const float x0 = -pivot_.x * size.x, y0 = -pivot_.y * size.y;
  const float x1 = x0 + size.x, y1 = y0 + size.y;
  const Rect uv = TextureRect();
  float u0 = uv.XMin(), u1 = uv.XMax(), v0 = uv.YMin(), v1 = uv.YMax();
  // Flipping swaps texture coordinates, not corners, so winding and bounds stay the same and
  // LocalBounds can use the unflipped quad.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  quad = std::make_shared<Mesh>();
  quad->name = name;
  quad->SetVertices({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
  quad->SetNormals({Vector3::back, Vector3::back, Vector3::back, Vector3::back});
  quad->SetUv({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
  // Seen from -z (the default camera's side), clockwise.
  quad->SetTriangles({0, 3, 2, 0, 2, 1});
  return quad;
}

void Describe(TypeBuilder<Sprite>& type) {
  type.Name("Sprite", "Engine")
      .Module("Engine")
      .Base<Asset>()
      .Property("texture", &Sprite::Texture, &Sprite::SetTexture)
      .Property("rect", &Sprite::PixelRect, &Sprite::SetPixelRect)
      .Property("pivot", &Sprite::Pivot, &Sprite::SetPivot)
      .Property("pixelsPerUnit", &Sprite::PixelsPerUnit, &Sprite::SetPixelsPerUnit)
      .Field("border", &Sprite::border);
}

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultMaterial()); }

// One material shared by every caller; its owning pointer is never deleted, so it lasts until the
// process ends.
Ref<Engine::Material> SpriteRenderer::DefaultMaterial() {
  static const auto* material = [] {
    auto* made = new std::shared_ptr<Engine::Material>(std::make_shared<Engine::Material>("Sprites/Default"));
    (*made)->name = "Sprites-Default";
    return made;
  }();
  return Ref<Engine::Material>(material->get());
}

Core::Bounds SpriteRenderer::LocalBounds() const {
  const Engine::Sprite* shown = sprite.Get();
  if (!shown) return {};
  return shown->QuadMesh(false, false)->LocalBounds();
}

// Collect dereferences the sprite without a check, so it relies on this being true.
bool SpriteRenderer::HasGeometry() const {
  const Engine::Sprite* shown = sprite.Get();
  return shown && shown->Texture().Get() && MaterialAt(0);
}

void SpriteRenderer::Collect(DrawQueue& queue) {
  if (queue.shadowPass && shadowCastingMode == ShadowCastingMode::Off) return;
  const Engine::Material* material = MaterialAt(0);
  if (!material) return;
  const Engine::Sprite& shown = *sprite.Get();
  // The block is refilled only when the texture's address changes, not on each draw.
  if (blockTexture_ != shown.Texture().Get()) {
    textureBlock_.Clear();
    textureBlock_.SetTexture(ShaderProperty::MainTex(), shown.Texture());
    blockTexture_ = shown.Texture().Get();
  }
  DrawItem item;
  const auto& quad = shown.QuadMesh(flipX, flipY);
  item.mesh = quad.get();
  item.material = material;
  item.matrix = GetTransform().LocalToWorldMatrix();
  const Color base = material->MainColor();
  item.tint = {color.r * base.r, color.g * base.g, color.b * base.b, color.a * base.a};
  item.overrides = &textureBlock_;
  // The texture is the block's only entry, so its address serves as the key: renderers showing the
  // same texture get equal keys without hashing.
  item.overridesKey = reinterpret_cast<uintptr_t>(blockTexture_);
  item.castShadows = shadowCastingMode != ShadowCastingMode::Off;
  item.receiveShadows = receiveShadows;
  item.sortingOrder = sortingOrder;
  queue.Add(item);
}

void Describe(TypeBuilder<SpriteRenderer>& type) {
  type.Name("SpriteRenderer", "Engine")
      .Module("Engine")
      .Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace Engine
