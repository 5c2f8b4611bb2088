/*
 * Registers the 3D contact records with the type system, binding each field to a public name. The
 * collider, body and object headers are included here because the records' own header only sees
 * those classes as forward declarations.
 */
#include "engine/physics/collision.h"

#include "core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// The strings are the names reflection knows the fields by, separate from the C++ members they
// point to.
void Describe(TypeBuilder<ContactPoint>& type) {
  type.Name("ContactPoint", "Engine")
      .Module("Engine")
      .Field("point", &ContactPoint::point)
      .Field("normal", &ContactPoint::normal)
      .Field("separation", &ContactPoint::separation)
      .Field("thisCollider", &ContactPoint::thisCollider)
      .Field("otherCollider", &ContactPoint::otherCollider);
}

void Describe(TypeBuilder<Collision>& type) {
  type.Name("Collision", "Engine")
      .Module("Engine")
      .Field("collider", &Collision::collider)
      .Field("rigidbody", &Collision::rigidbody)
      .Field("sceneObject", &Collision::sceneObject)
      .Field("relativeVelocity", &Collision::relativeVelocity)
      .Field("impulse", &Collision::impulse)
      .Field("contacts", &Collision::contacts);
}

}  // namespace Engine
