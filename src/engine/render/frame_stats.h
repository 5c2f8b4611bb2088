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
  /// Processor time of the main thread, in milliseconds, spent on each part of the frame: planning (culling,
  /// batching), the shadow pass, the cameras' passes and the overlay, as the driver takes the calls. A driver that
  /// draws on threads of its own does the drawing there, which these do not count.
  double planMs = 0;
  double shadowMs = 0;
  double sceneMs = 0;
  double overlayMs = 0;
  /// Whether the shadow map was drawn this frame, or kept from an earlier one because no caster in its range moved.
  bool shadowMapDrawn = false;
  bool shadowMapKept = false;
  /// Contact shadows laid on the ground (the lowest tier's stand-in for the shadow map).
  int contactShadows = 0;
};

}  // namespace Engine
