/*
 * Keeps a tree of poses in which only local values are stored and world values are worked out on
 * demand. Setters change the local pose and end in Touch, which takes a fresh number from a shared
 * counter; nothing is pushed down to descendants. Readers compare the highest number on the path
 * upwards with the one the cached matrix was built from, and rebuild when they differ. World
 * setters convert into the parent's space and go through the local setters. Link and Unlink edit
 * the child lists alone, so SetParent adds the checks, the pose conversion and the notifications
 * around them.
 */
#include "engine/scene/transform.h"

#include <atomic>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {

// Versions come from one counter, so that a newer change anywhere on the path upwards has the larger number.
uint64_t NextVersion() {
  static uint64_t counter = 0;
  return ++counter;
}

}  // namespace

Transform::Transform() : version_(NextVersion()) {}

// Children are not deleted here, only left without a parent. Each Unlink moves firstChild_ on to
// the next sibling, which is what ends the loop.
Transform::~Transform() {
  while (firstChild_) {
    Transform* child = firstChild_;
    child->Unlink();
  }
  if (parent_) Unlink();
}

// Costs the same however large the subtree is: descendants find the new number through
// WorldVersion. The flag is raised on this transform alone.
void Transform::Touch() {
  version_ = NextVersion();
  hasChanged = true;
}

// The highest version on the path. With this at 5 and its parent at 7 the result is 7; moving this
// takes, say, 8, and the result becomes 8. The scene's own root node does not count.
uint64_t Transform::WorldVersion() const {
  uint64_t version = version_;
  for (const Transform* node = parent_; node && !node->isSceneRoot_; node = node->parent_) {
    version = std::max(version, node->version_);
  }
  return version;
}

// Asking the parent for its matrix brings the whole path up to date first. Versions start at 1, so
// the initial UINT64_MAX in builtFrom_ forces a first build.
void Transform::Recompute() const {
  const uint64_t version = WorldVersion();
  if (builtFrom_ == version) return;
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  const Transform* parent = Parent();
  world_ = parent ? parent->LocalToWorldMatrix() * local : local;
  builtFrom_ = version;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
  Recompute();
  return world_;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

void Transform::SetLocalPosition(const Vector3& position) {
  localPosition_ = position;
  Touch();
}
void Transform::SetLocalRotation(const Quaternion& rotation) {
  localRotation_ = rotation.Normalized();
  Touch();
}
void Transform::SetLocalScale(const Vector3& scale) {
  localScale_ = scale;
  Touch();
}
Vector3 Transform::LocalEulerAngles() const { return localRotation_.EulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  localPosition_ = position;
  localRotation_ = rotation.Normalized();
  Touch();
}

// The local position is a point in the parent's space, so this transform's own rotation and scale
// play no part and its matrix need not be built.
Vector3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->LocalToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// Multiplies the rotations up the path instead of taking them out of the matrix, so scale cannot
// distort the result. It is not cached and costs one product per ancestor.
Quaternion Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

// World rotation is the parent's times the local one, so the local one is the parent's inverse
// times the world one.
void Transform::SetRotation(const Quaternion& rotation) {
  const Transform* parent = Parent();
  SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const { return Rotation().EulerAngles(); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

// Multiplies axis by axis: a parent of (2, 1, 1) and a local scale of (3, 1, 1) give (6, 1, 1).
// Rotations between the levels are ignored.
Vector3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::Forward() const { return Rotation() * Vector3::forward; }
Vector3 Transform::Right() const { return Rotation() * Vector3::right; }
Vector3 Transform::Up() const { return Rotation() * Vector3::up; }

void Transform::SetForward(const Vector3& direction) {
  // A squared length, so directions shorter than about 1e-6 leave the rotation as it is.
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction));
}

Vector3 Transform::TransformPoint(const Vector3& point) const { return LocalToWorldMatrix().MultiplyPoint(point); }

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  // Through the pose rather than the inverse matrix, so that a scale of 0 gives 0 rather than infinities.
  Vector3 local = Quaternion::Inverse(Rotation()) * (point - Position());
  // Undoes the pose in reverse order: position, rotation, then scale. Unrotated at (1, 0, 0) with
  // scale 2, the world point (5, 0, 0) becomes 4 and then 2 on x.
  const Vector3 scale = LossyScale();
  return {scale.x == 0 ? 0 : local.x / scale.x, scale.y == 0 ? 0 : local.y / scale.y,
          scale.z == 0 ? 0 : local.z / scale.z};
}

Vector3 Transform::TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(Rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  Vector3 local = Quaternion::Inverse(Rotation()) * vector;
  const Vector3 scale = LossyScale();
  return {scale.x == 0 ? 0 : local.x / scale.x, scale.y == 0 ? 0 : local.y / scale.y,
          scale.z == 0 ? 0 : local.z / scale.z};
}

// In Self space the translation is turned but not scaled, so (0, 0, 1) moves one world unit
// forward even at scale 3.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
  SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

// The side of the product picks the axes: a turn on the right acts about the transform's own axes,
// one on the left about the world's.
void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * Rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
  SetRotation(Quaternion::AngleAxis(degrees, worldAxis) * Rotation());
}

// Turns the offset from the point, then the transform itself. Half a turn about up around (1, 0,
// 0) takes position (3, 0, 0), offset (2, 0, 0), to (-1, 0, 0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  const Vector3 direction = target - Position();
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.Position(), worldUp); }

// Hides the scene's root node, so null means either a root of the scene or a transform that is not
// linked at all. Code that must tell these apart reads parent_.
Transform* Transform::Parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }

Transform& Transform::Root() const {
  const Transform* node = this;
  while (node->Parent()) node = node->Parent();
  return const_cast<Transform&>(*node);
}

// Counts a transform as a child of itself, which lets SetParent refuse both itself and its
// descendants with one test.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* node = this; node && !node->isSceneRoot_; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

// Inserts ahead of `before`, which must be a child of `parent`, or appends when it is null. The
// transform must be unlinked already, since its old neighbours are not mended here.
void Transform::Link(Transform* parent, Transform* before) {
  parent_ = parent;
  if (!parent) return;
  next_ = before;
  previous_ = before ? before->previous_ : parent->lastChild_;
  (previous_ ? previous_->next_ : parent->firstChild_) = this;
  (before ? before->previous_ : parent->lastChild_) = this;
  ++parent->childCount_;
}

void Transform::Unlink() {
  if (!parent_) return;
  (previous_ ? previous_->next_ : parent_->firstChild_) = next_;
  (next_ ? next_->previous_ : parent_->lastChild_) = previous_;
  --parent_->childCount_;
  parent_ = previous_ = next_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  SceneObject& object = Owner();
  if (parent && parent->IsChildOf(*this)) {
    throw InvalidOperationError("the object " + object.name + " cannot become a child of itself or its descendant");
  }
  if (parent && Engine::IsDestroyed(parent->Owner())) throw InvalidOperationError("the new parent is destroyed");
  // Parent() is also null for an unlinked transform; the test of parent_ lets that one go on and
  // be linked below the scene's root.
  if (Parent() == parent && parent_) {
    return;
  }
  // The world pose must be read before Unlink, after which the old parent no longer counts in it.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();
  Scene& target = parent ? parent->Owner().GetScene() : object.GetScene();
  Unlink();
  if (&target != &object.GetScene()) {
    // Ownership follows the hierarchy: the subtree moves to the new parent's scene.
    Link(object.GetScene().root_.get(), nullptr);
    World::MoveToScene(object, target);
    // Takes the object out of the list it was in during the move, so that the Link below starts
    // from an unlinked transform.
    Unlink();
  }
  Link(parent ? parent : target.root_.get(), nullptr);
  if (worldPositionStays) {
    const Transform* newParent = Parent();
    localRotation_ = newParent ? Quaternion::Inverse(newParent->Rotation()) * rotation : rotation;
    localPosition_ = newParent ? newParent->InverseTransformPoint(position) : position;
    const Vector3 parentScale = newParent ? newParent->LossyScale() : Vector3::one;
    // World scale 6 under a parent scale of 2 gives 3. Under a parent scale of 0 no local value
    // could restore it, so the world scale is taken over as it is.
    localScale_ = {parentScale.x == 0 ? scale.x : scale.x / parentScale.x,
                   parentScale.y == 0 ? scale.y : scale.y / parentScale.y,
                   parentScale.z == 0 ? scale.z : scale.z / parentScale.z};
  }
  // Needed even when the local pose is kept: a transform at version 9 moved from a parent at 3 to
  // one at 5 would still read 9 and keep its old matrix.
  Touch();
  OnParentChanged();
  object.Refresh();
}

// Walks from the first child, so visiting all children is cheaper through FirstChild and
// NextSibling.
Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount_) ThrowIndexOutOfRange(index, static_cast<size_t>(childCount_));
  Transform* child = firstChild_;
  while (index-- > 0) child = child->next_;
  return *child;
}

int Transform::GetSiblingIndex() const {
  int index = 0;
  for (const Transform* node = previous_; node; node = node->previous_) ++index;
  return index;
}

// Uses parent_, so roots of a scene can be reordered too. The index counts among the other
// children, as this one is unlinked first: moving A to 1 in A, B, C gives B, A, C. An index past
// the end appends, and a negative one puts it first.
void Transform::SetSiblingIndex(int index) {
  Transform* parent = parent_;
  if (!parent) return;
  Unlink();
  Transform* before = parent->firstChild_;
  for (int i = 0; before && i < index; ++i) before = before->next_;
  Link(parent, before);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() {
  Transform* parent = parent_;
  if (!parent) return;
  Unlink();
  Link(parent, nullptr);
}

Transform* Transform::FindChild(std::string_view name) const {
  for (Transform* child = firstChild_; child; child = child->next_) {
    if (child->Owner().name == name) return child;
  }
  return nullptr;
}

// Takes one name per round: "a/b" looks for "a" here, then "b" below it. Only the first child of
// each name is followed, so a later "a" that has the "b" is not tried. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (node && !path.empty()) {
    const size_t slash = path.find('/');
    node = node->FindChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node == this ? nullptr : const_cast<Transform*>(node);
}

void Transform::DetachChildren() {
  while (firstChild_) firstChild_->SetParent(nullptr, true);
}

// Writes go through the setters, so a pose set by property name also gets a new version.
void Describe(TypeBuilder<Transform>& type) {
  type.Name("Transform", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
      .Property("position", &Transform::Position, &Transform::SetPosition)
      .Property("rotation", &Transform::Rotation, &Transform::SetRotation);
}

}  // namespace Engine
