/*
 * Keeps a Bullet world in step with scene transforms and turns its contact points into enter, stay
 * and exit calls. A collider is either a static with a broadphase object of its own or a child of
 * the nearest rigidbody above it, whose solid and trigger children form two compounds. One step
 * syncs moved transforms into Bullet, applies drag, simulates, writes poses back, gathers touching
 * pairs and only then calls listeners. World versions stored beside each transform tell moves made
 * by code from poses the step wrote. Changes to a body's colliders mark it dirty, and a rebuild
 * must come before its compounds or inertia are relied on.
 */
#include "engine/physics/world_3d.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "core/errors.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_states.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_delivery.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

// Surfaces this close count as touching: Bullet keeps contact points up to 2 cm apart, and a resting body hovers
// within a few millimetres of what it rests on.
constexpr float kTouchDistance = 0.01f;
// Depenetration leaves overlaps smaller than this to the solver.
constexpr float kPenetrationSlop = 1e-4f;
// A pass undoes one overlap, the deepest. A body 0.3 deep in a floor and 0.1 deep in a wall goes
// up by 0.3 in the first pass and 0.1 sideways in the second; a third finds nothing and ends the
// loop early.
constexpr int kDepenetrationPasses = 4;
// No shape is built thinner than this, so that a scale of 0 gives a flat shape rather than a broken one.
constexpr float kMinExtent = 1e-4f;
// An upper limit: thin boxes get half their smallest half extent. A plate 0.02 thick has a half
// extent of 0.01 and so a margin of 0.005.
constexpr float kBoxMargin = 0.04f;
constexpr float kHullMargin = 0.005f;

// Static colliders are looked at for moves in turns of this many a step; those that moved or were added lately, every
// step until they have lain still for `kRestingSteps`.
constexpr int kStaticsPerStep = 1024;
constexpr uint64_t kRestingSteps = 30;
constexpr size_t kFetchAhead = 8;

// Broadphase groups: static colliders never pair with each other; a body without solid colliders pairs with nothing.
constexpr int kMovingGroup = 1;
// Statics use this as their group and its complement as their mask, so two of them fail each
// other's filter (2 & ~2 is 0) while moving bodies pass it.
constexpr int kStaticGroup = 2;

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
btTransform Pose(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
// Infinite and NaN values become the smallest extent too; std::max alone would let infinity
// through to Bullet.
float AtLeast(float value) { return std::isfinite(value) ? std::max(value, kMinExtent) : kMinExtent; }

// The scaled measures a shape is built from: equal keys give equal shapes.
struct ShapeKey {
  ColliderShape::Kind kind = ColliderShape::Kind::None;
  Vector3 measures;  // box: half extents; sphere: radius in x; capsule: radius, half cylinder; meshes: scale
  int direction = 1;
  const PhysicsMesh* mesh = nullptr;
  // Floats are compared exactly and meshes by address, so the slightest change of scale counts as
  // a new shape and has it built again.
  bool operator==(const ShapeKey& other) const {
    return kind == other.kind && measures.x == other.measures.x && measures.y == other.measures.y &&
           measures.z == other.measures.z && direction == other.direction && mesh == other.mesh;
  }
};

// Triangles of one mesh, shared by every static collider that uses it.
struct TriangleMesh {
  std::shared_ptr<const PhysicsMesh> source;
  // Bullet reads the vertices and indices in place through `array`, so neither vector may grow or
  // be freed while the shape lives. The members are declared in order of need: destruction runs
  // backwards, from the shape to the buffers.
  std::vector<float> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> array;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

}  // namespace

struct BodyState;

// What a Bullet object stands for: one static collider, or the solid or trigger children of a body.
struct ObjectLink {
  // A link in use has either `single` or `body` set. Bullet objects carry a pointer to it as their
  // user pointer, so the state that holds it must not move in memory.
  ColliderState* single = nullptr;
  BodyState* body = nullptr;
  bool triggers = false;
};

// The world's record of one collider. It has `body` set when it belongs to a rigidbody and `slot`
// at 0 or more when it is static; it has neither only while it is being moved from one home to the
// other. Bullet shapes point back at it, so its address must stay the same while its shape exists.
struct ColliderState {
  Collider* collider = nullptr;
  Transform* transform = nullptr;
  BodyState* body = nullptr;
  bool trigger = false;
  ShapeKey key;
  std::unique_ptr<btCollisionShape> shape;
  std::shared_ptr<TriangleMesh> triangles;
  // Static colliders only: the object in the broadphase and the place in the list of statics.
  std::unique_ptr<btCollisionObject> object;
  ObjectLink link;
  int slot = -1;
  // The place in `hot`, or -1 when the collider is not there. `lastMove` is the step count at its
  // last move, from which the time it has lain still is worked out.
  int hotSlot = -1;
  uint64_t lastMove = 0;
  uint64_t version = 0;
  // Body children only: the pose relative to the body.
  btTransform local = btTransform::getIdentity();
};

// The world's record of one rigidbody. It is held by pointer in `bodies`, because that list moves
// its entries about on removal while links, colliders and the rigidbody keep the address.
struct BodyState {
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> solid;
  std::unique_ptr<btSphereShape> placeholder;
  std::unique_ptr<btCollisionObject> triggerObject;
  std::unique_ptr<btCompoundShape> triggers;
  // Every collider that belongs to the body; those with a shape are also children of one of the two compounds, in
  // the order of the compound's children.
  std::vector<ColliderState*> members;
  // Index i here must be child i of the compound: contact points name a child by number, and
  // StateAt looks the collider up in these lists.
  std::vector<ColliderState*> solidChildren;
  std::vector<ColliderState*> triggerChildren;
  ObjectLink solidLink;
  ObjectLink triggerLink;
  uint64_t version = 0;
  // Set when a collider joins or changes its measures. Until Rebuild clears it, `members` can hold
  // colliders that are in neither child list and have no shape yet.
  bool dirty = true;
  bool inBullet = false;
  bool writeBack = false;  // a kinematic body moved by MovePosition writes its pose to the transform
  std::optional<Vector3> movePosition;
  std::optional<Quaternion> moveRotation;
  btVector3 velocityBefore{0, 0, 0};
  int slot = -1;
};

namespace {

// The listener calls of the 3D world.
const ContactCalls<ContactListener, Collider, Collision> kCalls{
    .trigger = {&ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay, &ContactListener::OnTriggerExit},
    .collision = {&ContactListener::OnCollisionEnter, &ContactListener::OnCollisionStay,
                  &ContactListener::OnCollisionExit}};

// One touching pair as the step saw it, from the side of `a` (the collider with the lower serial number).
struct PointRecord {
  // Stored from the side of `a`: a report to `b` swaps the two points and turns the normal round.
  btVector3 onA, onB, normalTowardsA;
  float separation;
};

// Holds weak references rather than plain pointers, since a listener may destroy either collider
// before the pair's later reports, and the exit is told in a later step than the last touch.
struct PairRecord {
  uint64_t key = 0;
  uint32_t stamp = 0;
  bool entered = false;
  ContactReport report = ContactReport::None;
  bool trigger = false;
  Ref<Collider> a, b;
  Ref<Rigidbody> bodyA, bodyB;
  std::vector<PointRecord> points;
  btVector3 impulseTowardsA{0, 0, 0};
  btVector3 relativeVelocity{0, 0, 0};  // a's velocity minus b's
};

// What a body moved at when the step began: the solver has taken the approach out of a dynamic body's velocity since;
// a kinematic body's is worked out by the step itself.
btVector3 VelocityAtStart(const BodyState& body) {
  return body.body->isKinematicObject() ? body.body->getLinearVelocity() : body.velocityBefore;
}

// Works for objects this world made: a static points at its own link, a body at `solidLink` and
// its trigger object at `triggerLink`. Shapes differ, as their user pointer is the ColliderState
// itself.
const ObjectLink* LinkOf(const btCollisionObject* object) {
  return object ? static_cast<const ObjectLink*>(object->getUserPointer()) : nullptr;
}

// For a static the child number is ignored, since it has one collider whatever part was hit. For a
// body it picks from the list that matches the compound, and a number outside the list gives null.
ColliderState* StateAt(const ObjectLink* link, int child) {
  if (!link) return nullptr;
  if (link->single) return link->single;
  if (!link->body) return nullptr;
  const std::vector<ColliderState*>& children =
      link->triggers ? link->body->triggerChildren : link->body->solidChildren;
  return child >= 0 && child < Count(children) ? children[child] : nullptr;
}

}  // namespace

struct World3D::Impl {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  // Bit b of layers[a] says that the two layers meet. SetLayersMeet keeps the table symmetrical,
  // which is why Meet looks up one half only. Layers must lie in 0 to 31.
  uint32_t layers[32];
  Vector3 gravity{0, -9.81f, 0};

  struct StaticSlot {
    Transform* transform;
    uint64_t version;
    ColliderState* state;
  };
  std::vector<StaticSlot> statics;
  std::vector<ColliderState*> hot;
  size_t cursor = 0;
  uint64_t steps = 0;
  std::vector<std::unique_ptr<BodyState>> bodies;
  std::map<const PhysicsMesh*, std::weak_ptr<TriangleMesh>> meshes;

  ContactTracker<PairRecord> tracker;
  // The point lists of pairs that exited, for new pairs to fill again without allocating.
  std::vector<std::vector<PointRecord>> sparePoints;
  bool inStep = false;
  bool pushedOut = false;
  // Colliders whose body or static place must be decided again after a walk.
  std::vector<ColliderState*> homeless;

  Impl();

  bool Meet(const ColliderState& a, const ColliderState& b) const {
    const int la = a.collider->Owner().Layer();
    const int lb = b.collider->Owner().Layer();
    return (layers[la] >> lb) & 1u;
  }

  // Shapes.
  ShapeKey KeyOf(const ColliderState& state) const;
  void BuildShape(ColliderState& state, const ShapeKey& key, const ColliderShape& shape);
  std::shared_ptr<TriangleMesh> TrianglesOf(const std::shared_ptr<const PhysicsMesh>& mesh);
  btTransform WorldPoseOf(const ColliderState& state) const;

  // Colliders.
  BodyState* FindBody(const Collider& collider) const;
  void Place(ColliderState& state);
  void Detach(ColliderState& state);
  void AddStatic(ColliderState& state);
  void RemoveStatic(ColliderState& state);
  void MakeStaticObject(ColliderState& state);
  void DropStaticObject(ColliderState& state);
  void UpdateStatic(ColliderState& state);
  void AttachToBody(ColliderState& state, BodyState& body);
  void WakeAround(const btVector3& min, const btVector3& max);

  // Bodies.
  void Rebuild(BodyState& body);
  void RemoveFromBullet(BodyState& body);
  void AddToBullet(BodyState& body);
  void ApplySettings(BodyState& body);
  void SyncBody(BodyState& body);
  void SyncChildren(BodyState& body);
  /// Whether it moved the body.
  bool Depenetrate(BodyState& body);
  void SetBodyPose(BodyState& body, const btTransform& pose, bool teleport);
  void FlushDirty();
  void MakeHot(ColliderState& state);
  void DropHot(ColliderState& state);
  bool CheckStatic(ColliderState& state);
  /// Brings moved transforms into the world: all of them, or the statics by turns.
  void Sync(bool everything);

  // Contacts.
  void Gather();
  void Dispatch();
  void Report(PairRecord& pair);
};

namespace {

// Bullet's pair callbacks are plain functions with no room for a context, so they reach the layer
// table through this pointer. They let pairs through while it is null.
World3D::Impl* TheImpl = nullptr;

// Bullet asks this for children of compounds. Shapes built for colliders carry their state; a
// compound carries none and is let through, so that its children are asked about in turn.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* stateA = static_cast<const ColliderState*>(a->getUserPointer());
  const auto* stateB = static_cast<const ColliderState*>(b->getUserPointer());
  return !stateA || !stateB || !TheImpl || TheImpl->Meet(*stateA, *stateB);
}

// Decides only between two single colliders. A pair with a body in it goes through, because the
// body's children may lie on different layers; ShapesMeet sorts those out child by child.
bool ObjectsMeet(const btCollisionObject* a, const btCollisionObject* b) {
  const ObjectLink* linkA = LinkOf(a);
  const ObjectLink* linkB = LinkOf(b);
  if (!linkA || !linkB || !linkA->single || !linkB->single || !TheImpl) return true;
  return TheImpl->Meet(*linkA->single, *linkB->single);
}

// Pairs whose layers do not meet are not tested; the points they had are dropped so that they neither push nor report.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!ObjectsMeet(a, b)) {
    if (pair.m_algorithm) {
      btManifoldArray manifolds;
      pair.m_algorithm->getAllContactManifolds(manifolds);
      for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

World3D::Impl::Impl() {
  std::fill(std::begin(layers), std::end(layers), ~0u);
  world.setGravity(ToBullet(gravity));
  // Objects at rest keep their boxes: only active ones are updated.
  world.setForceUpdateAllAabbs(false);
  dispatcher.setNearCallback(&NearCallback);
  // These two callbacks are Bullet globals, not settings of this world, so they act on compounds
  // in whatever other Bullet world the process has.
  gCompoundChildShapePairCallback = &ShapesMeet;
  gCompoundCompoundChildShapePairCallback = &ShapesMeet;
}

// Shapes.

ShapeKey World3D::Impl::KeyOf(const ColliderState& state) const {
  // The scale goes into the measures rather than the pose, because a Bullet transform holds only
  // rotation and position. Signs are dropped, so a mirrored box has the same key as a plain one. A
  // box of size (2, 1, 0) at scale (1, 3, 1) gets half extents 1, 1.5 and the least extent.
  const ColliderShape shape = state.collider->Shape();
  const Vector3 scale = Abs(state.transform->LossyScale());
  ShapeKey key;
  key.kind = shape.kind;
  switch (shape.kind) {
    case ColliderShape::Kind::None: break;
    case ColliderShape::Kind::Box: {
      const Vector3 half = Vector3::Scale(Abs(shape.size), scale) * 0.5f;
      key.measures = {AtLeast(half.x), AtLeast(half.y), AtLeast(half.z)};
      break;
    }
    case ColliderShape::Kind::Sphere:
      // The largest scale counts, as a sphere must stay round: radius 0.5 at scale (1, 2, 3) gives
      // 1.5.
      key.measures = {AtLeast(std::fabs(shape.size.x) * std::max({scale.x, scale.y, scale.z})), 0, 0};
      break;
    case ColliderShape::Kind::Capsule: {
      const int axis = std::clamp(shape.direction, 0, 2);
      const float along = scale[axis];
      const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      const float radius = AtLeast(std::fabs(shape.size.x) * across);
      // `size.y` is the whole height with both caps, so the radius comes off half of it. Radius
      // 0.5 and height 2 at scale 1 leave a half cylinder of 0.5; height 1 leaves 0, which is a
      // ball, and lower heights are held at 0 as well.
      const float half = std::fabs(shape.size.y) * along * 0.5f - radius;
      key.measures = {radius, std::isfinite(half) ? std::max(half, 0.f) : 0.f, 0};
      key.direction = axis;
      break;
    }
    case ColliderShape::Kind::ConvexMesh:
    case ColliderShape::Kind::TriangleMesh:
      // Moving bodies collide with the hull of a mesh.
      if (state.body) key.kind = ColliderShape::Kind::ConvexMesh;
      // Vertices stay unscaled in the mesh data and the scale is laid on the built shape, so
      // colliders of different scales can share one triangle mesh.
      key.measures = {AtLeast(scale.x), AtLeast(scale.y), AtLeast(scale.z)};
      key.mesh = shape.mesh.get();
      break;
  }
  return key;
}

// The cache holds weak pointers under the mesh's address. A live entry keeps its source mesh
// alive, so the address cannot pass to another mesh meanwhile; an expired entry fails to lock and
// is built anew. The result is null when no usable triangle is left.
std::shared_ptr<TriangleMesh> World3D::Impl::TrianglesOf(const std::shared_ptr<const PhysicsMesh>& mesh) {
  if (auto found = meshes[mesh.get()].lock()) return found;
  auto made = std::make_shared<TriangleMesh>();
  made->source = mesh;
  for (const Vector3& vertex : mesh->vertices)
    made->vertices.insert(made->vertices.end(), {vertex.x, vertex.y, vertex.z});
  const int vertexCount = Count(mesh->vertices);
  // One or two indices left over at the end are ignored: 7 indices give 2 triangles. A triangle
  // with an index outside the vertices is skipped whole, since Bullet would read past the buffer.
  for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    const int a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
    made->indices.insert(made->indices.end(), {a, b, c});
  }
  if (made->indices.empty()) return nullptr;
  made->array =
      std::make_unique<btTriangleIndexVertexArray>(Count(made->indices) / 3, made->indices.data(), int(3 * sizeof(int)),
                                                   vertexCount, made->vertices.data(), int(3 * sizeof(float)));
  made->shape = std::make_unique<btBvhTriangleMeshShape>(made->array.get(), true);
  meshes[mesh.get()] = made;
  // Forget meshes that no collider uses any more.
  std::erase_if(meshes, [](const auto& entry) { return entry.second.expired(); });
  return made;
}

// Frees the old shape first, so nothing in the world may be using it by now: Rebuild has taken the
// body out, and a static has dropped its object. The result can be no shape at all, for kind None
// or a mesh without usable triangles, and callers must check for that.
void World3D::Impl::BuildShape(ColliderState& state, const ShapeKey& key, const ColliderShape& shape) {
  state.shape.reset();
  state.triangles.reset();
  const Vector3& m = key.measures;
  switch (key.kind) {
    case ColliderShape::Kind::None: break;
    case ColliderShape::Kind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBullet(m));
      box->setMargin(std::min(kBoxMargin, 0.5f * std::min({m.x, m.y, m.z})));
      state.shape = std::move(box);
      break;
    }
    case ColliderShape::Kind::Sphere: state.shape = std::make_unique<btSphereShape>(m.x); break;
    case ColliderShape::Kind::Capsule:
      if (key.direction == 0) {
        state.shape = std::make_unique<btCapsuleShapeX>(m.x, 2 * m.y);
      } else if (key.direction == 2) {
        state.shape = std::make_unique<btCapsuleShapeZ>(m.x, 2 * m.y);
      } else {
        state.shape = std::make_unique<btCapsuleShape>(m.x, 2 * m.y);
      }
      break;
    case ColliderShape::Kind::ConvexMesh: {
      auto hull = std::make_unique<btConvexHullShape>();
      // Passing false puts off the bounds, which are worked out once after the loop instead of for
      // every point.
      for (const Vector3& vertex : shape.mesh->vertices) hull->addPoint(ToBullet(vertex), false);
      hull->recalcLocalAabb();
      hull->optimizeConvexHull();
      hull->setMargin(kHullMargin);
      hull->setLocalScaling(ToBullet(m));
      state.shape = std::move(hull);
      break;
    }
    case ColliderShape::Kind::TriangleMesh:
      state.triangles = TrianglesOf(shape.mesh);
      if (state.triangles) {
        state.shape = std::make_unique<btScaledBvhTriangleMeshShape>(state.triangles->shape.get(), ToBullet(m));
      }
      break;
  }
  // ShapesMeet reads this to find the collider's layer.
  if (state.shape) state.shape->setUserPointer(&state);
  state.key = key;
}

btTransform World3D::Impl::WorldPoseOf(const ColliderState& state) const {
  const Vector3 center = state.collider->Shape().center;
  return Pose(state.transform->TransformPoint(center), state.transform->Rotation());
}

// Colliders.

BodyState* World3D::Impl::FindBody(const Collider& collider) const {
  // Starts at the collider's own object, so the nearest body wins. A rigidbody with no state is
  // not in the world and is passed over; removal relies on this to hand members on to a body
  // further up.
  for (const Transform* node = &collider.GetTransform(); node; node = node->Parent()) {
    for (const auto& component : node->Owner().Components()) {
      if (auto* rigidbody = dynamic_cast<Rigidbody*>(component.get()); rigidbody && rigidbody->state_) {
        return rigidbody->state_;
      }
    }
  }
  return nullptr;
}

// Puts a collider that is in no body and no static list where it belongs now.
void World3D::Impl::Place(ColliderState& state) {
  if (BodyState* body = FindBody(*state.collider)) {
    AttachToBody(state, *body);
  } else {
    AddStatic(state);
  }
}

void World3D::Impl::Detach(ColliderState& state) {
  // The order matters. The collider leaves `members` first so that Rebuild makes compounds without
  // it, and its shape is freed after that. A rigidbody on its way out has its state cleared
  // already; its compounds are about to go, so it is not rebuilt for each member.
  if (BodyState* body = state.body) {
    std::erase(body->members, &state);
    // The compound must let go of the shape before it goes.
    if (body->rigidbody->state_ == body) Rebuild(*body);
    state.body = nullptr;
    state.shape.reset();
    state.triangles.reset();
    state.key = {};
  } else if (state.slot >= 0) {
    RemoveStatic(state);
  }
}

// Builds nothing yet: several colliders can join and be built together by one Rebuild. `body` is
// set from here on, which makes KeyOf choose the hull for a mesh.
void World3D::Impl::AttachToBody(ColliderState& state, BodyState& body) {
  state.body = &body;
  body.members.push_back(&state);
  state.version = state.transform->WorldVersion();
  body.dirty = true;
}

void World3D::Impl::AddStatic(ColliderState& state) {
  // `statics[state.slot].state` must be this state for as long as it is static; removal and
  // version updates go by that number.
  state.slot = Count(statics);
  state.version = state.transform->WorldVersion();
  statics.push_back({state.transform, state.version, &state});
  MakeHot(state);
  MakeStaticObject(state);
}

void World3D::Impl::RemoveStatic(ColliderState& state) {
  DropHot(state);
  DropStaticObject(state);
  const int slot = state.slot;
  // The last entry fills the gap and is told its new place: with slots 0 to 3, removing 1 puts the
  // entry of 3 into 1. When the removed one is itself the last, these lines write to its own slot,
  // so -1 must come after them.
  statics[slot] = statics.back();
  statics[slot].state->slot = slot;
  statics.pop_back();
  state.slot = -1;
}

namespace {

void BoxOf(const btCollisionObject& object, btVector3& min, btVector3& max) {
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  // As Bullet does for the objects it updates itself: contact points live this far out.
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  min -= threshold;
  max += threshold;
}

}  // namespace

// Without a shape there is no object, but the collider keeps its slot, and a later move of its
// transform tries again.
void World3D::Impl::MakeStaticObject(ColliderState& state) {
  const ShapeKey key = KeyOf(state);
  BuildShape(state, key, state.collider->Shape());
  if (!state.shape) return;
  state.object = std::make_unique<btCollisionObject>();
  state.object->setCollisionShape(state.shape.get());
  state.object->setWorldTransform(WorldPoseOf(state));
  state.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                  (state.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  // Static colliders are never active: they are tested only against things that are.
  state.object->setActivationState(ISLAND_SLEEPING);
  state.link = ObjectLink{.single = &state};
  state.object->setUserPointer(&state.link);
  btVector3 min, max;
  BoxOf(*state.object, min, max);
  // The object goes into the broadphase alone, not into the world's list of objects. Bullet's
  // passes over that list then cost nothing for statics, but no one else refreshes the box:
  // whatever moves the object must set it.
  state.object->setBroadphaseHandle(broadphase.createProxy(min, max, state.shape->getShapeType(), state.object.get(),
                                                           kStaticGroup, ~kStaticGroup, &dispatcher));
  WakeAround(min, max);
}

void World3D::Impl::DropStaticObject(ColliderState& state) {
  if (state.object) {
    btBroadphaseProxy* proxy = state.object->getBroadphaseHandle();
    // Copied, because the proxy is destroyed below. Its pairs are cleaned before that and the
    // object freed last, since the pairs' algorithms and contact points refer to both.
    const btVector3 min = proxy->m_aabbMin, max = proxy->m_aabbMax;
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
    broadphase.destroyProxy(proxy, &dispatcher);
    state.object.reset();
    // What rested on it must fall.
    WakeAround(min, max);
  }
  state.shape.reset();
  state.triangles.reset();
  state.key = {};
}

void World3D::Impl::UpdateStatic(ColliderState& state) {
  // The version is written in both places before anything else is decided. A collider found by the
  // hot list can come up again in the turn of the statics, and without this it would be queued in
  // `homeless` twice.
  statics[state.slot].version = state.version = state.transform->WorldVersion();
  if (FindBody(*state.collider)) {
    // Re-parented under a body.
    homeless.push_back(&state);
    return;
  }
  if (!state.object || !(KeyOf(state) == state.key)) {
    // Made anew: the pairs' collision algorithms were chosen for the old shape.
    DropStaticObject(state);
    MakeStaticObject(state);
    return;
  }
  btBroadphaseProxy* proxy = state.object->getBroadphaseHandle();
  // Both boxes are woken: the old one for bodies that lay on the collider, the new one for bodies
  // it has moved into.
  WakeAround(proxy->m_aabbMin, proxy->m_aabbMax);
  state.object->setWorldTransform(WorldPoseOf(state));
  btVector3 min, max;
  BoxOf(*state.object, min, max);
  broadphase.setAabb(proxy, min, max, &dispatcher);
  WakeAround(min, max);
}

void World3D::Impl::WakeAround(const btVector3& min, const btVector3& max) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      // Statics, kinematic bodies and trigger objects are left out, as they do not fall. Sleeping
      // dynamic bodies must be woken by hand, since Bullet does not test a pair in which neither
      // side is active.
      if (object && !object->isStaticOrKinematicObject()) object->activate();
      return true;
    }
  } waker;
  broadphase.aabbTest(min, max, waker);
}

// Bodies.

void World3D::Impl::RemoveFromBullet(BodyState& body) {
  if (!body.inBullet) return;
  world.removeRigidBody(body.body.get());
  if (body.triggerObject) world.removeCollisionObject(body.triggerObject.get());
  body.inBullet = false;
}

void World3D::Impl::AddToBullet(BodyState& body) {
  const bool hasSolid = !body.solidChildren.empty();
  // The filter is given at adding, so a body that gains its first solid collider has to be taken
  // out and added again. With group and mask 0 it still moves under gravity and velocity but
  // touches nothing.
  world.addRigidBody(body.body.get(), hasSolid ? kMovingGroup : 0, hasSolid ? -1 : 0);
  if (!body.triggerChildren.empty()) {
    body.triggerObject->setWorldTransform(body.body->getWorldTransform());
    world.addCollisionObject(body.triggerObject.get(), kMovingGroup, -1);
  }
  body.inBullet = true;
}

// Needs the solid compound to be built, since the inertia comes from it; Rebuild therefore calls
// this after making the compounds and before adding the body.
void World3D::Impl::ApplySettings(BodyState& body) {
  Rigidbody& rigidbody = *body.rigidbody;
  btRigidBody& bullet = *body.body;
  int flags = bullet.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (rigidbody.isKinematic_) {
    bullet.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    bullet.setMassProps(0, btVector3(0, 0, 0));
    // A kinematic body must not sleep, or the step would stop working out its velocity from its
    // change of pose.
    bullet.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    bullet.setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    if (body.solidChildren.empty()) {
      // The placeholder is too small to give a useful inertia, so the body turns like a solid cube
      // of side 1: for mass 3 that is 0.5 about each axis.
      inertia = btVector3(1, 1, 1) * (rigidbody.mass_ / 6);
    } else {
      body.solid->calculateLocalInertia(rigidbody.mass_, inertia);
    }
    bullet.setMassProps(rigidbody.mass_, inertia);
    // The ordinary activation calls leave DISABLE_DEACTIVATION as it is, so a body that stops
    // being kinematic has to be forced out of it before it can ever sleep.
    if (bullet.getActivationState() == DISABLE_DEACTIVATION) bullet.forceActivationState(ACTIVE_TAG);
    bullet.activate(true);
  }
  bullet.updateInertiaTensor();
  // Without this flag, adding the body to the world would give it the world's gravity and undo
  // `useGravity_` being off.
  bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  bullet.setGravity(rigidbody.useGravity_ ? ToBullet(gravity) : btVector3(0, 0, 0));
  const RigidbodyConstraints c = rigidbody.constraints_;
  using enum RigidbodyConstraints;
  bullet.setLinearFactor(
      btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1));
  bullet.setAngularFactor(
      btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1));
  // Drag is applied by the step itself.
  bullet.setDamping(0, 0);
  bullet.setSleepingThresholds(0.1f, 0.1f);
}

void World3D::Impl::Rebuild(BodyState& body) {
  // Out of the world first: shapes and compounds are replaced below, and Bullet's pairs hold
  // algorithms made for the old ones.
  RemoveFromBullet(body);
  // Children are placed against the body's transform, which code may have moved since the body's last pose.
  const btTransform toBody = Pose(body.transform->Position(), body.transform->Rotation()).inverse();
  body.solidChildren.clear();
  body.triggerChildren.clear();
  for (ColliderState* member : body.members) {
    const ShapeKey key = KeyOf(*member);
    // A shape whose measures are unchanged is kept and only placed again. A collider that has just
    // joined has none yet.
    if (!(key == member->key) || !member->shape) BuildShape(*member, key, member->collider->Shape());
    member->local = toBody * WorldPoseOf(*member);
    member->version = member->transform->WorldVersion();
    // A collider without a shape (a mesh collider without a mesh) takes no place.
    if (member->shape) (member->trigger ? body.triggerChildren : body.solidChildren).push_back(member);
  }
  // The old compounds go only after the body holds the new ones.
  std::unique_ptr<btCompoundShape> oldSolid = std::move(body.solid);
  std::unique_ptr<btCompoundShape> oldTriggers = std::move(body.triggers);
  auto build = [&](const std::vector<ColliderState*>& children, std::unique_ptr<btCompoundShape>& compound) {
    compound = std::make_unique<btCompoundShape>(true, Count(children));
    for (ColliderState* child : children) compound->addChildShape(child->local, child->shape.get());
  };
  build(body.solidChildren, body.solid);
  build(body.triggerChildren, body.triggers);
  // A Bullet body needs some shape, so one with nothing but triggers, or with no colliders, gets
  // the small sphere. AddToBullet sees to it that the sphere touches nothing.
  body.body->setCollisionShape(body.solidChildren.empty() ? static_cast<btCollisionShape*>(body.placeholder.get())
                                                          : body.solid.get());
  if (body.triggerChildren.empty()) {
    // The body keeps a plain pointer to the trigger object in its ignore list, so the entry must
    // go before the object does.
    if (body.triggerObject) body.body->setIgnoreCollisionCheck(body.triggerObject.get(), false);
    body.triggerObject.reset();
  } else {
    if (!body.triggerObject) {
      body.triggerObject = std::make_unique<btCollisionObject>();
      body.triggerObject->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
      body.triggerObject->forceActivationState(DISABLE_DEACTIVATION);
      body.triggerObject->setUserPointer(&body.triggerLink);
      // The two objects share a pose and would otherwise report the body's own solid colliders as
      // being inside its triggers.
      body.triggerObject->setIgnoreCollisionCheck(body.body.get(), true);
      body.body->setIgnoreCollisionCheck(body.triggerObject.get(), true);
    }
    body.triggerObject->setCollisionShape(body.triggers.get());
  }
  ApplySettings(body);
  AddToBullet(body);
  body.dirty = false;
}

void World3D::Impl::FlushDirty() {
  for (const auto& body : bodies) {
    if (body->dirty) Rebuild(*body);
  }
}

// With `teleport`, the pose the last step ended with is overwritten too, so the jump gives no
// velocity. Without it, a kinematic body keeps that older pose and the step takes the velocity
// from the difference: 0.1 units in a step of 0.02 s is 5 units a second, which pushes what it
// hits.
void World3D::Impl::SetBodyPose(BodyState& body, const btTransform& pose, bool teleport) {
  body.body->setWorldTransform(pose);
  if (teleport) {
    body.body->setInterpolationWorldTransform(pose);
    body.body->setInterpolationLinearVelocity(body.body->getLinearVelocity());
  }
  if (body.triggerObject) {
    body.triggerObject->setWorldTransform(pose);
    if (body.inBullet) world.updateSingleAabb(body.triggerObject.get());
  }
  // The box is refreshed at once because the step updates active objects only. A body outside the
  // world has no box to refresh.
  if (body.inBullet) world.updateSingleAabb(body.body.get());
}

// Checks the children of a body for moves, new scales and re-parenting.
void World3D::Impl::SyncChildren(BodyState& body) {
  const btTransform toBody = Pose(body.transform->Position(), body.transform->Rotation()).inverse();
  for (std::vector<ColliderState*>* children : {&body.solidChildren, &body.triggerChildren}) {
    btCompoundShape* compound = children == &body.solidChildren ? body.solid.get() : body.triggers.get();
    for (int i = 0; i < Count(*children); ++i) {
      ColliderState& child = *(*children)[i];
      const uint64_t version = child.transform->WorldVersion();
      if (version == child.version) continue;
      child.version = version;
      // Queued rather than moved here: detaching rebuilds the body and with it the very lists this
      // loop walks.
      if (FindBody(*child.collider) != &body) {
        homeless.push_back(&child);
        continue;
      }
      if (!(KeyOf(child) == child.key)) {
        body.dirty = true;
        continue;
      }
      const btTransform local = toBody * WorldPoseOf(child);
      // When body and child move together, the child's version changes but its local pose does
      // not, up to rounding. The squared distance allows 1e-6 units, and the dot product is taken
      // without its sign since q and -q are the same rotation.
      const bool same = local.getOrigin().distance2(child.local.getOrigin()) < 1e-12f &&
                        std::fabs(local.getRotation().dot(child.local.getRotation())) > 1 - 1e-7f;
      if (same) continue;
      child.local = local;
      // A dirty body is rebuilt later with new child poses, so its compound is left alone.
      if (!body.dirty && compound) compound->updateChildTransform(i, local, true);
      body.body->activate();
    }
  }
}

void World3D::Impl::SyncBody(BodyState& body) {
  SyncChildren(body);
  const uint64_t version = body.transform->WorldVersion();
  const bool moved = version != body.version;
  if (!moved && !body.movePosition && !body.moveRotation) return;
  Vector3 position = body.transform->Position();
  Quaternion rotation = body.transform->Rotation();
  // When code did not move the transform, Bullet's pose is the base, and a pending move replaces
  // only the part it names: a MoveRotation alone keeps the simulated position. When code did move
  // it, the transform is the base instead.
  if (!moved) {
    position = FromBullet(body.body->getWorldTransform().getOrigin());
    rotation = FromBullet(body.body->getWorldTransform().getRotation());
  }
  const bool pending = body.movePosition || body.moveRotation;
  if (body.movePosition) position = *body.movePosition;
  if (body.moveRotation) rotation = *body.moveRotation;
  body.movePosition.reset();
  body.moveRotation.reset();
  body.version = version;
  if (body.rigidbody->isKinematic_) {
    // The step works out the velocity that carries the body from its last pose to this one.
    SetBodyPose(body, Pose(position, rotation), false);
    // If the transform was moved directly it already holds this pose; only a pending move has to
    // be copied to it after the step.
    body.writeBack = pending;
  } else {
    SetBodyPose(body, Pose(position, rotation), true);
    body.body->activate(true);
    if (Depenetrate(body)) {
      // Bodies below (a kinematic brush on the player) are placed from the transform: it must say where this body is.
      body.transform->SetPosition(FromBullet(body.body->getWorldTransform().getOrigin()));
      // Read again after SetPosition, or the next sync would take the push for another move by
      // code.
      body.version = body.transform->WorldVersion();
      pushedOut = true;
    }
    body.writeBack = true;
  }
}

// Pushes a dynamic body that was placed by code out of the solid static colliders and kinematic bodies it overlaps,
// deepest overlap first.
bool World3D::Impl::Depenetrate(BodyState& body) {
  if (body.solidChildren.empty()) return false;
  bool moved = false;
  struct Deepest : btCollisionWorld::ContactResultCallback {
    Impl* impl;
    BodyState* body;
    // Starting at the slop leaves smaller overlaps out; after that, a point replaces the push only
    // if it lies deeper than the ones before.
    float depth = kPenetrationSlop;
    btVector3 push{0, 0, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      const ObjectLink* link = LinkOf(object);
      // Group 0 marks a body whose shape is just the placeholder. Other dynamic bodies are refused
      // below, as the solver parts those over the coming steps.
      if (!link || link->triggers || proxy->m_collisionFilterGroup == 0) return false;
      if (link->single) return !link->single->trigger;
      return link->body != body && link->body->rigidbody->isKinematic_;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
      // Bullet may hand over this body as either of the two objects, so the child numbers and the
      // normal are sorted by which side is ours. The distance is negative in an overlap: -0.03
      // means 0.03 deep.
      const bool ours0 = wrap0->getCollisionObject() == body->body.get();
      const btCollisionObject* other = ours0 ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
      ColliderState* mine = StateAt(&body->solidLink, ours0 ? index0 : index1);
      ColliderState* theirs = StateAt(LinkOf(other), ours0 ? index1 : index0);
      if (!mine || !theirs || theirs->trigger || !impl->Meet(*mine, *theirs)) return 0;
      const float overlap = -point.getDistance();
      if (overlap > depth) {
        depth = overlap;
        // The normal points from the second object towards the first.
        push = (ours0 ? point.m_normalWorldOnB : -point.m_normalWorldOnB) * overlap;
      }
      return 0;
    }
  };
  const btVector3 free = body.body->getLinearFactor();
  for (int pass = 0; pass < kDepenetrationPasses; ++pass) {
    Deepest deepest;
    deepest.impl = this;
    deepest.body = &body;
    world.contactTest(body.body.get(), deepest);
    // A frozen axis has factor 0 and takes no push. The length is tested after that, so an overlap
    // that could be left only along a frozen axis ends the loop.
    const btVector3 push = deepest.push * free;
    if (push.length2() <= kPenetrationSlop * kPenetrationSlop) break;
    btTransform pose = body.body->getWorldTransform();
    pose.setOrigin(pose.getOrigin() + push);
    SetBodyPose(body, pose, true);
    moved = true;
  }
  return moved;
}

void World3D::Impl::MakeHot(ColliderState& state) {
  // Refreshed even when the collider is in the list already, so that one that keeps moving stays
  // hot.
  state.lastMove = steps;
  if (state.hotSlot >= 0) return;
  state.hotSlot = Count(hot);
  hot.push_back(&state);
}

void World3D::Impl::DropHot(ColliderState& state) {
  if (state.hotSlot < 0) return;
  // The gap is filled from the end as in RemoveStatic, and -1 is again written last for the case
  // where the state is itself the last.
  hot[state.hotSlot] = hot.back();
  hot[state.hotSlot]->hotSlot = state.hotSlot;
  hot.pop_back();
  state.hotSlot = -1;
}

bool World3D::Impl::CheckStatic(ColliderState& state) {
  if (state.transform->WorldVersion() == statics[state.slot].version) return false;
  UpdateStatic(state);
  MakeHot(state);
  return true;
}

void World3D::Impl::Sync(bool everything) {
  // A collider that has just joined is in no child list until its body is rebuilt, and
  // SyncChildren walks only those lists.
  FlushDirty();
  // Updating a static keeps its slot; one that went into a body waits in `homeless`.
  if (everything) {
    for (const StaticSlot& slot : statics) CheckStatic(*slot.state);
  } else {
    for (size_t i = 0; i < hot.size();) {
      ColliderState& state = *hot[i];
      CheckStatic(state);
      // A collider that last moved in step 100 is dropped in step 131. Dropping puts the last
      // entry at i, so i moves on only when nothing was dropped.
      if (steps - state.lastMove > kRestingSteps) {
        DropHot(state);
      } else {
        ++i;
      }
    }
    // Lying statics cost a look each in turn, not each step: a large field would otherwise make every step slower.
    const size_t count = std::min(statics.size(), size_t(kStaticsPerStep));
    // With 5000 statics a full round takes 5 steps, so a static that starts to move after a long
    // rest may be noticed that late. The count is held to the size of the list so that none is
    // looked at twice in a step.
    for (size_t i = 0; i < count; ++i) {
      // Checked before the read, as removals since the last step may have left the cursor past the
      // end.
      if (cursor >= statics.size()) cursor = 0;
      // The transforms looked at are seldom in the cache: fetch a few ahead.
      const size_t ahead =
          cursor + kFetchAhead < statics.size() ? cursor + kFetchAhead : cursor + kFetchAhead - statics.size();
      // In a short list one wrap is not enough: with 3 statics and the cursor at 1, `ahead` comes
      // to 6, and nothing is fetched.
      if (ahead < statics.size()) {
        const char* bytes = reinterpret_cast<const char*>(statics[ahead].transform);
        for (size_t offset = 0; offset < sizeof(Transform); offset += 64) __builtin_prefetch(bytes + offset);
      }
      // Read through the slot, which holds what the look needs, rather than through the collider's state.
      const StaticSlot& slot = statics[cursor++];
      if (slot.transform->WorldVersion() != slot.version) CheckStatic(*slot.state);
    }
  }
  // Cleared for the pass below; SyncBody sets it when a push changes a transform.
  pushedOut = false;
  for (size_t i = 0; i < bodies.size(); ++i) SyncBody(*bodies[i]);
  // A body pushed out of a wall moved its transform, and with it the bodies below it, which may have gone first.
  if (pushedOut) {
    for (size_t i = 0; i < bodies.size(); ++i) SyncBody(*bodies[i]);
  }
  // Colliders that moved into or out of a body's subtree.
  while (!homeless.empty()) {
    std::vector<ColliderState*> moving;
    moving.swap(homeless);
    // Until now these colliders were still in their old body or in the static list. Joining a body
    // only marks it dirty, hence the flush afterwards.
    for (ColliderState* state : moving) {
      Detach(*state);
      Place(*state);
    }
  }
  FlushDirty();
}

// Contacts.

void World3D::Impl::Gather() {
  tracker.Begin();
  const int manifolds = dispatcher.getNumManifolds();
  // One manifold between two bodies can hold points of several collider pairs, and one pair can
  // have points in several manifolds. Points are therefore sorted one by one into pairs by their
  // child numbers.
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const ObjectLink* link0 = LinkOf(manifold->getBody0());
    const ObjectLink* link1 = LinkOf(manifold->getBody1());
    if (!link0 || !link1) continue;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      // A point 0.015 apart is skipped although Bullet keeps it; one 0.005 apart, or overlapping
      // with a negative distance, counts.
      if (point.getDistance() >= kTouchDistance) continue;
      ColliderState* s0 = StateAt(link0, point.m_index0);
      ColliderState* s1 = StateAt(link1, point.m_index1);
      if (!s0 || !s1 || s0 == s1 || !Meet(*s0, *s1)) continue;
      // Bullet's order of the two objects can change, so the lower serial number is made `a`:
      // serials 7 and 3 become a = 3 and b = 7, and the pair finds the same record in the next
      // step.
      const bool swap = s1->collider->serial_ < s0->collider->serial_;
      ColliderState& a = swap ? *s1 : *s0;
      ColliderState& b = swap ? *s0 : *s1;
      bool first = false;
      PairRecord& pair = tracker.Touch(
          ContactTracker<PairRecord>::Key(a.collider->serial_, b.collider->serial_),
          [&] {
            PairRecord made;
            if (!sparePoints.empty()) {
              made.points = std::move(sparePoints.back());
              sparePoints.pop_back();
            }
            made.a = a.collider;
            made.b = b.collider;
            return made;
          },
          first);
      // Done once for the pair in this step. The record may be left from the step before, so its
      // points and impulse are emptied before the new ones are added up.
      if (first) {
        pair.trigger = a.trigger || b.trigger;
        pair.bodyA = a.body ? a.body->rigidbody : nullptr;
        pair.bodyB = b.body ? b.body->rigidbody : nullptr;
        pair.points.clear();
        pair.impulseTowardsA.setZero();
        // A static counts as standing still. Velocities are those of the whole body, without what
        // its spin adds at the point of contact.
        const btVector3 va = a.body ? VelocityAtStart(*a.body) : btVector3(0, 0, 0);
        const btVector3 vb = b.body ? VelocityAtStart(*b.body) : btVector3(0, 0, 0);
        pair.relativeVelocity = va - vb;
      }
      // Bullet's normal points towards its first object. If that one is `b`, the normal is turned
      // so that the record points towards `a`.
      const btVector3 normal = swap ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
      pair.points.push_back({swap ? point.m_positionWorldOnB : point.m_positionWorldOnA,
                             swap ? point.m_positionWorldOnA : point.m_positionWorldOnB, normal, point.getDistance()});
      pair.impulseTowardsA += normal * point.getAppliedImpulse();
    }
  }
  tracker.Finish();
}

void World3D::Impl::Report(PairRecord& pair) {
  Collider* a = pair.a.Get();
  Collider* b = pair.b.Get();
  if (!a || !b) return;
  // Colliders taken out of the world get no further enter or stay, but they do get the exit that
  // ends the contact, provided both objects still exist.
  if (pair.report != ContactReport::Exit && (!a->state_ || !b->state_)) return;
  DeliverPair(pair, kCalls, [&](bool sideA, Collision& collision) {
    // Listeners of the first side may have destroyed the second.
    Collider* other = (sideA ? pair.b : pair.a).Get();
    collision.collider = other;
    if (!other) return;
    collision.rigidbody = sideA ? pair.bodyB : pair.bodyA;
    collision.sceneObject = &other->Owner();
    if (pair.report != ContactReport::Exit) {
      // Vectors are kept from a's side and turned for b. If `a` falls at (0, -5, 0) onto a static
      // `b`, listeners of `a` get (0, -5, 0) and those of `b` get (0, 5, 0).
      const float sign = sideA ? 1.f : -1.f;
      collision.relativeVelocity = FromBullet(pair.relativeVelocity) * sign;
      collision.impulse = FromBullet(pair.impulseTowardsA) * sign;
      for (const PointRecord& point : pair.points) {
        collision.contacts.push_back(ContactPoint{.point = FromBullet(sideA ? point.onB : point.onA),
                                                  .normal = FromBullet(point.normalTowardsA) * sign,
                                                  .separation = point.separation,
                                                  .thisCollider = sideA ? pair.a : pair.b,
                                                  .otherCollider = sideA ? pair.b : pair.a});
      }
    }
  });
}

void World3D::Impl::Dispatch() {
  std::vector<PairRecord>& pairs = tracker.Pairs();
  // Reports cannot add pairs (no step runs inside one), so the list stays put while they run.
  for (size_t i = 0; i < pairs.size(); ++i) Report(pairs[i]);
  tracker.Compact([this](PairRecord& pair) {
    // Clearing keeps the memory, which the next new pair in Gather takes over.
    pair.points.clear();
    sparePoints.push_back(std::move(pair.points));
  });
}

// The world.

World3D& World3D::Get() {
  // Made at first use and never deleted, so the pointer that Bullet's callbacks read stays valid
  // until the process ends.
  static World3D* world = new World3D;
  return *world;
}

World3D::World3D() : impl_(std::make_unique<Impl>()) { TheImpl = impl_.get(); }

void World3D::Add(Collider& collider) { ColliderStates::Add(*impl_, collider.state_, collider); }

void World3D::Remove(Collider& collider) { ColliderStates::Remove(*impl_, collider.state_); }

void World3D::Reshape(Collider& collider) { ColliderStates::Reshape(*impl_, collider.state_, collider); }

Rigidbody* World3D::BodyOf(const Collider& collider) const {
  return ColliderStates::RigidbodyOf<ColliderState>(collider.state_);
}

Bounds World3D::BoundsOf(const Collider& collider) {
  // A collider that joined a body has its shape once the body is rebuilt.
  impl_->FlushDirty();
  const ColliderState* state = collider.state_;
  // A collider outside the world or without a shape gives empty bounds at its transform's
  // position.
  if (!state || !state->shape) return Bounds{collider.GetTransform().Position(), Vector3::zero};
  // A shape with no object of its own belongs to a body. The poses are the ones Bullet holds, so a
  // move made by code since the last sync is not in them.
  const btTransform pose =
      state->object ? state->object->getWorldTransform() : state->body->body->getWorldTransform() * state->local;
  btVector3 min, max;
  state->shape->getAabb(pose, min, max);
  return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

void World3D::Add(Rigidbody& rigidbody) {
  if (rigidbody.state_) return;
  auto owned = std::make_unique<BodyState>();
  BodyState& body = *owned;
  body.rigidbody = &rigidbody;
  body.transform = &rigidbody.GetTransform();
  body.solidLink = ObjectLink{.body = &body};
  body.triggerLink = ObjectLink{.body = &body, .triggers = true};
  body.placeholder = std::make_unique<btSphereShape>(0.01f);
  btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass_, nullptr, body.placeholder.get());
  body.body = std::make_unique<btRigidBody>(info);
  body.body->setUserPointer(&body.solidLink);
  const btTransform pose = Pose(body.transform->Position(), body.transform->Rotation());
  body.body->setWorldTransform(pose);
  // Set to the same pose as above, so that a kinematic body's first step sees no jump and gives it
  // no velocity.
  body.body->setInterpolationWorldTransform(pose);
  body.body->setLinearVelocity(ToBullet(rigidbody.velocity_));
  body.body->setAngularVelocity(ToBullet(rigidbody.angularVelocity_));
  body.version = body.transform->WorldVersion();
  body.slot = Count(impl_->bodies);
  impl_->bodies.push_back(std::move(owned));
  // Must be set before the search below, as FindBody sees only rigidbodies that have a state. A
  // collider with a nearer body of its own is left there; one held by a body further up, or static
  // until now, moves over.
  rigidbody.state_ = &body;
  // Adopt the colliders below that now belong to this body.
  for (Collider* collider : rigidbody.Owner().GetComponentsInChildren<Collider>()) {
    ColliderState* state = collider->state_;
    if (state && state->body != &body && impl_->FindBody(*collider) == &body) {
      impl_->Detach(*state);
      impl_->AttachToBody(*state, body);
    }
  }
  impl_->Rebuild(body);
}

void World3D::Remove(Rigidbody& rigidbody) {
  BodyState* body = rigidbody.state_;
  if (!body) return;
  // Kept in the component so that adding the rigidbody again goes on with the same velocities.
  rigidbody.velocity_ = FromBullet(body->body->getLinearVelocity());
  rigidbody.angularVelocity_ = FromBullet(body->body->getAngularVelocity());
  impl_->RemoveFromBullet(*body);
  // Cleared before the members are moved: Detach then leaves out rebuilding this body, and
  // FindBody no longer finds it.
  rigidbody.state_ = nullptr;
  // The members find their next body, or become static; the body's compounds go with it.
  const std::vector<ColliderState*> members = body->members;
  // Walks a copy, since Detach erases from the body's own list.
  for (ColliderState* member : members) {
    impl_->Detach(*member);
    impl_->Place(*member);
  }
  const int slot = body->slot;
  // Destroys the removed body when another one takes its slot, which is why the slot number was
  // copied beforehand.
  impl_->bodies[slot] = std::move(impl_->bodies.back());
  impl_->bodies[slot]->slot = slot;
  impl_->bodies.pop_back();
}

void World3D::Configure(Rigidbody& rigidbody) {
  BodyState* body = rigidbody.state_;
  if (!body) return;
  // Bullet sorts bodies into moving and static ones when they are added, so a change to or from
  // kinematic takes effect only by taking the body out and putting it back.
  impl_->RemoveFromBullet(*body);
  impl_->ApplySettings(*body);
  impl_->AddToBullet(*body);
}

btRigidBody* World3D::BulletBody(const Rigidbody& rigidbody) const {
  BodyState* body = rigidbody.state_;
  if (!body) return nullptr;
  // A body whose colliders changed gets its shape and inertia before anything acts on it.
  if (body->dirty) impl_->Rebuild(*body);
  return body->body.get();
}

void World3D::Place(Rigidbody& rigidbody, const Vector3& position, const Quaternion& rotation) {
  rigidbody.GetTransform().SetPositionAndRotation(position, rotation);
  BodyState* body = rigidbody.state_;
  if (!body) return;
  impl_->SetBodyPose(*body, Pose(position, rotation), true);
  // Marks the new pose as known. The next sync then sees no move, so a body placed this way is not
  // pushed out of what it overlaps, unlike one whose transform was set directly.
  body->version = body->transform->WorldVersion();
  body->body->activate();
}

void World3D::Move(Rigidbody& rigidbody, const std::optional<Vector3>& position,
                   const std::optional<Quaternion>& rotation) {
  BodyState* body = rigidbody.state_;
  if (!body) {
    Transform& transform = rigidbody.GetTransform();
    if (position) transform.SetPosition(*position);
    if (rotation) transform.SetRotation(*rotation);
    return;
  }
  // Kept until the next sync. A later call replaces what it names, so a position and a rotation
  // given in two calls are carried out together.
  if (position) body->movePosition = position;
  if (rotation) body->moveRotation = rotation;
}

void World3D::Sync() { impl_->Sync(true); }

bool World3D::InStep() const { return impl_->inStep; }

void World3D::Step(float seconds) {
  Impl& impl = *impl_;
  if (impl.inStep) throw InvalidOperationError("a physics step cannot run inside another or inside its reports");
  // Written as a negation so that NaN fails as well: each comparison with NaN is false.
  if (!(seconds >= 0) || !std::isfinite(seconds))
    throw ArgumentOutOfRangeError("a step lasts 0 seconds or more", "seconds");
  impl.inStep = true;
  // Clears the flag however the function ends, even when a listener throws; otherwise each later
  // step would be refused.
  struct Leave {
    bool& flag;
    ~Leave() { flag = false; }
  } leave{impl.inStep};
  ++impl.steps;
  impl.Sync(false);
  for (const auto& body : impl.bodies) {
    btRigidBody& bullet = *body->body;
    if (body->rigidbody->isKinematic_ || !bullet.isActive()) continue;
    // Dividing keeps the direction whatever the drag: drag 2 in a step of 0.02 s divides by 1.04,
    // and a huge drag brings the speed close to 0 without turning it round.
    bullet.setLinearVelocity(bullet.getLinearVelocity() / (1 + seconds * body->rigidbody->drag_));
    bullet.setAngularVelocity(bullet.getAngularVelocity() / (1 + seconds * body->rigidbody->angularDrag_));
  }
  // Taken after drag and before the solver, as the approach speed that contact reports give.
  for (const auto& body : impl.bodies) body->velocityBefore = body->body->getLinearVelocity();
  // With 0 substeps Bullet runs one step of exactly this length and does not interpolate. A step
  // of 0 seconds moves nothing and tests no pairs, but it still syncs and reports from the contact
  // points Bullet holds.
  if (seconds > 0) impl.world.stepSimulation(seconds, 0, seconds);
  for (const auto& body : impl.bodies) {
    btRigidBody& bullet = *body->body;
    const bool moves = !body->rigidbody->isKinematic_ && bullet.isActive();
    if (!moves && !body->writeBack) continue;
    body->writeBack = false;
    const btTransform& pose = bullet.getWorldTransform();
    body->transform->SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    // The write above changed the version; recording it keeps the next sync from taking the step's
    // own result for a move by code.
    body->version = body->transform->WorldVersion();
    if (body->triggerObject) body->triggerObject->setWorldTransform(pose);
  }
  // The records are complete before the first listener runs, because a listener may remove
  // colliders, and their contact points go with them.
  impl.Gather();
  impl.Dispatch();
}

Vector3 World3D::Gravity() const { return impl_->gravity; }

void World3D::SetGravity(const Vector3& gravity) {
  impl_->gravity = gravity;
  impl_->world.setGravity(ToBullet(gravity));
  for (const auto& body : impl_->bodies) {
    if (body->rigidbody->useGravity_) body->body->setGravity(ToBullet(gravity));
    // Sleeping bodies are woken so that they feel the change; bodies that use no gravity keep 0.
    body->body->activate();
  }
}

bool World3D::LayersMeet(int a, int b) const { return (impl_->layers[a] >> b) & 1u; }

void World3D::SetLayersMeet(int a, int b, bool meet) {
  uint32_t* layers = impl_->layers;
  if (meet) {
    // Both halves are written to keep the table symmetrical: for layers 2 and 5 that is bit 5 of
    // row 2 and bit 2 of row 5.
    layers[a] |= 1u << b;
    layers[b] |= 1u << a;
  } else {
    layers[a] &= ~(1u << b);
    layers[b] &= ~(1u << a);
  }
}

btCollisionWorld& World3D::Bullet() {
  // Callers see bodies with up-to-date compounds. Transforms moved since the last sync are not
  // brought in; that takes a call to Sync.
  impl_->FlushDirty();
  return impl_->world;
}

uint32_t World3D::Serial(const Collider& collider) { return collider.serial_; }

// Turns the object and child number of a Bullet result into a collider, or null when the object
// has no link or the number is outside the body's list.
Collider* World3D::ColliderAt(const btCollisionObject* object, int child) const {
  ColliderState* state = StateAt(LinkOf(object), child);
  return state ? state->collider : nullptr;
}

}  // namespace Engine
