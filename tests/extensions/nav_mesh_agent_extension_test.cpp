/*
 * Checks when a navigation agent counts as arrived while its path, stopping distance and enabled
 * state change in turn.
 */
#include "extensions/nav_mesh_agent_extension.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/engine_fixture.h"

namespace Zyn::Extension {
namespace {

TEST(NavMeshAgentExtension, ArrivesWithinTheStoppingDistanceWhileEnabled) {
  Testing::TestEngine engine;
  Engine::SceneObject& object = Engine::SceneObject::Create("walker");
  Engine::NavMeshAgent& agent = object.AddComponent<Engine::NavMeshAgent>();
  EXPECT_TRUE(NavMeshAgentExtension::IsArrive(&agent));  // no path: nothing left to walk
  agent.SetDestination({3, 0, 4});
  // The target is sqrt(9 + 16) = 5 units away, so 4.9 falls just short, while a stopping distance
  // of exactly 5 counts as arrival.
  agent.stoppingDistance = 4.9f;
  EXPECT_FALSE(NavMeshAgentExtension::IsArrive(&agent));
  agent.stoppingDistance = 5;
  EXPECT_TRUE(NavMeshAgentExtension::IsArrive(&agent));
  // A disabled agent has not arrived, even within range.
  agent.SetEnabled(false);
  EXPECT_FALSE(NavMeshAgentExtension::IsArrive(&agent));
  EXPECT_THROW(NavMeshAgentExtension::IsArrive(nullptr), Core::NullReferenceError);
}

}  // namespace
}  // namespace Zyn::Extension
