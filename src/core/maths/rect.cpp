/*
 * Tests points and rectangles against a float rectangle, converts to and from normalised
 * coordinates, and formats it as text. Both tests can first pass their rectangles through Ordered,
 * which works on copies, so the caller's rectangle keeps its signs.
 */
#include "core/maths/rect.h"

#include "core/maths/fixed_text.h"
#include "core/maths/mathf.h"

namespace Core {

namespace {

/// The same area with a non-negative width and height.
Rect Ordered(Rect rectangle) {
  if (rectangle.width < 0) {
    // The corner must move while the width is still negative: x = 5, width = -2 becomes x = 3,
    // width = 2.
    rectangle.x += rectangle.width;
    rectangle.width = -rectangle.width;
  }
  if (rectangle.height < 0) {
    rectangle.y += rectangle.height;
    rectangle.height = -rectangle.height;
  }
  return rectangle;
}

}  // namespace

bool Rect::Contains(Vector2 point, bool allowInverse) const {
  const Rect area = allowInverse ? Ordered(*this) : *this;
  // Half-open edges give a point on a shared border to just one of two adjoining rectangles.
  // Without allowInverse, a negative size puts XMax below XMin and no point passes.
  return point.x >= area.XMin() && point.x < area.XMax() && point.y >= area.YMin() && point.y < area.YMax();
}

bool Rect::Overlaps(Rect other, bool allowInverse) const {
  const Rect self = allowInverse ? Ordered(*this) : *this;
  if (allowInverse) other = Ordered(other);
  return other.XMax() > self.XMin() && other.XMin() < self.XMax() && other.YMax() > self.YMin() &&
         other.YMin() < self.YMax();
}

std::string Rect::ToString(int decimals) const {
  std::string text = "(x:";
  FixedText::AppendFixed(text, x, decimals);
  text += ", y:";
  FixedText::AppendFixed(text, y, decimals);
  text += ", width:";
  FixedText::AppendFixed(text, width, decimals);
  text += ", height:";
  FixedText::AppendFixed(text, height, decimals);
  return text += ')';
}

Vector2 Rect::NormalizedToPoint(Rect rectangle, Vector2 normalizedCoordinates) {
  return {Mathf::Lerp(rectangle.XMin(), rectangle.XMax(), normalizedCoordinates.x),
          Mathf::Lerp(rectangle.YMin(), rectangle.YMax(), normalizedCoordinates.y)};
}

Vector2 Rect::PointToNormalized(Rect rectangle, Vector2 point) {
  return {Mathf::InverseLerp(rectangle.XMin(), rectangle.XMax(), point.x),
          Mathf::InverseLerp(rectangle.YMin(), rectangle.YMax(), point.y)};
}

}  // namespace Core
