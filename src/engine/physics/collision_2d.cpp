/*
 * Registers the 2D contact records for reflection, in the same way as the 3D ones. Each record is
 * described by an overload of `Describe` chosen by its `TypeBuilder` argument.
 */
#include "engine/physics/collision_2d.h"

#include "core/type_builder.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Describe(TypeBuilder<ContactPoint2D>& type) {
  type.Name("ContactPoint2D", "Engine")
      .Module("Engine")
      .Field("point", &ContactPoint2D::point)
      .Field("normal", &ContactPoint2D::normal)
      .Field("separation", &ContactPoint2D::separation)
      .Field("thisCollider", &ContactPoint2D::thisCollider)
      .Field("otherCollider", &ContactPoint2D::otherCollider);
}

// Unlike the 3D record there is no impulse to register. `contacts` is a list of the point type
// described above, so both descriptions serve a reader of a collision.
void Describe(TypeBuilder<Collision2D>& type) {
  type.Name("Collision2D", "Engine")
      .Module("Engine")
      .Field("collider", &Collision2D::collider)
      .Field("rigidbody", &Collision2D::rigidbody)
      .Field("sceneObject", &Collision2D::sceneObject)
      .Field("relativeVelocity", &Collision2D::relativeVelocity)
      .Field("contacts", &Collision2D::contacts);
}

}  // namespace Engine
