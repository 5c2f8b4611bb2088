#pragma once

// The screen as the game's layout code sees it: the view's size and the device's safe area, the part of the view
// that no notch, rounded corner or system bar covers. Screen pixels, origin bottom left (see Display).
//
// On the desktop the safe area is the whole view, following its size. Tests and tools set another to stand for a
// device; what they set is given back as it is, even when it is not a valid rectangle (a device may report NaN
// before it knows its insets), until it is reset. Main thread only.

#include "core/maths/rect.h"

namespace Engine {

class Screen {
 public:
  /// The view's size in pixels, as Display::ScreenWidth and ScreenHeight.
  static int Width();
  static int Height();

  static Core::Rect SafeArea();
  static void SetSafeArea(const Core::Rect& area);
  /// Back to the whole view.
  static void ResetSafeArea();
};

}  // namespace Engine
