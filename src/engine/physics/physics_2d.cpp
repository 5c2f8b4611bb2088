/*
 * Answers ray and overlap queries against the Box2D world held by World2D, and forwards stepping,
 * gravity and layer settings to it. Box2D calls back once per fixture, and a collider can own
 * several, so both query paths map fixtures to colliders, filter them by trigger setting and
 * layer, and then remove repeats. Rays keep the nearest hit of each collider, and overlaps are
 * sorted by serial. The trigger flag is separate from the 3D one.
 */
#include "engine/physics/physics_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/world_2d.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

bool hitTriggers = true;
// Rays of no stated length reach this far.
constexpr float kReach = 1e4f;

void CheckLayer(int layer, const char* name) {
  if (layer < 0 || layer > 31) throw ArgumentOutOfRangeError("a layer is 0 to 31", name);
}

// Layer n is accepted when bit n of the mask is set: mask 6 (binary 110) takes layers 1 and 2. A
// fixture without a collider is turned away before anything is read from it.
bool Accepts(const Collider2D* collider, int layerMask) {
  if (!collider) return false;
  if (!hitTriggers && collider->IsTrigger()) return false;
  return (static_cast<uint32_t>(layerMask) >> collider->Owner().Layer()) & 1u;
}

// Repeats must be adjacent for std::unique to remove them, so the sort comes first.
std::vector<Collider2D*> InOrder(std::vector<Collider2D*> found) {
  std::sort(found.begin(), found.end(),
            [](const Collider2D* a, const Collider2D* b) { return World2D::Serial(*a) < World2D::Serial(*b); });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::vector<RaycastHit2D> Cast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                               bool all) {
  const Vector2 unit = direction.Normalized();
  if (unit.SqrMagnitude() == 0 || !(distance > 0)) return {};
  // Caps infinity as well as longer finite distances. An infinite length times a zero component of
  // the direction would be NaN and spoil the end point.
  const float length = std::min(distance, kReach);
  struct Hits : b2RayCastCallback {
    int layerMask;
    bool all;
    float length;
    std::vector<RaycastHit2D> hits;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D* collider = World2D::Get().ColliderOf(fixture);
      // To Box2D, -1 means to ignore this fixture and carry on with the ray as it is, so a
      // filtered collider does not block those behind it.
      if (!Accepts(collider, layerMask)) return -1;
      RaycastHit2D hit{.point = {point.x, point.y},
                       .normal = {normal.x, normal.y},
                       .distance = fraction * length,
                       .collider = collider,
                       .rigidbody = collider->AttachedRigidbody()};
      if (all) {
        hits.push_back(hit);
        // Returning 1 leaves the ray at full length, so farther fixtures are still reported.
        return 1;
      }
      hits.assign(1, hit);
      // Clips the ray at this hit. Later reports can only be nearer, which is why replacing the
      // single stored hit leaves the nearest.
      return fraction;
    }
  } hits;
  hits.layerMask = layerMask;
  hits.all = all;
  hits.length = length;
  const b2Vec2 from(origin.x, origin.y);
  World2D::Get().Box().RayCast(&hits, from, from + length * b2Vec2(unit.x, unit.y));
  // Box2D reports fixtures in no set order, so sorting must come before the loop below, which
  // keeps the first hit it sees for each collider.
  std::stable_sort(hits.hits.begin(), hits.hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  std::vector<RaycastHit2D> unique;
  for (const RaycastHit2D& hit : hits.hits) {
    if (std::none_of(unique.begin(), unique.end(),
                     [&](const RaycastHit2D& kept) { return kept.collider == hit.collider; })) {
      unique.push_back(hit);
    }
  }
  return unique;
}

// The colliders whose shapes `test` accepts, among those whose boxes meet `box`.
template <class Test>
std::vector<Collider2D*> Query(const b2AABB& box, int layerMask, Test test) {
  // The box search yields candidates whose bounds meet the box; the exact test then decides. The
  // test is held by pointer, which is sound because QueryAABB finishes before this function
  // returns.
  struct Found : b2QueryCallback {
    Test* test;
    int layerMask;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      Collider2D* collider = World2D::Get().ColliderOf(fixture);
      if (Accepts(collider, layerMask) && (*test)(*fixture)) found.push_back(collider);
      // Goes on with the search; false would end it at the first fixture.
      return true;
    }
  } found;
  found.test = &test;
  found.layerMask = layerMask;
  World2D::Get().Box().QueryAABB(&found, box);
  return InOrder(std::move(found.found));
}

}  // namespace

void Physics2D::Step(float fixedDeltaTime) { World2D::Get().Step(fixedDeltaTime); }
void Physics2D::SyncTransforms() { World2D::Get().Sync(); }

Vector2 Physics2D::Gravity() { return World2D::Get().Gravity(); }
void Physics2D::SetGravity(const Vector2& gravity) { World2D::Get().SetGravity(gravity); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  CheckLayer(a, "a");
  CheckLayer(b, "b");
  World2D::Get().SetLayersMeet(a, b, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  CheckLayer(a, "a");
  CheckLayer(b, "b");
  return !World2D::Get().LayersMeet(a, b);
}

bool Physics2D::QueriesHitTriggers() { return hitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { hitTriggers = hit; }

std::optional<RaycastHit2D> Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                               int layerMask) {
  std::vector<RaycastHit2D> hits = Cast(origin, direction, distance, layerMask, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask) {
  return Cast(origin, direction, distance, layerMask, true);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& point, float radius, int layerMask) {
  b2CircleShape circle;
  circle.m_p = b2Vec2(point.x, point.y);
  // A negative, NaN or infinite radius becomes 0, which leaves a single point to test.
  circle.m_radius = std::isfinite(radius) && radius > 0 ? radius : 0;
  b2AABB box;
  // The circle's centre is already in world space, so its own transform does nothing; the
  // fixture's shape still needs that of its body.
  const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
  circle.ComputeAABB(&box, identity, 0);
  return Query(box, layerMask, [&](const b2Fixture& fixture) {
    return b2TestOverlap(&circle, 0, fixture.GetShape(), 0, identity, fixture.GetBody()->GetTransform());
  });
}

Collider2D* Physics2D::OverlapCircle(const Vector2& point, float radius, int layerMask) {
  std::vector<Collider2D*> found = OverlapCircleAll(point, radius, layerMask);
  // The list is in order of making, so the front is the earliest-made collider, not the closest.
  return found.empty() ? nullptr : found.front();
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
  const b2Vec2 at(point.x, point.y);
  b2AABB box;
  // A box of no size still finds the fixtures whose bounds contain the point.
  box.lowerBound = at;
  box.upperBound = at;
  std::vector<Collider2D*> found =
      Query(box, layerMask, [&](const b2Fixture& fixture) { return fixture.TestPoint(at); });
  return found.empty() ? nullptr : found.front();
}

}  // namespace Engine
