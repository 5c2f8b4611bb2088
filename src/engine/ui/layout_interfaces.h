#pragma once

// What the automatic layout asks of elements and controllers (see "engine/ui/layout_rebuilder.h").
//
// A layout element reports minimum, preferred and flexible sizes; a negative value means "no opinion". When several
// components of one object report, the highest `LayoutPriority` wins, and among equal priorities the largest value.
// Controllers set the sizes and positions of rect transforms: self controllers their own, groups their children's.

namespace Engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  /// Called children first, horizontal for the whole tree before vertical, before the sizes are read.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return -1; }
  virtual float PreferredWidth() const { return -1; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return -1; }
  virtual float PreferredHeight() const { return -1; }
  virtual float FlexibleHeight() const { return -1; }
  virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  /// Called parents first, horizontal for the whole tree before vertical.
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

/// A controller of its own rect transform (a size fitter); runs before the object's other controllers.
class ILayoutSelfController : public ILayoutController {};
/// A controller of its children's rect transforms.
class ILayoutGroup : public ILayoutController {};

/// An element that layout groups leave out.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoreLayout() const = 0;
};

}  // namespace Engine
