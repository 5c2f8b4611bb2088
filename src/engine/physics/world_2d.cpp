/*
 * Runs the 2D physics in a Box2D world and ties it to the scene's transforms. A collider's
 * fixtures sit on the body of the nearest Rigidbody2D in the world at or above it, or on a static
 * body of its own when there is none. Step carries code's changes into Box2D (Sync), advances it,
 * writes poses out (WriteBack), collects touching pairs (Gather) and then calls listeners
 * (Report). Each state remembers its transform's WorldVersion, and a different one at the next
 * Sync means that the transform has changed since.
 */
#include "engine/physics/world_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_states.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/contact_delivery.h"
#include "engine/physics/contact_listener_2d.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

// Circles are never made smaller than this, so a radius or scale of 0 still gives Box2D a usable
// circle.
constexpr float kMinRadius = 1e-3f;
// Polygons flatter than this take no place: Box2D cannot make them.
constexpr float kMinArea = 1e-6f;
// 180 / pi: components speak degrees, Box2D radians.
constexpr float kRadiansToDegrees = 57.29578f;

b2Vec2 ToBox(const Vector2& v) { return {v.x, v.y}; }
Vector2 FromBox(const b2Vec2& v) { return {v.x, v.y}; }

// The turn of a transform about z, in radians: where its x axis points in the plane.
float AngleOf(const Transform& transform) {
  // A turn of 90 degrees about z takes right to (0, 1, 0), and atan2(1, 0) gives about 1.571.
  const Vector3 right = transform.Rotation() * Vector3::right;
  return std::atan2(right.y, right.x);
}

}  // namespace

struct Body2DState;

// What the world keeps for one collider. Once placed, it has either a body or an own, not both.
// Fixtures carry its address as user data, so it must stay where it is in memory as long as it has
// any.
struct Collider2DState {
  Collider2D* collider = nullptr;
  Transform* transform = nullptr;
  Body2DState* body = nullptr;
  // Copied into the fixtures as they are built, so a change takes effect only with a rebuild.
  bool trigger = false;
  b2Body* own = nullptr;  // a static collider's own body
  // One for each shape that Box2D could take, so it may be empty.
  std::vector<b2Fixture*> fixtures;
  uint64_t version = 0;
  // Index in Impl::statics, or -1 while the collider is not a static one.
  int slot = -1;
};

// What the world keeps for one rigidbody that is in it. Impl::bodies owns it through a pointer, so
// its address holds while that list grows and rigidbody and members can point at it.
struct Body2DState {
  Rigidbody2D* rigidbody = nullptr;
  Transform* transform = nullptr;
  b2Body* body = nullptr;
  std::vector<Collider2DState*> members;
  // The transform's version when it last agreed with the body. It is updated after the world's own
  // writes too, so that those are not taken for moves made by code.
  uint64_t version = 0;
  // A pose asked for by Move and waiting for the next Sync; an empty half is left as it is. The
  // angle is in radians.
  std::optional<b2Vec2> movePosition;
  std::optional<float> moveAngle;
  // Makes WriteBack write the pose even if the body is static or asleep, because Move put it where
  // its transform is not.
  bool writeBack = false;
  // Where the body stood when the step began; WriteBack returns frozen axes to it.
  b2Vec2 before{0, 0};
  // Taken before the solver changes the velocity, for the relative velocity that listeners are
  // told.
  b2Vec2 velocityBefore{0, 0};
  int slot = -1;
};

namespace {

// The listener calls of the 2D world.
const ContactCalls<ContactListener2D, Collider2D, Collision2D> kCalls{
    .trigger = {&ContactListener2D::OnTriggerEnter2D, &ContactListener2D::OnTriggerStay2D,
                &ContactListener2D::OnTriggerExit2D},
    .collision = {&ContactListener2D::OnCollisionEnter2D, &ContactListener2D::OnCollisionStay2D,
                  &ContactListener2D::OnCollisionExit2D}};

// One point of contact in Box2D's terms. A negative separation means that the shapes overlap by
// that much.
struct PointRecord2D {
  b2Vec2 point;
  b2Vec2 normalTowardsA;
  float separation;
};

// One pair of touching colliders, however many of their fixtures touch. The collider with the
// lower serial is a. It holds Refs and not state pointers, because a listener may remove or
// destroy either collider before the pair is reported.
struct PairRecord2D {
  uint64_t key = 0;
  uint32_t stamp = 0;
  bool entered = false;
  ContactReport report = ContactReport::None;
  bool trigger = false;
  Ref<Collider2D> a, b;
  Ref<Rigidbody2D> bodyA, bodyB;
  // Empty for triggers and for pairs found by overlap alone.
  std::vector<PointRecord2D> points;
  b2Vec2 relativeVelocity{0, 0};
};

Collider2DState* StateOf(const b2Fixture* fixture) {
  // The const_cast is there because Box2D's GetUserData is not const; nothing is changed through
  // it.
  return fixture ? reinterpret_cast<Collider2DState*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer) : nullptr;
}

}  // namespace

struct World2D::Impl {
  b2World world{b2Vec2(0, -9.81f)};
  // Box2D asks this before it makes a contact, so layers that do not meet cost no solving. A
  // fixture without a state meets everything.
  struct Filter : b2ContactFilter {
    Impl* impl = nullptr;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
      const Collider2DState* sa = StateOf(a);
      const Collider2DState* sb = StateOf(b);
      return !sa || !sb || impl->Meet(*sa, *sb);
    }
  } filter;
  // Bit b of layers[a] is set when the two layers meet. SetLayersMeet writes both halves, so the
  // order of the two does not matter.
  uint32_t layers[32];
  Vector2 gravity{0, -9.81f};
  bool inStep = false;
  std::vector<Collider2DState*> statics;
  std::vector<std::unique_ptr<Body2DState>> bodies;
  ContactTracker<PairRecord2D> tracker;
  // Colliders that Sync found under a different body, kept until its loops are done.
  std::vector<Collider2DState*> homeless;

  Impl() {
    // At first every layer meets every other, itself included.
    std::fill(std::begin(layers), std::end(layers), ~0u);
    filter.impl = this;
    world.SetContactFilter(&filter);
  }

  bool Meet(const Collider2DState& a, const Collider2DState& b) const {
    // For layers 3 and 5 this reads bit 5 of layers[3]. Layers must lie in 0 to 31.
    return (layers[a.collider->Owner().Layer()] >> b.collider->Owner().Layer()) & 1u;
  }

  // Walks up from the collider's own object to the nearest rigidbody with a state. Bodies out of
  // the world are passed over, so Add must set state_ before calling this and Remove must clear it
  // first.
  Body2DState* FindBody(const Collider2D& collider) const {
    for (const Transform* node = &collider.GetTransform(); node; node = node->Parent()) {
      for (const auto& component : node->Owner().Components()) {
        if (auto* rigidbody = dynamic_cast<Rigidbody2D*>(component.get()); rigidbody && rigidbody->state_) {
          return rigidbody->state_;
        }
      }
    }
    return nullptr;
  }

  // Appends one fixture for each usable shape, so the old ones must be dropped first. Points go
  // through the transform to world space, lose their z and are then put into the target's frame;
  // scale and tilt are thus baked in, and changing them needs a rebuild.
  void BuildFixtures(Collider2DState& state, b2Body& target) {
    const b2Transform frame = target.GetTransform();
    const Vector3 lossy = state.transform->LossyScale();
    // A circle stays a circle under uneven scale and takes the larger factor: a radius of 0.5 at
    // scale (2, -3) becomes 1.5.
    const float scale = std::max(std::fabs(lossy.x), std::fabs(lossy.y));
    auto toBody = [&](const Vector2& point) {
      const Vector3 world = state.transform->TransformPoint({point.x, point.y, 0});
      return b2MulT(frame, b2Vec2(world.x, world.y));
    };
    for (const ColliderShape2D& shape : state.collider->Shapes()) {
      b2CircleShape circle;
      b2PolygonShape polygon;
      b2FixtureDef definition;
      if (shape.kind == ColliderShape2D::Kind::Circle) {
        circle.m_p = toBody(shape.center);
        circle.m_radius = std::max(shape.radius * scale, kMinRadius);
        // Catches NaN as well as infinity, since std::max passes a NaN in its first argument
        // through.
        if (!std::isfinite(circle.m_radius)) continue;
        definition.shape = &circle;
      } else {
        if (shape.points.size() < 3 || shape.points.size() > b2_maxPolygonVertices) continue;
        std::vector<b2Vec2> points;
        for (const Vector2& point : shape.points) points.push_back(toBody(point));
        float area = 0;
        // The shoelace sum, which is twice the signed area: a unit square gives 2. A mirroring
        // scale turns the sign, hence the fabs below, and the negated test also drops polygons
        // with NaN in them.
        for (size_t i = 0; i < points.size(); ++i) area += b2Cross(points[i], points[(i + 1) % points.size()]);
        if (!(std::fabs(area) * 0.5f > kMinArea)) continue;
        polygon.Set(points.data(), static_cast<int32>(points.size()));
        definition.shape = &polygon;
      }
      // The same for each fixture, triggers included, so they share the mass by area; ApplyMass
      // then sets the total.
      definition.density = 1;
      definition.friction = 0.4f;
      definition.isSensor = state.trigger;
      // The way back from a fixture to its collider, read by StateOf.
      definition.userData.pointer = reinterpret_cast<uintptr_t>(&state);
      state.fixtures.push_back(target.CreateFixture(&definition));
    }
  }

  void DropFixtures(Collider2DState& state) {
    // Null only for a collider that has not been placed, which has no fixtures to destroy. Box2D
    // works out a body's mass afresh when a fixture goes, so callers that keep a dynamic body must
    // follow with ApplyMass.
    b2Body* holder = state.own ? state.own : state.body ? state.body->body : nullptr;
    for (b2Fixture* fixture : state.fixtures) holder->DestroyFixture(fixture);
    state.fixtures.clear();
  }

  void AddStatic(Collider2DState& state) {
    // The default definition is a static body at the origin without a turn, so the fixtures hold
    // plain world coordinates.
    b2BodyDef definition;
    state.own = world.CreateBody(&definition);
    BuildFixtures(state, *state.own);
    state.version = state.transform->WorldVersion();
    state.slot = Count(statics);
    statics.push_back(&state);
  }

  void RemoveStatic(Collider2DState& state) {
    DropFixtures(state);
    world.DestroyBody(state.own);
    state.own = nullptr;
    // The last entry fills the gap, so removal does not shift the others: with three entries,
    // removing slot 0 puts the third there. The slot is reset only afterwards, because the state
    // may itself be the last.
    statics[state.slot] = statics.back();
    statics[state.slot]->slot = state.slot;
    statics.pop_back();
    state.slot = -1;
  }

  void AttachToBody(Collider2DState& state, Body2DState& body) {
    state.body = &body;
    body.members.push_back(&state);
    BuildFixtures(state, *body.body);
    state.version = state.transform->WorldVersion();
    // Has to follow BuildFixtures, as each new fixture makes Box2D compute the mass from the
    // shapes again.
    ApplyMass(body);
  }

  // Finds a home for a collider that has none; one that is placed already must go through Detach
  // first.
  void Place(Collider2DState& state) {
    if (Body2DState* body = FindBody(*state.collider)) {
      AttachToBody(state, *body);
    } else {
      AddStatic(state);
    }
  }

  void Detach(Collider2DState& state) {
    if (Body2DState* body = state.body) {
      DropFixtures(state);
      std::erase(body->members, &state);
      // Cleared only after DropFixtures, which finds the fixtures' holder through it.
      state.body = nullptr;
      ApplyMass(*body);
    } else if (state.own) {
      RemoveStatic(state);
    }
  }

  // Box2D gives a body the mass of its shapes at density 1: scaled here to the body's mass.
  void ApplyMass(Body2DState& body) {
    // Only dynamic bodies have a mass in Box2D.
    if (body.body->GetType() != b2_dynamicBody) return;
    b2MassData mass;
    body.body->GetMassData(&mass);
    const float wanted = body.rigidbody->mass_;
    if (body.body->GetFixtureList() && mass.mass > 0) {
      // Inertia grows with mass for a given shape. A 2 by 2 box has mass 4 at density 1, so for a
      // wanted mass of 1 its inertia is quartered.
      mass.I *= wanted / mass.mass;
    } else {
      mass.center = b2Vec2(0, 0);
      // Without fixtures there is no shape to take an inertia from, so a tenth of the mass stands
      // in and torques can still turn the body.
      mass.I = wanted * 0.1f;
    }
    mass.mass = wanted;
    // Box2D reads an inertia of 0 as a body that cannot be turned.
    if (body.rigidbody->constraints_ & RigidbodyConstraints2D::FreezeRotation) mass.I = 0;
    body.body->SetMassData(&mass);
  }

  // The type comes first because ApplyMass depends on it. ApplyMass comes after SetType and
  // SetFixedRotation, since a change in either makes Box2D recompute the mass from the shapes.
  void ApplySettings(Body2DState& body) {
    Rigidbody2D& rigidbody = *body.rigidbody;
    switch (rigidbody.bodyType_) {
      case RigidbodyType2D::Dynamic: body.body->SetType(b2_dynamicBody); break;
      case RigidbodyType2D::Kinematic: body.body->SetType(b2_kinematicBody); break;
      case RigidbodyType2D::Static: body.body->SetType(b2_staticBody); break;
    }
    body.body->SetFixedRotation(rigidbody.constraints_ & RigidbodyConstraints2D::FreezeRotation);
    body.body->SetGravityScale(rigidbody.gravityScale_);
    body.body->SetLinearDamping(rigidbody.drag_);
    body.body->SetAngularDamping(rigidbody.angularDrag_);
    ApplyMass(body);
    // A sleeping body would not act on its new settings until something touched it.
    body.body->SetAwake(true);
  }

  void SyncBody(Body2DState& body) {
    for (Collider2DState* member : std::vector<Collider2DState*>(body.members)) {
      const uint64_t version = member->transform->WorldVersion();
      if (version == member->version) continue;
      member->version = version;
      // A change of parent can put the collider under another body, or under none.
      if (FindBody(*member->collider) != &body) {
        homeless.push_back(member);
        continue;
      }
      DropFixtures(*member);
      BuildFixtures(*member, *body.body);
      ApplyMass(body);
    }
    const uint64_t version = body.transform->WorldVersion();
    const bool moved = version != body.version;
    if (moved || body.movePosition || body.moveAngle) {
      const Vector3 position = body.transform->Position();
      // A transform changed by code wins over the body's own pose, and a waiting Move wins over
      // both, each half by itself.
      b2Vec2 place = moved ? b2Vec2(position.x, position.y) : body.body->GetPosition();
      float angle = moved ? AngleOf(*body.transform) : body.body->GetAngle();
      body.writeBack = body.movePosition || body.moveAngle;
      if (body.movePosition) place = *body.movePosition;
      if (body.moveAngle) angle = *body.moveAngle;
      body.movePosition.reset();
      body.moveAngle.reset();
      body.body->SetTransform(place, angle);
      body.body->SetAwake(true);
      body.version = version;
    }
    // Frozen axes: the step must not move the body along them.
    body.before = body.body->GetPosition();
    body.velocityBefore = body.body->GetLinearVelocity();
    b2Vec2 velocity = body.body->GetLinearVelocity();
    if (body.rigidbody->constraints_ & RigidbodyConstraints2D::FreezePositionX) velocity.x = 0;
    if (body.rigidbody->constraints_ & RigidbodyConstraints2D::FreezePositionY) velocity.y = 0;
    body.body->SetLinearVelocity(velocity);
  }

  // Brings Box2D up to date with the transforms before a step or when asked to: static colliders
  // first, then bodies, and last the colliders that change hands.
  void Sync() {
    for (size_t i = 0; i < statics.size(); ++i) {
      Collider2DState& state = *statics[i];
      const uint64_t version = state.transform->WorldVersion();
      if (version == state.version) continue;
      state.version = version;
      if (FindBody(*state.collider)) {
        homeless.push_back(&state);
        continue;
      }
      DropFixtures(state);
      BuildFixtures(state, *state.own);
    }
    for (size_t i = 0; i < bodies.size(); ++i) SyncBody(*bodies[i]);
    // Detach and Place alter statics and the members lists, which the loops above walk, so
    // colliders change hands only now.
    while (!homeless.empty()) {
      std::vector<Collider2DState*> moving;
      moving.swap(homeless);
      for (Collider2DState* state : moving) {
        Detach(*state);
        Place(*state);
      }
    }
  }

  // Copies the poses out to the transforms and puts right what the solver did on frozen axes.
  // Resting and static bodies are skipped, so their transforms are not touched.
  void WriteBack() {
    for (const auto& held : bodies) {
      Body2DState& body = *held;
      b2Body& box = *body.body;
      // Kinematic bodies move by their velocities too.
      const bool moves = box.GetType() != b2_staticBody && box.IsAwake();
      if (!moves && !body.writeBack) continue;
      body.writeBack = false;
      const RigidbodyConstraints2D constraints = body.rigidbody->constraints_;
      b2Vec2 place = box.GetPosition();
      // Clearing the velocity before the step is not enough, as contacts can still push the body
      // along the axis. A body with x frozen at 2 that ends the step at 2.1 goes back to 2.
      if (constraints & RigidbodyConstraints2D::FreezePositionX) place.x = body.before.x;
      if (constraints & RigidbodyConstraints2D::FreezePositionY) place.y = body.before.y;
      if (!(place == box.GetPosition())) box.SetTransform(place, box.GetAngle());
      b2Vec2 velocity = box.GetLinearVelocity();
      if (constraints & RigidbodyConstraints2D::FreezePositionX) velocity.x = 0;
      if (constraints & RigidbodyConstraints2D::FreezePositionY) velocity.y = 0;
      box.SetLinearVelocity(velocity);
      const Vector3 position = body.transform->Position();
      const Vector3 euler = body.transform->EulerAngles();
      // Only x, y and the turn about z belong to the 2D world; depth and the other two angles are
      // kept.
      body.transform->SetPositionAndRotation({place.x, place.y, position.z},
                                             Quaternion::Euler(euler.x, euler.y, box.GetAngle() * kRadiansToDegrees));
      // Read after the write, so the next Sync does not take it for a move by code.
      body.version = body.transform->WorldVersion();
    }
  }

  // Finds or makes the record of a pair, whichever order the two come in. Ordering by serial gives
  // (7, 3) and (3, 7) the same key, and swapped tells the caller that s1 became a.
  PairRecord2D& Touch(Collider2DState& s0, Collider2DState& s1, bool& swapped) {
    swapped = s1.collider->serial_ < s0.collider->serial_;
    Collider2DState& a = swapped ? s1 : s0;
    Collider2DState& b = swapped ? s0 : s1;
    bool first = false;
    PairRecord2D& pair = tracker.Touch(
        ContactTracker<PairRecord2D>::Key(a.collider->serial_, b.collider->serial_),
        [&] {
          PairRecord2D made;
          made.a = a.collider;
          made.b = b.collider;
          return made;
        },
        first);
    if (first) {
      pair.trigger = a.trigger || b.trigger;
      pair.bodyA = a.body ? a.body->rigidbody : nullptr;
      pair.bodyB = b.body ? b.body->rigidbody : nullptr;
      pair.points.clear();
      // The velocities the step started with: the solver has taken the approach out of them since.
      const b2Vec2 va = a.body ? a.body->velocityBefore : b2Vec2(0, 0);
      const b2Vec2 vb = b.body ? b.body->velocityBefore : b2Vec2(0, 0);
      // The velocity of a as seen from b: with a moving at 3 along x and b at -2, it is 5. A
      // collider without a body counts as still.
      pair.relativeVelocity = va - vb;
    }
    return pair;
  }

  void Gather() {
    tracker.Begin();
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
      if (!contact->IsTouching() || !contact->IsEnabled()) continue;
      Collider2DState* s0 = StateOf(contact->GetFixtureA());
      Collider2DState* s1 = StateOf(contact->GetFixtureB());
      // A contact may outlive a change of layers, so the layers are asked again.
      if (!s0 || !s1 || s0 == s1 || !Meet(*s0, *s1)) continue;
      bool swapped = false;
      PairRecord2D& pair = Touch(*s0, *s1, swapped);
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      // Box2D's normal points from A to B; ours from b towards a.
      const b2Vec2 normal = swapped ? manifold.normal : -manifold.normal;
      // Sensors have no manifold points, so a trigger pair is recorded by Touch with none.
      for (int32 i = 0; i < contact->GetManifold()->pointCount; ++i) {
        pair.points.push_back({manifold.points[i], normal, manifold.separations[i]});
      }
    }
    // Box2D makes contacts only where a dynamic body takes part; pairs of bodies that do not move by physics are
    // found by overlap.
    struct Overlaps : b2QueryCallback {
      Impl* impl;
      b2Fixture* fixture;
      int32 child;
      bool ReportFixture(b2Fixture* other) override {
        b2Body* mine = fixture->GetBody();
        b2Body* theirs = other->GetBody();
        // Contacts with dynamic bodies were collected above. Returning true keeps the query going,
        // whereas false would end it.
        if (theirs == mine || theirs->GetType() == b2_dynamicBody) return true;
        Collider2DState* s0 = StateOf(fixture);
        Collider2DState* s1 = StateOf(other);
        if (!s0 || !s1 || s0 == s1 || !impl->Meet(*s0, *s1)) return true;
        // The query compares only bounding boxes, so the shapes themselves are tested here.
        // Circles and polygons have a single child, hence the 0.
        if (!b2TestOverlap(fixture->GetShape(), child, other->GetShape(), 0, mine->GetTransform(),
                           theirs->GetTransform())) {
          return true;
        }
        bool swapped = false;
        impl->Touch(*s0, *s1, swapped);
        return true;
      }
    };
    for (const auto& body : bodies) {
      // Starting from kinematic bodies leaves out pairs of two static ones. Two kinematic bodies
      // find each other twice, but Touch gives both the same record.
      if (body->body->GetType() != b2_kinematicBody) continue;
      for (b2Fixture* fixture = body->body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
          Overlaps overlaps;
          overlaps.impl = this;
          overlaps.fixture = fixture;
          overlaps.child = child;
          world.QueryAABB(&overlaps, fixture->GetAABB(child));
        }
      }
    }
    tracker.Finish();
  }

  // Tells the listeners on both sides of a pair, each from its own point of view.
  void Report(PairRecord2D& pair) {
    Collider2D* a = pair.a.Get();
    Collider2D* b = pair.b.Get();
    if (!a || !b) return;
    // A listener called earlier in this step may have taken one of them out of the world; then
    // only an exit is still told.
    if (pair.report != ContactReport::Exit && (!a->state_ || !b->state_)) return;
    DeliverPair(pair, kCalls, [&](bool sideA, Collision2D& collision) {
      // Listeners of the first side may have destroyed the second.
      Collider2D* other = (sideA ? pair.b : pair.a).Get();
      collision.collider = other;
      if (!other) return;
      collision.rigidbody = sideA ? pair.bodyB : pair.bodyA;
      collision.sceneObject = &other->Owner();
      if (pair.report != ContactReport::Exit) {
        // Normals are stored pointing towards a and velocities as a relative to b. Flipping both
        // for b means each side sees the normal point towards itself: (0, 1) for a is (0, -1) for
        // b.
        const float sign = sideA ? 1.f : -1.f;
        collision.relativeVelocity = FromBox(pair.relativeVelocity) * sign;
        for (const PointRecord2D& point : pair.points) {
          collision.contacts.push_back(ContactPoint2D{.point = FromBox(point.point),
                                                      .normal = FromBox(point.normalTowardsA) * sign,
                                                      .separation = point.separation,
                                                      .thisCollider = sideA ? pair.a : pair.b,
                                                      .otherCollider = sideA ? pair.b : pair.a});
        }
      }
    });
  }
};

World2D& World2D::Get() {
  // Made on first use and never deleted, so components destroyed while the program ends can still
  // reach it.
  static World2D* world = new World2D;
  return *world;
}

World2D::World2D() : impl_(std::make_unique<Impl>()) {}

void World2D::Add(Collider2D& collider) { ColliderStates::Add(*impl_, collider.state_, collider); }

void World2D::Remove(Collider2D& collider) { ColliderStates::Remove(*impl_, collider.state_); }

void World2D::Reshape(Collider2D& collider) { ColliderStates::Reshape(*impl_, collider.state_, collider); }

Rigidbody2D* World2D::BodyOf(const Collider2D& collider) const {
  return ColliderStates::RigidbodyOf<Collider2DState>(collider.state_);
}

// Unites the boxes of the fixtures where their body stands now. A collider without fixtures gives
// a box of no size at its position, and the depth is flat at the object's z.
Bounds World2D::BoundsOf(const Collider2D& collider) const {
  const Collider2DState* state = collider.state_;
  const Vector3 position = collider.GetTransform().Position();
  if (!state || state->fixtures.empty()) return Bounds{position, Vector3::zero};
  b2AABB box;
  // A b2AABB starts without values, so the first box is copied and only later ones are combined.
  bool first = true;
  for (const b2Fixture* fixture : state->fixtures) {
    b2AABB part;
    const b2Shape* shape = fixture->GetShape();
    shape->ComputeAABB(&part, fixture->GetBody()->GetTransform(), 0);
    // Box2D pads polygons with a skin; the bounds are those of the shape itself.
    if (shape->GetType() == b2Shape::e_polygon) {
      part.lowerBound += b2Vec2(shape->m_radius, shape->m_radius);
      part.upperBound -= b2Vec2(shape->m_radius, shape->m_radius);
    }
    if (first) {
      box = part;
      first = false;
    } else {
      box.Combine(part);
    }
  }
  return Bounds::FromMinMax({box.lowerBound.x, box.lowerBound.y, position.z},
                            {box.upperBound.x, box.upperBound.y, position.z});
}

void World2D::Add(Rigidbody2D& rigidbody) {
  if (rigidbody.state_) return;
  auto owned = std::make_unique<Body2DState>();
  Body2DState& body = *owned;
  body.rigidbody = &rigidbody;
  body.transform = &rigidbody.GetTransform();
  b2BodyDef definition;
  // Made dynamic for now; ApplySettings below gives it its real type.
  definition.type = b2_dynamicBody;
  const Vector3 position = body.transform->Position();
  definition.position = b2Vec2(position.x, position.y);
  definition.angle = AngleOf(*body.transform);
  definition.linearVelocity = ToBox(rigidbody.velocity_);
  definition.angularVelocity = rigidbody.angularVelocity_ / kRadiansToDegrees;
  body.body = impl_->world.CreateBody(&definition);
  body.version = body.transform->WorldVersion();
  body.slot = Count(impl_->bodies);
  impl_->bodies.push_back(std::move(owned));
  // Must come before the loop, as FindBody sees only rigidbodies with a state.
  rigidbody.state_ = &body;
  impl_->ApplySettings(body);
  for (Collider2D* collider : rigidbody.Owner().GetComponentsInChildren<Collider2D>()) {
    Collider2DState* state = collider->state_;
    // Takes over colliders that were static or belonged to a body further up, and leaves those
    // that have a nearer body of their own.
    if (state && state->body != &body && impl_->FindBody(*collider) == &body) {
      impl_->Detach(*state);
      impl_->AttachToBody(*state, body);
    }
  }
}

void World2D::Remove(Rigidbody2D& rigidbody) {
  Body2DState* body = rigidbody.state_;
  if (!body) return;
  // Kept on the component so that the next Add can carry on with the same motion.
  rigidbody.velocity_ = FromBox(body->body->GetLinearVelocity());
  rigidbody.angularVelocity_ = body->body->GetAngularVelocity() * kRadiansToDegrees;
  // Cleared first, so that Place below finds the next body up, or none, and not this one.
  rigidbody.state_ = nullptr;
  // A copy, because Detach erases from the list.
  const std::vector<Collider2DState*> members = body->members;
  for (Collider2DState* member : members) {
    impl_->Detach(*member);
    impl_->Place(*member);
  }
  impl_->world.DestroyBody(body->body);
  // Read out now, because the next line destroys this state unless it is the last one.
  const int slot = body->slot;
  impl_->bodies[slot] = std::move(impl_->bodies.back());
  impl_->bodies[slot]->slot = slot;
  impl_->bodies.pop_back();
}

void World2D::Configure(Rigidbody2D& rigidbody) {
  // Nothing to do out of the world: the settings stay on the component and Add applies them all.
  if (Body2DState* body = rigidbody.state_) impl_->ApplySettings(*body);
}

b2Body* World2D::BoxBody(const Rigidbody2D& rigidbody) const {
  return rigidbody.state_ ? rigidbody.state_->body : nullptr;
}

// Sets the transform and, if there is one, the Box2D body in the same call, so both agree without
// waiting for a step. The object's depth and its turns about x and y are kept.
void World2D::Place(Rigidbody2D& rigidbody, const Vector2& position, float degrees) {
  Transform& transform = rigidbody.GetTransform();
  const Vector3 euler = transform.EulerAngles();
  transform.SetPositionAndRotation({position.x, position.y, transform.Position().z},
                                   Quaternion::Euler(euler.x, euler.y, degrees));
  Body2DState* body = rigidbody.state_;
  if (!body) return;
  body->body->SetTransform(ToBox(position), degrees / kRadiansToDegrees);
  body->body->SetAwake(true);
  body->version = transform.WorldVersion();
}

void World2D::Move(Rigidbody2D& rigidbody, const std::optional<Vector2>& position,
                   const std::optional<float>& degrees) {
  // In the world the request waits for the next Sync, and a later one for the same half replaces
  // it. Out of the world there is no step to wait for, so the pose is set at once.
  Body2DState* body = rigidbody.state_;
  if (!body) {
    const Vector2 place = position ? *position : rigidbody.Position();
    Place(rigidbody, place, degrees ? *degrees : rigidbody.Rotation());
    return;
  }
  if (position) body->movePosition = ToBox(*position);
  if (degrees) body->moveAngle = *degrees / kRadiansToDegrees;
}

void World2D::Sync() { impl_->Sync(); }

void World2D::Step(float seconds) {
  Impl& impl = *impl_;
  // Listeners run inside the step, and one that called Step would change the pairs while they are
  // being reported.
  if (impl.inStep) throw InvalidOperationError("a 2D step cannot run inside another or inside its reports");
  if (!(seconds >= 0) || !std::isfinite(seconds))
    throw ArgumentOutOfRangeError("a step lasts 0 seconds or more", "seconds");
  impl.inStep = true;
  // Clears the flag on the way out, also when a listener throws; otherwise every later step would
  // be refused.
  struct Leave {
    bool& flag;
    ~Leave() { flag = false; }
  } leave{impl.inStep};
  impl.Sync();
  // 8 velocity and 3 position iterations: more make stacks stiffer and cost more time.
  impl.world.Step(seconds, 8, 3);
  impl.WriteBack();
  impl.Gather();
  std::vector<PairRecord2D>& pairs = impl.tracker.Pairs();
  // Listeners are called only now that Box2D has finished its step, because it does not let bodies
  // or fixtures be made or destroyed during one.
  for (size_t i = 0; i < pairs.size(); ++i) impl.Report(pairs[i]);
  impl.tracker.Compact();
}

Vector2 World2D::Gravity() const { return impl_->gravity; }

void World2D::SetGravity(const Vector2& gravity) {
  impl_->gravity = gravity;
  impl_->world.SetGravity(ToBox(gravity));
  // Sleeping bodies would otherwise hang where they are under the new gravity.
  for (const auto& body : impl_->bodies) body->body->SetAwake(true);
}

bool World2D::LayersMeet(int a, int b) const { return (impl_->layers[a] >> b) & 1u; }

void World2D::SetLayersMeet(int a, int b, bool meet) {
  uint32_t* layers = impl_->layers;
  // For layers 3 and 5, bit 5 of layers[3] and bit 3 of layers[5] change together, since Meet
  // reads just one of them.
  if (meet) {
    layers[a] |= 1u << b;
    layers[b] |= 1u << a;
  } else {
    layers[a] &= ~(1u << b);
    layers[b] &= ~(1u << a);
  }
  // Contacts already made are filtered again.
  for (b2Body* body = impl_->world.GetBodyList(); body; body = body->GetNext()) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
  }
}

b2World& World2D::Box() { return impl_->world; }

Collider2D* World2D::ColliderOf(const b2Fixture* fixture) const {
  const Collider2DState* state = StateOf(fixture);
  // Null for a null fixture or one that carries no state.
  return state ? state->collider : nullptr;
}

uint32_t World2D::Serial(const Collider2D& collider) { return collider.serial_; }

}  // namespace Engine
