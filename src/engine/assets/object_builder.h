#pragma once

// Makes the scene objects of a description (see "engine/assets/object_description.h"). Used by the content loader
// only; main thread.

#include <vector>

#include "engine/assets/content_error.h"
#include "engine/assets/object_description.h"
#include "engine/fwd.h"

namespace Engine {

/// Builds `tree` into `scene`: a scene's root objects, or a template's one root, which are returned. Objects are
/// made first, then every value is set, so that references may point forward; active flags come last. Faults are
/// collected; the objects made stay for the caller to destroy.
std::vector<SceneObject*> BuildObjects(const ObjectTree& tree, Scene& scene, ContentFaults& faults);

}  // namespace Engine
