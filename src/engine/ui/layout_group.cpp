/*
 * Arranges child rectangles in rows, columns or grids, in passes that must run in order. The
 * horizontal input pass collects the children and totals their widths, the horizontal layout pass
 * applies widths, and the vertical pair then does the same for heights. Later passes reuse the
 * child list and totals stored by the earlier ones. Rows and columns share one algorithm, told
 * apart by a flag, while grids ignore the children's own sizes and place equal cells. Positions
 * are measured from the top left corner, growing right and down, and converted to anchored
 * positions in SetChildAlongAxis.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/maths/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// The base.

void LayoutGroup::SetPadding(const RectOffset& padding) { SetProperty(padding_, padding); }
void LayoutGroup::SetChildAlignment(TextAnchor alignment) { SetProperty(childAlignment_, alignment); }

// Only asks for a rebuild; nothing is moved until the layout passes run. Does nothing while
// detached or without a rect transform.
void LayoutGroup::SetDirty() {
  if (!IsAttached()) return;
  if (const RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnEnable() { SetDirty(); }
void LayoutGroup::OnDisable() { SetDirty(); }
// A rebuild itself resizes groups, for instance nested ones, so changes seen during it must not
// mark the layout again.
void LayoutGroup::OnRectTransformDimensionsChange() {
  if (!LayoutRebuilder::IsRebuilding()) SetDirty();
}
void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

// Rebuilds the child list that the other passes read, so derived groups call it before anything
// else. Direct children are taken in sibling order, which is the layout order; inactive ones and
// those without a rect transform are left out.
void LayoutGroup::CalculateLayoutInputHorizontal() {
  children_.clear();
  for (Transform* child = GetTransform().FirstChild(); child; child = child->NextSibling()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (!rect || !child->Owner().ActiveInHierarchy()) continue;
    bool ignored = false;
    // One enabled element with ignoreLayout is enough to take the child out; disabled elements
    // have no say.
    for (LayoutElement* element : child->Owner().GetComponents<LayoutElement>())
      ignored = ignored || (element->IsActiveAndEnabled() && element->IgnoreLayout());
    if (!ignored) children_.push_back(rect);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

// Reads the alignment as a 3 by 3 table, column from the remainder and row from the quotient,
// giving 0, 0.5 or 1. Value 5 gives 1 horizontally (right) and 0.5 vertically (middle).
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int value = int(childAlignment_);
  return axis == 0 ? float(value % 3) * 0.5f : float(value / 3) * 0.5f;
}

// Finds where content of the given size starts, measured from the left or top edge. With width
// 200, padding 10 on both sides, content 100 and centre alignment, the surplus is 80 and the start
// 10 + 40 = 50. A negative surplus moves the start back, so oversized centred content overflows on
// both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + float(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  const RectTransform* rect = GetRectTransform();
  const float available = rect ? rect->Rect().Size()[axis] : 0.f;
  const float surplus = available - required;
  return float(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

// Places one child on one axis, leaving its size and position on the other axis as they were. The
// scale shifts the pivot only; the size delta is written unscaled.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size, float scale) const {
  // Both anchors at the parent's top left corner make the size delta the actual size and the
  // anchored position an offset from that corner.
  child.SetAnchors({0, 1}, {0, 1});
  Vector2 delta = child.SizeDelta();
  delta[axis] = size;
  child.SetSizeDelta(delta);
  Vector2 anchored = child.AnchoredPosition();
  const float pivot = child.Pivot()[axis];
  // Converts a near edge to a pivot position. The vertical axis points up while layout positions
  // grow down, hence the negative sign and the 1 - pivot. With position 10, size 40 and pivot 0.5,
  // x becomes 30 and y becomes -30.
  anchored[axis] = axis == 0 ? position + size * pivot * scale : -position - size * (1 - pivot) * scale;
  child.SetAnchoredPosition(anchored);
}

// Moves the child and keeps its present size.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) const {
  SetChildAlongAxis(child, axis, position, child.SizeDelta()[axis]);
}

// Rows and columns.

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
  // A child whose size is not controlled counts with its present size as both minimum and
  // preferred, so it neither shrinks nor stretches by itself.
  if (!control_[axis]) {
    min = child.SizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Forced expansion gives every child at least one share of the surplus, even one that reports no
  // flexible size or a fixed one.
  if (forceExpand_[axis]) flexible = std::max(flexible, 1.f);
}

// Totals the children's sizes for one axis. Across the group's direction the largest child
// decides; along it the sizes and gaps add up.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float padding = float(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  // True when the axis runs across the group's direction: the vertical axis of a row or the
  // horizontal axis of a column.
  const bool alongOther = isVertical != (axis == 1);
  const auto& children = RectChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, min, preferred, flexible);
    if (scale_[axis]) {
      const float scale = child->LocalScale()[axis];
      min *= scale;
      preferred *= scale;
      flexible *= scale;
    }
    if (alongOther) {
      totalMin = std::max(min + padding, totalMin);
      totalPreferred = std::max(preferred + padding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // Each child added a gap after itself, so the last one is taken back. Three children of 50 with
  // spacing 10 and padding 20 give 20 + 180 - 10 = 190. Without children there is no gap to
  // remove.
  if (!alongOther && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // Keeps preferred at or above minimum, which the interpolation in SetChildrenAlongAxis relies
  // on.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Uses the totals left by CalcAlongAxis for the same axis, so that must have run on the same
// children.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const RectTransform* own = GetRectTransform();
  if (!own) return;
  const float size = own->Rect().Size()[axis];
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOther = isVertical != (axis == 1);
  // A copy, so that reversing the arrangement does not reorder the stored list for later passes.
  std::vector<RectTransform*> children = RectChildren();
  if (reverse_) std::reverse(children.begin(), children.end());
  const float padding = float(axis == 0 ? padding_.Horizontal() : padding_.Vertical());

  if (alongOther) {
    const float inner = size - padding;
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      GetChildSizes(*child, axis, min, preferred, flexible);
      const float scale = scale_[axis] ? child->LocalScale()[axis] : 1.f;
      // Across the direction a child fills the inner space if flexible and stops at its preferred
      // size otherwise. With inner space 180 and preferred size 100 it gets 180 or 100. The inner
      // std::max keeps the upper bound from falling below the lower one, as std::clamp requires.
      const float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
      const float start = GetStartOffset(axis, required * scale);
      if (control_[axis]) {
        SetChildAlongAxis(*child, axis, start, required, scale);
      } else {
        // An uncontrolled child keeps its size and is aligned inside the slot it would have
        // filled.
        const float inCell = (required - child->SizeDelta()[axis]) * alignment;
        SetChildAlongAxis(*child, axis, start + inCell, child->SizeDelta()[axis], scale);
      }
    }
    return;
  }

  float position = float(axis == 0 ? padding_.left : padding_.top);
  float flexibleMultiplier = 0;
  const float surplus = size - TotalPreferred(axis);
  if (surplus > 0) {
    if (TotalFlexible(axis) == 0) {
      // With nothing to stretch, the whole run of children is aligned as a block. The total
      // already holds the padding and GetStartOffset adds it again, so it is taken off first.
      position = GetStartOffset(axis, TotalPreferred(axis) - padding);
    } else if (TotalFlexible(axis) > 0) {
      // The surplus is dealt out by flexible size: 100 spare units over a total of 2 give 50 per
      // unit, so a child with flexible size 1 grows by 50.
      flexibleMultiplier = surplus / TotalFlexible(axis);
    }
  }
  float minMaxLerp = 0;
  // Finds how far the children can grow from minimum towards preferred. A size of 150 between
  // totals of 100 and 200 gives 0.5, so each child gets half of its own difference. Below the
  // minimum it stays 0 and the children overflow. Equal totals skip the division by zero.
  if (TotalMin(axis) != TotalPreferred(axis))
    minMaxLerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.f, 1.f);
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, min, preferred, flexible);
    const float scale = scale_[axis] ? child->LocalScale()[axis] : 1.f;
    float childSize = min + (preferred - min) * minMaxLerp;
    childSize += flexible * flexibleMultiplier;
    if (control_[axis]) {
      SetChildAlongAxis(*child, axis, position, childSize, scale);
    } else {
      const float inCell = (childSize - child->SizeDelta()[axis]) * alignment;
      SetChildAlongAxis(*child, axis, position + inCell, child->SizeDelta()[axis], scale);
    }
    // Steps by the slot, not by the child's own size, so an uncontrolled child smaller than its
    // slot still leaves the whole slot taken.
    position += childSize * scale + spacing_;
  }
}

// The child list has to be collected before it can be totalled. The vertical pass reuses it.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// Grids.

namespace {
// Rounds up, but forgives a tiny float excess: 7 / 3 gives 3, while 2.0004 stays 2 and adds no
// empty row or column.
int CeilCount(float value) { return int(std::ceil(value - 0.001f)); }
}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
  if (size.x == cellSize_.x && size.y == cellSize_.y) return;
  cellSize_ = size;
  SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
  if (spacing.x == spacing_.x && spacing.y == spacing_.y) return;
  spacing_ = spacing;
  SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = int(RectChildren().size());
  int minColumns, preferredColumns;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    // As many columns as the children need in the fixed number of rows: 7 children in 3 rows make
    // 3 columns.
    minColumns = preferredColumns = CeilCount(float(count) / float(constraintCount_));
  } else {
    // Without a constraint, one column is the least that works and a roughly square grid is
    // preferred: 7 children ask for 3 columns.
    minColumns = 1;
    preferredColumns = int(std::ceil(std::sqrt(float(count))));
  }
  const float padding = float(padding_.Horizontal());
  // Each column counts with a gap, and the one too many is removed: 3 columns of 100 with spacing
  // 10 give 330 - 10 = 320. The flexible size of -1 states no opinion.
  SetLayoutInputForAxis(padding + (cellSize_.x + spacing_.x) * float(minColumns) - spacing_.x,
                        padding + (cellSize_.x + spacing_.x) * float(preferredColumns) - spacing_.x, -1, 0);
}

// Without a constraint, the row count depends on how many cells fit the present width, so the
// horizontal layout must already be applied.
void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = int(RectChildren().size());
  int minRows;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilCount(float(count) / float(constraintCount_));
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    const RectTransform* own = GetRectTransform();
    const float width = own ? own->Rect().width : 0.f;
    // Adding one spacing makes up for the last cell, which needs no gap after it. Width 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3 per row; the 0.001 keeps rounding from
    // turning that exact fit into 2. At least one cell goes in a row, however narrow.
    const int perRow = std::max(
        1, int(std::floor((width - float(padding_.Horizontal()) + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
    minRows = int(std::ceil(float(count) / float(perRow)));
  }
  const float space = float(padding_.Vertical()) + (cellSize_.y + spacing_.y) * float(minRows) - spacing_.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

// The horizontal pass only sizes the cells, on both axes. Their positions depend on the final
// width and height together, so both coordinates are set in the vertical pass.
void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = RectChildren();
  const int count = int(children.size());
  if (axis == 0) {
    for (RectTransform* child : children) {
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(cellSize_);
    }
    return;
  }
  const RectTransform* own = GetRectTransform();
  // An empty grid stops here, which also keeps the upper bounds of the clamps below at 1 or more.
  if (!own || count == 0) return;
  const float width = own->Rect().width;
  const float height = own->Rect().height;
  int cellsX = 1, cellsY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellsX = constraintCount_;
    // Rounds the row count up: 7 children in 3 columns take 2 full rows and a third for the last
    // child.
    if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellsY = constraintCount_;
    if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
  } else {
    // Cells that take no room have no limit per row, so the count is unbounded and the division by
    // zero is avoided. The clamps below cut it down to the number of children.
    cellsX = cellSize_.x + spacing_.x <= 0
                 ? INT_MAX
                 : std::max(1, int(std::floor((width - float(padding_.Horizontal()) + spacing_.x + 0.001f) /
                                              (cellSize_.x + spacing_.x))));
    cellsY = cellSize_.y + spacing_.y <= 0
                 ? INT_MAX
                 : std::max(1, int(std::floor((height - float(padding_.Vertical()) + spacing_.y + 0.001f) /
                                              (cellSize_.y + spacing_.y))));
  }
  // The corner's value splits into two flips: odd values start at the right, values 2 and 3 at the
  // bottom.
  const int cornerX = int(startCorner_) % 2;
  const int cornerY = int(startCorner_) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    perMainAxis = cellsX;
    // Counts the columns and rows in use, not those that would fit, so that the block is aligned
    // by its real size. Two children in a grid with room for 5 columns are centred as 2 columns.
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, int(std::ceil(float(count) / float(perMainAxis))));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, int(std::ceil(float(count) / float(perMainAxis))));
  }
  // Gaps lie only between cells, and the padding is left out because GetStartOffset adds it.
  const Vector2 required{float(actualX) * cellSize_.x + float(actualX - 1) * spacing_.x,
                         float(actualY) * cellSize_.y + float(actualY - 1) * spacing_.y};
  const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (startAxis_ == Axis::Horizontal) {
      // The start axis fills first: with 3 per row, child 4 lands in column 1 of row 1, both
      // counted from 0.
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    // Mirrors the column within those in use, so with 3 columns the first child goes to column 2.
    // An incomplete last row then keeps to the right side.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*children[size_t(i)], 0, start.x + (cellSize_.x + spacing_.x) * float(x), cellSize_.x);
    SetChildAlongAxis(*children[size_t(i)], 1, start.y + (cellSize_.y + spacing_.y) * float(y), cellSize_.y);
  }
}

void Describe(TypeBuilder<RectOffset>& type) {
  type.Name("RectOffset", "Engine")
      .Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
}

// The size properties have getters only: they are results of the input passes, not settings.
void Describe(TypeBuilder<LayoutGroup>& type) {
  type.Name("LayoutGroup", "Engine")
      .Module("Engine")
      .Base<UiBehaviour>()
      .Property("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding)
      .Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment)
      .Property("minWidth", &LayoutGroup::MinWidth)
      .Property("preferredWidth", &LayoutGroup::PreferredWidth)
      .Property("minHeight", &LayoutGroup::MinHeight)
      .Property("preferredHeight", &LayoutGroup::PreferredHeight);
}

// Holds the settings for rows and columns alike; the two concrete groups below add none, as they
// differ only in the direction they pass on.
void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
  using G = HorizontalOrVerticalLayoutGroup;
  type.Name("HorizontalOrVerticalLayoutGroup", "Engine")
      .Module("Engine")
      .Base<LayoutGroup>()
      .Property("spacing", &G::Spacing, &G::SetSpacing)
      .Property("childForceExpandWidth", &G::ChildForceExpandWidth, &G::SetChildForceExpandWidth)
      .Property("childForceExpandHeight", &G::ChildForceExpandHeight, &G::SetChildForceExpandHeight)
      .Property("childControlWidth", &G::ChildControlWidth, &G::SetChildControlWidth)
      .Property("childControlHeight", &G::ChildControlHeight, &G::SetChildControlHeight)
      .Property("childScaleWidth", &G::ChildScaleWidth, &G::SetChildScaleWidth)
      .Property("childScaleHeight", &G::ChildScaleHeight, &G::SetChildScaleHeight)
      .Property("reverseArrangement", &G::ReverseArrangement, &G::SetReverseArrangement);
}

void Describe(TypeBuilder<HorizontalLayoutGroup>& type) {
  type.Name("HorizontalLayoutGroup", "Engine").Module("Engine").Base<HorizontalOrVerticalLayoutGroup>();
}

void Describe(TypeBuilder<VerticalLayoutGroup>& type) {
  type.Name("VerticalLayoutGroup", "Engine").Module("Engine").Base<HorizontalOrVerticalLayoutGroup>();
}

// Registers the settings that the cell passes read; padding and child alignment come with the base
// group.
void Describe(TypeBuilder<GridLayoutGroup>& type) {
  using G = GridLayoutGroup;
  type.Name("GridLayoutGroup", "Engine")
      .Module("Engine")
      .Base<LayoutGroup>()
      .Property("startCorner", &G::StartCorner, &G::SetStartCorner)
      .Property("startAxis", &G::StartAxis, &G::SetStartAxis)
      .Property("cellSize", &G::CellSize, &G::SetCellSize)
      .Property("spacing", &G::Spacing, &G::SetSpacing)
      .Property("constraint", &G::GetConstraint, &G::SetConstraint)
      .Property("constraintCount", &G::ConstraintCount, &G::SetConstraintCount);
}

}  // namespace Engine
