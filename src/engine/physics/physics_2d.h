#pragma once

// The 2D physics world as a whole: its step, settings and queries. Main thread only. Queries see the world as the last
// step (or `SyncTransforms`) left it; overlaps come in the order the colliders were made, hits by distance.

#include <limits>
#include <optional>
#include <vector>

#include "core/maths/vector2.h"
#include "engine/physics/fwd.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit_2d.h"

namespace Engine {

class Physics2D {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  /// One step of `fixedDeltaTime` seconds, then the contact reports; as `Physics::Step`.
  static void Step(float fixedDeltaTime);
  static void SyncTransforms();

  /// (0, -9.81) until set.
  static Vector2 Gravity();
  static void SetGravity(const Vector2& gravity);

  /// The 2D layer matrix, apart from the 3D one. Layers are 0 to 31; others raise ArgumentOutOfRangeError.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  /// The nearest 2D collider along the ray; a ray that starts inside a collider does not meet it.
  static std::optional<RaycastHit2D> Raycast(const Vector2& origin, const Vector2& direction, float distance = Infinity,
                                             int layerMask = AllLayers);
  static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                              float distance = Infinity, int layerMask = AllLayers);
  /// The 2D colliders that overlap the circle, each once.
  static std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius, int layerMask = AllLayers);
  /// The first of them, or null.
  static Collider2D* OverlapCircle(const Vector2& point, float radius, int layerMask = AllLayers);
  static Collider2D* OverlapPoint(const Vector2& point, int layerMask = AllLayers);
};

}  // namespace Engine
