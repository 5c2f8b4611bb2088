/*
 * Registers the 3D hit's fields with the type system under the names they have in the struct, so
 * that they can be reached by name.
 */
#include "engine/physics/raycast_hit.h"

#include "core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

void Describe(TypeBuilder<RaycastHit>& type) {
  type.Name("RaycastHit", "Engine")
      .Module("Engine")
      .Field("point", &RaycastHit::point)
      .Field("normal", &RaycastHit::normal)
      .Field("distance", &RaycastHit::distance)
      .Field("collider", &RaycastHit::collider)
      .Field("rigidbody", &RaycastHit::rigidbody);
}

}  // namespace Engine
