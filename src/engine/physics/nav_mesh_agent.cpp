/*
 * Keeps a destination and a path flag, and measures what is left as a straight line; the flag
 * decides whether the stored destination counts.
 */
#include "engine/physics/nav_mesh_agent.h"

#include "core/type_builder.h"
#include "engine/scene/transform.h"

namespace Engine {

bool NavMeshAgent::SetDestination(Vector3 target) {
  destination_ = target;
  hasPath_ = true;
  return true;
}

float NavMeshAgent::RemainingDistance() const {
  // An agent at the origin bound for (3, 0, 4) has 5 left.
  return hasPath_ ? Vector3::Distance(GetTransform().Position(), destination_) : 0;
}

void Describe(TypeBuilder<NavMeshAgent>& type) {
  type.Name("NavMeshAgent", "Engine")
      .Module("Engine")
      .Base<Component>()
      .Field("speed", &NavMeshAgent::speed)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Method("SetDestination", &NavMeshAgent::SetDestination, {"target"});
}

}  // namespace Engine
