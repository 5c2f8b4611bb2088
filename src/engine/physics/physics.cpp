/*
 * Answers ray, sweep and overlap queries against the Bullet world held by World3D, and passes
 * stepping, gravity and layer settings on to it. A query builds a callback object on the stack and
 * hands it to Bullet, which calls back with candidates; the broadphase group and then Accepts
 * decide which of them count. ColliderAt turns Bullet's objects back into colliders, so results
 * hold engine objects. The trigger setting is the one piece of state kept here, and it applies to
 * the queries of all callers.
 */
#include "engine/physics/physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_3d.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

bool hitTriggers = true;

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

void CheckLayer(int layer, const char* name) {
  if (layer < 0 || layer > 31) throw ArgumentOutOfRangeError("a layer is 0 to 31", name);
}

// Tests the bit of the mask that belongs to the owner's layer: for layer 5 and mask 0x20, 0x20 >>
// 5 is 1 and the collider passes, while mask 0x10 gives 0. The null test has to come first, as the
// lookup by Bullet object may yield no collider.
bool Accepts(const Collider* collider, int layerMask) {
  if (!collider) return false;
  if (!hitTriggers && collider->IsTrigger()) return false;
  return (static_cast<uint32_t>(layerMask) >> collider->Owner().Layer()) & 1u;
}

// Bodies without solid colliders sit in the broadphase in group 0, where nothing is to find them.
bool Findable(const btBroadphaseProxy* proxy) { return proxy->m_collisionFilterGroup != 0; }

// How far a query may reach: `maxDistance`, but no further than the world's bounds, so that the fractions Bullet
// works with keep their precision.
float Reach(btCollisionWorld& world, const btVector3& from, float maxDistance) {
  btVector3 min, max;
  world.getBroadphase()->getBroadphaseAabb(min, max);
  float reach = 0;
  // The three low bits of the counter choose max or min on x, y and z, so corner 5 (binary 101) is
  // max x, min y, max z. The farthest corner bounds how far anything in the world can be from the
  // start.
  for (int corner = 0; corner < 8; ++corner) {
    const btVector3 point(corner & 1 ? max.x() : min.x(), corner & 2 ? max.y() : min.y(),
                          corner & 4 ? max.z() : min.z());
    reach = std::max(reach, (point - from).length());
  }
  // The extra unit puts the end past the farthest corner and keeps the length above zero. With
  // bounds of -10 to 10 on each axis and a start at the origin, the reach is about 18.3: an
  // infinite distance becomes 18.3, and a distance of 5 stays 5.
  reach += 1;
  return std::isfinite(maxDistance) ? std::min(maxDistance, reach) : reach;
}

// Collects hits in one of two modes, steered by the fraction handed back to Bullet. That fraction
// is where the ray now ends: lowering it drops everything farther away, and leaving it alone keeps
// the whole ray in play.
struct RayQuery : btCollisionWorld::RayResultCallback {
  int layerMask = AllLayers;
  bool all = false;
  std::vector<RaycastHit> hits;
  btVector3 from, to;
  float length = 0;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return Findable(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // Without local shape info there is no part index to pass on, and -1 says so to ColliderAt.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = World3D::Get().ColliderAt(result.m_collisionObject, child);
    // A rejected collider must not shorten the ray, or it would hide accepted ones behind it;
    // hence the unchanged fraction.
    if (!Accepts(collider, layerMask)) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    RaycastHit hit;
    hit.point = FromBullet(from.lerp(to, result.m_hitFraction));
    // A zero normal is passed through as it is, since normalizing it would divide by zero.
    hit.normal = FromBullet(normal.length2() > 0 ? normal.normalized() : normal);
    // Fractions run from 0 to 1 over the clipped length, so 0.25 of a length of 20 is a distance
    // of 5.
    hit.distance = result.m_hitFraction * length;
    hit.collider = collider;
    hit.rigidbody = collider->AttachedRigidbody();
    if (all) {
      hits.push_back(hit);
      return m_closestHitFraction;
    }
    // Replaces the earlier hit. Bullet reports only hits within the current closest fraction, so
    // the latest one is the nearest so far.
    hits.assign(1, hit);
    m_collisionObject = result.m_collisionObject;
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
  }
};

// Normalizes the direction first, so that fractions times the length are world distances. The
// negated comparison also turns away a NaN distance, which `maxDistance <= 0` would let through.
std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, int layerMask, bool all) {
  const Vector3 direction = ray.direction.Normalized();
  if (direction.SqrMagnitude() == 0 || !(maxDistance > 0)) return {};
  btCollisionWorld& world = World3D::Get().Bullet();
  RayQuery query;
  query.layerMask = layerMask;
  query.all = all;
  query.from = ToBullet(ray.origin);
  query.length = Reach(world, query.from, maxDistance);
  query.to = query.from + ToBullet(direction) * query.length;
  world.rayTest(query.from, query.to, query);
  std::vector<RaycastHit>& hits = query.hits;
  if (all) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A mesh reports each triangle it is met at: keep each collider's nearest.
    std::vector<RaycastHit> unique;
    // The hits are sorted by now, so the first one seen for a collider is its nearest: A at 2, B
    // at 3 and A at 5 become A at 2 and B at 3.
    for (const RaycastHit& hit : hits) {
      if (std::none_of(unique.begin(), unique.end(),
                       [&](const RaycastHit& kept) { return kept.collider == hit.collider; })) {
        unique.push_back(hit);
      }
    }
    return unique;
  }
  return hits;
}

// Keeps the nearest hit of a swept shape, narrowing the closest fraction with each accepted hit as
// the nearest-hit ray does.
struct SweepQuery : btCollisionWorld::ConvexResultCallback {
  int layerMask = AllLayers;
  std::optional<RaycastHit> hit;
  float length = 0;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return Findable(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = World3D::Get().ColliderAt(result.m_hitCollisionObject, child);
    // A fraction of 0 means the shape already touches the collider at the start. Handing back the
    // unchanged fraction lets the sweep go on to what lies beyond.
    if (!Accepts(collider, layerMask) || result.m_hitFraction <= 0) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    RaycastHit made;
    made.point = FromBullet(result.m_hitPointLocal);
    made.normal = FromBullet(normal.length2() > 0 ? normal.normalized() : normal);
    made.distance = result.m_hitFraction * length;
    made.collider = collider;
    made.rigidbody = collider->AttachedRigidbody();
    hit = made;
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
  }
};

// Gathers the collider behind each reported contact point. One collider may be added several
// times, and Overlap removes the repeats.
struct OverlapQuery : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* query = nullptr;
  int layerMask = AllLayers;
  std::vector<Collider*> found;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return Findable(proxy); }

  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* wrap0, int, int index0,
                           const btCollisionObjectWrapper* wrap1, int, int index1) override {
    // The probe can be on either side of the pair, so the other side, with its own index, is the
    // one to look up.
    const bool first = wrap0->getCollisionObject() == query;
    Collider* collider = World3D::Get().ColliderAt(first ? wrap1->getCollisionObject() : wrap0->getCollisionObject(),
                                                   first ? index1 : index0);
    if (Accepts(collider, layerMask)) found.push_back(collider);
    // Bullet's contact test does not use this value.
    return 0;
  }
};

// Tests a temporary object against the world without adding it, so the world is left as it was.
// The shape is borrowed and must outlive the call.
std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, int layerMask) {
  btCollisionWorld& world = World3D::Get().Bullet();
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  OverlapQuery query;
  query.query = &probe;
  query.layerMask = layerMask;
  world.contactTest(&probe, query);
  std::vector<Collider*>& found = query.found;
  // Sorting by serial puts repeats side by side, which std::unique needs, and makes the order
  // independent of addresses: serials 7, 3, 7 become 3, 7.
  std::sort(found.begin(), found.end(),
            [](const Collider* a, const Collider* b) { return World3D::Serial(*a) < World3D::Serial(*b); });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

// Gives Bullet a usable size whatever the caller passes: 0.5 stays 0.5, while 0, -2, NaN and
// infinity all become 0.0001.
float Positive(float value) { return std::isfinite(value) && value > 1e-4f ? value : 1e-4f; }

}  // namespace

void Physics::Step(float fixedDeltaTime) { World3D::Get().Step(fixedDeltaTime); }
void Physics::SyncTransforms() { World3D::Get().Sync(); }

Vector3 Physics::Gravity() { return World3D::Get().Gravity(); }
void Physics::SetGravity(const Vector3& gravity) { World3D::Get().SetGravity(gravity); }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  CheckLayer(a, "a");
  CheckLayer(b, "b");
  // World3D stores whether layers meet, the opposite of ignoring, so the flag is inverted here and
  // again when it is read.
  World3D::Get().SetLayersMeet(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  CheckLayer(a, "a");
  CheckLayer(b, "b");
  return !World3D::Get().LayersMeet(a, b);
}

bool Physics::QueriesHitTriggers() { return hitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { hitTriggers = hit; }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  // In this mode the list holds one hit at most.
  std::vector<RaycastHit> hits = Cast(ray, maxDistance, layerMask, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           int layerMask) {
  return Raycast(Ray{origin, direction}, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  return Cast(ray, maxDistance, layerMask, true);
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance, int layerMask) {
  const Vector3 unit = direction.Normalized();
  if (unit.SqrMagnitude() == 0 || !(maxDistance > 0)) return std::nullopt;
  btCollisionWorld& world = World3D::Get().Bullet();
  btSphereShape sphere(Positive(radius));
  SweepQuery query;
  query.layerMask = layerMask;
  const btVector3 from = ToBullet(origin);
  // The same length sets the end of the sweep and scales the fractions back into distances, so
  // both must use this value.
  query.length = Reach(world, from, maxDistance);
  const btTransform start(btQuaternion::getIdentity(), from);
  const btTransform end(btQuaternion::getIdentity(), from + ToBullet(unit) * query.length);
  world.convexSweepTest(&sphere, start, end, query);
  return query.hit;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask) {
  btSphereShape sphere(Positive(radius));
  return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBullet(position)), layerMask);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask) {
  // The sign of an extent is dropped before the lower limit applies: (-1, 2, 0) becomes (1, 2,
  // 0.0001), a thin plate rather than an empty box.
  btBoxShape box(btVector3(Positive(std::fabs(halfExtents.x)), Positive(std::fabs(halfExtents.y)),
                           Positive(std::fabs(halfExtents.z))));
  box.setMargin(0);
  const btQuaternion rotation(orientation.x, orientation.y, orientation.z, orientation.w);
  return Overlap(box, btTransform(rotation, ToBullet(center)), layerMask);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask) {
  return !OverlapSphere(position, radius, layerMask).empty();
}

}  // namespace Engine
