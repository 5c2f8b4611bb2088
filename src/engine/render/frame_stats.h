#pragma once

// What the renderer did in the last frame it drew, for tests, benchmarks and the debug tools.

namespace Engine {

struct FrameStats {
  /// Draw calls of every kind: shadows, scene, sky and overlay.
  int drawCalls = 0;
  int shadowDrawCalls = 0;
  int overlayDrawCalls = 0;
  /// Triangles drawn, instances counted each (shadows included).
  long long triangles = 0;
  /// Mesh instances drawn in the scene passes.
  int instances = 0;
  /// Renderers that passed culling, and those that a camera's frustum or culling mask left out.
  int visibleRenderers = 0;
  int culledRenderers = 0;
  int cameras = 0;
};

}  // namespace Engine
