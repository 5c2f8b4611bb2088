/*
 * Registers the 2D hit with the type system, using the same field names as the 3D hit but binding
 * them to the members of RaycastHit2D.
 */
#include "engine/physics/raycast_hit_2d.h"

#include "core/type_builder.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace Engine {

void Describe(TypeBuilder<RaycastHit2D>& type) {
  type.Name("RaycastHit2D", "Engine")
      .Module("Engine")
      .Field("point", &RaycastHit2D::point)
      .Field("normal", &RaycastHit2D::normal)
      .Field("distance", &RaycastHit2D::distance)
      .Field("collider", &RaycastHit2D::collider)
      .Field("rigidbody", &RaycastHit2D::rigidbody);
}

}  // namespace Engine
