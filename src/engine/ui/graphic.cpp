/*
 * Keeps an element's mesh up to date and runs its colour fades. Setters only mark work: vertices
 * through a flag that `Rebuild` consumes, layout through the layout rebuilder. `Rebuild` clears
 * the mesh, lets the virtual `OnPopulateMesh` fill it and then passes it through the object's mesh
 * modifiers. Fades are separate from the mesh: `CrossFadeColor` records one per graphic in a
 * shared list, and `UpdateFades` moves the renderer colour along without a rebuild.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_update.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Graphics that may have a running fade, without duplicates. The list is deliberately not
// destroyed at exit, so its references never depend on the order of static destruction.
std::vector<Ref<Graphic>>& Fading() {
  static auto* list = new std::vector<Ref<Graphic>>;
  return *list;
}

bool SameColor(const Core::Color& a, const Core::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetColor(const Core::Color& color) {
  if (SameColor(color, color_)) return;
  color_ = color;
  SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Engine::Material> material) {
  if (material == material_) return;
  material_ = std::move(material);
  SetMaterialDirty();
}

bool Graphic::IsGrey() const { return material_ && material_->shader == "UI/Default-Grey"; }

const Texture* Graphic::MainTexture() const { return material_ ? material_->MainTexture().Get() : nullptr; }

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::SetVerticesDirty() { verticesDirty_ = true; }

void Graphic::SetLayoutDirty() {
  // A detached graphic has no layout to update; `OnEnable` marks everything again.
  if (!IsAttached()) return;
  if (const RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Materials are read when drawing; nothing is cached that a change would make stale.
void Graphic::SetMaterialDirty() {}

void Graphic::Rebuild() {
  // `IsStale` lets a subclass force a rebuild although no setter has marked the mesh.
  if (!verticesDirty_ && !IsStale()) return;
  // Cleared before filling, so a mark set while the mesh is being built survives for the next
  // call.
  verticesDirty_ = false;
  ++rebuilds_;
  mesh_.Clear();
  OnPopulateMesh(mesh_);
  // Modifiers are gathered before any of them runs, so one that adds a component cannot disturb
  // the walk over the list.
  std::vector<IMeshModifier*> modifiers;
  for (const auto& component : Owner().Components()) {
    if (component->IsDestroyed()) continue;
    if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get())) modifiers.push_back(modifier);
  }
  for (IMeshModifier* modifier : modifiers) {
    // One failing modifier is logged and the rest still run, on the mesh as it was left.
    try {
      modifier->ModifyMesh(mesh_);
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
  const Core::Rect r = GetPixelAdjustedRect();
  const Color32 tint(color_);
  // Corners go bottom left, top left, top right, bottom right; the two triangles share the
  // diagonal from 0 to 2. The fixed indices rely on the mesh being empty here.
  mesh.AddVert({r.XMin(), r.YMin(), 0}, tint, {0, 0});
  mesh.AddVert({r.XMin(), r.YMax(), 0}, tint, {0, 1});
  mesh.AddVert({r.XMax(), r.YMax(), 0}, tint, {1, 1});
  mesh.AddVert({r.XMax(), r.YMin(), 0}, tint, {1, 0});
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(2, 3, 0);
}

Core::Rect Graphic::GetPixelAdjustedRect() const {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return {};
  Core::Rect area = rect->Rect();
  const Canvas* canvas = GetCanvas();
  if (!canvas || !canvas->pixelPerfect) return area;
  const float scale = canvas->ScaleFactor();
  if (scale <= 0) return area;
  // Each edge is rounded in screen pixels and turned back into local units: at scale 1.5, 10.3
  // becomes 15.45, then 15, then 10. A scale of 0 has returned above, as it would divide by zero.
  auto snap = [scale](float value) { return std::round(value * scale) / scale; };
  return Core::Rect::MinMaxRect(snap(area.XMin()), snap(area.YMin()), snap(area.XMax()), snap(area.YMax()));
}

void Graphic::CrossFadeColor(const Core::Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
  // The fade starts from the colour shown now, and channels that are not selected hold their
  // current value, even if an earlier fade was changing them.
  Core::Color to = rendererColor_;
  if (useRGB) {
    to.r = target.r;
    to.g = target.g;
    to.b = target.b;
  }
  if (useAlpha) to.a = target.a;
  // With a fade still running the call must go on, since the old fade would otherwise carry the
  // colour away from `to`.
  if (SameColor(to, rendererColor_) && !fade_.active) return;
  // Applying the colour at once also ensures that `UpdateFades` never divides by a duration of 0.
  if (duration <= 0 || !IsActiveAndEnabled()) {
    fade_.active = false;
    rendererColor_ = to;
    return;
  }
  fade_ = {rendererColor_, to, duration, 0, ignoreTimeScale, true};
  auto& fading = Fading();
  if (std::find(fading.begin(), fading.end(), Ref<Graphic>(this)) == fading.end()) fading.emplace_back(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The white is ignored because `useRGB` is false; only the alpha counts.
  CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::UpdateFades() {
  auto& fading = Fading();
  for (size_t i = 0; i < fading.size();) {
    Graphic* graphic = fading[i].Get();
    if (!graphic || !graphic->fade_.active) {
      // Erasing moves the next entry into place, so the index stays. A finished fade is dropped
      // here on the following call.
      fading.erase(fading.begin() + long(i));
      continue;
    }
    Fade& fade = graphic->fade_;
    fade.elapsed += fade.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Clamping makes an overlong frame end exactly on the target. With a duration of 0.5 and 0.1
    // elapsed, `t` is 0.2.
    const float t = std::clamp(fade.elapsed / fade.duration, 0.f, 1.f);
    graphic->rendererColor_ = Core::Color::LerpUnclamped(fade.from, fade.to, t);
    if (t >= 1) fade.active = false;
    ++i;
  }
}

bool Graphic::Raycast(Vector2) const { return true; }

void Graphic::OnEnable() {
  CanvasUpdate::MarkChanged();
  SetAllDirty();
}

void Graphic::OnDisable() {
  CanvasUpdate::MarkChanged();
  // An interrupted fade jumps to its target, so the graphic does not come back half faded.
  if (fade_.active) {
    fade_.active = false;
    rendererColor_ = fade_.to;
  }
  SetLayoutDirty();
}

void Graphic::OnRectTransformDimensionsChange() {
  SetVerticesDirty();
  // During a layout pass the size change comes from the layout itself; marking it again would ask
  // for another pass.
  if (!LayoutRebuilder::IsRebuilding()) SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() {
  CanvasUpdate::MarkChanged();
  SetAllDirty();
}

// `color` and `material` go through their setters, so reflected writes mark the graphic as code
// does. The pointer and mask settings are plain fields that leave the mesh alone.
void Describe(TypeBuilder<Graphic>& type) {
  type.Name("Graphic", "Engine")
      .Module("Engine")
      .Base<UiBehaviour>()
      .Property("color", &Graphic::Color, &Graphic::SetColor)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("raycastPadding", &Graphic::raycastPadding)
      .Field("maskable", &Graphic::maskable)
      .Property("material", &Graphic::Material, &Graphic::SetMaterial)
      .Method("SetAllDirty", &Graphic::SetAllDirty)
      .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
      .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
      .Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha, {"alpha", "duration", "ignoreTimeScale"});
}

}  // namespace Engine
