#pragma once

// Components that hand the solid contacts of their object to ordered filter lists: `CollisionListener` for 3D,
// `CollisionListener2D` for 2D. The engine calls enter once when another body starts touching the object (or its
// body), stay at every physics step while they touch, and exit once when they part; each runs the matching list's
// filters with the collision record and then raises the matching event. What a filter throws skips the event and
// reaches the engine, which logs it. The lists keep their filters until `Clear` or `Remove`. Main thread only.

#include "engine/physics/contact_listener.h"
#include "engine/physics/contact_listener_2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "runtime/physical/collider_callback.h"
#include "runtime/physical/contact_events.h"

namespace Zyn::Physical {

struct ICollisionListener {
  virtual ~ICollisionListener() = default;
  virtual void CollisionEnter(const Collision* collision) = 0;
  virtual void CollisionStay(const Collision* collision) = 0;
  virtual void CollisionExit(const Collision* collision) = 0;
};

struct ICollisionListener2D {
  virtual ~ICollisionListener2D() = default;
  virtual void CollisionEnter2D(const Collision2D* collision) = 0;
  virtual void CollisionStay2D(const Collision2D* collision) = 0;
  virtual void CollisionExit2D(const Collision2D* collision) = 0;
};

class CollisionListener : public Component, public ContactListener, public ICollisionListener {
 public:
  /// The object's own body, read when the listener is created; there for callers.
  Ref<Engine::Rigidbody> Rigidbody;
  ColliderCallback<Collision> onCollisionEnter;
  ColliderCallback<Collision> onCollisionStay;
  ColliderCallback<Collision> onCollisionExit;
  CollisionEvent CollisionEnterEvent;
  CollisionEvent CollisionStayEvent;
  CollisionEvent CollisionExitEvent;

  void CollisionEnter(const Collision* collision) override;
  void CollisionStay(const Collision* collision) override;
  void CollisionExit(const Collision* collision) override;
  /// Empties the three lists and removes the events' listeners added in code; authored calls stay.
  virtual void Clear();

  void OnCreate() override;
  void OnCollisionEnter(const Collision& collision) override { CollisionEnter(&collision); }
  void OnCollisionStay(const Collision& collision) override { CollisionStay(&collision); }
  void OnCollisionExit(const Collision& collision) override { CollisionExit(&collision); }

  REFLECT(CollisionListener);
};

class CollisionListener2D : public Component, public ContactListener2D, public ICollisionListener2D {
 public:
  Ref<Engine::Rigidbody2D> Rigidbody2D;
  ColliderCallback<Collision2D> onCollisionEnter2D;
  ColliderCallback<Collision2D> onCollisionStay2D;
  ColliderCallback<Collision2D> onCollisionExit2D;
  Collision2DEvent CollisionEnter2DEvent;
  Collision2DEvent CollisionStay2DEvent;
  Collision2DEvent CollisionExit2DEvent;

  void CollisionEnter2D(const Collision2D* collision) override;
  void CollisionStay2D(const Collision2D* collision) override;
  void CollisionExit2D(const Collision2D* collision) override;
  virtual void Clear();

  void OnCreate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override { CollisionEnter2D(&collision); }
  void OnCollisionStay2D(const Collision2D& collision) override { CollisionStay2D(&collision); }
  void OnCollisionExit2D(const Collision2D& collision) override { CollisionExit2D(&collision); }

  REFLECT(CollisionListener2D);
};

}  // namespace Zyn::Physical
