/*
 * Declares the physics types by name only, enough for headers that hold pointers or references to
 * them; code that uses their members must include the full definitions.
 */
#pragma once

#include "engine/fwd.h"

namespace Engine {

struct Collision;
struct Collision2D;
struct ContactListener;
struct ContactListener2D;
struct ContactPoint;
struct ContactPoint2D;
struct LayerMask;
struct PhysicsMesh;
struct RaycastHit;
struct RaycastHit2D;

class BoxCollider;
class BoxCollider2D;
class CapsuleCollider;
class CircleCollider2D;
class Collider;
class Collider2D;
class MeshCollider;
class Physics;
class Physics2D;
class PolygonCollider2D;
class Rigidbody;
class Rigidbody2D;
class SphereCollider;

}  // namespace Engine
