#pragma once

// The interface through which components hear the contacts of 2D physics. It works as its 3D counterpart (see
// "engine/physics/contact_listener.h"): enter, stay at every later step, exit, per pair of 2D colliders, to the
// colliders' objects and their bodies' objects; kinematic and static pairs report too. Two 2D colliders touch when
// Box2D's contact between them touches (shapes within a centimetre), or, for pairs where neither moves by physics,
// when they overlap.

#include "engine/physics/fwd.h"

namespace Engine {

struct ContactListener2D {
  virtual ~ContactListener2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
  virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
  virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
  virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
  virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
  virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
};

}  // namespace Engine
