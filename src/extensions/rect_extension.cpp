/*
 * Computes new rectangles from a copy of the one passed in, so the caller's rectangle never
 * changes. The setters for a pair chain the two single-axis ones, and the splitters turn an index
 * into a column and a row and scale these by the cell size. Sizes and indices are not clamped.
 */
#include "extensions/rect_extension.h"

#include <climits>
#include <cmath>

#include "core/errors.h"

namespace Zyn::Extension::RectExtension {

Rect SetWidth(Rect rect, float width) {
  rect.width = width;
  return rect;
}
Rect SetHeight(Rect rect, float height) {
  rect.height = height;
  return rect;
}
Rect SetSize(Rect rect, float width, float height) { return SetHeight(SetWidth(rect, width), height); }
Rect SetSize(Rect rect, Vector2 size) { return SetSize(rect, size.x, size.y); }

// Uses the rectangle's current width, so set the size before the centre: a width of 10 centred on
// 50 gives x = 45.
Rect SetCenterX(Rect rect, float x) {
  rect.x = x - rect.width / 2.f;
  return rect;
}
Rect SetCenterY(Rect rect, float y) {
  rect.y = y - rect.height / 2.f;
  return rect;
}
Rect SetCenter(Rect rect, float x, float y) { return SetCenterY(SetCenterX(rect, x), y); }
Rect SetCenter(Rect rect, Vector2 center) { return SetCenter(rect, center.x, center.y); }

Rect SetX(Rect rect, float x) {
  rect.x = x;
  return rect;
}
Rect SetY(Rect rect, float y) {
  rect.y = y;
  return rect;
}
Rect SetPosition(Rect rect, Vector2 position) { return SetY(SetX(rect, position.x), position.y); }

Rect Expand(Rect rect, float e) { return {rect.x - e, rect.y - e, rect.width + 2 * e, rect.height + 2 * e}; }
// The centre stays put only if r's size is twice its x and y, since the corner and the size change
// independently.
Rect Expand(Rect rect, Rect r) { return {rect.x - r.x, rect.y - r.y, rect.width + r.width, rect.height + r.height}; }
// The size may turn negative: a width of 10 reduced by 6 becomes -2.
Rect Reduce(Rect rect, float e) { return {rect.x + e, rect.y + e, rect.width - 2 * e, rect.height - 2 * e}; }
Rect Reduce(Rect rect, Rect r) { return {rect.x + r.x, rect.y + r.y, rect.width - r.width, rect.height - r.height}; }

// With a width of 100, a count of 4 and index 2, the cell starts 50 from the left and is 25 wide.
Rect SplitHorizontal(Rect rect, int index, int count) {
  const float width = rect.width / static_cast<float>(count);
  return {rect.x + width * static_cast<float>(index), rect.y, width, rect.height};
}

Rect SplitVertical(Rect rect, int index, int count) {
  const float height = rect.height / static_cast<float>(count);
  return {rect.x, rect.y + height * static_cast<float>(index), rect.width, height};
}

Rect SplitGrid(Rect rect, float width, float height, int index) {
  // Whole columns that fit; a quotient that is no number or leaves the int range counts as too few.
  const double fit = std::trunc(static_cast<double>(rect.width) / static_cast<double>(width));
  // NaN fails both comparisons, so the cast only sees values an int can hold. A width of 100 with
  // cells of 30 gives 3 columns.
  const int columns = fit >= 1 && fit <= INT_MAX ? static_cast<int>(fit) : 1;
  // With 3 columns, index 7 lands in row 2, column 1.
  const int row = index / columns;
  const int column = index - row * columns;
  return {rect.x + static_cast<float>(column) * width, rect.y + static_cast<float>(row) * height, width, height};
}

Rect SplitTableGrid(Rect rect, int columnCount, float rowHeight, int index) {
  if (columnCount == 0) throw DivideByZeroError("SplitTableGrid needs at least one column");
  // INT_MIN / -1 overflows, which is undefined for int, so it is caught before the division below.
  if (columnCount == -1 && index == INT_MIN) throw OverflowError("SplitTableGrid: the row does not fit an int");
  // Division truncates toward zero: with 3 columns, index -1 gives row 0 and column -1, one cell
  // left of the rectangle.
  const int row = index / columnCount;
  const int column = index - row * columnCount;
  const float cellWidth = rect.width / static_cast<float>(columnCount);
  return {rect.x + cellWidth * static_cast<float>(column), rect.y + static_cast<float>(row) * rowHeight, cellWidth,
          rowHeight};
}

}  // namespace Zyn::Extension::RectExtension
