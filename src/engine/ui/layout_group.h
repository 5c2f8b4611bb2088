#pragma once

// Layout groups: controllers that place and size their active children (those that do not ignore layout), in
// hierarchy order. Horizontal and vertical groups line children up with `spacing` between them; each child gets at
// least its minimum size, its preferred size when there is room, and shares the space left over by its flexible
// size. With `childControlWidth` (or height) the group sets the child's size, else it keeps the child's own size and
// only places it; `childForceExpand...` gives every child a flexible size of at least 1. Grids place children in
// cells of `cellSize`. Every group also reports its own minimum and preferred size to the group or fitter above.
// Setters mark the layout for the next rebuild only when the value changes.

#include <cstdint>
#include <vector>

#include "core/maths/vector2.h"
#include "core/type_builder.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

/// Where content sits in its rectangle.
enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
REFLECT_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
             LowerCenter, LowerRight);

/// Insets of a rectangle, in canvas units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
  REFLECT(RectOffset);
};

class RectTransform;

class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset Padding() const { return padding_; }
  void SetPadding(const RectOffset& padding);
  TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment);

  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return totalMin_[0]; }
  float PreferredWidth() const override { return totalPreferred_[0]; }
  float FlexibleWidth() const override { return totalFlexible_[0]; }
  float MinHeight() const override { return totalMin_[1]; }
  float PreferredHeight() const override { return totalPreferred_[1]; }
  float FlexibleHeight() const override { return totalFlexible_[1]; }

  /// Marks the layout of this group's canvas for the next rebuild.
  void SetDirty();

  REFLECT(LayoutGroup);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformChildrenChanged() override;

  /// The children the group lays out, gathered by CalculateLayoutInputHorizontal.
  const std::vector<RectTransform*>& RectChildren() const { return children_; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float TotalMin(int axis) const { return totalMin_[axis]; }
  float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
  float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
  /// Where content of `requiredSpaceWithoutPadding` starts along an axis, from the left or the top.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  /// Places a child `position` from the left (axis 0) or top (axis 1), with `size` when given.
  void SetChildAlongAxis(RectTransform& child, int axis, float position, float size, float scale = 1) const;
  void SetChildAlongAxis(RectTransform& child, int axis, float position) const;
  template <class T>
  void SetProperty(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;

 private:
  std::vector<RectTransform*> children_;
  Vector2 totalMin_;
  Vector2 totalPreferred_;
  Vector2 totalFlexible_;
};

/// Children in a row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { SetProperty(spacing_, spacing); }
  bool ChildForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool value) { SetProperty(forceExpand_[0], value); }
  bool ChildForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool value) { SetProperty(forceExpand_[1], value); }
  bool ChildControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool value) { SetProperty(control_[0], value); }
  bool ChildControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool value) { SetProperty(control_[1], value); }
  bool ChildScaleWidth() const { return scale_[0]; }
  void SetChildScaleWidth(bool value) { SetProperty(scale_[0], value); }
  bool ChildScaleHeight() const { return scale_[1]; }
  void SetChildScaleHeight(bool value) { SetProperty(scale_[1], value); }
  bool ReverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool value) { SetProperty(reverse_, value); }

  REFLECT(HorizontalOrVerticalLayoutGroup);

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
  float spacing_ = 0;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {true, true};
  bool scale_[2] = {false, false};
  bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  REFLECT(HorizontalLayoutGroup);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  REFLECT(VerticalLayoutGroup);
};

enum class GridCorner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis : uint8_t { Horizontal, Vertical };
enum class GridConstraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };
REFLECT_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight);
REFLECT_ENUM(GridAxis, Horizontal, Vertical);
REFLECT_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount);

/// Children in cells of one size, filled along `startAxis` from `startCorner`; the constraint fixes the number of
/// columns or rows (at least 1), else as many fit as the rectangle allows.
class GridLayoutGroup : public LayoutGroup {
 public:
  using Corner = GridCorner;
  using Axis = GridAxis;
  using Constraint = GridConstraint;

  Corner StartCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner) { SetProperty(startCorner_, corner); }
  Axis StartAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis) { SetProperty(startAxis_, axis); }
  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size);
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing);
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint constraint) { SetProperty(constraint_, constraint); }
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count) { SetProperty(constraintCount_, count < 1 ? 1 : count); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  REFLECT(GridLayoutGroup);

 private:
  void SetCellsAlongAxis(int axis);
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace Engine
