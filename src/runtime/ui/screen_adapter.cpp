/*
 * Scales offsets by screen shape and maps viewport points through a camera.
 */
#include "runtime/ui/screen_adapter.h"

#include "engine/render/display.h"

namespace Zyn::UI::ScreenAdapter {

float OffsetWithScreen(float offset, float orginalRate) {
  // Offset 90 at rate 1.5 on a 2000×1000 screen gives 120.
  return offset / orginalRate *
         (static_cast<float>(Display::ScreenWidth()) / static_cast<float>(Display::ScreenHeight()));
}

Vector3 OffsetWithViewport(Vector3 offset, const Camera& UICamera) { return UICamera.ViewportToWorldPoint(offset); }

}  // namespace Zyn::UI::ScreenAdapter
