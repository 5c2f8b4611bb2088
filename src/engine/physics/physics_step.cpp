#include "engine/physics/physics_step.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"

namespace Engine {

void StepPhysics(float fixedDeltaTime) {
  Physics::Step(fixedDeltaTime);
  Physics2D::Step(fixedDeltaTime);
}

}  // namespace Engine
