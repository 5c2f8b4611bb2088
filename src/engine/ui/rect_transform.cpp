/*
 * Derives an element's rectangle and local position from its anchors, pivot, size delta and
 * anchored position. A setter first calls Adopt to take in a position written from outside, then
 * stores its value and calls Refresh. Refresh recomputes the rectangle from the parent's, writes
 * the local position, and on a changed rectangle goes down into the children before it notifies
 * this object's components. The pair reference_ and written_ ties this together: it records what
 * the local position was measured from and what was last written, so an outside write can be told
 * from one made here.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_update.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {
namespace {

// Exact comparison without tolerance: the smallest change counts as a change.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Core::Rect& a, const Core::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

// The cast gives null when the object has a plain transform.
RectTransform* UiBehaviour::GetRectTransform() const {
  return dynamic_cast<RectTransform*>(&Component::GetTransform());
}

// The search starts at the object itself and goes upwards, so the nearest canvas wins over those
// further out.
Canvas* UiBehaviour::GetCanvas() const {
  for (Transform* node = &Component::GetTransform(); node; node = node->Parent()) {
    if (auto* canvas = node->Owner().GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;

RectTransform* RectTransform::ParentRect() const {
  if (!IsAttached()) return nullptr;
  return dynamic_cast<RectTransform*>(Parent());
}

// Lerps the anchors by the pivot and maps the result into the parent's rectangle. With a parent at
// x -100 and 200 wide, anchors 0 and 1 and pivot 0.5 give x = -100 + 200 * 0.5 = 0. Without a rect
// parent the reference is the parent's origin.
Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return {};
  const Core::Rect& area = parent->rect_;
  const Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                       anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {area.x + area.width * anchor.x, area.y + area.height * anchor.y};
}

// A local position that differs from written_ was set by someone else. With reference x 20 and a
// local x of 50, the anchored x becomes 30. Recording it in written_ makes a second call a no-op.
void RectTransform::Adopt(Vector2 reference) {
  if (!IsAttached()) return;
  const Vector3 local = LocalPosition();
  if (Same(local, written_)) return;
  anchoredPosition_ = {local.x - reference.x, local.y - reference.y};
  written_ = local;
}

// Must adopt first, or the target written below would overwrite an outside move.
void RectTransform::Refresh() {
  Adopt(reference_);
  const RectTransform* parent = ParentRect();
  const Vector2 parentSize = parent ? parent->rect_.Size() : Vector2{};
  // A parent 200 wide, anchors 0.25 and 0.75 and a size delta of -20 give a width of -20 + 0.5 *
  // 200 = 80; with pivot 0.5 the rectangle then starts at x -40.
  const Vector2 size{sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * parentSize.x,
                     sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * parentSize.y};
  const Core::Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  if (IsAttached()) {
    reference_ = AnchorReference();
    const Vector3 local = LocalPosition();
    // The local z is carried over, as anchors place x and y alone.
    const Vector3 target{anchoredPosition_.x + reference_.x, anchoredPosition_.y + reference_.y, local.z};
    if (!Same(local, target)) SetLocalPosition(target);
    written_ = target;
  }
  // Children depend on this rectangle and not on where it stands, so a mere move stops here. A
  // pivot change shifts the rectangle's origin and therefore goes on.
  if (Same(rect, rect_)) return;
  rect_ = rect;
  ++rectVersion_;
  if (!IsAttached()) return;
  // Children finish first, so this object's listeners find them already resized. Children with a
  // plain transform are passed over, along with what lies below them.
  for (Transform* child = FirstChild(); child; child = child->NextSibling()) {
    if (auto* rectChild = dynamic_cast<RectTransform*>(child)) rectChild->Refresh();
  }
  NotifyDimensions();
}

void RectTransform::NotifyDimensions() {
  // A copy: a hook may add components.
  std::vector<UiBehaviour*> listeners;
  for (const auto& component : Owner().Components()) {
    if (auto* behaviour = dynamic_cast<UiBehaviour*>(component.get()); behaviour && !component->IsDestroyed())
      listeners.push_back(behaviour);
  }
  for (UiBehaviour* behaviour : listeners) behaviour->OnRectTransformDimensionsChange();
}

// Takes null for an object that had, or has, no parent.
void RectTransform::NotifyChildrenChanged(Transform* parent) {
  if (!parent) return;
  std::vector<UiBehaviour*> listeners;
  for (const auto& component : parent->Owner().Components()) {
    if (auto* behaviour = dynamic_cast<UiBehaviour*>(component.get()); behaviour && !component->IsDestroyed())
      listeners.push_back(behaviour);
  }
  for (UiBehaviour* behaviour : listeners) behaviour->OnTransformChildrenChanged();
}

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(anchorMin_, value); }

// Anchors are compared after adopting, so an outside move is kept even when the anchors stay the
// same.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Adopt(reference_);
  if (Same(min, anchorMin_) && Same(max, anchorMax_)) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Refresh();
  // Equal sizes can still move the reference area: the layout listens for anchors too.
  ++rectVersion_;
  if (IsAttached()) NotifyDimensions();
}

// The anchored position is kept, so with equal anchors the pivot point stays put and the rectangle
// shifts around it: at width 100, going from pivot 0.5 to 0 moves the rectangle's x from -50 to 0.
void RectTransform::SetPivot(Vector2 value) {
  Adopt(reference_);
  if (Same(value, pivot_)) return;
  pivot_ = value;
  Refresh();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  Adopt(reference_);
  if (Same(value, sizeDelta_)) return;
  sizeDelta_ = value;
  Refresh();
}

// The const counterpart of Adopt: it works out the position after an outside write without storing
// it.
Vector2 RectTransform::AnchoredPosition() const {
  if (IsAttached()) {
    const Vector3 local = LocalPosition();
    if (!Same(local, written_)) return {local.x - reference_.x, local.y - reference_.y};
  }
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  Adopt(reference_);
  if (Same(value, anchoredPosition_)) return;
  anchoredPosition_ = value;
  Refresh();
}

Vector3 RectTransform::AnchoredPosition3D() const {
  const Vector2 position = AnchoredPosition();
  return {position.x, position.y, IsAttached() ? LocalPosition().z : 0.f};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  SetAnchoredPosition({value.x, value.y});
  if (!IsAttached()) return;
  // Read again because the call above may have written x and y. The new value also goes into
  // written_, so that the z change is not later taken for an outside write.
  Vector3 local = LocalPosition();
  if (local.z == value.z) return;
  local.z = value.z;
  SetLocalPosition(local);
  written_ = local;
}

// With anchored x 10, size delta 100 and pivot 0.5 this is 10 - 50 = -40, and OffsetMax is 60.
Vector2 RectTransform::OffsetMin() const {
  const Vector2 position = AnchoredPosition();
  return {position.x - sizeDelta_.x * pivot_.x, position.y - sizeDelta_.y * pivot_.y};
}

// Moves the lower-left corner and keeps the upper-right one. From -40 to -20 the offset is 20: the
// size delta falls from 100 to 80 and the position goes from 10 to 20, so OffsetMax is still 20 +
// 40 = 60.
void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 offset = value - OffsetMin();
  const Vector2 position = AnchoredPosition();
  Adopt(reference_);
  sizeDelta_ = sizeDelta_ - offset;
  anchoredPosition_ = {position.x + offset.x * (1 - pivot_.x), position.y + offset.y * (1 - pivot_.y)};
  Refresh();
}

Vector2 RectTransform::OffsetMax() const {
  const Vector2 position = AnchoredPosition();
  return {position.x + sizeDelta_.x * (1 - pivot_.x), position.y + sizeDelta_.y * (1 - pivot_.y)};
}

// The mirror case: the size delta grows by the offset and the position moves by the pivot's share
// of it, which leaves OffsetMin where it was.
void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 offset = value - OffsetMax();
  const Vector2 position = AnchoredPosition();
  Adopt(reference_);
  sizeDelta_ = sizeDelta_ + offset;
  anchoredPosition_ = {position.x + offset.x * pivot_.x, position.y + offset.y * pivot_.y};
  Refresh();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Core::Rect& r = rect_;
  return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
          Vector3{r.XMax(), r.YMin(), 0}};
}

// A detached transform has no matrix to apply, so its corners stay in local units.
std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  if (!IsAttached()) return corners;
  const Matrix4x4& matrix = LocalToWorldMatrix();
  for (Vector3& corner : corners) corner = matrix.MultiplyPoint3x4(corner);
  return corners;
}

// Takes the extremes of all four corners, since rotation or a negative scale changes which corner
// is leftmost or lowest. A 100 by 100 square turned by 45 degrees gives bounds about 141 wide.
Core::Rect RectTransform::WorldRect() const {
  const std::array<Vector3, 4> corners = GetWorldCorners();
  float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
  for (const Vector3& corner : corners) {
    xMin = std::min(xMin, corner.x);
    xMax = std::max(xMax, corner.x);
    yMin = std::min(yMin, corner.y);
    yMax = std::max(yMax, corner.y);
  }
  return Core::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Solves the size formula of Refresh for the size delta: for size 150 in a parent 200 wide with
// anchors 0 and 1, it is 150 - 200 = -50. The axis value serves as the vector index.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = int(axis);
  const RectTransform* parent = ParentRect();
  const float parentSize = parent ? parent->rect_.Size()[i] : 0.f;
  Vector2 delta = sizeDelta_;
  delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

// The inset runs inward from the edge. For Right, inset 10, size 50 and pivot 0.5 the position is
// -10 - 25 = -35, which puts the right side 10 inside the parent's; for Left it is 10 + 25 = 35.
// The other axis keeps its values.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
  Vector2 position = AnchoredPosition();
  min[i] = max[i] = end ? 1.f : 0.f;
  delta[i] = size;
  position[i] = end ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
  // The fields are stored together before one Refresh, so listeners do not see new anchors with an
  // old size.
  Adopt(reference_);
  anchorMin_ = min;
  anchorMax_ = max;
  sizeDelta_ = delta;
  anchoredPosition_ = position;
  Refresh();
}

void RectTransform::ForceUpdateRectTransforms() {
  Adopt(reference_);
  Refresh();
}

// Remembers the first parent, so that a later re-parenting knows whom to tell about the loss.
void RectTransform::OnCreate() {
  lastParent_ = Parent();
  ForceUpdateRectTransforms();
}

// Does nothing under a plain transform or at the root, where no parent rectangle exists.
void RectTransform::OnEnable() {
  if (RectTransform* parent = ParentRect()) LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void RectTransform::OnDisable() {
  if (RectTransform* parent = ParentRect()) LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void RectTransform::OnParentChanged() {
  CanvasUpdate::MarkChanged();
  // A parenting that kept the world pose wrote a new local position: it is measured from the new parent.
  Adopt(AnchorReference());
  reference_ = AnchorReference();
  Refresh();
  NotifyDimensions();
  std::vector<UiBehaviour*> listeners;
  for (const auto& component : Owner().Components()) {
    if (auto* behaviour = dynamic_cast<UiBehaviour*>(component.get()); behaviour && !component->IsDestroyed())
      listeners.push_back(behaviour);
  }
  for (UiBehaviour* behaviour : listeners) behaviour->OnTransformParentChanged();
  Transform* previous = lastParent_.Get();
  // Updated before the hooks below run, so that a re-parenting made by one of them starts from the
  // current parent. A move within the same parent notifies that parent once.
  lastParent_ = Parent();
  if (previous != Parent()) NotifyChildrenChanged(previous);
  NotifyChildrenChanged(Parent());
}

// The registered name is spelled UIBehaviour, unlike the C++ class, so lookups by name must use
// that form.
void Describe(TypeBuilder<UiBehaviour>& type) { type.Name("UIBehaviour", "Engine").Module("Engine").Base<Behaviour>(); }

// storedReference and storedWritten belong together with the anchored position: a clone lacking
// them would compare its local position with zero and measure it from zero.
void Describe(TypeBuilder<RectTransform>& type) {
  type.Name("RectTransform", "Engine")
      .Module("Engine")
      .Base<Transform>()
      .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
      .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
      .Property("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
      .Property("rect", &RectTransform::Rect)
      // The stored state, for clones (a transform's properties are not copied, its fields are).
      .Field("storedAnchorMin", &RectTransform::anchorMin_)
      .NonPublic()
      .Field("storedAnchorMax", &RectTransform::anchorMax_)
      .NonPublic()
      .Field("storedPivot", &RectTransform::pivot_)
      .NonPublic()
      .Field("storedSizeDelta", &RectTransform::sizeDelta_)
      .NonPublic()
      .Field("storedAnchoredPosition", &RectTransform::anchoredPosition_)
      .NonPublic()
      .Field("storedReference", &RectTransform::reference_)
      .NonPublic()
      .Field("storedWritten", &RectTransform::written_)
      .NonPublic();
}

}  // namespace Engine
