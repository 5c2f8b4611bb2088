/*
 * Makes the physics types known to reflection, the 3D ones first and then their 2D counterparts.
 * Components go through ComponentClasses::Register, while enums and plain records go through
 * Type::Of, whose result is dropped because the call is made for its effect. A new physics
 * component or reported record needs its own line here.
 */
#include "engine/physics/register_physics_types.h"
#include "engine/physics/nav_mesh_agent.h"

#include "core/type_builder.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collision.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/sphere_collider.h"

namespace Engine {

void RegisterPhysicsTypes() {
  static bool done = false;
  // The flag is set before the first registration, so a call that comes back in while the types
  // are being registered returns at once instead of starting over.
  if (done) return;
  done = true;
  ComponentClasses::Register<Collider>();
  ComponentClasses::Register<NavMeshAgent>();
  ComponentClasses::Register<BoxCollider>();
  ComponentClasses::Register<SphereCollider>();
  ComponentClasses::Register<CapsuleCollider>();
  ComponentClasses::Register<MeshCollider>();
  ComponentClasses::Register<Rigidbody>();
  Type::Of<LayerMask>();
  Type::Of<RigidbodyConstraints>();
  Type::Of<ForceMode>();
  Type::Of<ContactPoint>();
  Type::Of<Collision>();
  Type::Of<RaycastHit>();

  ComponentClasses::Register<Collider2D>();
  ComponentClasses::Register<BoxCollider2D>();
  ComponentClasses::Register<CircleCollider2D>();
  ComponentClasses::Register<PolygonCollider2D>();
  ComponentClasses::Register<Rigidbody2D>();
  Type::Of<RigidbodyType2D>();
  Type::Of<RigidbodyConstraints2D>();
  Type::Of<ForceMode2D>();
  Type::Of<ContactPoint2D>();
  Type::Of<Collision2D>();
  Type::Of<RaycastHit2D>();
}

}  // namespace Engine
