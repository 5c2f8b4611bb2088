/*
 * Builds the meshes of sprite images and raw textures. `Image` setters store a value and call
 * `Changed`; the next rebuild reaches `OnPopulateMesh`, which fits the rectangle to the sprite's
 * proportions if asked and then emits quads or a fan of triangles according to the image type.
 * `ActiveSprite` and `PixelsPerUnit` feed drawing as well as the preferred and native sizes, so
 * these agree on sprite and scale. `RawImage` is the plain case: one quad with a free choice of
 * texture coordinates.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

/// Maps a local point inside `area` to texture coordinates inside `uv`.
Vector2 MapUv(Vector2 point, const Core::Rect& area, const Core::Rect& uv) {
  // The position is taken as a fraction of the area: x = 20 in an area from 10 to 50 is 0.25,
  // which in coordinates from 0.5 to 0.7 gives 0.55. An area without width or height maps to the
  // low edge instead of dividing by zero. Points outside are not clamped.
  const float u = area.width != 0 ? (point.x - area.x) / area.width : 0.f;
  const float v = area.height != 0 ? (point.y - area.y) / area.height : 0.f;
  return {uv.x + u * uv.width, uv.y + v * uv.height};
}

// Appends to whatever the mesh already holds, which is why the indices count from `base`.
void AddQuad(VertexHelper& mesh, const Core::Rect& area, const Core::Rect& uv, Color32 color) {
  const int base = mesh.CurrentVertCount();
  mesh.AddVert({area.XMin(), area.YMin(), 0}, color, {uv.XMin(), uv.YMin()});
  mesh.AddVert({area.XMin(), area.YMax(), 0}, color, {uv.XMin(), uv.YMax()});
  mesh.AddVert({area.XMax(), area.YMax(), 0}, color, {uv.XMax(), uv.YMax()});
  mesh.AddVert({area.XMax(), area.YMin(), 0}, color, {uv.XMax(), uv.YMin()});
  mesh.AddTriangle(base, base + 1, base + 2);
  mesh.AddTriangle(base + 2, base + 3, base);
}

/// Where a ray from `from` at `degrees` leaves `area`.
Vector2 Exit(Vector2 from, float degrees, const Core::Rect& area) {
  // Finds the distance to each side the ray is heading for and takes the nearest. From the centre
  // of a 100 by 50 area at 45 degrees, the top is about 35.4 away and the right side 70.7, so the
  // ray leaves at (25, 25) from the centre.
  const float radians = degrees * std::numbers::pi_v<float> / 180.f;
  const Vector2 direction{std::cos(radians), std::sin(radians)};
  float best = INFINITY;
  auto consider = [&](float t) {
    // Skips a side on which the start itself lies, as happens when the pivot is a corner or the
    // middle of an edge.
    if (t > 1e-6f && t < best) best = t;
  };
  // The small limits treat a ray along an edge as parallel to the other axis; the cosine of 90
  // degrees is not exactly 0 in floating point.
  if (direction.x > 1e-6f) consider((area.XMax() - from.x) / direction.x);
  if (direction.x < -1e-6f) consider((area.XMin() - from.x) / direction.x);
  if (direction.y > 1e-6f) consider((area.YMax() - from.y) / direction.y);
  if (direction.y < -1e-6f) consider((area.YMin() - from.y) / direction.y);
  if (!std::isfinite(best)) return from;
  // The clamp takes off rounding errors, so no vertex lies outside the area.
  return {std::clamp(from.x + direction.x * best, area.XMin(), area.XMax()),
          std::clamp(from.y + direction.y * best, area.YMin(), area.YMax())};
}

// In degrees from -180 to 180, counter-clockwise from the positive x axis.
float AngleTo(Vector2 from, Vector2 to) {
  return std::atan2(to.y - from.y, to.x - from.x) * 180.f / std::numbers::pi_v<float>;
}

}  // namespace

Image::Image() = default;
Image::~Image() = default;

// `layout` is true for values that the preferred size depends on: the sprites, the type and the
// pixel multiplier. The others change only the mesh.
void Image::Changed(bool layout) {
  SetVerticesDirty();
  if (layout) SetLayoutDirty();
}

void Image::SetSprite(Ref<Engine::Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = sprite;
  Changed(true);
}

void Image::SetOverrideSprite(Ref<Engine::Sprite> sprite) {
  if (sprite == overrideSprite_) return;
  overrideSprite_ = sprite;
  Changed(true);
}

// The override wins while it refers to a sprite; otherwise the normal one is used, and the result
// may be null.
Engine::Sprite* Image::ActiveSprite() const {
  if (Engine::Sprite* sprite = overrideSprite_.Get()) return sprite;
  return sprite_.Get();
}

void Image::SetType(ImageType type) {
  if (type == type_) return;
  type_ = type;
  Changed(true);
}
void Image::SetPreserveAspect(bool on) {
  if (on == preserveAspect_) return;
  preserveAspect_ = on;
  Changed();
}
void Image::SetFillCenter(bool on) {
  if (on == fillCenter_) return;
  fillCenter_ = on;
  Changed();
}
void Image::SetFillMethod(FillMethod method) {
  if (method == fillMethod_) return;
  fillMethod_ = method;
  Changed();
}
void Image::SetFillAmount(float amount) {
  // Clamped before comparing, so setting 1.5 on a full image counts as no change.
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  Changed();
}
void Image::SetFillClockwise(bool on) {
  if (on == fillClockwise_) return;
  fillClockwise_ = on;
  Changed();
}
void Image::SetFillOrigin(int origin) {
  if (origin == fillOrigin_) return;
  // Kept as given, because its meaning depends on the fill method; `OnPopulateMesh` interprets it.
  fillOrigin_ = origin;
  Changed();
}
void Image::SetPixelsPerUnitMultiplier(float multiplier) {
  // The lower limit keeps a multiplier of 0 out of the divisions by `PixelsPerUnit`.
  multiplier = std::max(0.01f, multiplier);
  if (multiplier == pixelsPerUnitMultiplier_) return;
  pixelsPerUnitMultiplier_ = multiplier;
  Changed(true);
}

// Sprite pixels per canvas unit. A sprite of 200 on a canvas of 100 gives 2 with a multiplier of
// 1, so 64 pixels cover 32 units. Both values default to 100 when there is no sprite or canvas.
float Image::PixelsPerUnit() const {
  float spritePixels = 100;
  if (const Engine::Sprite* sprite = ActiveSprite()) spritePixels = sprite->PixelsPerUnit();
  float reference = 100;
  if (IsAttached())
    if (const Canvas* canvas = GetCanvas()) reference = canvas->referencePixelsPerUnit;
  return spritePixels / reference * pixelsPerUnitMultiplier_;
}

void Image::SetNativeSize() {
  const Engine::Sprite* sprite = ActiveSprite();
  RectTransform* rect = GetRectTransform();
  if (!sprite || !rect) return;
  const float ppu = PixelsPerUnit();
  // Drawing the anchors together first takes the parent's size out of the result, so the size
  // delta alone sets the size.
  rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
  rect->SetSizeDelta({sprite->PixelRect().width / ppu, sprite->PixelRect().height / ppu});
}

const Texture* Image::MainTexture() const {
  if (const Engine::Sprite* sprite = ActiveSprite()) return sprite->Texture().Get();
  return Graphic::MainTexture();
}

float Image::PreferredWidth() const {
  const Engine::Sprite* sprite = ActiveSprite();
  if (!sprite) return 0;
  // Sliced and tiled images can stretch or repeat their middle, so they ask only for their
  // borders: 12 + 12 pixels at 2 pixels per unit prefer 12 units. Borders are stored as left,
  // bottom, right, top in x, y, z, w.
  if (type_ == ImageType::Sliced || type_ == ImageType::Tiled)
    return (sprite->border.x + sprite->border.z) / PixelsPerUnit();
  return sprite->PixelRect().width / PixelsPerUnit();
}

float Image::PreferredHeight() const {
  const Engine::Sprite* sprite = ActiveSprite();
  if (!sprite) return 0;
  if (type_ == ImageType::Sliced || type_ == ImageType::Tiled)
    return (sprite->border.y + sprite->border.w) / PixelsPerUnit();
  return sprite->PixelRect().height / PixelsPerUnit();
}

bool Image::Raycast(Vector2 screenPoint) const {
  // Without a threshold the alpha does not matter. An image that has no sprite, texture or
  // rectangle to test also catches the pointer.
  if (alphaHitTestMinimumThreshold <= 0) return true;
  const Engine::Sprite* sprite = ActiveSprite();
  const RectTransform* rect = GetRectTransform();
  if (!sprite || !sprite->Texture() || !rect) return true;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, nullptr, local)) return false;
  const Vector2 uv = MapUv(local, GetPixelAdjustedRect(), sprite->TextureRect());
  const Texture& texture = *sprite->Texture();
  // Texture coordinates become a pixel index by truncation: 0.25 across 256 pixels reads column
  // 64. An alpha of 128 counts as about 0.502 and passes a threshold of 0.5.
  const Color32 pixel = texture.GetPixel32(int(uv.x * float(texture.Width())), int(uv.y * float(texture.Height())));
  return float(pixel.a) / 255.f >= alphaHitTestMinimumThreshold;
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
  const Engine::Sprite* sprite = ActiveSprite();
  const Color32 color(color_);
  Core::Rect area = GetPixelAdjustedRect();
  const Core::Rect uv = sprite ? sprite->TextureRect() : Core::Rect{0, 0, 1, 1};
  // Without a sprite the type and fill settings have no effect: the whole rectangle is one quad.
  if (!sprite) {
    AddQuad(mesh, area, uv, color);
    return;
  }
  const Vector2 spriteSize = sprite->PixelRect().Size();
  // Only simple and filled images keep their proportions. The height checks protect the two ratios
  // below from a division by zero.
  if (preserveAspect_ && (type_ == ImageType::Simple || type_ == ImageType::Filled) && spriteSize.y > 0 &&
      area.height > 0) {
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = area.width / area.height;
    const Vector2 pivot = GetRectTransform() ? GetRectTransform()->Pivot() : Vector2{0.5f, 0.5f};
    // The sprite is wider than the rectangle, so the height shrinks and the pivot decides where
    // the spare room goes. A 100 by 50 sprite in a 100 by 100 rectangle becomes 50 high and, with
    // a pivot of 0.5, moves up by 25.
    if (spriteRatio > rectRatio) {
      const float old = area.height;
      area.height = area.width / spriteRatio;
      area.y += (old - area.height) * pivot.y;
    } else {
      const float old = area.width;
      area.width = area.height * spriteRatio;
      area.x += (old - area.width) * pivot.x;
    }
  }

  switch (type_) {
    case ImageType::Simple: AddQuad(mesh, area, uv, color); return;

    case ImageType::Sliced: {
      const float ppu = PixelsPerUnit();
      // Borders in local units, shrunk together when they do not fit.
      float left = sprite->border.x / ppu, bottom = sprite->border.y / ppu;
      float right = sprite->border.z / ppu, top = sprite->border.w / ppu;
      // Opposite borders shrink by the same factor: 30 + 30 in a width of 40 become 20 + 20. Each
      // axis is treated on its own.
      if (left + right > area.width && left + right > 0) {
        const float k = area.width / (left + right);
        left *= k;
        right *= k;
      }
      if (bottom + top > area.height && bottom + top > 0) {
        const float k = area.height / (bottom + top);
        bottom *= k;
        top *= k;
      }
      // Texture coordinates per sprite pixel. The cuts in `us` and `vs` use the full borders, so
      // shrunken borders still show their whole artwork, only smaller.
      const float tw = spriteSize.x > 0 ? uv.width / spriteSize.x : 0.f;
      const float th = spriteSize.y > 0 ? uv.height / spriteSize.y : 0.f;
      // The four cuts on each axis bound three columns and three rows; cell (1, 1) is the centre.
      const float xs[4] = {area.XMin(), area.XMin() + left, area.XMax() - right, area.XMax()};
      const float ys[4] = {area.YMin(), area.YMin() + bottom, area.YMax() - top, area.YMax()};
      const float us[4] = {uv.XMin(), uv.XMin() + sprite->border.x * tw, uv.XMax() - sprite->border.z * tw, uv.XMax()};
      const float vs[4] = {uv.YMin(), uv.YMin() + sprite->border.y * th, uv.YMax() - sprite->border.w * th, uv.YMax()};
      for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
          if (!fillCenter_ && x == 1 && y == 1) continue;
          // Empty cells are left out. A sprite without borders thus yields only the centre cell,
          // which covers the whole area.
          if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
          AddQuad(mesh, Core::Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                  Core::Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), color);
        }
      }
      return;
    }

    case ImageType::Tiled: {
      const float ppu = PixelsPerUnit();
      const float tileW = spriteSize.x / ppu, tileH = spriteSize.y / ppu;
      if (tileW <= 0 || tileH <= 0) return;
      // The limit holds the mesh to 64 by 64 quads, however small the tiles are; no tiles are laid
      // beyond it.
      const int columns = std::min(64, int(std::ceil(area.width / tileW)));
      const int rows = std::min(64, int(std::ceil(area.height / tileH)));
      for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
          const float x0 = area.XMin() + float(x) * tileW, y0 = area.YMin() + float(y) * tileH;
          // The last tile is cut at the edge and its texture coordinates with it. Tiles 40 wide in
          // an area of 100 make three columns, the third 20 wide and showing the left half of the
          // sprite.
          const float x1 = std::min(area.XMax(), x0 + tileW), y1 = std::min(area.YMax(), y0 + tileH);
          const Core::Rect cell = Core::Rect::MinMaxRect(x0, y0, x1, y1);
          const Core::Rect cellUv{uv.x, uv.y, uv.width * (x1 - x0) / tileW, uv.height * (y1 - y0) / tileH};
          AddQuad(mesh, cell, cellUv, color);
        }
      }
      return;
    }

    case ImageType::Filled: break;
  }

  // Filled.
  if (fillAmount_ <= 0) return;
  // Straight fills draw one quad. Origin 1 fills from the right or the top, any other value from
  // the left or the bottom.
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    Core::Rect part = area;
    if (fillMethod_ == FillMethod::Horizontal) {
      part.width = area.width * fillAmount_;
      if (fillOrigin_ == 1) part.x = area.XMax() - part.width;
    } else {
      part.height = area.height * fillAmount_;
      if (fillOrigin_ == 1) part.y = area.YMax() - part.height;
    }
    // The texture is cut along with the quad instead of being squeezed: a quarter fill from the
    // left shows the sprite's left quarter.
    const Vector2 low = MapUv(part.Min(), area, uv), high = MapUv(part.Max(), area, uv);
    AddQuad(mesh, part, Core::Rect::MinMaxRect(low.x, low.y, high.x, high.y), color);
    return;
  }

  // Radial: a fan around a pivot, from a start angle through the swept part of the method's range.
  Vector2 pivot = area.Center();
  float start = 0, range = 360;
  const float xMin = area.XMin(), xMax = area.XMax(), yMin = area.YMin(), yMax = area.YMax();
  const float cx = area.Center().x, cy = area.Center().y;
  if (fillMethod_ == FillMethod::Radial90) {
    range = 90;
    // Start angles for a clockwise fill, in the order of `corners`. At the bottom left corner the
    // area spans 0 to 90 degrees, so a clockwise fill starts at 90, and a counter-clockwise one at
    // 0 after the subtraction below.
    static const float starts[4] = {90, 0, -90, 180};
    const Vector2 corners[4] = {{xMin, yMin}, {xMin, yMax}, {xMax, yMax}, {xMax, yMin}};
    const int origin = std::clamp(fillOrigin_, 0, 3);
    pivot = corners[origin];
    start = starts[origin];
    if (!fillClockwise_) start -= 90;
  } else if (fillMethod_ == FillMethod::Radial180) {
    range = 180;
    // The pivot is the middle of an edge: bottom, left, top, right. From the bottom the area spans
    // 0 to 180 degrees, and a clockwise fill begins at 180.
    static const float starts[4] = {180, 90, 0, -90};
    const Vector2 middles[4] = {{cx, yMin}, {xMin, cy}, {cx, yMax}, {xMax, cy}};
    const int origin = std::clamp(fillOrigin_, 0, 3);
    pivot = middles[origin];
    start = starts[origin];
    if (!fillClockwise_) start -= 180;
  } else {
    // The pivot stays at the centre and the origins are bottom, right, top, left. A full turn
    // needs no shift for the direction.
    static const float starts[4] = {-90, 0, 90, 180};
    start = starts[std::clamp(fillOrigin_, 0, 3)];
  }
  // With a full-circle method, origin 0, clockwise and an amount of 0.25, the sweep is 90 and
  // `from` is -180, so the fan covers -180 to -90 degrees.
  const float sweep = range * fillAmount_;
  // Angles measured counter-clockwise; a clockwise fill runs from the start downwards.
  const float from = fillClockwise_ ? start - sweep : start;
  std::vector<float> angles{from};
  // Corners inside the sweep become extra fan points; without them a triangle would cut straight
  // across the corner. In the example above, the bottom left corner of a square adds -135 and the
  // fan has two triangles.
  const Vector2 corners[4] = {{xMin, yMin}, {xMin, yMax}, {xMax, yMax}, {xMax, yMin}};
  for (const Vector2& corner : corners) {
    // A corner that is the pivot has no direction from it.
    if (std::fabs(corner.x - pivot.x) < 1e-4f && std::fabs(corner.y - pivot.y) < 1e-4f) continue;
    float angle = AngleTo(pivot, corner);
    while (angle <= from) angle += 360;
    while (angle > from + 360) angle -= 360;
    // The angle has been turned into the range just above `from`, up to one full turn, so one
    // comparison decides whether it is swept. The end angle itself is added after the loop.
    if (angle < from + sweep) angles.push_back(angle);
  }
  angles.push_back(from + sweep);
  std::sort(angles.begin(), angles.end());
  const Vector2 centerUv = MapUv(pivot, area, uv);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    // A corner almost at either end of the sweep would give a triangle without area.
    if (angles[i + 1] - angles[i] < 1e-4f) continue;
    const Vector2 a = Exit(pivot, angles[i], area), b = Exit(pivot, angles[i + 1], area);
    const int base = mesh.CurrentVertCount();
    mesh.AddVert({pivot.x, pivot.y, 0}, color, centerUv);
    mesh.AddVert({a.x, a.y, 0}, color, MapUv(a, area, uv));
    mesh.AddVert({b.x, b.y, 0}, color, MapUv(b, area, uv));
    mesh.AddTriangle(base, base + 1, base + 2);
  }
}

void RawImage::SetTexture(Ref<Engine::Texture> texture) {
  if (texture == texture_) return;
  texture_ = texture;
  // The texture does not influence the layout here, so only the mesh is marked.
  SetVerticesDirty();
}

void RawImage::SetUvRect(const Core::Rect& rect) {
  if (rect.x == uvRect_.x && rect.y == uvRect_.y && rect.width == uvRect_.width && rect.height == uvRect_.height)
    return;
  uvRect_ = rect;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  const Engine::Texture* texture = texture_.Get();
  if (!rect || !texture) return;
  rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
  // Measured in texture pixels with no pixels-per-unit scale, and only for the part shown: a 256
  // wide texture with a coordinate width of 0.5 gives 128.
  rect->SetSizeDelta({float(texture->Width()) * uvRect_.width, float(texture->Height()) * uvRect_.height});
}

const Texture* RawImage::MainTexture() const {
  if (const Engine::Texture* texture = texture_.Get()) return texture;
  return Graphic::MainTexture();
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) { AddQuad(mesh, GetPixelAdjustedRect(), uvRect_, Color32(color_)); }

// Values that shape the mesh are registered with their setters, so reflected writes clamp them and
// mark the image. The alpha threshold is a plain field because `Raycast` reads it afresh each
// time.
void Describe(TypeBuilder<Image>& type) {
  type.Name("Image", "Engine")
      .Module("Engine")
      .Base<Graphic>()
      .Property("sprite", &Image::Sprite, &Image::SetSprite)
      .Property("overrideSprite", &Image::OverrideSprite, &Image::SetOverrideSprite)
      .Property("type", &Image::Type, &Image::SetType)
      .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
      .Property("fillCenter", &Image::FillCenter, &Image::SetFillCenter)
      .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Property("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise)
      .Property("fillOrigin", &Image::GetFillOrigin, &Image::SetFillOrigin)
      .Property("pixelsPerUnitMultiplier", &Image::PixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier)
      .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
      .Method("SetNativeSize", &Image::SetNativeSize);
}

void Describe(TypeBuilder<RawImage>& type) {
  type.Name("RawImage", "Engine")
      .Module("Engine")
      .Base<Graphic>()
      .Property("texture", &RawImage::Texture, &RawImage::SetTexture)
      .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

void Describe(TypeBuilder<EmptyGraphic>& type) { type.Name("EmptyGraphic", "Engine").Module("Engine").Base<Graphic>(); }

}  // namespace Engine
