#pragma once

// The 3D physics world as a whole: its step, its settings and its queries. Main thread only.
//
// The frame loop runs `Step` once per fixed step, after the fixed-step hooks. Queries see the world as the last step
// (or `SyncTransforms`) left it, with the colliders and bodies enabled since; a transform moved since then counts
// from the next step. Queries take a layer mask over the layers of the colliders' objects, and meet triggers unless
// `SetQueriesHitTriggers(false)`. Results come in a fixed order: hits by distance, overlaps by the order in which the
// colliders were made.

#include <limits>
#include <optional>
#include <vector>

#include "core/maths/quaternion.h"
#include "core/maths/ray.h"
#include "core/maths/vector3.h"
#include "engine/physics/fwd.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

namespace Engine {

class Physics {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  /// One step of `fixedDeltaTime` seconds: every moved transform is brought into the world, the bodies move, dynamic
  /// bodies write their poses to their transforms, and then the contacts are reported (see
  /// "engine/physics/contact_listener.h"). A step inside a contact report raises InvalidOperationError; a negative
  /// or non-finite time raises ArgumentOutOfRangeError.
  static void Step(float fixedDeltaTime);
  /// Brings moved transforms into the world now, for queries between steps.
  static void SyncTransforms();

  /// (0, -9.81, 0) until set.
  static Vector3 Gravity();
  static void SetGravity(const Vector3& gravity);

  /// Whether colliders on layers `a` and `b` pass through each other without a report. Layers are 0 to 31; others
  /// raise ArgumentOutOfRangeError. Every pair of layers meets until told otherwise.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  /// The nearest collider along the ray within `maxDistance`; the direction need not be of unit length (a zero one
  /// meets nothing).
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers);
  static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance = Infinity, int layerMask = AllLayers);
  /// Every collider along the ray, nearest first, each once.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers);
  /// The first collider that a sphere of `radius` meets when swept from `origin` along `direction`. Colliders it
  /// overlaps at the start are not met.
  static std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance = Infinity, int layerMask = AllLayers);

  /// The colliders that overlap the sphere or box, each once.
  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers);
  static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation = Quaternion::identity,
                                           int layerMask = AllLayers);
  static bool CheckSphere(const Vector3& position, float radius, int layerMask = AllLayers);
};

}  // namespace Engine
