#include "engine/ui/canvas_update.h"

#include <algorithm>

#include "engine/render/canvas_draw_list.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

struct UpdateState {
  bool installed = false;
  int lastFrame = -1;
  int frames = 0;
};

UpdateState& State() {
  static auto* state = new UpdateState;
  return *state;
}

Core::Rect Intersect(const Core::Rect& a, const Core::Rect& b) {
  const float xMin = std::max(a.XMin(), b.XMin());
  const float yMin = std::max(a.YMin(), b.YMin());
  const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
  const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
  return Core::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void FitToScreen(Canvas& canvas) {
  RectTransform* rect = canvas.GetRectTransform();
  if (!rect) return;
  const Vector2 screen{float(Display::ScreenWidth()), float(Display::ScreenHeight())};
  float scale = screen.x / 1080.f;
  if (const CanvasScaler* scaler = canvas.Owner().GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
    scale = scaler->ScaleFor(screen);
  }
  if (!(scale > 0)) scale = 1;
  canvas.SetScaleFactor(scale);
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({screen.x / canvas.ScaleFactor(), screen.y / canvas.ScaleFactor()});
  const Vector3 wanted{canvas.ScaleFactor(), canvas.ScaleFactor(), 1};
  if (!(rect->LocalScale() == wanted)) rect->SetLocalScale(wanted);
  rect->SetAnchoredPosition({screen.x / 2, screen.y / 2});
}

struct Walk {
  std::vector<CanvasEntry>& entries;
  Canvas* root;
  bool catches;
};

void Visit(Transform& node, Walk& walk, CanvasEntry context, bool isRoot) {
  SceneObject& object = node.Owner();
  if (!object.ActiveInHierarchy()) return;
  if (!isRoot) {
    if (const Canvas* nested = object.GetComponent<Canvas>();
        nested && nested->IsActiveAndEnabled() && nested->overrideSorting)
      return;  // drawn on its own
  }
  for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->IsActiveAndEnabled()) continue;
    context.alpha = group->ignoreParentGroups ? group->alpha : context.alpha * group->alpha;
    context.blocksRaycasts =
        group->ignoreParentGroups ? group->blocksRaycasts : context.blocksRaycasts && group->blocksRaycasts;
  }
  bool hideOwnGraphic = false;
  Core::Rect clip = context.clip;
  bool clipped = context.clipped;
  if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled()) {
    clip = clipped ? Intersect(clip, mask->ClipRect()) : mask->ClipRect();
    clipped = true;
  }
  const Mask* stencil = object.GetComponent<Mask>();
  const bool stencilOn = stencil && stencil->IsActiveAndEnabled();
  if (stencilOn) hideOwnGraphic = !stencil->showMaskGraphic;

  if (Graphic* graphic = object.GetComponent<Graphic>(); graphic && graphic->IsActiveAndEnabled()) {
    CanvasEntry entry = context;
    entry.graphic = graphic;
    entry.canvas = walk.root;
    entry.catches = walk.catches;
    entry.visible = !hideOwnGraphic;
    if (!graphic->maskable) entry.clipped = false;
    // A mask's own graphic is clipped by the masks above it, not by itself.
    walk.entries.push_back(entry);
  }
  if (stencilOn) {
    clip = clipped ? Intersect(clip, stencil->ClipRect()) : stencil->ClipRect();
    clipped = true;
  }
  context.clip = clip;
  context.clipped = clipped;
  for (Transform* child = node.FirstChild(); child; child = child->NextSibling()) Visit(*child, walk, context, false);
}

Color32 Multiply(Color32 vertex, const Core::Color& tint) {
  auto channel = [](uint8_t value, float factor) {
    const float scaled = float(value) * std::clamp(factor, 0.f, 1.f);
    return uint8_t(std::clamp(scaled + 0.5f, 0.f, 255.f));
  };
  return {channel(vertex.r, tint.r), channel(vertex.g, tint.g), channel(vertex.b, tint.b), channel(vertex.a, tint.a)};
}

void Emit(const CanvasEntry& entry, CanvasDrawList& list, std::vector<CanvasVertex>& vertices,
          std::vector<uint32_t>& indices) {
  Graphic& graphic = *entry.graphic;
  graphic.Rebuild();
  if (!entry.visible) return;
  const VertexHelper& mesh = graphic.Mesh();
  if (mesh.CurrentIndexCount() == 0) return;
  Core::Color tint = graphic.RendererColor();
  tint.a *= entry.alpha;
  if (tint.a <= 0) return;
  if (entry.clipped && (entry.clip.width <= 0 || entry.clip.height <= 0)) return;
  const Matrix4x4& matrix = graphic.GetTransform().LocalToWorldMatrix();
  vertices.clear();
  indices.clear();
  for (const UIVertex& vertex : mesh.Vertices()) {
    const Vector3 at = matrix.MultiplyPoint3x4(vertex.position);
    vertices.push_back({{at.x, at.y}, {vertex.uv0.x, vertex.uv0.y}, Multiply(vertex.color, tint)});
  }
  for (int index : mesh.Indices()) indices.push_back(uint32_t(index));
  if (entry.clipped) list.PushClip(entry.clip);
  const CanvasEffect before = list.Effect();
  if (graphic.IsGrey()) list.SetEffect(CanvasEffect::Grey);
  list.AddTriangles(vertices, indices, graphic.MainTexture());
  list.SetEffect(before);
  if (entry.clipped) list.PopClip();
}

}  // namespace

void CanvasUpdate::Install() {
  UpdateState& state = State();
  if (state.installed) return;
  state.installed = true;
  Loop::AddSystem(Loop::Phase::Draw, &CanvasUpdate::Run);
  Renderer::AddOverlaySource([](CanvasDrawList& list) { CanvasUpdate::Draw(list); });
}

void CanvasUpdate::Run() {
  UpdateState& state = State();
  if (Loop::InFrame() && state.lastFrame != Time::FrameCount()) {
    state.lastFrame = Time::FrameCount();
    Graphic::UpdateFades();
  }
  static std::vector<Canvas*> roots;  // main thread only; kept, so that a frame allocates nothing
  Canvas::DrawRoots(roots);
  for (Canvas* canvas : roots) {
    if (canvas->IsRootCanvas()) FitToScreen(*canvas);
  }
  const int passes = LayoutRebuilder::PassCount();
  LayoutRebuilder::RebuildMarked();
  if (LayoutRebuilder::PassCount() != passes) ++state.frames;
}

void CanvasUpdate::Collect(std::vector<CanvasEntry>& entries) {
  entries.clear();
  static std::vector<Canvas*> roots;
  Canvas::DrawRoots(roots);
  for (Canvas* canvas : roots) {
    const GraphicRaycaster* raycaster = canvas->Owner().GetComponent<GraphicRaycaster>();
    Walk walk{entries, canvas, !raycaster || raycaster->Enabled()};
    CanvasEntry context;
    // A nested canvas that sorts on its own still sits under the groups and masks of its parents.
    if (Transform* parent = canvas->GetTransform().Parent(); parent && !canvas->IsRootCanvas()) {
      const CanvasGroup::Effect effect = CanvasGroup::At(*parent);
      context.alpha = effect.alpha;
      context.blocksRaycasts = effect.blocksRaycasts;
    }
    Visit(canvas->GetTransform(), walk, context, true);
  }
}

void CanvasUpdate::Draw(CanvasDrawList& list) {
  Run();
  static std::vector<CanvasEntry> entries;
  static std::vector<CanvasVertex> vertices;
  static std::vector<uint32_t> indices;
  Collect(entries);
  for (const CanvasEntry& entry : entries) Emit(entry, list, vertices, indices);
  DebugGui::DrawPass(list);
}

int CanvasUpdate::FrameCount() { return State().frames; }

}  // namespace Engine
