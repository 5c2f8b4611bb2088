#pragma once

// The interface through which components hear the contacts of 3D physics.
//
// After each physics step the engine reports, per pair of colliders: enter at the first step they touch, stay at
// every later step while they touch, exit at the first step they no longer do (also when one of them was disabled,
// deactivated or moved away; once a collider is destroyed, no report names it, so its partner hears no exit). A pair
// touches when their surfaces come within 1 cm of each other. Pairs of two static colliders never touch; every other
// pair does, a kinematic body against static colliders included.
//
// A trigger pair (either collider is a trigger) calls the trigger methods with the other collider; a solid pair
// calls the collision methods with a record of the other side. Each side's report reaches every component of the
// collider's object that implements this interface, and, when the collider belongs to a body on another object,
// every such component of the body's object too, in component order. Components are called also when disabled; objects
// that are inactive are not called. Reports of one step go out in the order the pairs first touched, one side and then
// the other.
//
// A method may do anything but run a physics step: disable or destroy colliders, deactivate, re-parent or spawn
// objects. A report whose collider has left the world during the dispatch is dropped, except for exits; the other
// side of a report being delivered still hears it. What a method throws is logged and the dispatch goes on.

#include "engine/physics/fwd.h"

namespace Engine {

struct ContactListener {
  virtual ~ContactListener() = default;
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerStay(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }
  virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
  virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
  virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

}  // namespace Engine
