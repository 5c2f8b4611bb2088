#pragma once

namespace Engine {

/// The physics of one fixed step: the 3D world's step, then the 2D world's, each with its contact reports. The frame
/// loop runs it once per fixed step, after the fixed-step hooks.
void StepPhysics(float fixedDeltaTime);

}  // namespace Engine
