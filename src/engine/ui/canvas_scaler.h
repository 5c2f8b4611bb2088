#pragma once

// How a root canvas scales to the screen: by a constant factor, or so that its reference resolution fits the screen.
// With ScaleWithScreenSize and MatchWidthOrHeight, `matchWidthOrHeight` 0 matches the width, 1 the height, and values
// between blend the two in log space; Expand keeps the whole reference area visible, Shrink fills the screen with it.

#include <cstdint>

#include "core/maths/vector2.h"
#include "core/type_builder.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

enum class ScaleMode : uint8_t { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode : uint8_t { MatchWidthOrHeight, Expand, Shrink };
REFLECT_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize);
REFLECT_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);

class CanvasScaler : public UiBehaviour {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  /// The factor for ConstantPixelSize.
  float scaleFactor = 1;
  float referencePixelsPerUnit = 100;
  /// Screen dots per inch assumed for ConstantPhysicalSize, and the canvas units per inch wanted there.
  float fallbackScreenDPI = 96;
  float defaultSpriteDPI = 96;

  /// The scale factor for a screen of this size in pixels.
  float ScaleFor(Vector2 screen) const;

  REFLECT(CanvasScaler);
};

}  // namespace Engine
