/*
 * Changes a rect transform through its own setters for size, anchors, anchored position and
 * offsets, and keeps no state here. The overloads narrow down to a few functions that do the
 * writing: the anchor variants end in the four-float `SetAnchor`, the stretch variants in
 * `SetOffsets`. Functions that change one component read the other from the transform and write it
 * back unchanged.
 */
#include "extensions/rect_transform_extension.h"

namespace Zyn::Extension::RectTransformExtension {
namespace {

// The lower-left and upper-right anchors of one preset, as fractions of the parent's size. Equal
// values on an axis pin it to a point; 0 and 1 span the parent.
struct Preset {
  Vector2 min, max;
};

// By AnchorType value.
constexpr Preset presets[] = {
    {{0, 1}, {0, 1}},       {{0.5f, 1}, {0.5f, 1}},       {{1, 1}, {1, 1}},       {{0, 1}, {1, 1}},
    {{0, 0.5f}, {0, 0.5f}}, {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{1, 0.5f}, {1, 0.5f}}, {{0, 0.5f}, {1, 0.5f}},
    {{0, 0}, {0, 0}},       {{0.5f, 0}, {0.5f, 0}},       {{1, 0}, {1, 0}},       {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}},       {{0.5f, 0}, {0.5f, 1}},       {{1, 0}, {1, 1}},       {{0, 0}, {1, 1}},
};

// Takes both offsets as finished values, so callers that keep a component have read it before the
// first write happens.
RectTransform& SetOffsets(RectTransform& rt, Vector2 offsetMin, Vector2 offsetMax) {
  rt.SetOffsetMin(offsetMin);
  rt.SetOffsetMax(offsetMax);
  return rt;
}

}  // namespace

Vector2 GetSize(const RectTransform& rt) { return rt.Rect().Size(); }

RectTransform& SetWidth(RectTransform& rt, float width) {
  rt.SetSizeWithCurrentAnchors(RectAxis::Horizontal, width);
  return rt;
}
RectTransform& SetHeight(RectTransform& rt, float height) {
  rt.SetSizeWithCurrentAnchors(RectAxis::Vertical, height);
  return rt;
}
// The width call is the inner one and therefore runs first.
RectTransform& SetSize(RectTransform& rt, float width, float height) { return SetHeight(SetWidth(rt, width), height); }
RectTransform& SetSize(RectTransform& rt, Vector2 size) { return SetSize(rt, size.x, size.y); }

std::array<Vector3, 4> GetCorners(const RectTransform& rt, bool isWorldSpace) {
  return isWorldSpace ? rt.GetWorldCorners() : rt.GetLocalCorners();
}
// The four corner getters rely on the array order of `GetCorners` and compute all four corners per
// call; fetch the array once if several are needed.
Vector3 GetLeftBottomCorner(const RectTransform& rt, bool isWorldSpace) { return GetCorners(rt, isWorldSpace)[0]; }
Vector3 GetLeftTopCorner(const RectTransform& rt, bool isWorldSpace) { return GetCorners(rt, isWorldSpace)[1]; }
Vector3 GetRightTopCorner(const RectTransform& rt, bool isWorldSpace) { return GetCorners(rt, isWorldSpace)[2]; }
Vector3 GetRightBottomCorner(const RectTransform& rt, bool isWorldSpace) { return GetCorners(rt, isWorldSpace)[3]; }

// Uses the enum value as an index into `presets`, so the two must keep the same order. TopStretch
// is 3, which gives min (0, 1) and max (1, 1).
RectTransform& SetAnchor(RectTransform& rt, AnchorType anchorType) {
  const int index = static_cast<int>(anchorType);
  // An enum can hold a value outside its named ones through a cast; the limit of 15 matches the 16
  // table entries and must grow with them.
  if (index < 0 || index > 15) return rt;
  return SetAnchor(rt, presets[index].min.x, presets[index].min.y, presets[index].max.x, presets[index].max.y);
}
RectTransform& SetAnchor(RectTransform& rt, float x, float y) { return SetAnchor(rt, x, y, x, y); }
RectTransform& SetAnchor(RectTransform& rt, float minX, float minY, float maxX, float maxY) {
  rt.SetAnchorMin({minX, minY});
  rt.SetAnchorMax({maxX, maxY});
  return rt;
}
// Writes the anchored position, not the anchors that `SetAnchor` sets.
RectTransform& SetAnchorX(RectTransform& rt, float anchorPosX) {
  rt.SetAnchoredPosition({anchorPosX, rt.AnchoredPosition().y});
  return rt;
}
RectTransform& SetAnchorY(RectTransform& rt, float anchorPosY) {
  rt.SetAnchoredPosition({rt.AnchoredPosition().x, anchorPosY});
  return rt;
}

// The anchors are set before the offsets, because the inner call is evaluated first.
RectTransform& SetStretchFill(RectTransform& rt, float padding) {
  return SetStretch(SetAnchor(rt, 0, 0, 1, 1), padding, padding, padding, padding);
}
RectTransform& SetStretch(RectTransform& rt, float paddingTop, float paddingBottom, float paddingLeft,
                          float paddingRight) {
  // Paddings of top 10, bottom 20, left 5 and right 15 give a lower-left offset of (5, 20) and an
  // upper-right one of (-15, -10).
  return SetOffsets(rt, {paddingLeft, paddingBottom}, {-paddingRight, -paddingTop});
}
// The right value goes in with its sign as given: to pull the right edge in by 15, pass -15.
RectTransform& SetHorizontalStretch(RectTransform& rt, float paddingLeft, float paddingRight) {
  return SetOffsets(rt, {paddingLeft, rt.OffsetMin().y}, {paddingRight, rt.OffsetMax().y});
}
RectTransform& SetVerticalStretch(RectTransform& rt, float paddingTop, float paddingBottom) {
  return SetOffsets(rt, {rt.OffsetMin().x, paddingBottom}, {rt.OffsetMax().x, paddingTop});
}
RectTransform& SetLeft(RectTransform& rt, float paddingLeft) {
  rt.SetOffsetMin({paddingLeft, rt.OffsetMin().y});
  return rt;
}
RectTransform& SetRight(RectTransform& rt, float paddingRight) {
  rt.SetOffsetMax({paddingRight, rt.OffsetMax().y});
  return rt;
}
RectTransform& SetTop(RectTransform& rt, float paddingTop) {
  rt.SetOffsetMax({rt.OffsetMax().x, paddingTop});
  return rt;
}
RectTransform& SetBottom(RectTransform& rt, float paddingBottom) {
  rt.SetOffsetMin({rt.OffsetMin().x, paddingBottom});
  return rt;
}

}  // namespace Zyn::Extension::RectTransformExtension
