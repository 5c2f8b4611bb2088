#pragma once

// Sizing, anchoring and stretching a rect transform, and reading its size and corners. Each setter returns the rect
// transform, so calls chain. Main thread only.
//
// Paddings: only `SetStretch` (and `SetStretchFill` through it) turns the right and top paddings into negative
// upper-right offsets, pulling those edges inward; `SetHorizontalStretch`, `SetVerticalStretch`, `SetRight` and
// `SetTop` store the value as it is, so a positive value moves the right or top edge outward.

#include <array>

#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "engine/ui/rect_transform.h"
#include "extensions/zyn.h"

namespace Zyn::Extension {

/// Anchor presets: which part of the parent's rectangle the anchors mark.
enum class AnchorType {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  TopStretch = 3,
  MiddleLeft = 4,
  MiddleCenter = 5,
  MiddleRight = 6,
  MiddleStretch = 7,
  BottomLeft = 8,
  BottomCenter = 9,
  BottomRight = 10,
  BottomStretch = 11,
  StretchLeft = 12,
  StretchCenter = 13,
  StretchRight = 14,
  StretchFill = 15,
};

}  // namespace Zyn::Extension

namespace Zyn::Extension::RectTransformExtension {

/// The width and height of its rectangle.
Vector2 GetSize(const RectTransform& rectTransform);
/// Sets the size along one axis, keeping the current anchors.
RectTransform& SetWidth(RectTransform& rectTransform, float width);
RectTransform& SetHeight(RectTransform& rectTransform, float height);
/// Horizontal first, then vertical.
RectTransform& SetSize(RectTransform& rectTransform, float width, float height);
RectTransform& SetSize(RectTransform& rectTransform, Vector2 size);

/// The four corners, in world space or in its local space: lower left, upper left, upper right, lower right.
std::array<Vector3, 4> GetCorners(const RectTransform& rectTransform, bool isWorldSpace = true);
Vector3 GetLeftBottomCorner(const RectTransform& rectTransform, bool isWorldSpace = true);
Vector3 GetLeftTopCorner(const RectTransform& rectTransform, bool isWorldSpace = true);
Vector3 GetRightTopCorner(const RectTransform& rectTransform, bool isWorldSpace = true);
Vector3 GetRightBottomCorner(const RectTransform& rectTransform, bool isWorldSpace = true);

/// The preset's anchors; a value outside the presets changes nothing.
RectTransform& SetAnchor(RectTransform& rectTransform, AnchorType anchorType);
/// Both anchors at (x, y).
RectTransform& SetAnchor(RectTransform& rectTransform, float x, float y);
/// Anchor min, then anchor max.
RectTransform& SetAnchor(RectTransform& rectTransform, float minX, float minY, float maxX, float maxY);
/// One component of the anchored position.
RectTransform& SetAnchorX(RectTransform& rectTransform, float anchorPosX);
RectTransform& SetAnchorY(RectTransform& rectTransform, float anchorPosY);

/// Anchors to the whole parent, then `SetStretch` with `padding` on every side.
RectTransform& SetStretchFill(RectTransform& rectTransform, float padding = 0);
/// Lower-left offset (paddingLeft, paddingBottom), upper-right offset (-paddingRight, -paddingTop).
RectTransform& SetStretch(RectTransform& rectTransform, float paddingTop, float paddingBottom, float paddingLeft,
                          float paddingRight);
/// The x of the lower-left offset and of the upper-right offset (not negated); the y values stay.
RectTransform& SetHorizontalStretch(RectTransform& rectTransform, float paddingLeft, float paddingRight);
/// The y of the lower-left offset and of the upper-right offset (not negated); the x values stay.
RectTransform& SetVerticalStretch(RectTransform& rectTransform, float paddingTop, float paddingBottom);
RectTransform& SetLeft(RectTransform& rectTransform, float paddingLeft);
RectTransform& SetRight(RectTransform& rectTransform, float paddingRight);
RectTransform& SetTop(RectTransform& rectTransform, float paddingTop);
RectTransform& SetBottom(RectTransform& rectTransform, float paddingBottom);

}  // namespace Zyn::Extension::RectTransformExtension
