#pragma once

// Components that hand the trigger contacts of their object to ordered filter lists: `ColliderListener` for 3D,
// `ColliderListener2D` for 2D. The engine calls enter once when another collider enters one of the object's trigger
// volumes, stay at every physics step while it is inside, and exit once when it leaves; each runs the matching
// list's filters with the other collider and then raises the matching event. What a filter throws skips the event
// and reaches the engine, which logs it. The lists keep their filters until `Clear` or `Remove`, also while the
// component or its object is inactive. Main thread only.

#include "engine/physics/contact_listener.h"
#include "engine/physics/contact_listener_2d.h"
#include "runtime/physical/collider_callback.h"
#include "runtime/physical/contact_events.h"

namespace Zyn::Physical {

struct IColliderListener {
  virtual ~IColliderListener() = default;
  virtual void TriggerEnter(Collider* other) = 0;
  virtual void TriggerStay(Collider* other) = 0;
  virtual void TriggerExit(Collider* other) = 0;
};

struct IColliderListener2D {
  virtual ~IColliderListener2D() = default;
  virtual void TriggerEnter2D(Collider2D* other) = 0;
  virtual void TriggerStay2D(Collider2D* other) = 0;
  virtual void TriggerExit2D(Collider2D* other) = 0;
};

class ColliderListener : public Component, public ContactListener, public IColliderListener {
 public:
  /// The object's own collider, read when the listener is created; there for callers.
  Ref<Engine::Collider> Collider;
  ColliderCallback<Engine::Collider> onTriggerEnter;
  ColliderCallback<Engine::Collider> onTriggerStay;
  ColliderCallback<Engine::Collider> onTriggerExit;
  ColliderEvent TriggerEnterEvent;
  ColliderEvent TriggerStayEvent;
  ColliderEvent TriggerExitEvent;

  void TriggerEnter(Engine::Collider* other) override;
  void TriggerStay(Engine::Collider* other) override;
  void TriggerExit(Engine::Collider* other) override;
  /// Empties the three lists and removes the events' listeners added in code; authored calls stay.
  virtual void Clear();

  void OnCreate() override;
  void OnTriggerEnter(Engine::Collider& other) override { TriggerEnter(&other); }
  void OnTriggerStay(Engine::Collider& other) override { TriggerStay(&other); }
  void OnTriggerExit(Engine::Collider& other) override { TriggerExit(&other); }

  REFLECT(ColliderListener);
};

class ColliderListener2D : public Component, public ContactListener2D, public IColliderListener2D {
 public:
  Ref<Engine::Collider2D> Collider2D;
  ColliderCallback<Engine::Collider2D> onTriggerEnter2D;
  ColliderCallback<Engine::Collider2D> onTriggerStay2D;
  ColliderCallback<Engine::Collider2D> onTriggerExit2D;
  Collider2DEvent TriggerEnter2DEvent;
  Collider2DEvent TriggerStay2DEvent;
  Collider2DEvent TriggerExit2DEvent;

  void TriggerEnter2D(Engine::Collider2D* other) override;
  void TriggerStay2D(Engine::Collider2D* other) override;
  void TriggerExit2D(Engine::Collider2D* other) override;
  virtual void Clear();

  void OnCreate() override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override { TriggerEnter2D(&other); }
  void OnTriggerStay2D(Engine::Collider2D& other) override { TriggerStay2D(&other); }
  void OnTriggerExit2D(Engine::Collider2D& other) override { TriggerExit2D(&other); }

  REFLECT(ColliderListener2D);
};

}  // namespace Zyn::Physical
