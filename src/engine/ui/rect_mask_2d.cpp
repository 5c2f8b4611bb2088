/*
 * Computes the screen rectangles to which two kinds of mask clip, and reports to CanvasUpdate when
 * a mask is switched on or off. Both start from the bounds of the object's rect transform;
 * RectMask2D then moves each edge by its padding.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/ui/canvas_update.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// An object without a rect transform gives an empty rectangle. WorldRect is an axis-aligned bound,
// so a rotated mask clips to the box around it.
Core::Rect RectMask2D::ClipRect() const {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return {};
  Core::Rect area = rect->WorldRect();
  const Vector3 scale = rect->LossyScale();
  // Padding is in local units and is scaled to world units: a left padding of 10 at scale 2 moves
  // the edge 20 to the right. Negative padding enlarges the area.
  area.SetXMin(area.XMin() + padding.x * scale.x);
  area.SetYMin(area.YMin() + padding.y * scale.y);
  area.SetXMax(area.XMax() - padding.z * scale.x);
  area.SetYMax(area.YMax() - padding.w * scale.y);
  return area;
}

Core::Rect Mask::ClipRect() const {
  const RectTransform* rect = GetRectTransform();
  return rect ? rect->WorldRect() : Core::Rect{};
}

// What the pointer can reach changes with the masks in effect.
void RectMask2D::OnEnable() { CanvasUpdate::MarkChanged(); }
void RectMask2D::OnDisable() { CanvasUpdate::MarkChanged(); }
void Mask::OnEnable() { CanvasUpdate::MarkChanged(); }
void Mask::OnDisable() { CanvasUpdate::MarkChanged(); }

void Describe(TypeBuilder<RectMask2D>& type) {
  type.Name("RectMask2D", "Engine").Module("Engine").Base<UiBehaviour>().Field("padding", &RectMask2D::padding);
}

void Describe(TypeBuilder<Mask>& type) {
  type.Name("Mask", "Engine").Module("Engine").Base<UiBehaviour>().Field("showMaskGraphic", &Mask::showMaskGraphic);
}

}  // namespace Engine
