#pragma once

// The window and the graphics context, or their absence.
//
// The game shows a 9:16 portrait view. In a window of any other shape the view is the largest 9:16 rectangle that
// fits, centred, with black bars beside or above it, measured in the window's drawable pixels so that it is sharp on
// HiDPI screens. "Screen pixels" everywhere in the engine are pixels of that view, origin bottom left.
//
// Three modes run the same frame loop: a window on the desktop; off screen (a hidden graphics context, e.g. with the
// "offscreen" video driver, for tests and captures); and none, where nothing is drawn at all but the screen still has
// a size. Main thread only.

#include <cstdint>
#include <string>

#include "core/maths/rect_int.h"
#include "core/maths/vector2.h"
#include "engine/fwd.h"

namespace Engine {

enum class DisplayMode : uint8_t { Window, Offscreen, None };

struct DisplayOptions {
  DisplayMode mode = DisplayMode::Window;
  /// The window's size in its own units, or the off-screen view's in pixels; 0 picks one: a window 9:16 that takes
  /// most of the display's height, or an off-screen view of 1080 x 1920.
  int width = 0;
  int height = 0;
  std::string title = "Sweep Isle";
  /// Samples a pixel for smooth edges (1 for none; the device's limit is not exceeded).
  int samples = 4;
  bool vsync = true;
  /// Registers Renderer::DrawFrame with the frame loop's drawing phase (not in mode None).
  bool drawEachFrame = true;
};

class Display {
 public:
  /// Opens the window or the off-screen context. Without a display or without OpenGL ES 3 this raises
  /// InvalidOperationError with a one-line reason; opening twice raises it too.
  static void Open(const DisplayOptions& options = {});
  /// Closes the window and frees every device copy of textures and meshes (they are made again when next drawn).
  static void Close();
  static bool IsOpen();
  static DisplayMode Mode();
  /// Whether a graphics context exists (window or off screen).
  static bool HasGraphics();

  /// The size of the 9:16 view in pixels: the view inside the window, the off-screen size, or in mode None the size
  /// last set (1080 x 1920 by default).
  static int ScreenWidth();
  static int ScreenHeight();
  /// Sets the view size for the off-screen mode and mode None (each side 1 to 8192); a window changes the window's
  /// size instead, keeping its position.
  static void SetScreenSize(int width, int height);

  /// The view inside the window's drawable area, in drawable pixels from the bottom left.
  static RectInt ViewRect();
  /// A point of the window (its own units, origin top left, as pointer events give them) in screen pixels.
  static Vector2 WindowToScreen(Vector2 windowPoint);
  /// Drawable pixels per window unit (2 on a typical HiDPI screen).
  static float PixelScale();

  /// The largest rectangle of aspect 9:16 centred in `width` x `height`, from the bottom left.
  static RectInt Letterbox(int width, int height);

  /// The native window (an SDL_Window), for the input layer; null without a window.
  static void* NativeWindow();

 private:
  friend class Renderer;
  /// Called at the start of each frame's drawing: follows changes of the window's size.
  static void Refresh();
  /// Shows the drawn frame in the window.
  static void Present();
};

}  // namespace Engine
