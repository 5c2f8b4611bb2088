#pragma once

// A canvas: the root of a tree of interface elements drawn over the 3D view.
//
// A root canvas covers the screen: its rect transform is sized to the screen over the scale factor, and scaled by
// it, so that a world position under it is a screen pixel (origin bottom left). The scale factor comes from a canvas
// scaler on the same object; without one the canvas scales the reference size 1080 x 1920 to the screen's width.
// Root canvases, and nested canvases that override sorting, are drawn in the order of `sortingOrder` (lower first;
// equal orders in the order they were enabled) and receive the pointer in the reverse order. Inside a canvas,
// elements draw in hierarchy order, so that later siblings lie on top. A canvas catches the pointer unless it has a
// disabled GraphicRaycaster. Main thread only.

#include <cstdint>
#include <vector>

#include "core/type_builder.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class Camera;

enum class RenderMode : uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
REFLECT_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

class Canvas : public UiBehaviour {
 public:
  Canvas();
  ~Canvas() override;

  /// Every canvas is drawn over the screen; the other modes are kept for content that names them.
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  /// A nested canvas with this set is drawn and sorted on its own, by its own sortingOrder.
  bool overrideSorting = false;
  bool pixelPerfect = false;
  float referencePixelsPerUnit = 100;
  /// The camera for ScreenSpaceCamera and WorldSpace content; the overlay ignores it.
  Ref<Camera> worldCamera;

  /// Screen pixels per canvas unit.
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float scale);
  bool IsRootCanvas() const;
  /// The outermost canvas at or above this one.
  Canvas* RootCanvas();
  /// Whether this canvas is drawn on its own (a root canvas, or a nested one that overrides sorting).
  bool IsDrawRoot() const;
  /// The sorting order in effect: its own when it sorts on its own, else its root's.
  int EffectiveSortingOrder();

  /// The enabled canvases that draw on their own, in drawing order.
  static std::vector<Canvas*> DrawRoots();
  /// The same into `roots` (emptied first), which allocates nothing once `roots` has room: for the frame's own use.
  static void DrawRoots(std::vector<Canvas*>& roots);
  /// Lays out and rebuilds every canvas now.
  static void ForceUpdateCanvases();

  REFLECT(Canvas);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CanvasUpdate;
  float scaleFactor_ = 1;
  uint64_t enableOrder_ = 0;
};

}  // namespace Engine
