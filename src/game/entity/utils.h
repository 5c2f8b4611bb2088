#pragma once

// Small helpers of the game: the network test, the two cameras by object name, and a delay routine.

#include "core/delegate.h"
#include "core/maths/vector3.h"
#include "engine/render/camera.h"
#include "engine/routines/routine.h"

namespace Utils {

/// True unless the device reports no internet.
bool CheckNetworkOk();
/// The camera of the object "Camera_game" (or "UI Camera"), looked up again once the cached one is gone; null
/// without one.
Engine::Camera* cameraGame();
Engine::Camera* cameraUI();
/// A world point seen by the game camera, as the world point of the UI camera at that screen point and depth.
Core::Vector3 WorldToUIPosition(const Core::Vector3& worldPos);
/// Waits `delayTime` seconds of game time, then runs the action when it is set.
Engine::Routine DelayAction(Core::Action action, float delayTime);

}  // namespace Utils
