#pragma once

// Tweeners over UI elements: the rect transform's layout values and the named screen locations, graphics and images,
// canvas groups, outline and shadow effects, input-field colours, a selectable widget's colour block, slider,
// scrollbar and scroll-view positions, a toggle's interactable flag (not its on state), and the spacing and sizes of
// layout groups and elements. Alpha writes keep red, green and blue. The one-line classes come from ui_tweeners.def.

#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tween/library/bound_field.h"

namespace Zyn::Movrakit {

/// (anchor min x, y, anchor max x, y); a write sets the minimum first.
class TweenAnchor final : public Fluent<TweenAnchor, TweenValueVector4, Engine::RectTransform> {
 public:
  Vector4 Value() const override;
  void SetValue(const Vector4& value) override;
  REFLECT(TweenAnchor);
};

/// (offset min x, y, offset max x, y); a write sets the minimum first.
class TweenOffset final : public Fluent<TweenOffset, TweenValueVector4, Engine::RectTransform> {
 public:
  Vector4 Value() const override;
  void SetValue(const Vector4& value) override;
  REFLECT(TweenOffset);
};

/// The size delta's x; a write keeps the current y.
class TweenWidth final : public Fluent<TweenWidth, TweenValueFloat, Engine::RectTransform> {
 public:
  float Value() const override { return Target().SizeDelta().x; }
  void SetValue(const float& value) override;
  REFLECT(TweenWidth);
};

/// The size delta's y; a write keeps the current x.
class TweenHeight final : public Fluent<TweenHeight, TweenValueFloat, Engine::RectTransform> {
 public:
  float Value() const override { return Target().SizeDelta().y; }
  void SetValue(const float& value) override;
  REFLECT(TweenHeight);
};

enum class RectTransformLocationType : int32_t {
  CornerLeftAbove,
  OuterLeftAbove,
  OuterCenterAbove,
  OuterRightAbove,
  CornerRightAbove,
  OuterLeftTop,
  InnerLeftTop,
  InnerCenterTop,
  InnerRightTop,
  OuterRightTop,
  OuterLeftMiddle,
  InnerLeftMiddle,
  InnerCenterMiddle,
  InnerRightMiddle,
  OuterRightMiddle,
  OuterLeftBottom,
  InnerLeftBottom,
  InnerCenterBottom,
  InnerRightBottom,
  OuterRightBottom,
  CornerLeftUnder,
  OuterLeftUnder,
  OuterCenterUnder,
  OuterRightUnder,
  CornerRightUnder,
};
REFLECT_ENUM(RectTransformLocationType, CornerLeftAbove, OuterLeftAbove, OuterCenterAbove, OuterRightAbove,
             CornerRightAbove, OuterLeftTop, InnerLeftTop, InnerCenterTop, InnerRightTop, OuterRightTop,
             OuterLeftMiddle, InnerLeftMiddle, InnerCenterMiddle, InnerRightMiddle, OuterRightMiddle, OuterLeftBottom,
             InnerLeftBottom, InnerCenterBottom, InnerRightBottom, OuterRightBottom, CornerLeftUnder, OuterLeftUnder,
             OuterCenterUnder, OuterRightUnder, CornerRightUnder);

/// One named location: the anchors and pivot that put an element there ("Inner" inside the parent against an edge,
/// "Outer" just outside it, "Corner" diagonally outside a corner).
struct RectTransformLocationData {
  RectTransformLocationType Type = RectTransformLocationType::InnerCenterMiddle;
  Vector2 AnchorMin;
  Vector2 AnchorMax;
  Vector2 Pivot;
};

/// Slides an element between two named locations: anchors and pivot run from the start row to the end row (the
/// progress clamped to 0..1), and with AutoPosition the anchored position is (0, 0), so the pivot sits on the anchor.
/// OuterLeftMiddle's anchor max y is 0.51: an element there is 1 % of its parent's height taller.
class TweenRectTransformLocation final
    : public Fluent<TweenRectTransformLocation, TweenValueFloat, Engine::RectTransform> {
 public:
  /// The 25 locations in the order of their type.
  static const std::vector<RectTransformLocationData>& DataList();

  RectTransformLocationType Start = RectTransformLocationType::OuterLeftMiddle;
  RectTransformLocationType End = RectTransformLocationType::InnerCenterMiddle;
  bool AutoPosition = true;
  /// The rows taken at the last start of sampling.
  RectTransformLocationData StartData;
  RectTransformLocationData EndData;
  float StoredValue = 0;

  struct Sampled {
    Vector2 AnchorMin, AnchorMax, Pivot;
  };
  static Sampled SampleLocation(const RectTransformLocationData& start, const RectTransformLocationData& end,
                                float factor);
  float Value() const override { return StoredValue; }
  void SetValue(const float& value) override;
  /// Takes the rows of Start and End; ArgumentOutOfRangeError for a type outside the table.
  void PreSample() override;
  /// From 0, To 1, Start OuterLeftMiddle, End InnerCenterMiddle, AutoPosition on, stored progress 0.
  void Reset() override;
  TweenRectTransformLocation& SetStartLocationType(RectTransformLocationType type) { return Start = type, *this; }
  TweenRectTransformLocation& SetEndLocationType(RectTransformLocationType type) { return End = type, *this; }
  TweenRectTransformLocation& SetAutoPosition(bool on) { return AutoPosition = on, *this; }
  REFLECT(TweenRectTransformLocation);
};

/// The effect colour of a shadow or outline; Reset runs it from (0, 0, 0, 0) to (0, 0, 0, 0.5).
template <class Self, class Effect>
class EffectColorTweener : public Fluent<Self, TweenValueColor, Effect> {
 public:
  Color Value() const override { return this->Target().EffectColor(); }
  void SetValue(const Color& value) override { this->Target().SetEffectColor(value); }
  void Reset() override;
};

/// The effect distance of a shadow or outline; Reset runs it from (0, 0) to (1, -1).
template <class Self, class Effect>
class EffectDistanceTweener : public Fluent<Self, TweenValueVector2, Effect> {
 public:
  Vector2 Value() const override { return this->Target().EffectDistance(); }
  void SetValue(const Vector2& value) override { this->Target().SetEffectDistance(value); }
  void Reset() override;
};

class TweenOutlineColor final : public EffectColorTweener<TweenOutlineColor, Engine::Outline> {
  REFLECT(TweenOutlineColor);
};
class TweenShadowColor final : public EffectColorTweener<TweenShadowColor, Engine::Shadow> {
  REFLECT(TweenShadowColor);
};
class TweenOutlineDistance final : public EffectDistanceTweener<TweenOutlineDistance, Engine::Outline> {
  REFLECT(TweenOutlineDistance);
};
class TweenShadowDistance final : public EffectDistanceTweener<TweenShadowDistance, Engine::Shadow> {
  REFLECT(TweenShadowDistance);
};

enum class ColorBlockPropertyType : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 5 };
REFLECT_ENUM(ColorBlockPropertyType, Normal, Highlighted, Pressed, Selected, Disabled);

/// One colour of a selectable widget's colour block, named by `Property` (kept through Reset). A read of another
/// value gives the normal colour; a write of another value changes nothing. A write keeps the rest of the block.
class TweenSelectableColorBlock final : public Fluent<TweenSelectableColorBlock, TweenValueColor, Engine::Selectable> {
 public:
  ColorBlockPropertyType Property = ColorBlockPropertyType::Normal;
  Color Value() const override;
  void SetValue(const Color& value) override;
  TweenSelectableColorBlock& SetColorBlock(ColorBlockPropertyType type) { return Property = type, *this; }
  REFLECT(TweenSelectableColorBlock);
};

/// (width, height) of a layout element's sizes of one kind; a write sets the width first.
template <class Self, auto GetWidth, auto SetWidth, auto GetHeight, auto SetHeight>
class LayoutSizeTweener : public Fluent<Self, TweenValueVector2, Engine::LayoutElement> {
 public:
  Vector2 Value() const override {
    const Engine::LayoutElement& element = this->Target();
    return {std::invoke(GetWidth, element), std::invoke(GetHeight, element)};
  }
  void SetValue(const Vector2& value) override {
    std::invoke(SetWidth, this->Target(), value.x);
    std::invoke(SetHeight, this->Target(), value.y);
  }
};

class TweenLayoutElementMinSize final
    : public LayoutSizeTweener<TweenLayoutElementMinSize, &Engine::LayoutElement::MinWidth,
                               &Engine::LayoutElement::SetMinWidth, &Engine::LayoutElement::MinHeight,
                               &Engine::LayoutElement::SetMinHeight> {
  REFLECT(TweenLayoutElementMinSize);
};
class TweenLayoutElementPreferredSize final
    : public LayoutSizeTweener<TweenLayoutElementPreferredSize, &Engine::LayoutElement::PreferredWidth,
                               &Engine::LayoutElement::SetPreferredWidth, &Engine::LayoutElement::PreferredHeight,
                               &Engine::LayoutElement::SetPreferredHeight> {
  REFLECT(TweenLayoutElementPreferredSize);
};
class TweenLayoutElementFlexibleSize final
    : public LayoutSizeTweener<TweenLayoutElementFlexibleSize, &Engine::LayoutElement::FlexibleWidth,
                               &Engine::LayoutElement::SetFlexibleWidth, &Engine::LayoutElement::FlexibleHeight,
                               &Engine::LayoutElement::SetFlexibleHeight> {
  REFLECT(TweenLayoutElementFlexibleSize);
};

#include "tween/library/tweener_rows_declare.h"

#include "tween/library/ui_tweeners.def"

}  // namespace Zyn::Movrakit
