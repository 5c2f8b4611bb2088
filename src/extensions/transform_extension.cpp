/*
 * Implements the transform shortcuts as free functions that keep no state of their own: whatever
 * they change lives in the transform and its scene objects. The per-axis setters all pass through
 * one template that reads a property, replaces some components and writes it back, while the
 * two-axis getters share a second one. Name searches share a single subtree visit that stops at
 * the first match. The remaining functions walk either up the parent links (scale, path, root,
 * depth) or over the direct children by index, where the order of the steps matters because
 * callbacks may change the hierarchy.
 */
#include "extensions/transform_extension.h"

#include <functional>

#include "core/errors.h"
#include "core/type.h"  // scene.h uses REFLECT without it
#include "engine/render/camera.h"
#include "engine/render/display.h"

namespace Zyn::Extension::TransformExtension {
namespace {

// Component indices for operator[] on vectors and quaternions, given as template arguments. W is
// for quaternions only.
constexpr int X = 0, Y = 1, Z = 2, W = 3;

// The value with the components at `Axes` replaced by `values`, pairwise.
template <int... Axes, class V, class... F>
V With(V value, F... values) {
  ((value[Axes] = values), ...);
  return value;
}

// Picks two components in the order of the template arguments: Pair<X, Z> of (1, 2, 3) gives (1,
// 3).
template <int A, int B, class V>
Vector2 Pair(const V& value) {
  return {value[A], value[B]};
}

// One family per property: the property's getter and setter, and which components a member touches.
template <auto Get, auto Set, int... Axes, class... F>
Transform& SetAxes(Transform& transform, F... values) {
  (transform.*Set)(With<Axes...>((transform.*Get)(), values...));
  return transform;
}

// Member function pointers that SetAxes takes as template arguments, always as a getter and setter
// of the same property; mixing world and local ones would compile but write a value into the wrong
// space. Each must name a member without overloads, or `auto` cannot deduce its type.
constexpr auto Position = &Transform::Position;
constexpr auto SetPosition = &Transform::SetPosition;
constexpr auto Rotation = &Transform::Rotation;
constexpr auto SetRotation = &Transform::SetRotation;
constexpr auto Euler = &Transform::EulerAngles;
constexpr auto SetEuler = &Transform::SetEulerAngles;
constexpr auto LocalPosition = &Transform::LocalPosition;
constexpr auto SetLocalPosition = &Transform::SetLocalPosition;
constexpr auto LocalRotation = &Transform::LocalRotation;
constexpr auto SetLocalRotation = &Transform::SetLocalRotation;
constexpr auto LocalEuler = &Transform::LocalEulerAngles;
constexpr auto SetLocalEuler = &Transform::SetLocalEulerAngles;
constexpr auto LocalScale = &Transform::LocalScale;
// Named apart from the others because a plain SetLocalScale here would be ambiguous with the
// public functions of that name in the enclosing namespace.
constexpr auto SetLocalScaleOf = &Transform::SetLocalScale;

// Finds the first object of the subtree, self first, whose name satisfies `matches`.
Transform* FindInSubtree(const Transform& transform, bool includeInactive,
                         const std::function<bool(const std::string&)>& matches) {
  // Stays null until a match; it also tells the visitor whether to go on.
  Transform* found = nullptr;
  transform.Owner().VisitComponentsInChildren(includeInactive, [&](Component& component) {
    SceneObject& object = component.Owner();
    // The visit yields every component, so an object with several would be tested several times.
    // Only its transform component counts, which gives one name test per object.
    if (&component == &object.GetTransform() && matches(object.name)) found = &object.GetTransform();
    // False ends the visit at the first match; going on would let a later match overwrite it.
    return found == nullptr;
  });
  return found;
}

}  // namespace

// For a position of (1, 2, 3), SetPositionX(t, 5) writes (5, 2, 3) and SetPositionXZ(t, 5, 7)
// writes (5, 2, 7).
Transform& SetPositionX(Transform& t, float x) { return SetAxes<Position, SetPosition, X>(t, x); }
Transform& SetPositionY(Transform& t, float y) { return SetAxes<Position, SetPosition, Y>(t, y); }
Transform& SetPositionZ(Transform& t, float z) { return SetAxes<Position, SetPosition, Z>(t, z); }
Transform& SetPositionXY(Transform& t, float x, float y) { return SetAxes<Position, SetPosition, X, Y>(t, x, y); }
Transform& SetPositionXZ(Transform& t, float x, float z) { return SetAxes<Position, SetPosition, X, Z>(t, x, z); }
Transform& SetPositionYZ(Transform& t, float y, float z) { return SetAxes<Position, SetPosition, Y, Z>(t, y, z); }
float GetPositionX(const Transform& t) { return t.Position().x; }
float GetPositionY(const Transform& t) { return t.Position().y; }
float GetPositionZ(const Transform& t) { return t.Position().z; }
Vector2 GetPositionXY(const Transform& t) { return Pair<X, Y>(t.Position()); }
Vector2 GetPositionXZ(const Transform& t) { return Pair<X, Z>(t.Position()); }
Vector2 GetPositionYZ(const Transform& t) { return Pair<Y, Z>(t.Position()); }

// A changed component generally leaves the quaternion off unit length, and the transform
// normalizes it, so the value read back can differ from the one set. Setting x to 1 on the
// identity (0, 0, 0, 1) hands on (1, 0, 0, 1), which becomes about (0.707, 0, 0, 0.707). Setting
// components one after another is therefore not the same as setting a whole quaternion.
Transform& SetRotationX(Transform& t, float x) { return SetAxes<Rotation, SetRotation, X>(t, x); }
Transform& SetRotationY(Transform& t, float y) { return SetAxes<Rotation, SetRotation, Y>(t, y); }
Transform& SetRotationZ(Transform& t, float z) { return SetAxes<Rotation, SetRotation, Z>(t, z); }
Transform& SetRotationW(Transform& t, float w) { return SetAxes<Rotation, SetRotation, W>(t, w); }
float GetRotationX(const Transform& t) { return t.Rotation().x; }
float GetRotationY(const Transform& t) { return t.Rotation().y; }
float GetRotationZ(const Transform& t) { return t.Rotation().z; }
float GetRotationW(const Transform& t) { return t.Rotation().w; }

// The untouched angles are written back as EulerAngles() reports them at that moment. A two-axis
// setter does this once, whereas two single-axis calls read the angles back in between.
Transform& SetEulerAnglesX(Transform& t, float x) { return SetAxes<Euler, SetEuler, X>(t, x); }
Transform& SetEulerAnglesY(Transform& t, float y) { return SetAxes<Euler, SetEuler, Y>(t, y); }
Transform& SetEulerAnglesZ(Transform& t, float z) { return SetAxes<Euler, SetEuler, Z>(t, z); }
Transform& SetEulerAnglesXY(Transform& t, float x, float y) { return SetAxes<Euler, SetEuler, X, Y>(t, x, y); }
Transform& SetEulerAnglesXZ(Transform& t, float x, float z) { return SetAxes<Euler, SetEuler, X, Z>(t, x, z); }
Transform& SetEulerAnglesYZ(Transform& t, float y, float z) { return SetAxes<Euler, SetEuler, Y, Z>(t, y, z); }
float GetEulerAnglesX(const Transform& t) { return t.EulerAngles().x; }
float GetEulerAnglesY(const Transform& t) { return t.EulerAngles().y; }
float GetEulerAnglesZ(const Transform& t) { return t.EulerAngles().z; }
Vector2 GetEulerAnglesXY(const Transform& t) { return Pair<X, Y>(t.EulerAngles()); }
Vector2 GetEulerAnglesXZ(const Transform& t) { return Pair<X, Z>(t.EulerAngles()); }
Vector2 GetEulerAnglesYZ(const Transform& t) { return Pair<Y, Z>(t.EulerAngles()); }

// The local families work like the world ones but relative to the parent, so the same numbers
// place the object elsewhere under another parent.
Transform& SetLocalPositionX(Transform& t, float x) { return SetAxes<LocalPosition, SetLocalPosition, X>(t, x); }
Transform& SetLocalPositionY(Transform& t, float y) { return SetAxes<LocalPosition, SetLocalPosition, Y>(t, y); }
Transform& SetLocalPositionZ(Transform& t, float z) { return SetAxes<LocalPosition, SetLocalPosition, Z>(t, z); }
Transform& SetLocalPositionXY(Transform& t, float x, float y) {
  return SetAxes<LocalPosition, SetLocalPosition, X, Y>(t, x, y);
}
Transform& SetLocalPositionXZ(Transform& t, float x, float z) {
  return SetAxes<LocalPosition, SetLocalPosition, X, Z>(t, x, z);
}
Transform& SetLocalPositionYZ(Transform& t, float y, float z) {
  return SetAxes<LocalPosition, SetLocalPosition, Y, Z>(t, y, z);
}
float GetLocalPositionX(const Transform& t) { return t.LocalPosition().x; }
float GetLocalPositionY(const Transform& t) { return t.LocalPosition().y; }
float GetLocalPositionZ(const Transform& t) { return t.LocalPosition().z; }
Vector2 GetLocalPositionXY(const Transform& t) { return Pair<X, Y>(t.LocalPosition()); }
Vector2 GetLocalPositionXZ(const Transform& t) { return Pair<X, Z>(t.LocalPosition()); }
Vector2 GetLocalPositionYZ(const Transform& t) { return Pair<Y, Z>(t.LocalPosition()); }

Transform& SetLocalRotationX(Transform& t, float x) { return SetAxes<LocalRotation, SetLocalRotation, X>(t, x); }
Transform& SetLocalRotationY(Transform& t, float y) { return SetAxes<LocalRotation, SetLocalRotation, Y>(t, y); }
Transform& SetLocalRotationZ(Transform& t, float z) { return SetAxes<LocalRotation, SetLocalRotation, Z>(t, z); }
Transform& SetLocalRotationW(Transform& t, float w) { return SetAxes<LocalRotation, SetLocalRotation, W>(t, w); }
float GetLocalRotationX(const Transform& t) { return t.LocalRotation().x; }
float GetLocalRotationY(const Transform& t) { return t.LocalRotation().y; }
float GetLocalRotationZ(const Transform& t) { return t.LocalRotation().z; }
float GetLocalRotationW(const Transform& t) { return t.LocalRotation().w; }

Transform& SetLocalEulerAnglesX(Transform& t, float x) { return SetAxes<LocalEuler, SetLocalEuler, X>(t, x); }
Transform& SetLocalEulerAnglesY(Transform& t, float y) { return SetAxes<LocalEuler, SetLocalEuler, Y>(t, y); }
Transform& SetLocalEulerAnglesZ(Transform& t, float z) { return SetAxes<LocalEuler, SetLocalEuler, Z>(t, z); }
Transform& SetLocalEulerAnglesXY(Transform& t, float x, float y) {
  return SetAxes<LocalEuler, SetLocalEuler, X, Y>(t, x, y);
}
Transform& SetLocalEulerAnglesXZ(Transform& t, float x, float z) {
  return SetAxes<LocalEuler, SetLocalEuler, X, Z>(t, x, z);
}
Transform& SetLocalEulerAnglesYZ(Transform& t, float y, float z) {
  return SetAxes<LocalEuler, SetLocalEuler, Y, Z>(t, y, z);
}
float GetLocalEulerAnglesX(const Transform& t) { return t.LocalEulerAngles().x; }
float GetLocalEulerAnglesY(const Transform& t) { return t.LocalEulerAngles().y; }
float GetLocalEulerAnglesZ(const Transform& t) { return t.LocalEulerAngles().z; }
Vector2 GetLocalEulerAnglesXY(const Transform& t) { return Pair<X, Y>(t.LocalEulerAngles()); }
Vector2 GetLocalEulerAnglesXZ(const Transform& t) { return Pair<X, Z>(t.LocalEulerAngles()); }
Vector2 GetLocalEulerAnglesYZ(const Transform& t) { return Pair<Y, Z>(t.LocalEulerAngles()); }

// Scale has only a local family here; the ancestors' scales are not taken into account.
// CounteractLocalScale does that.
Transform& SetLocalScaleX(Transform& t, float x) { return SetAxes<LocalScale, SetLocalScaleOf, X>(t, x); }
Transform& SetLocalScaleY(Transform& t, float y) { return SetAxes<LocalScale, SetLocalScaleOf, Y>(t, y); }
Transform& SetLocalScaleZ(Transform& t, float z) { return SetAxes<LocalScale, SetLocalScaleOf, Z>(t, z); }
Transform& SetLocalScaleXY(Transform& t, float x, float y) {
  return SetAxes<LocalScale, SetLocalScaleOf, X, Y>(t, x, y);
}
Transform& SetLocalScaleXZ(Transform& t, float x, float z) {
  return SetAxes<LocalScale, SetLocalScaleOf, X, Z>(t, x, z);
}
Transform& SetLocalScaleYZ(Transform& t, float y, float z) {
  return SetAxes<LocalScale, SetLocalScaleOf, Y, Z>(t, y, z);
}
Transform& SetLocalScale(Transform& t, float uniformScale) {
  t.SetLocalScale({uniformScale, uniformScale, uniformScale});
  return t;
}
// The components may differ, whatever the parameter's name says.
Transform& SetLocalScale(Transform& t, const Vector3& uniformScale) {
  t.SetLocalScale(uniformScale);
  return t;
}
float GetLocalScaleX(const Transform& t) { return t.LocalScale().x; }
float GetLocalScaleY(const Transform& t) { return t.LocalScale().y; }
float GetLocalScaleZ(const Transform& t) { return t.LocalScale().z; }
Vector2 GetLocalScaleXY(const Transform& t) { return Pair<X, Y>(t.LocalScale()); }
Vector2 GetLocalScaleXZ(const Transform& t) { return Pair<X, Z>(t.LocalScale()); }
Vector2 GetLocalScaleYZ(const Transform& t) { return Pair<Y, Z>(t.LocalScale()); }

Transform& ResetPosition(Transform& t) {
  t.SetPosition(Vector3::zero);
  return t;
}
Transform& ResetLocalPosition(Transform& t) {
  t.SetLocalPosition(Vector3::zero);
  return t;
}
Transform& ResetRotation(Transform& t) {
  t.SetRotation(Quaternion::identity);
  return t;
}
Transform& ResetLocalRotation(Transform& t) {
  t.SetLocalRotation(Quaternion::identity);
  return t;
}
Transform& ResetLocalScale(Transform& t) {
  t.SetLocalScale(Vector3::one);
  return t;
}
// The calls run from the inside out. Scale is reset locally even here, so under a parent of scale
// 2 the object still ends up twice its own size.
Transform& Reset(Transform& t) { return ResetLocalScale(ResetRotation(ResetPosition(t))); }
Transform& ResetLocal(Transform& t) { return ResetLocalScale(ResetLocalRotation(ResetLocalPosition(t))); }

Transform& SetParentAndResetLocal(Transform& t, Transform* parent) {
  // Must come before the reset: the move keeps the world placement by rewriting the local values,
  // which would undo a reset done earlier.
  t.SetParent(parent);
  return ResetLocal(t);
}

// Only position and rotation follow the flag. With the flag set, the two objects coincide in place
// and direction but can differ in size when their parents are scaled differently.
Transform& CopyTrans(Transform& t, const Transform& source, bool isWordSpace) {
  if (isWordSpace) {
    t.SetPosition(source.Position());
    t.SetRotation(source.Rotation());
  } else {
    t.SetLocalPosition(source.LocalPosition());
    t.SetLocalRotation(source.LocalRotation());
  }
  t.SetLocalScale(source.LocalScale());
  return t;
}

Component& GetOrAddComponent(Transform& t, const Type& type) {
  SceneObject& object = t.Owner();
  // Makes repeated calls give the same component instead of adding another.
  if (Component* found = object.GetComponent(type)) return *found;
  return object.AddComponent(type);
}

// The lambda keeps a view of the name, not a copy, which holds because the search ends before this
// call returns. The match is case-sensitive.
Transform* FindInAllChildFuzzy(const Transform& t, std::string_view name, bool includeInactive) {
  return FindInSubtree(t, includeInactive, [name](const std::string& own) { return own.find(name) != own.npos; });
}

// Case-sensitive as well. Unlike the fuzzy search, an empty name matches only an object whose own
// name is empty.
Transform* FindInAllChild(const Transform& t, std::string_view name, bool includeInactive) {
  return FindInSubtree(t, includeInactive, [name](const std::string& own) { return own == name; });
}

Transform* ForeachChild(Transform* t, const ActionOf<Transform&>& action) {
  // Takes a pointer, so null is accepted and handed back.
  if (!t || t->ChildCount() == 0 || !action) return t;
  // By index, read anew at each step, so that an action may remove children.
  for (int index = t->ChildCount() - 1; index >= 0; --index) {
    // The action may have removed more than its own child. With 4 children, if the call for index
    // 3 removes three of them, indices 2 and 1 are skipped and the last one left is visited at
    // index 0.
    if (index < t->ChildCount()) action(t->GetChild(index));
  }
  return t;
}

Transform& UpdateChild(Transform& t, int count, const ActionOf<int, Transform&>& updater) {
  // Without a first child there is nothing to copy from.
  if (t.ChildCount() == 0) return t;
  // Fixes which object serves as the model before the updater runs, since the updater could
  // reorder the children.
  const Ref<SceneObject> model = t.GetChild(0).Owner();
  int index = 0;
  // Reuse phase: stops at `count` or at the last existing child. The child count is read anew each
  // time because the updater may change it.
  for (; index < count && index < t.ChildCount(); ++index) {
    Transform& child = t.GetChild(index);
    child.Owner().SetActive(true);
    updater(index, child);
  }
  // `index` carries on from the reuse phase: with 2 children and a count of 5, indices 0 and 1 are
  // reused and 2, 3 and 4 are copies.
  if (t.ChildCount() < count) {
    for (; index < count; ++index) {
      // Copying happens after the updater has handled the existing children, so a copy starts from
      // the model's updated state. The updater should set everything that differs between entries.
      SceneObject& copy = Instantiate(*model, &t);
      copy.SetActive(true);
      updater(index, copy.GetTransform());
    }
  } else {
    // A negative count is taken as 0, which keeps GetChild from getting a negative index. With 5
    // children and a count of 3, children 3 and 4 are switched off; a count of 0 switches off all,
    // including the first, which still serves as the model in a later call.
    for (int rest = count < 0 ? 0 : count; rest < t.ChildCount(); ++rest) t.GetChild(rest).Owner().SetActive(false);
  }
  return t;
}

Transform& DestroyAllChild(Transform& t) {
  // Destruction waits for the end of the frame, so the children are still attached when this
  // returns, and an UpdateChild in the same frame would reuse them.
  for (int index = t.ChildCount() - 1; index >= 0; --index) Destroy(t.GetChild(index).Owner());
  return t;
}

Vector3 CounteractLocalScale(Transform& t) { return CounteractLocalScale(t, Vector3::one); }

Vector3 CounteractLocalScale(Transform& t, const Vector3& scaleTo) {
  // The transform's present local scale plays no part in the result, so repeating the call with
  // unchanged ancestors gives the same scale.
  t.SetLocalScale(CounteractLocalScaleRecursion(t, scaleTo));
  return t.LocalScale();
}

// A loop over the ancestors, with the by-value `scale` as running quotient. With a parent of scale
// 2 and a grandparent of scale 4, a wanted scale of 1 becomes 0.5 and then 0.125, and 0.125 * 2 *
// 4 is 1 again. At the root it comes back unchanged.
Vector3 CounteractLocalScaleRecursion(const Transform& t, Vector3 scale) {
  for (const Transform* node = t.Parent(); node; node = node->Parent()) {
    const Vector3 by = node->LocalScale();
    scale = {scale.x / by.x, scale.y / by.y, scale.z / by.z};
  }
  return scale;
}

Vector2 ScreenPos(const Transform& t) {
  const Vector3 screen = Require(Camera::Main()).WorldToScreenPoint(t.Position());
  // Depth is dropped, so the result does not tell whether the point lies in front of the camera;
  // IsInView tests that.
  return {screen.x, screen.y};
}

Vector2 ScreenPosRate(const Transform& t) {
  const Vector2 screen = ScreenPos(t);
  // Not clamped: on a 1920 x 1080 screen, (480, 270) gives (0.25, 0.25), and points off the screen
  // fall outside 0..1.
  return {screen.x / static_cast<float>(Display::ScreenWidth()),
          screen.y / static_cast<float>(Display::ScreenHeight())};
}

bool IsInView(const Transform& t, const Camera& camera) {
  const Vector3 position = t.Position();
  const Vector3 viewport = camera.WorldToViewportPoint(position);
  // The viewport test alone is not enough, because a point behind a perspective camera can also
  // project into 0..1. A positive dot product with the forward direction rules that out; a point
  // exactly at the camera's position fails it. Only the position is tested, not the object's
  // extent or whether something hides it.
  const Vector3 toPoint = (position - camera.GetTransform().Position()).Normalized();
  return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1 &&
         Vector3::Dot(camera.GetTransform().Forward(), toPoint) > 0;
}

std::string Path(const Transform& t) {
  std::string path = "/" + t.Owner().name;
  // Builds from the leaf upwards by prepending: "/c", then "/b/c", then "/a/b/c". Names are not
  // escaped and siblings may share one, so a path need not identify a single object.
  for (const Transform* node = t.Parent(); node; node = node->Parent()) path = "/" + node->Owner().name + path;
  return path;
}

Transform& Root(Transform& t) {
  // A pointer, since a reference could not be moved on to the parent.
  Transform* node = &t;
  while (Transform* parent = node->Parent()) node = parent;
  return *node;
}

int Depth(const Transform& t) {
  int depth = 0;
  // Starts at the parent, so the transform itself is not counted: "/a/b/c" has depth 2.
  for (const Transform* node = t.Parent(); node; node = node->Parent()) ++depth;
  return depth;
}

}  // namespace Zyn::Extension::TransformExtension
