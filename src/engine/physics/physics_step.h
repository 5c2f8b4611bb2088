#pragma once

namespace Engine {

/// The physics of one fixed step: the 3D world's step, then the 2D world's, each with its contact reports.
void StepPhysics(float fixedDeltaTime);

/// Makes the frame loop run `StepPhysics` once per fixed step, after the fixed-step hooks, with the fixed step's
/// length. Calling again does nothing.
void InstallPhysicsStep();

}  // namespace Engine
