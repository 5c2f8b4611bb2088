#pragma once

// What the event system hands to handlers: the pointer's state, and the handler interfaces a component implements
// to hear it. A component implements one interface per event kind (IPointerClickHandler, ...); the event system calls
// it when the component is enabled and its object active.

#include <cstdint>
#include <vector>

#include "core/maths/vector2.h"
#include "core/maths/vector3.h"
#include "core/object.h"
#include "core/type_builder.h"
#include "engine/fwd.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Graphic;

/// One element under the pointer.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  Ref<Graphic> graphic;
  /// 0 for the topmost, counting down.
  int index = 0;
  /// The drawing position in its canvas (higher lies on top) and its canvas's sorting order.
  int depth = 0;
  int sortingOrder = 0;
  float distance = 0;
  Vector2 screenPosition;
  Vector3 worldPosition;
  bool IsValid() const { return gameObject.IsAlive(); }
  void Clear() { *this = {}; }
};

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  /// Marks the event as handled: later handlers of a hierarchy walk may check it.
  void Use() { used = true; }
  void Reset() { used = false; }
  bool used = false;
  /// The object the event system has selected, if any.
  SceneObject* SelectedObject() const;
};

enum class PointerButton : uint8_t { Left, Right, Middle };
enum class PointerFramePress : uint8_t { Pressed, Released, PressedAndReleased, NotChanged };
REFLECT_ENUM(PointerButton, Left, Right, Middle);

class PointerEventData : public BaseEventData {
 public:
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  /// Screen pixels, origin bottom left.
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  float clickTime = 0;
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  /// The object the pointer is over (its enter handler), the pressed handler, the object under the press, the
  /// click handler and the drag handler.
  Ref<SceneObject> pointerEnter;
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> lastPress;
  Ref<SceneObject> rawPointerPress;
  Ref<SceneObject> pointerClick;
  Ref<SceneObject> pointerDrag;
  std::vector<Ref<SceneObject>> hovered;

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
  bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
};

enum class MoveDirection : uint8_t { Left, Up, Right, Down, None };
REFLECT_ENUM(MoveDirection, Left, Up, Right, Down, None);

class AxisEventData : public BaseEventData {
 public:
  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

// Handlers.
class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

#define SWEEP_UI_HANDLER(Interface, Method, Data)        \
  class Interface : public virtual IEventSystemHandler { \
   public:                                               \
    virtual void Method(Data& eventData) = 0;            \
  }

SWEEP_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData);
SWEEP_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData);
SWEEP_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData);
SWEEP_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData);
SWEEP_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData);
SWEEP_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData);
SWEEP_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData);
SWEEP_UI_HANDLER(IDragHandler, OnDrag, PointerEventData);
SWEEP_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData);
SWEEP_UI_HANDLER(IDropHandler, OnDrop, PointerEventData);
SWEEP_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData);
SWEEP_UI_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData);
SWEEP_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData);
SWEEP_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData);
SWEEP_UI_HANDLER(IMoveHandler, OnMove, AxisEventData);
SWEEP_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData);
SWEEP_UI_HANDLER(ICancelHandler, OnCancel, BaseEventData);

#undef SWEEP_UI_HANDLER

}  // namespace Engine
