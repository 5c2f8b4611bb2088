#pragma once

// Images: a sprite drawn over the rectangle, tinted by the colour; without a sprite, the colour alone.
//
// Simple stretches the sprite (or fits it, keeping its aspect, with `preserveAspect`). Sliced keeps the sprite's
// borders (left, bottom, right, top, in sprite pixels) at their size and stretches the middle, for panels and buttons
// of any size; the borders shrink together when the rectangle is smaller than they are. Tiled repeats the sprite at
// its size. Filled shows the part `fillAmount` (0..1) of it: horizontally or vertically from `fillOrigin`, or as a
// pie (radial 90, 180 or 360) around a corner, an edge's middle or the centre, clockwise or not.
//
// Sprite pixels per canvas unit are the sprite's pixels per unit over the canvas's reference pixels per unit, times
// `pixelsPerUnitMultiplier`. With `alphaHitTestMinimumThreshold` above 0 the image catches the pointer only where
// the sprite's alpha reaches it (the texture must keep its pixels). Setters mark the image dirty only on a change.

#include <cstdint>

#include "core/type_builder.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"

namespace Engine {

class Sprite;

enum class ImageType : uint8_t { Simple, Sliced, Tiled, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };
REFLECT_ENUM(ImageType, Simple, Sliced, Tiled, Filled);
REFLECT_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);

/// Fill origins, by method: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1; Radial90 BottomLeft 0, TopLeft 1,
/// TopRight 2, BottomRight 3; Radial180 and Radial360 Bottom 0, Left 1 (Radial360: Right 1), Top 2, Right 3
/// (Radial360: Left 3).
namespace FillOrigin {
enum Horizontal { Left = 0, Right = 1 };
enum Vertical { Bottom = 0, Top = 1 };
}  // namespace FillOrigin

class Image : public Graphic, public ILayoutElement {
 public:
  Image();
  ~Image() override;

  const Ref<Engine::Sprite>& Sprite() const { return sprite_; }
  void SetSprite(Ref<Engine::Sprite> sprite);
  /// Drawn instead of the sprite while set (buttons swap sprites this way).
  const Ref<Engine::Sprite>& OverrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(Ref<Engine::Sprite> sprite);
  /// The sprite drawn: the override when set, else the sprite.
  Engine::Sprite* ActiveSprite() const;

  ImageType Type() const { return type_; }
  void SetType(ImageType type);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on);
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool on);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  /// Clamped to 0..1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on);
  int GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float multiplier);
  float alphaHitTestMinimumThreshold = 0;

  /// Sprite pixels per canvas unit.
  float PixelsPerUnit() const;
  /// Sizes the rect transform to the sprite's size.
  void SetNativeSize();

  const Texture* MainTexture() const override;
  bool Raycast(Vector2 screenPoint) const override;

  float MinWidth() const override { return 0; }
  float MinHeight() const override { return 0; }
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  float FlexibleWidth() const override { return -1; }
  float FlexibleHeight() const override { return -1; }

  REFLECT(Image);

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  void Changed(bool layout = false);
  Ref<Engine::Sprite> sprite_;
  Ref<Engine::Sprite> overrideSprite_;
  ImageType type_ = ImageType::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  float pixelsPerUnitMultiplier_ = 1;
};

/// A texture drawn over the rectangle, with the part `uvRect` of it (0..1).
class RawImage : public Graphic {
 public:
  const Ref<Engine::Texture>& Texture() const { return texture_; }
  void SetTexture(Ref<Engine::Texture> texture);
  Core::Rect UvRect() const { return uvRect_; }
  void SetUvRect(const Core::Rect& rect);
  void SetNativeSize();
  const Engine::Texture* MainTexture() const override;

  REFLECT(RawImage);

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  Ref<Engine::Texture> texture_;
  Core::Rect uvRect_{0, 0, 1, 1};
};

/// A graphic that draws nothing and still catches the pointer over its rectangle.
class EmptyGraphic : public Graphic {
 public:
  REFLECT(EmptyGraphic);

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override { mesh.Clear(); }
};

}  // namespace Engine
