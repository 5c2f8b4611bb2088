#pragma once

// Shortcuts on a transform: single axes of its position, rotation, Euler angles and local scale; resets; searches,
// visits, updates and destruction of children; components; copies of a placement; the place on the screen; and path,
// root and depth.
//
// Per-axis setters read the whole vector or quaternion, replace the named components with their arguments in the
// order of the name, write the whole value back and return the transform, so calls chain. Quaternion setters hand
// the raw component on (the transform itself keeps its rotations unit length). Getters return one float or, for two
// axes, a vector in the order of the name (`GetPositionXZ` gives (x, z)).
//
// Nothing is guarded unless said: a missing component or argument is an error of the call. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "core/delegate.h"
#include "core/maths/quaternion.h"
#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "extensions/zyn.h"

namespace Engine {
class Camera;
}

namespace Zyn::Extension::TransformExtension {

// World position.
Transform& SetPositionX(Transform& transform, float x);
Transform& SetPositionY(Transform& transform, float y);
Transform& SetPositionZ(Transform& transform, float z);
Transform& SetPositionXY(Transform& transform, float x, float y);
Transform& SetPositionXZ(Transform& transform, float x, float z);
Transform& SetPositionYZ(Transform& transform, float y, float z);
float GetPositionX(const Transform& transform);
float GetPositionY(const Transform& transform);
float GetPositionZ(const Transform& transform);
Vector2 GetPositionXY(const Transform& transform);
Vector2 GetPositionXZ(const Transform& transform);
Vector2 GetPositionYZ(const Transform& transform);

// World rotation, as raw quaternion components.
Transform& SetRotationX(Transform& transform, float x);
Transform& SetRotationY(Transform& transform, float y);
Transform& SetRotationZ(Transform& transform, float z);
Transform& SetRotationW(Transform& transform, float w);
float GetRotationX(const Transform& transform);
float GetRotationY(const Transform& transform);
float GetRotationZ(const Transform& transform);
float GetRotationW(const Transform& transform);

// World Euler angles, degrees.
Transform& SetEulerAnglesX(Transform& transform, float x);
Transform& SetEulerAnglesY(Transform& transform, float y);
Transform& SetEulerAnglesZ(Transform& transform, float z);
Transform& SetEulerAnglesXY(Transform& transform, float x, float y);
Transform& SetEulerAnglesXZ(Transform& transform, float x, float z);
Transform& SetEulerAnglesYZ(Transform& transform, float y, float z);
float GetEulerAnglesX(const Transform& transform);
float GetEulerAnglesY(const Transform& transform);
float GetEulerAnglesZ(const Transform& transform);
Vector2 GetEulerAnglesXY(const Transform& transform);
Vector2 GetEulerAnglesXZ(const Transform& transform);
Vector2 GetEulerAnglesYZ(const Transform& transform);

// Local position.
Transform& SetLocalPositionX(Transform& transform, float x);
Transform& SetLocalPositionY(Transform& transform, float y);
Transform& SetLocalPositionZ(Transform& transform, float z);
Transform& SetLocalPositionXY(Transform& transform, float x, float y);
Transform& SetLocalPositionXZ(Transform& transform, float x, float z);
Transform& SetLocalPositionYZ(Transform& transform, float y, float z);
float GetLocalPositionX(const Transform& transform);
float GetLocalPositionY(const Transform& transform);
float GetLocalPositionZ(const Transform& transform);
Vector2 GetLocalPositionXY(const Transform& transform);
Vector2 GetLocalPositionXZ(const Transform& transform);
Vector2 GetLocalPositionYZ(const Transform& transform);

// Local rotation, as raw quaternion components.
Transform& SetLocalRotationX(Transform& transform, float x);
Transform& SetLocalRotationY(Transform& transform, float y);
Transform& SetLocalRotationZ(Transform& transform, float z);
Transform& SetLocalRotationW(Transform& transform, float w);
float GetLocalRotationX(const Transform& transform);
float GetLocalRotationY(const Transform& transform);
float GetLocalRotationZ(const Transform& transform);
float GetLocalRotationW(const Transform& transform);

// Local Euler angles, degrees.
Transform& SetLocalEulerAnglesX(Transform& transform, float x);
Transform& SetLocalEulerAnglesY(Transform& transform, float y);
Transform& SetLocalEulerAnglesZ(Transform& transform, float z);
Transform& SetLocalEulerAnglesXY(Transform& transform, float x, float y);
Transform& SetLocalEulerAnglesXZ(Transform& transform, float x, float z);
Transform& SetLocalEulerAnglesYZ(Transform& transform, float y, float z);
float GetLocalEulerAnglesX(const Transform& transform);
float GetLocalEulerAnglesY(const Transform& transform);
float GetLocalEulerAnglesZ(const Transform& transform);
Vector2 GetLocalEulerAnglesXY(const Transform& transform);
Vector2 GetLocalEulerAnglesXZ(const Transform& transform);
Vector2 GetLocalEulerAnglesYZ(const Transform& transform);

// Local scale.
Transform& SetLocalScaleX(Transform& transform, float x);
Transform& SetLocalScaleY(Transform& transform, float y);
Transform& SetLocalScaleZ(Transform& transform, float z);
Transform& SetLocalScaleXY(Transform& transform, float x, float y);
Transform& SetLocalScaleXZ(Transform& transform, float x, float z);
Transform& SetLocalScaleYZ(Transform& transform, float y, float z);
/// (s, s, s).
Transform& SetLocalScale(Transform& transform, float uniformScale);
/// The vector as it is.
Transform& SetLocalScale(Transform& transform, const Vector3& uniformScale);
float GetLocalScaleX(const Transform& transform);
float GetLocalScaleY(const Transform& transform);
float GetLocalScaleZ(const Transform& transform);
Vector2 GetLocalScaleXY(const Transform& transform);
Vector2 GetLocalScaleXZ(const Transform& transform);
Vector2 GetLocalScaleYZ(const Transform& transform);

// Resets. Each returns the transform.
Transform& ResetPosition(Transform& transform);
Transform& ResetLocalPosition(Transform& transform);
Transform& ResetRotation(Transform& transform);
Transform& ResetLocalRotation(Transform& transform);
Transform& ResetLocalScale(Transform& transform);
/// World position zero, world rotation identity, local scale one, in this order.
Transform& Reset(Transform& transform);
/// Local position zero, local rotation identity, local scale one, in this order.
Transform& ResetLocal(Transform& transform);
/// Moves the transform under `parent` (the scene's root when null), keeping its world placement, then `ResetLocal`.
Transform& SetParentAndResetLocal(Transform& transform, Transform* parent);
/// Copies the source's world (`isWordSpace`) or local position and rotation, then its local scale.
Transform& CopyTrans(Transform& transform, const Transform& source, bool isWordSpace);

// Components.
/// The object's T, else a new T added to it.
template <class T>
T& GetOrAddComponent(Transform& transform);
/// The same for a run-time class; ArgumentError for one that cannot be made.
Component& GetOrAddComponent(Transform& transform, const Type& type);
/// The object's own T, else the nearest ancestor's (inactive ones too); null when none has one.
template <class T>
T* FindComponentInParents(const Transform& transform);
/// The T of each direct child that has a live one, in child order.
template <class T>
std::vector<T*> GetChilds(const Transform& transform);

// Children.
/// The first of the transform itself and its descendants (depth first, each parent before its children) whose
/// object's name contains `name` (ordinal); descendants of inactive objects only with `includeInactive`. An empty
/// `name` gives the transform itself. Null when none matches.
Transform* FindInAllChildFuzzy(const Transform& transform, std::string_view name, bool includeInactive = false);
/// The same with equality of the whole name.
Transform* FindInAllChild(const Transform& transform, std::string_view name, bool includeInactive = false);
/// Calls `action` for every direct child, from the last to the first. Returns at once for a null transform and skips
/// the calls for an empty action; returns the transform.
Transform* ForeachChild(Transform* transform, const ActionOf<Transform&>& action);
/// Keeps `count` active children: activates and updates the first ones, adds copies of the first child (as it was
/// before the call) under the transform when there are too few, and deactivates the rest, which stay for reuse.
/// Nothing happens to a transform without children. The updater gets (index, child); an empty one raises
/// NullReferenceError at the first child it would update.
Transform& UpdateChild(Transform& transform, int count, const ActionOf<int, Transform&>& updater);
/// Destroys every child's object, last child first, at the end of the frame; returns the transform.
Transform& DestroyAllChild(Transform& transform);

// Scale against the ancestors.
/// `CounteractLocalScale(transform, (1, 1, 1))`.
Vector3 CounteractLocalScale(Transform& transform);
/// Sets the local scale so that, with unrotated ancestors, the object's scale is `scaleTo`; returns the local scale.
/// An ancestor's zero scale component makes that component infinite or not a number.
Vector3 CounteractLocalScale(Transform& transform, const Vector3& scaleTo);
/// `scale` divided component by component by the local scale of every ancestor, parent first; sets nothing.
Vector3 CounteractLocalScaleRecursion(const Transform& transform, Vector3 scale);

// On the screen.
/// The x and y of the world position in screen pixels of the main camera; NullReferenceError without one.
Vector2 ScreenPos(const Transform& transform);
/// `ScreenPos` divided by the screen's width and height in pixels.
Vector2 ScreenPosRate(const Transform& transform);
/// Whether the world position is in front of the camera and inside its view (viewport x and y in 0..1, the edges
/// included).
bool IsInView(const Transform& transform, const Camera& camera);

// Place in the hierarchy.
/// "/" and the name of each object from the root down to this one: "/root/child".
std::string Path(const Transform& transform);
/// The topmost ancestor, or the transform itself at the root.
Transform& Root(Transform& transform);
/// The number of ancestors; 0 at the root.
int Depth(const Transform& transform);

// Templates.

template <class T>
T& GetOrAddComponent(Transform& transform) {
  SceneObject& object = transform.Owner();
  if (T* found = object.GetComponent<T>()) return *found;
  return object.AddComponent<T>();
}

template <class T>
T* FindComponentInParents(const Transform& transform) {
  for (const Transform* node = &transform; node; node = node->Parent()) {
    if (T* found = node->Owner().GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GetChilds(const Transform& transform) {
  std::vector<T*> found;
  for (const Transform* child = transform.FirstChild(); child; child = child->NextSibling()) {
    if (T* component = child->Owner().GetComponent<T>()) found.push_back(component);
  }
  return found;
}

}  // namespace Zyn::Extension::TransformExtension
