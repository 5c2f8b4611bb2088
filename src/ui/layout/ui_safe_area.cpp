/*
 * Turns the root's safe area into anchors, as fractions of the canvas, and writes them only when
 * the area differs from the last one applied.
 */
#include "ui/layout/ui_safe_area.h"

#include "engine/scene/scene_object.h"
#include "ui/layout/ui_root.h"

void UISafeArea::OnEnable() {
  // Forces one write after each enabling, even if the area is unchanged.
  fitted_ = false;
  Fit();
}

void UISafeArea::OnFrame() { Fit(); }

void UISafeArea::Fit() {
  auto* rect = Owner().GetComponent<Engine::RectTransform>();
  if (!rect) return;
  const UIRoot* root = UIRoot::Instance();
  // Equal unit rectangles stand in for an unmeasured canvas and give the anchors (0, 0) and (1,
  // 1).
  Core::Rect canvas{0, 0, 1, 1};
  Core::Rect safe = canvas;
  if (root && root->CanvasSize().x > 0 && root->CanvasSize().y > 0) {
    canvas = root->UIRect();
    safe = root->CanvasSafeArea();
  }
  if (fitted_ && safe.x == applied_.x && safe.y == applied_.y && safe.width == applied_.width &&
      safe.height == applied_.height) {
    return;
  }
  applied_ = safe;
  fitted_ = true;
  const Core::Vector2 low = Core::Rect::PointToNormalized(canvas, safe.Min());
  const Core::Vector2 high = Core::Rect::PointToNormalized(canvas, safe.Max());
  rect->SetAnchors(low, high);
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

void Describe(Core::TypeBuilder<UISafeArea>& type) { type.Name("UISafeArea").Module("Game").Base<Engine::Component>(); }
