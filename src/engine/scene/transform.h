#pragma once

// The pose of a scene object and its place in the hierarchy.
//
// Space is left-handed: y up, +z forward, +x right. Euler angles are degrees, applied z, then x, then y, and read
// back in 0..360. Scale 0 is legal. World values are computed on demand and cached; re-parenting is O(1).

#include <cstdint>
#include <string_view>

#include "core/maths/matrix4x4.h"
#include "core/maths/quaternion.h"
#include "core/maths/vector3.h"
#include "engine/scene/component.h"

namespace Engine {

class Transform : public Component {
 public:
  Transform();
  ~Transform() override;

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position);
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale);
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);
  void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  /// The world scale, as well as a scale can be told from a matrix with rotations.
  Vector3 LossyScale() const;

  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  /// Turns the transform so that its forward axis points along `direction`; a zero direction is ignored.
  void SetForward(const Vector3& direction);

  const Matrix4x4& LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  /// Directions turn but keep their length; vectors are also scaled.
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  enum class Space { World, Self };
  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  /// Forward towards `target`, with `worldUp` as the up hint. Looking at its own position changes nothing.
  void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up);

  /// The parent transform, or null at the root of the scene.
  Transform* Parent() const;
  /// Moves this transform under `parent` (the root of its scene when null), appended last. With
  /// `worldPositionStays` the world pose is kept and the local one recomputed; otherwise the local pose is kept.
  /// Making an object its own ancestor raises InvalidOperationError. Runs the enable or disable hooks that a change
  /// of active state in the hierarchy causes.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& Root() const;
  bool IsChildOf(const Transform& ancestor) const;

  int ChildCount() const { return childCount_; }
  /// The child at `index`; IndexOutOfRangeError outside 0..ChildCount()-1.
  Transform& GetChild(int index) const;
  Transform* FirstChild() const { return firstChild_; }
  Transform* NextSibling() const { return next_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  /// The descendant at a child path ("a/b"), inactive ones included; null when there is none.
  Transform* Find(std::string_view path) const;
  /// The first child with this name.
  Transform* FindChild(std::string_view name) const;
  void DetachChildren();

  /// Counts every change to this transform's world pose or to one of its ancestors', so that colliders and renderers
  /// can tell whether they must follow. Equal counts mean an unchanged world pose.
  uint64_t WorldVersion() const;
  /// Set when the world pose changed since the flag was last cleared.
  bool hasChanged = false;

  REFLECT(Transform);

 protected:
  /// Called after the parent changed (UI layout listens).
  virtual void OnParentChanged() {}

 private:
  friend class SceneObject;
  friend class Scene;
  friend class World;
  friend void KeepAcrossScenes(SceneObject&);
  friend class Cloner;
  void Link(Transform* parent, Transform* before);
  void Unlink();
  void Touch();
  void Recompute() const;

  Vector3 localPosition_;
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_ = Vector3::one;

  // Hierarchy: an intrusive list of children. The roots of a scene hang below the scene's own root node.
  Transform* parent_ = nullptr;
  Transform* firstChild_ = nullptr;
  Transform* lastChild_ = nullptr;
  Transform* previous_ = nullptr;
  Transform* next_ = nullptr;
  int childCount_ = 0;
  bool isSceneRoot_ = false;

  // The world matrix is valid while `version_` and the parent's world version match what it was built from.
  mutable Matrix4x4 world_;
  mutable uint64_t builtFrom_ = UINT64_MAX;
  mutable uint64_t builtOwn_ = UINT64_MAX;
  uint64_t version_ = 0;
};

}  // namespace Engine
