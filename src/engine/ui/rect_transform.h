#pragma once

// The transform of an interface element: a rectangle placed by anchors in its parent's rectangle.
//
// The anchors (anchorMin, anchorMax: fractions of the parent's rectangle) mark a reference area; the rectangle is that
// area grown by `sizeDelta` (so with equal anchors the size is sizeDelta), and `anchoredPosition` is the offset of the
// pivot from the anchors' point (the anchors lerped by the pivot). The pivot (0..1 of the rectangle) is the local
// origin: `Rect()` is in local units with the pivot at (0, 0). `offsetMin` and `offsetMax` are the lower-left and
// upper-right corners relative to anchorMin and anchorMax.
//
// On a screen canvas a world position is a screen pixel, origin bottom left. When the parent's rectangle changes,
// the anchored position, size delta and anchors are kept and the local position follows. Writes to the plain
// transform (local position, parenting with the world pose kept) are taken over into the anchored position; a
// re-parenting that keeps the local pose keeps the anchored position instead. A setter notifies only on a real
// change: the object's interface components hear `OnRectTransformDimensionsChange` when the size, pivot or anchors
// change, and the children follow inside the same call. Main thread only.

#include <array>
#include <cstdint>

#include "core/maths/rect.h"
#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "core/type_builder.h"
#include "engine/scene/transform.h"

namespace Engine {

enum class RectAxis : uint8_t { Horizontal = 0, Vertical = 1 };
enum class RectEdge : uint8_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };
REFLECT_ENUM(RectAxis, Horizontal, Vertical);
REFLECT_ENUM(RectEdge, Left, Right, Top, Bottom);

class RectTransform : public Transform {
 public:
  using Axis = RectAxis;
  using Edge = RectEdge;

  RectTransform();
  ~RectTransform() override;

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  /// Both anchors at once (one notification).
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  /// The anchored position with the local z.
  Vector3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 value);
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 value);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 value);

  /// The rectangle in local units, its pivot at the origin.
  Core::Rect Rect() const { return rect_; }
  /// Corners in local units and in world space, in the order lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  /// The rectangle's bounds in world space (screen pixels on a screen canvas).
  Core::Rect WorldRect() const;

  /// Sets the size along one axis, keeping the anchors (the size delta takes the difference).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors to one edge of the parent and places the rectangle `inset` from it, `size` long.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  /// Re-reads the parent's rectangle (after a change the toolkit could not see, such as a clone's new parent).
  void ForceUpdateRectTransforms();

  /// The parent's rect transform, or null.
  RectTransform* ParentRect() const;
  /// Counts changes of the rectangle, so that caches can tell a stale size.
  uint64_t RectVersion() const { return rectVersion_; }

  REFLECT(RectTransform);

 protected:
  void OnCreate() override;
  /// Showing or hiding an element changes its parent's layout.
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  /// The point of the parent's local space that the anchored position is measured from.
  Vector2 AnchorReference() const;
  /// Takes a local position written through the plain transform into the anchored position.
  void Adopt(Vector2 reference);
  /// Recomputes the rectangle and the local position; notifies when the rectangle changed.
  void Refresh();
  void NotifyDimensions();
  void NotifyChildrenChanged(Transform* parent);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 anchoredPosition_;
  Core::Rect rect_{-50, -50, 100, 100};
  Vector2 reference_;  // the anchor reference used for the local position last written
  Vector3 written_;    // the local position last written here
  Ref<Transform> lastParent_;
  uint64_t rectVersion_ = 1;
  bool refreshing_ = false;
};

}  // namespace Engine
