/*
 * Clips an integer rectangle to bounds and formats it as text.
 */
#include "core/maths/rect_int.h"

#include "core/maths/fixed_text.h"

namespace Core {

void RectInt::ClampToBounds(RectInt bounds) {
  // A rectangle wholly outside collapses onto the nearest edge: x from 12 to 15 in bounds 0 to 10
  // gives 10 and 10, so width 0.
  const Vector2Int min = Vector2Int::Max(Vector2Int::Min(Min(), bounds.Max()), bounds.Min());
  const Vector2Int max = Vector2Int::Min(Vector2Int::Max(Max(), bounds.Min()), bounds.Max());
  SetMinMax(min, max);
}

std::string RectInt::ToString() const {
  std::string text = "(x:";
  FixedText::AppendInt(text, x);
  text += ", y:";
  FixedText::AppendInt(text, y);
  text += ", width:";
  FixedText::AppendInt(text, width);
  text += ", height:";
  FixedText::AppendInt(text, height);
  return text += ')';
}

}  // namespace Core
