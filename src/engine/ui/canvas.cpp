/*
 * Keeps a process-wide list of enabled canvases and derives from it which ones are drawn as roots,
 * and in what order. Enabling a canvas appends it with a fresh number and disabling removes it;
 * both mark the canvas update as changed. Nesting is not cached: each query walks up the transform
 * parents.
 */
#include "engine/ui/canvas.h"
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_update.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

struct CanvasList {
  std::vector<Ref<Canvas>> enabled;
  uint64_t nextOrder = 1;
};

CanvasList& Canvases() {
  static auto* list = new CanvasList;
  return *list;
}

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::SetScaleFactor(float scale) {
  // Written as a negation so that NaN is refused along with zero and negative scales.
  if (!(scale > 0) || scale == scaleFactor_) return;
  scaleFactor_ = scale;
  // Labels draw their glyphs at screen resolution: they are rebuilt for the new scale.
  for (Graphic* graphic : Owner().GetComponentsInChildren<Graphic>(true)) graphic->SetVerticesDirty();
}

bool Canvas::IsRootCanvas() const {
  for (Transform* node = GetTransform().Parent(); node; node = node->Parent()) {
    if (node->Owner().GetComponent<Canvas>()) return false;
  }
  return true;
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  for (Transform* node = GetTransform().Parent(); node; node = node->Parent()) {
    // The walk goes on after a match, so the topmost canvas wins; with no canvas above, the result
    // is this one.
    if (auto* canvas = node->Owner().GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

bool Canvas::IsDrawRoot() const { return overrideSorting || IsRootCanvas(); }

int Canvas::EffectiveSortingOrder() { return IsDrawRoot() ? sortingOrder : RootCanvas()->sortingOrder; }

void Canvas::OnEnable() {
  CanvasUpdate::Install();
  CanvasUpdate::MarkChanged();
  EventSystem::EnsureExists();
  // Each enabling takes a new number, so a canvas switched off and on again moves behind the
  // others of equal `sortingOrder`.
  enableOrder_ = Canvases().nextOrder++;
  Canvases().enabled.emplace_back(this);
  if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Canvas::OnDisable() {
  CanvasUpdate::MarkChanged();
  auto& list = Canvases().enabled;
  // Entries whose canvas is gone are swept out along the way.
  std::erase_if(list, [this](const Ref<Canvas>& entry) { return !entry || entry.Get() == this; });
}

std::vector<Canvas*> Canvas::DrawRoots() {
  std::vector<Canvas*> roots;
  DrawRoots(roots);
  return roots;
}

void Canvas::DrawRoots(std::vector<Canvas*>& roots) {
  // Clearing keeps the capacity, so a caller that reuses its vector seldom allocates.
  roots.clear();
  for (const Ref<Canvas>& entry : Canvases().enabled) {
    Canvas* canvas = entry.Get();
    if (canvas && canvas->IsActiveAndEnabled() && canvas->IsDrawRoot()) roots.push_back(canvas);
  }
  // A stable insertion sort: a scene has a handful of root canvases, and std::stable_sort takes a buffer from the heap.
  const auto before = [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // Ties go to the canvas enabled earlier. Sorting orders 5, 0, 5 with enable numbers 1, 2, 3
    // give the sequence 2, 1, 3.
    return a->enableOrder_ < b->enableOrder_;
  };
  for (size_t i = 1; i < roots.size(); ++i) {
    Canvas* moving = roots[i];
    size_t at = i;
    // Larger entries shift one place up until the slot for `moving` is free.
    for (; at > 0 && before(moving, roots[at - 1]); --at) roots[at] = roots[at - 1];
    roots[at] = moving;
  }
}

void Canvas::ForceUpdateCanvases() { CanvasUpdate::Run(); }

// `scaleFactor` is registered as a property, so setting it by reflection goes through the check
// and label rebuild in `SetScaleFactor`.
void Describe(TypeBuilder<Canvas>& type) {
  type.Name("Canvas", "Engine")
      .Module("Engine")
      .Base<UiBehaviour>()
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("pixelPerfect", &Canvas::pixelPerfect)
      .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
      .Field("worldCamera", &Canvas::worldCamera)
      .Property("scaleFactor", &Canvas::ScaleFactor, &Canvas::SetScaleFactor);
}

}  // namespace Engine
