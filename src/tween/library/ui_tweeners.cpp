/*
 * Reads and writes UI properties as tween values, packing two vectors into one `Vector4` or
 * changing one member of a larger value while carrying the rest over. The location tweener works
 * in two stages: `PreSample` copies two rows of a fixed table, then each `SetValue` blends them
 * and writes the result to the rect. The effect tweeners replace the default end values after the
 * base reset. The closing part registers the classes for reflection, the hand-written ones through
 * a local macro and the table's one-line classes through the included rows.
 */
#include "tween/library/ui_tweeners.h"

#include <algorithm>

#include "core/errors.h"

namespace Zyn::Movrakit {

Vector4 TweenAnchor::Value() const {
  const Engine::RectTransform& rect = Target();
  return {rect.AnchorMin().x, rect.AnchorMin().y, rect.AnchorMax().x, rect.AnchorMax().y};
}

void TweenAnchor::SetValue(const Vector4& value) {
  Target().SetAnchorMin({value.x, value.y});
  Target().SetAnchorMax({value.z, value.w});
}

Vector4 TweenOffset::Value() const {
  const Engine::RectTransform& rect = Target();
  return {rect.OffsetMin().x, rect.OffsetMin().y, rect.OffsetMax().x, rect.OffsetMax().y};
}

void TweenOffset::SetValue(const Vector4& value) {
  Target().SetOffsetMin({value.x, value.y});
  Target().SetOffsetMax({value.z, value.w});
}

// The other axis is read afresh at each write, so a width and a height tween can run on the same
// rect without undoing each other.
void TweenWidth::SetValue(const float& value) { Target().SetSizeDelta({value, Target().SizeDelta().y}); }
void TweenHeight::SetValue(const float& value) { Target().SetSizeDelta({Target().SizeDelta().x, value}); }

// Rows must stay in the order of the enum, because `PreSample` uses the type's number as the index
// and does not compare `Type`. The columns are anchor min, anchor max and pivot. For example,
// InnerLeftTop puts the element's own top left corner on the parent's, while OuterLeftTop has
// pivot x 1, so the element's right edge meets the parent's left edge.
const std::vector<RectTransformLocationData>& TweenRectTransformLocation::DataList() {
  using T = RectTransformLocationType;
  static const std::vector<RectTransformLocationData> list = {
      {T::CornerLeftAbove, {0, 1}, {0, 1}, {1, 0}},
      {T::OuterLeftAbove, {0, 1}, {0, 1}, {0, 0}},
      {T::OuterCenterAbove, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}},
      {T::OuterRightAbove, {1, 1}, {1, 1}, {1, 0}},
      {T::CornerRightAbove, {1, 1}, {1, 1}, {0, 0}},
      {T::OuterLeftTop, {0, 1}, {0, 1}, {1, 1}},
      {T::InnerLeftTop, {0, 1}, {0, 1}, {0, 1}},
      {T::InnerCenterTop, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
      {T::InnerRightTop, {1, 1}, {1, 1}, {1, 1}},
      {T::OuterRightTop, {1, 1}, {1, 1}, {0, 1}},
      {T::OuterLeftMiddle, {0, 0.5f}, {0, 0.51f}, {1, 0.5f}},
      {T::InnerLeftMiddle, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
      {T::InnerCenterMiddle, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {T::InnerRightMiddle, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
      {T::OuterRightMiddle, {1, 0.5f}, {1, 0.5f}, {0, 0.5f}},
      {T::OuterLeftBottom, {0, 0}, {0, 0}, {1, 0}},
      {T::InnerLeftBottom, {0, 0}, {0, 0}, {0, 0}},
      {T::InnerCenterBottom, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
      {T::InnerRightBottom, {1, 0}, {1, 0}, {1, 0}},
      {T::OuterRightBottom, {1, 0}, {1, 0}, {0, 0}},
      {T::CornerLeftUnder, {0, 0}, {0, 0}, {1, 1}},
      {T::OuterLeftUnder, {0, 0}, {0, 0}, {0, 1}},
      {T::OuterCenterUnder, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}},
      {T::OuterRightUnder, {1, 0}, {1, 0}, {1, 1}},
      {T::CornerRightUnder, {1, 0}, {1, 0}, {0, 1}},
  };
  return list;
}

TweenRectTransformLocation::Sampled TweenRectTransformLocation::SampleLocation(const RectTransformLocationData& start,
                                                                               const RectTransformLocationData& end,
                                                                               float factor) {
  // An ease that overshoots to 1.1 holds the end row. Halfway from OuterLeftMiddle to
  // InnerCenterMiddle gives anchor min (0.25, 0.5), anchor max (0.25, 0.505) and pivot (0.75,
  // 0.5).
  const float t = std::clamp(factor, 0.f, 1.f);
  return {Vector2::Lerp(start.AnchorMin, end.AnchorMin, t), Vector2::Lerp(start.AnchorMax, end.AnchorMax, t),
          Vector2::Lerp(start.Pivot, end.Pivot, t)};
}

void TweenRectTransformLocation::SetValue(const float& value) {
  // The progress is stored unclamped, so `Value` returns exactly what was written even where the
  // location is held at an end.
  StoredValue = value;
  // The rows are those of the last `PreSample`; a new `Start` or `End` has no effect until the
  // next one.
  const Sampled at = SampleLocation(StartData, EndData, value);
  Engine::RectTransform& rect = Target();
  rect.SetAnchorMin(at.AnchorMin);
  rect.SetAnchorMax(at.AnchorMax);
  rect.SetPivot(at.Pivot);
  // Comes after the anchors and pivot, so that zero is measured against their new values. With
  // `AutoPosition` off, the anchored position is not written here.
  if (AutoPosition) rect.SetAnchoredPosition({0, 0});
}

void TweenRectTransformLocation::PreSample() {
  TweenValueFloat::PreSample();
  const auto& list = DataList();
  const auto row = [&](RectTransformLocationType type) -> const RectTransformLocationData& {
    const auto index = size_t(int32_t(type));
    // An enum can hold a number outside its names through a cast, such as -1 or 25; both are
    // refused before the table is indexed.
    if (int32_t(type) < 0 || index >= list.size()) throw ArgumentOutOfRangeError("no such location");
    return list[index];
  };
  StartData = row(Start);
  // If this lookup throws, `StartData` has already been replaced.
  EndData = row(End);
}

void TweenRectTransformLocation::Reset() {
  // The base goes first, so the settings below have the last word. `StartData` and `EndData` keep
  // their old rows until the next `PreSample`.
  TweenValueFloat::Reset();
  Start = RectTransformLocationType::OuterLeftMiddle;
  End = RectTransformLocationType::InnerCenterMiddle;
  AutoPosition = true;
  // The to-form starts from the current value: a pooled tweener must not start where its last play ended.
  StoredValue = 0;
}

template <class Self, class Effect>
void EffectColorTweener<Self, Effect>::Reset() {
  TweenValueColor::Reset();
  // `this->` is needed because `From` comes from a base that depends on the template parameters.
  // The pair fades black in from transparent to half opaque.
  this->From = Color{0, 0, 0, 0};
  this->To = Color{0, 0, 0, 0.5f};
}

template <class Self, class Effect>
void EffectDistanceTweener<Self, Effect>::Reset() {
  TweenValueVector2::Reset();
  this->From = Vector2{0, 0};
  this->To = Vector2{1, -1};
}

// The `Reset` bodies are visible only in this source, so each pair of tweener and effect needs its
// instantiation here; a new pair without one would fail to link.
template class EffectColorTweener<TweenOutlineColor, Engine::Outline>;
template class EffectColorTweener<TweenShadowColor, Engine::Shadow>;
template class EffectDistanceTweener<TweenOutlineDistance, Engine::Outline>;
template class EffectDistanceTweener<TweenShadowDistance, Engine::Shadow>;

namespace {
// Returns a pointer into the caller's block, valid only as long as that block. The enum skips 4,
// so that number, like others without a name, falls through to null.
Color* Slot(Engine::ColorBlock& block, ColorBlockPropertyType type) {
  switch (type) {
    case ColorBlockPropertyType::Normal: return &block.normalColor;
    case ColorBlockPropertyType::Highlighted: return &block.highlightedColor;
    case ColorBlockPropertyType::Pressed: return &block.pressedColor;
    case ColorBlockPropertyType::Selected: return &block.selectedColor;
    case ColorBlockPropertyType::Disabled: return &block.disabledColor;
  }
  return nullptr;
}
}  // namespace

Color TweenSelectableColorBlock::Value() const {
  // A local copy, because `Slot` takes a block it may change; nothing is written back.
  Engine::ColorBlock block = Target().Colors();
  const Color* slot = Slot(block, Property);
  return slot ? *slot : block.normalColor;
}

void TweenSelectableColorBlock::SetValue(const Color& value) {
  // The whole block is read again for each write, so tweens on different colours of one widget
  // keep each other's changes.
  Engine::ColorBlock block = Target().Colors();
  Color* slot = Slot(block, Property);
  // Leaves before `SetColors`, so an unknown property does not even rewrite the same block.
  if (!slot) return;
  *slot = value;
  Target().SetColors(block);
}

// The class name is also the registered name, so renaming a class changes it. The extra argument
// is a chain of field calls on `type`, the parameter's name here; without one, an empty statement
// remains.
#define MOVRA_DESCRIBE_UI(Class, Kind, ...) \
  void Describe(TypeBuilder<Class>& type) { \
    DescribeTweener<Kind>(type, #Class);    \
    __VA_ARGS__;                            \
  }
// Hand-written classes need a line here, since the describing rows included below expand custom
// rows to nothing.
MOVRA_DESCRIBE_UI(TweenAnchor, TweenValueVector4)
MOVRA_DESCRIBE_UI(TweenOffset, TweenValueVector4)
MOVRA_DESCRIBE_UI(TweenWidth, TweenValueFloat)
MOVRA_DESCRIBE_UI(TweenHeight, TweenValueFloat)
MOVRA_DESCRIBE_UI(TweenRectTransformLocation, TweenValueFloat,
                  type.Field("Start", &TweenRectTransformLocation::Start)
                      .Field("End", &TweenRectTransformLocation::End)
                      .Field("AutoPosition", &TweenRectTransformLocation::AutoPosition))
MOVRA_DESCRIBE_UI(TweenOutlineColor, TweenValueColor)
MOVRA_DESCRIBE_UI(TweenShadowColor, TweenValueColor)
MOVRA_DESCRIBE_UI(TweenOutlineDistance, TweenValueVector2)
MOVRA_DESCRIBE_UI(TweenShadowDistance, TweenValueVector2)
MOVRA_DESCRIBE_UI(TweenSelectableColorBlock, TweenValueColor,
                  type.Field("Property", &TweenSelectableColorBlock::Property))
MOVRA_DESCRIBE_UI(TweenLayoutElementMinSize, TweenValueVector2)
MOVRA_DESCRIBE_UI(TweenLayoutElementPreferredSize, TweenValueVector2)
MOVRA_DESCRIBE_UI(TweenLayoutElementFlexibleSize, TweenValueVector2)
#undef MOVRA_DESCRIBE_UI

#include "tween/library/tweener_rows_describe.h"

#include "tween/library/ui_tweeners.def"

}  // namespace Zyn::Movrakit
