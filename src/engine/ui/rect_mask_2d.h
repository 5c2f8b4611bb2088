#pragma once

// Clips everything below it to its rectangle (grown inward by `padding`: left, bottom, right, top), for drawing and
// for the pointer: what lies outside neither shows nor catches.

#include "core/maths/vector4.h"
#include "core/type_builder.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class RectMask2D : public UiBehaviour {
 public:
  Vector4 padding;
  /// The clipping rectangle in screen pixels.
  Core::Rect ClipRect() const;

  void OnEnable() override;
  void OnDisable() override;

  REFLECT(RectMask2D);
};

/// Clips everything below it to the rectangle of its object's graphic, and hides that graphic unless
/// `showMaskGraphic`. (The clip is the rectangle; a rounded mask sprite clips as its rectangle.)
class Mask : public UiBehaviour {
 public:
  bool showMaskGraphic = true;
  Core::Rect ClipRect() const;

  void OnEnable() override;
  void OnDisable() override;

  REFLECT(Mask);
};

}  // namespace Engine
