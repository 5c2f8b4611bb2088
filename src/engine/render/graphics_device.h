#pragma once

// The graphics device: the one place that talks to OpenGL ES 3. It owns the context's objects (programs, buffers,
// the frame's render targets, the shadow map) and the device copies of textures and meshes, which it makes or
// refreshes when a draw needs them. Main thread only; every call is a no-op while no context exists, so that
// textures and meshes can be made and destroyed in a run without graphics. Internal to the renderer.

#include <cstdint>
#include <string>
#include <vector>

#include "core/maths/rect_int.h"
#include "engine/fwd.h"

namespace Engine {

class Texture;
class Mesh;
struct FramePlan;
struct FrameStats;

class GraphicsDevice {
 public:
  /// Sets the device up on the context that is current (compiles the programs); raises InvalidOperationError with a
  /// one-line reason when the context cannot draw.
  static void Create(int samples);
  /// Frees everything; device copies made before become stale.
  static void Destroy();
  static bool Alive();

  /// Draws the plan into the frame's render target (the view's size), and adds the main thread's processor time of
  /// its parts and what became of the shadow map to `stats`.
  static void Execute(const FramePlan& plan, FrameStats& stats);
  /// Waits until the driver has carried out every call made so far.
  static void Finish();
  /// The renderer's name as the driver reports it; empty without a context.
  static std::string RendererName();
  /// The last frame drawn, RGBA rows from the top; empty before the first frame.
  static std::vector<uint8_t> ReadFrame(int& width, int& height);
  /// Copies the last frame into the window's framebuffer at `view`, with black around it.
  static void Present(const RectInt& view, int drawableWidth, int drawableHeight);

  /// Frees a texture's device copy; nothing when `handle` is 0 or its context is gone.
  static void ReleaseTexture(uint32_t handle, uint32_t generation);
  /// Frees a mesh's device buffers; nothing when `handle` is 0 or its context is gone.
  static void ReleaseMesh(uint32_t handle, uint32_t generation);
  /// Counts contexts made: a device copy made under another generation is stale.
  static uint32_t Generation();
};

}  // namespace Engine
