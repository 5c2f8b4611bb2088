/*
 * Turns a screen size in pixels into one scale factor and changes no canvas itself; FitToScreen
 * applies the result to the root canvas on the same object. A constant factor, divisor or screen
 * size that is not positive gives 1, since the caller divides by the factor.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize: return scaleFactor > 0 ? scaleFactor : 1.f;
    case ScaleMode::ConstantPhysicalSize: return defaultSpriteDPI > 0 ? fallbackScreenDPI / defaultSpriteDPI : 1.f;
    case ScaleMode::ScaleWithScreenSize: break;
  }
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float width = screen.x / referenceResolution.x;
  const float height = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(width, height);
    case ScreenMatchMode::Shrink: return std::max(width, height);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Blending logarithms lets opposite ratios cancel. A 2160 x 960 screen against 1080 x 1920 has
  // ratios 2 and 0.5, so a match of 0.5 gives log 0 and scale 1, where a plain average would give
  // 1.25.
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  const float logScale = std::log2(width) + (std::log2(height) - std::log2(width)) * match;
  return std::exp2(logScale);
}

void Describe(TypeBuilder<CanvasScaler>& type) {
  type.Name("CanvasScaler", "Engine")
      .Module("Engine")
      .Base<UiBehaviour>()
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit)
      .Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI)
      .Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI);
}

}  // namespace Engine
