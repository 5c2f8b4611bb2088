#pragma once

// Panels of the settings corner are copies of templates, made on demand under a parent.

#include "engine/scene/scene_object.h"

/// Copies the template under `parent` and lays the canvases out at once, so that the copy's rectangles are right
/// before its first frame.
Engine::SceneObject& CopyPanel(const Engine::SceneObject& source, Engine::Transform* parent);
