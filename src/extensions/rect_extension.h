#pragma once

// Rectangles derived from a rectangle: changed size, centre or position, grown or shrunk edges, and cells of an even
// split or of a grid. Each takes the rectangle by value and returns a new one. Rows grow with y. Pure.

#include "core/maths/rect.h"
#include "core/maths/vector2.h"
#include "extensions/zyn.h"

namespace Zyn::Extension::RectExtension {

/// Width or height replaced; x and y kept.
Rect SetWidth(Rect rect, float width);
Rect SetHeight(Rect rect, float height);
Rect SetSize(Rect rect, float width, float height);
Rect SetSize(Rect rect, Vector2 size);
/// Moved so that the centre lies there; the size kept.
Rect SetCenterX(Rect rect, float x);
Rect SetCenterY(Rect rect, float y);
Rect SetCenter(Rect rect, float x, float y);
Rect SetCenter(Rect rect, Vector2 center);
/// The minimum corner replaced; the size kept.
Rect SetX(Rect rect, float x);
Rect SetY(Rect rect, float y);
Rect SetPosition(Rect rect, Vector2 position);

/// (x - e, y - e, width + 2e, height + 2e).
Rect Expand(Rect rect, float expandSize);
/// (x - r.x, y - r.y, width + r.width, height + r.height): r's x and y grow the minimum corner, its size the size.
Rect Expand(Rect rect, Rect expandRect);
/// (x + e, y + e, width - 2e, height - 2e).
Rect Reduce(Rect rect, float reduceSize);
/// (x + r.x, y + r.y, width - r.width, height - r.height).
Rect Reduce(Rect rect, Rect reduceRect);

/// The `index`-th of `count` equal columns (float division: a count of 0 gives an infinite width).
Rect SplitHorizontal(Rect rect, int index, int count);
/// The `index`-th of `count` equal rows.
Rect SplitVertical(Rect rect, int index, int count);
/// The `index`-th cell of `width` x `height` cells laid out row by row from the minimum corner, with as many whole
/// columns as fit (at least one).
Rect SplitGrid(Rect rect, float width, float height, int index);
/// The `index`-th cell of a table of `columnCount` equal columns and rows `rowHeight` high. A `columnCount` of 0
/// raises DivideByZeroError; a row that does not fit an int (INT_MIN over -1 columns) raises OverflowError.
Rect SplitTableGrid(Rect rect, int columnCount, float rowHeight, int index);

}  // namespace Zyn::Extension::RectExtension
