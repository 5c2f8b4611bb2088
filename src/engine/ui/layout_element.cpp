/*
 * Components that feed sizes into the layout or resize their own rectangle during it. Changes to
 * the element or the size fitter only mark the rectangle for rebuilding; the fitters do their
 * resizing in the SetLayoutHorizontal and SetLayoutVertical passes. The size fitter takes its
 * sizes from LayoutUtility, while the aspect fitter derives one side from the other or both from
 * the parent.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// Does nothing while detached or without a rect transform. Enabling and disabling both come here,
// since either changes which sizes count.
void LayoutElement::SetDirty() {
  if (!IsAttached()) return;
  if (const RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}
void LayoutElement::OnEnable() { SetDirty(); }
void LayoutElement::OnDisable() { SetDirty(); }

void ContentSizeFitter::SetDirty() {
  if (!IsAttached()) return;
  if (const RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (mode == horizontal_) return;
  horizontal_ = mode;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (mode == vertical_) return;
  vertical_ = mode;
  SetDirty();
}

void ContentSizeFitter::OnEnable() { SetDirty(); }
void ContentSizeFitter::OnDisable() { SetDirty(); }
// Fitting changes the fitter's own rectangle, so changes seen during a rebuild are ignored;
// otherwise each fit would ask for another rebuild.
void ContentSizeFitter::OnRectTransformDimensionsChange() {
  if (!LayoutRebuilder::IsRebuilding()) SetDirty();
}

// Axis 0 is horizontal and 1 vertical. An unconstrained axis keeps whatever size it has.
void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? horizontal_ : vertical_;
  RectTransform* rect = GetRectTransform();
  if (mode == FitMode::Unconstrained || !rect) return;
  const float size =
      mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(RectAxis(axis), size);
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

// Handles the modes that set the width, including the two that set both sides at once. A ratio of
// 0 or less turns the fitter off, which also keeps the division below valid.
void AspectRatioFitter::SetLayoutHorizontal() {
  RectTransform* rect = GetRectTransform();
  if (!rect || aspectRatio <= 0) return;
  const RectTransform* parent = rect->ParentRect();
  const Vector2 parentSize = parent ? parent->Rect().Size() : Vector2{};
  switch (aspectMode) {
    case AspectMode::HeightControlsWidth:
      rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, rect->Rect().height * aspectRatio);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      const bool fit = aspectMode == AspectMode::FitInParent;
      float width = parentSize.x, height = parentSize.x / aspectRatio;
      // Starts from the parent's full width and switches to its full height when fitting would
      // overflow or enveloping would leave a gap. In a 400 by 200 parent with ratio 1, the first
      // try is 400 by 400: FitInParent switches to 200 by 200, EnvelopeParent keeps it.
      if ((height > parentSize.y) == fit) {
        height = parentSize.y;
        width = parentSize.y * aspectRatio;
      }
      // Coinciding anchors make the size delta below the actual size, and the zero position
      // centres it.
      rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      rect->SetAnchoredPosition({});
      rect->SetSizeDelta({width, height});
      break;
    }
    default: break;
  }
}

// Runs for WidthControlsHeight only, in the vertical pass, so it reads the width left by the
// horizontal one.
void AspectRatioFitter::SetLayoutVertical() {
  RectTransform* rect = GetRectTransform();
  if (!rect || aspectRatio <= 0) return;
  if (aspectMode == AspectMode::WidthControlsHeight)
    rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, rect->Rect().width / aspectRatio);
}

// Registered through the setters, so a changed value also marks the layout for rebuilding.
void Describe(TypeBuilder<LayoutElement>& type) {
  using E = LayoutElement;
  type.Name("LayoutElement", "Engine")
      .Module("Engine")
      .Base<UiBehaviour>()
      .Property("ignoreLayout", &E::IgnoreLayout, &E::SetIgnoreLayout)
      .Property("minWidth", &E::MinWidth, &E::SetMinWidth)
      .Property("minHeight", &E::MinHeight, &E::SetMinHeight)
      .Property("preferredWidth", &E::PreferredWidth, &E::SetPreferredWidth)
      .Property("preferredHeight", &E::PreferredHeight, &E::SetPreferredHeight)
      .Property("flexibleWidth", &E::FlexibleWidth, &E::SetFlexibleWidth)
      .Property("flexibleHeight", &E::FlexibleHeight, &E::SetFlexibleHeight)
      .Property("layoutPriority", &E::LayoutPriority, &E::SetLayoutPriority);
}

void Describe(TypeBuilder<ContentSizeFitter>& type) {
  type.Name("ContentSizeFitter", "Engine")
      .Module("Engine")
      .Base<UiBehaviour>()
      .Property("horizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit)
      .Property("verticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
}

// Both are plain fields, read afresh in each layout pass; writing them runs no setter.
void Describe(TypeBuilder<AspectRatioFitter>& type) {
  type.Name("AspectRatioFitter", "Engine")
      .Module("Engine")
      .Base<UiBehaviour>()
      .Field("aspectMode", &AspectRatioFitter::aspectMode)
      .Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

}  // namespace Engine
