#pragma once

// The graphics device: the one place that talks to OpenGL ES. It owns the context's objects (programs, buffers, the
// frame's render targets) and the device copies of textures and meshes. Everything here runs on the main thread, and
// is a no-op while no context exists, so that textures and meshes can be made and destroyed in a run without graphics.
//
// Internal to the renderer.

#include <cstdint>
#include <string>

#include "engine/fwd.h"

namespace Engine {

class Texture;
class Mesh;

class GraphicsDevice {
 public:
  /// Frees a texture's device copy; nothing when `handle` is 0 or its context is gone.
  static void ReleaseTexture(uint32_t handle, uint32_t generation);
  /// Frees a mesh's device buffers; nothing when `handle` is 0 or its context is gone.
  static void ReleaseMesh(uint32_t handle, uint32_t generation);
  /// Counts contexts made: a device copy made under another generation is stale.
  static uint32_t Generation();
};

}  // namespace Engine
