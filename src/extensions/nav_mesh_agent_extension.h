#pragma once

#include "engine/physics/nav_mesh_agent.h"

namespace Zyn::Extension::NavMeshAgentExtension {

/// False while the agent is disabled or its path is being computed; otherwise whether the distance left is within the
/// stopping distance. A missing agent raises NullReferenceError.
bool IsArrive(const Engine::NavMeshAgent* agent);

}  // namespace Zyn::Extension::NavMeshAgentExtension
