#pragma once

// The toolkit's frame: once a frame (in the frame loop's drawing phase, and again just before the overlay is drawn)
// root canvases are fitted to the screen, cross fades advance, marked layouts are rebuilt and dirty meshes rebuilt;
// then every canvas is drawn into the overlay. The walk that draws is also the one that finds what lies under the
// pointer, so that what is drawn on top catches first. Internal to the toolkit; installed by the first canvas.

#include <cstdint>
#include <vector>

#include "core/maths/rect.h"
#include "engine/fwd.h"

namespace Engine {

class Canvas;
class Graphic;
class CanvasDrawList;

/// One graphic in drawing order, with what the objects above it impose.
struct CanvasEntry {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the draw root it belongs to
  float alpha = 1;           // the canvas groups' alpha
  bool blocksRaycasts = true;
  bool catches = true;  // its canvas takes the pointer
  bool clipped = false;
  Core::Rect clip;      // screen pixels
  bool visible = true;  // a mask that hides its own graphic clears this
};

class CanvasUpdate {
 public:
  /// Registers the toolkit's frame with the loop and the renderer; once.
  static void Install();
  /// Fits the canvases, advances fades, rebuilds layouts and meshes. Cheap when nothing changed.
  static void Run();
  /// Every graphic of every enabled canvas, in drawing order (the last lies on top).
  static void Collect(std::vector<CanvasEntry>& entries);
  /// The same list for the pointer, kept until the interface changes: a graphic, canvas, group or mask enabled,
  /// disabled or destroyed, an element re-parented, a canvas's sorting or raycaster, a group's raycast flags or a
  /// mask's rectangle. Valid until the next call. Call Run first.
  static const std::vector<CanvasEntry>& RaycastList();
  /// Tells the kept list that the components it found may have changed. Called by the toolkit's components.
  static void MarkChanged();
  /// Counts the walks that RaycastList made, for tests.
  static int RaycastWalks();
  /// Runs the frame and draws every canvas into `list`.
  static void Draw(CanvasDrawList& list);
  /// Counts Run calls that rebuilt anything, for tests.
  static int FrameCount();
};

}  // namespace Engine
