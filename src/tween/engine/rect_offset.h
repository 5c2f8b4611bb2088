#pragma once

#include "core/type_builder.h"

namespace Zyn::Movrakit {

/// Edge offsets of a UI rectangle, in whole pixels. Tweeners share it by reference, as the layout code does.
class RectOffset {
 public:
  RectOffset() = default;
  RectOffset(int left, int right, int top, int bottom) : left(left), right(right), top(top), bottom(bottom) {}
  virtual ~RectOffset() = default;

  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
  REFLECT(RectOffset);
};

}  // namespace Zyn::Movrakit
