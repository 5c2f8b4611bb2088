#pragma once

// The base of the interface toolkit's components: a behaviour that hears of changes to its rectangle, its parent and
// the canvas groups above it. The toolkit calls these hooks inside the call that causes the change.

#include "engine/scene/behaviour.h"

namespace Engine {

class RectTransform;
class Canvas;

class UiBehaviour : public Behaviour {
 public:
  /// Active in the hierarchy and enabled.
  virtual bool IsActive() const { return IsActiveAndEnabled(); }
  /// The object's rect transform, or null when its transform is a plain one.
  RectTransform* GetRectTransform() const;
  /// The nearest canvas at or above this object (enabled or not), or null.
  Canvas* GetCanvas() const;

  /// The rectangle's size, pivot or anchors changed (its own or through its parent).
  virtual void OnRectTransformDimensionsChange() {}
  /// The object moved under another parent.
  virtual void OnTransformParentChanged() {}
  /// The children of this object's rect transform changed: added, removed, reordered.
  virtual void OnTransformChildrenChanged() {}

  REFLECT(UiBehaviour);
};

}  // namespace Engine
