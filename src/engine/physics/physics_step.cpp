/*
 * Runs the 3D step before the 2D one, and hooks both into the frame loop's fixed-step phase.
 */
#include "engine/physics/physics_step.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/loop.h"
#include "engine/scene/time.h"

namespace Engine {

namespace {

void FixedStep() { StepPhysics(Time::FixedDeltaTime()); }

}  // namespace

void StepPhysics(float fixedDeltaTime) {
  Physics::Step(fixedDeltaTime);
  Physics2D::Step(fixedDeltaTime);
}

void InstallPhysicsStep() {
  static bool done = false;
  if (done) return;
  // Set before registering, so that repeated calls cannot add a second step per tick.
  done = true;
  Loop::AddSystem(Loop::Phase::FixedStep, &FixedStep);
}

}  // namespace Engine
