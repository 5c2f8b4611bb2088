/*
 * Tells whether an agent has arrived by comparing its remaining distance with its stopping
 * distance once its path is ready.
 */
#include "extensions/nav_mesh_agent_extension.h"

#include "core/errors.h"

namespace Zyn::Extension::NavMeshAgentExtension {

bool IsArrive(const Engine::NavMeshAgent* agent) {
  const Engine::NavMeshAgent& self = Core::Require(agent);
  if (!self.Enabled() || self.PathPending()) return false;
  return self.RemainingDistance() <= self.stoppingDistance;
}

}  // namespace Zyn::Extension::NavMeshAgentExtension
