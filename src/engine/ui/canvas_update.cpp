/*
 * Fits root canvases to the screen, flattens the objects under each draw root into a list of
 * graphics in drawing order, and turns that list into triangles. Run prepares canvases and
 * layouts; Draw runs it again, collects a fresh list, emits it and puts the debug GUI on top.
 * RaycastList makes the same walk but keeps the result until the version or the signature differs.
 * The state and scratch vectors are function statics used without locks, so calls must stay on one
 * thread and must not nest.
 */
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

// The version starts at 1 and the cache's at 0, so the first RaycastList call has to walk.
// lastFrame starts at -1 so that a frame numbered 0 still advances the fades.
struct UpdateState {
  bool installed = false;
  int lastFrame = -1;
  int frames = 0;
  // Counts changes of what the walk finds (see CanvasUpdate::MarkChanged).
  uint64_t version = 1;
};

/// The pointer's list of graphics, kept from one walk to the next while nothing it depends on changed: the
/// components found (by the version), the canvases' order, and the groups' flags and masks' rectangles that the
/// walk met.
struct RaycastCache {
  std::vector<CanvasEntry> entries;
  std::vector<const CanvasGroup*> groups;
  std::vector<const RectMask2D*> rectMasks;
  std::vector<const Mask*> masks;
  std::vector<Canvas*> roots;
  uint64_t version = 0;
  uint64_t signature = 0;
  int walks = 0;
};

// Allocated once and never deleted, so it stays usable while static objects are destroyed at exit.
RaycastCache& Cache() {
  static auto* cache = new RaycastCache;
  return *cache;
}

UpdateState& State() {
  static auto* state = new UpdateState;
  return *state;
}

// Rectangles that do not overlap give an empty one, not a negative size: 0 to 10 against 20 to 30
// gives 20 to 20. Emit skips graphics with such a clip.
Core::Rect Intersect(const Core::Rect& a, const Core::Rect& b) {
  const float xMin = std::max(a.XMin(), b.XMin());
  const float yMin = std::max(a.YMin(), b.YMin());
  const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
  const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
  return Core::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Without a scaler, a 540 x 1200 screen gives scale 0.5, size 1080 x 2400 and position (270, 600):
// the anchors sit at the bottom left and the pivot in the middle, so half the screen size centres
// the rect.
void FitToScreen(Canvas& canvas) {
  RectTransform* rect = canvas.GetRectTransform();
  if (!rect) return;
  const Vector2 screen{float(Display::ScreenWidth()), float(Display::ScreenHeight())};
  float scale = screen.x / 1080.f;
  if (const CanvasScaler* scaler = canvas.Owner().GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
    scale = scaler->ScaleFor(screen);
  }
  // Written as a negation so that NaN is caught along with zero and negatives; the scale is a
  // divisor below.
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
  // When set, the groups and masks met, for the raycast cache.
  RaycastCache* record = nullptr;
};

/// The component of exactly type T or a class derived from it, found by the registered types (no casts by name).
template <class T>
T* Find(const std::vector<std::unique_ptr<Component>>& components) {
  const Core::Type& wanted = Core::Type::Of<T>();
  // Takes the first match in component order, enabled or not, so callers test the enabled state
  // themselves.
  for (const auto& component : components) {
    if (!component->IsDestroyed() && component->GetType().Inherits(wanted)) return static_cast<T*>(component.get());
  }
  return nullptr;
}

// Adds this object's graphic before those of its children, which gives the drawing order. The
// context is a copy, so what one branch changes never reaches its siblings. isRoot is true just
// for the canvas the walk starts from; without it, a canvas that overrides sorting would end its
// own walk at once.
void Visit(Transform& node, Walk& walk, CanvasEntry context, bool isRoot) {
  SceneObject& object = node.Owner();
  if (!object.ActiveInHierarchy()) return;
  const auto& components = object.Components();
  if (!isRoot) {
    if (const Canvas* nested = Find<Canvas>(components);
        nested && nested->IsActiveAndEnabled() && nested->overrideSorting)
      return;  // drawn on its own
  }
  const Core::Type& groupType = Core::Type::Of<CanvasGroup>();
  for (const auto& component : components) {
    if (component->IsDestroyed() || !component->GetType().Inherits(groupType)) continue;
    const auto* group = static_cast<const CanvasGroup*>(component.get());
    if (!group->IsActiveAndEnabled()) continue;
    if (walk.record) walk.record->groups.push_back(group);
    // Under an inherited alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its
    // parents.
    context.alpha = group->ignoreParentGroups ? group->alpha : context.alpha * group->alpha;
    context.blocksRaycasts =
        group->ignoreParentGroups ? group->blocksRaycasts : context.blocksRaycasts && group->blocksRaycasts;
  }
  bool hideOwnGraphic = false;
  // The new clip is kept apart from the context until this object's own entry has been made from
  // the old one; only the children get it.
  Core::Rect clip = context.clip;
  bool clipped = context.clipped;
  if (const RectMask2D* mask = Find<RectMask2D>(components); mask && mask->IsActiveAndEnabled()) {
    if (walk.record) walk.record->rectMasks.push_back(mask);
    clip = clipped ? Intersect(clip, mask->ClipRect()) : mask->ClipRect();
    clipped = true;
  }
  const Mask* stencil = Find<Mask>(components);
  const bool stencilOn = stencil && stencil->IsActiveAndEnabled();
  if (stencilOn) {
    if (walk.record) walk.record->masks.push_back(stencil);
    hideOwnGraphic = !stencil->showMaskGraphic;
  }

  if (Graphic* graphic = Find<Graphic>(components); graphic && graphic->IsActiveAndEnabled()) {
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

// Adding 0.5 before truncation rounds to the nearest value: 255 at factor 0.5 is 127.5 and becomes
// 128.
Color32 Multiply(Color32 vertex, const Core::Color& tint) {
  auto channel = [](uint8_t value, float factor) {
    const float scaled = float(value) * std::clamp(factor, 0.f, 1.f);
    return uint8_t(std::clamp(scaled + 0.5f, 0.f, 255.f));
  };
  return {channel(vertex.r, tint.r), channel(vertex.g, tint.g), channel(vertex.b, tint.b), channel(vertex.a, tint.a)};
}

// Rebuilds the mesh even for a hidden graphic, then draws it if anything would show. The vectors
// are scratch space, emptied for each graphic to reuse their memory. Every early return comes
// before PushClip, so the clip and effect are always put back for the next entry.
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
    // World positions are already screen pixels, because FitToScreen scales the root canvas; z is
    // dropped.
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
  // A second registration would run the frame and draw the overlay twice; both canvases and debug
  // drawers may ask for it.
  if (state.installed) return;
  state.installed = true;
  Loop::AddSystem(Loop::Phase::Draw, &CanvasUpdate::Run);
  Renderer::AddOverlaySource([](CanvasDrawList& list) { CanvasUpdate::Draw(list); });
}

void CanvasUpdate::Run() {
  UpdateState& state = State();
  // Run is called more than once a frame, but fades must advance once, so the frame number is
  // remembered. Calls outside the frame loop leave fades alone.
  if (Loop::InFrame() && state.lastFrame != Time::FrameCount()) {
    state.lastFrame = Time::FrameCount();
    Graphic::UpdateFades();
  }
  static std::vector<Canvas*> roots;  // main thread only; kept, so that a frame allocates nothing
  Canvas::DrawRoots(roots);
  // Canvases are fitted before layouts are rebuilt, so that layouts see the new sizes. Nested draw
  // roots keep the rects they have.
  for (Canvas* canvas : roots) {
    if (canvas->IsRootCanvas()) FitToScreen(*canvas);
  }
  const int passes = LayoutRebuilder::PassCount();
  LayoutRebuilder::RebuildMarked();
  if (LayoutRebuilder::PassCount() != passes) ++state.frames;
}

namespace {

void CollectInto(std::vector<CanvasEntry>& entries, RaycastCache* record) {
  entries.clear();
  static std::vector<Canvas*> roots;
  Canvas::DrawRoots(roots);
  for (Canvas* canvas : roots) {
    const GraphicRaycaster* raycaster = Find<GraphicRaycaster>(canvas->Owner().Components());
    Walk walk{entries, canvas, !raycaster || raycaster->Enabled(), record};
    CanvasEntry context;
    // A nested canvas that sorts on its own still sits under the groups and masks of its parents.
    if (Transform* parent = canvas->GetTransform().Parent(); parent && !canvas->IsRootCanvas()) {
      // Starts at the parent because Visit applies the canvas's own groups. Starting at the canvas
      // would count them twice, turning an alpha of 0.5 into 0.25.
      const CanvasGroup::Effect effect = CanvasGroup::At(*parent);
      context.alpha = effect.alpha;
      context.blocksRaycasts = effect.blocksRaycasts;
    }
    Visit(canvas->GetTransform(), walk, context, true);
  }
}

/// What the kept raycast list depends on beyond the components found: the canvases in their order with their
/// sorting and raycasters, the flags of the groups and the rectangles of the masks met.
uint64_t Signature(const RaycastCache& cache, const std::vector<Canvas*>& roots) {
  uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  for (const Canvas* canvas : roots) {
    const GraphicRaycaster* raycaster = Find<GraphicRaycaster>(canvas->Owner().Components());
    const bool catches = !raycaster || raycaster->Enabled();
    // Hashes the pointer's value, not the canvas's contents. Each byte is folded into the running
    // hash, so a changed order of canvases normally changes the result too.
    mix(&canvas, sizeof canvas);
    mix(&canvas->sortingOrder, sizeof canvas->sortingOrder);
    mix(&catches, sizeof catches);
  }
  for (const CanvasGroup* group : cache.groups) {
    // Alpha is not mixed in, so a fade of a group alone does not cause a new walk.
    const bool flags[2] = {group->blocksRaycasts, group->ignoreParentGroups};
    mix(flags, sizeof flags);
  }
  for (const RectMask2D* mask : cache.rectMasks) {
    const Core::Rect rect = mask->ClipRect();
    mix(&rect, sizeof rect);
  }
  for (const Mask* mask : cache.masks) {
    const Core::Rect rect = mask->ClipRect();
    mix(&rect, sizeof rect);
  }
  return hash;
}

}  // namespace

void CanvasUpdate::Collect(std::vector<CanvasEntry>& entries) { CollectInto(entries, nullptr); }

const std::vector<CanvasEntry>& CanvasUpdate::RaycastList() {
  RaycastCache& cache = Cache();
  Canvas::DrawRoots(cache.roots);
  // The version must be compared first: Signature reads through the recorded group and mask
  // pointers, which is done only if no MarkChanged call has come since they were gathered.
  if (cache.version == State().version && cache.signature == Signature(cache, cache.roots)) return cache.entries;
  cache.groups.clear();
  cache.rectMasks.clear();
  cache.masks.clear();
  CollectInto(cache.entries, &cache);
  cache.version = State().version;
  // Computed after the walk, because it covers the groups and masks the walk has just recorded.
  cache.signature = Signature(cache, cache.roots);
  cache.walks += 1;
  return cache.entries;
}

// Only raises a number; the walk waits for the next RaycastList call, so many changes in between
// cost one walk.
void CanvasUpdate::MarkChanged() { State().version += 1; }

int CanvasUpdate::RaycastWalks() { return Cache().walks; }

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
