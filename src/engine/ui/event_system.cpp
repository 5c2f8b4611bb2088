/*
 * Turns the polled mouse state into interface events, once a frame and only in the first active
 * system of a shared list. Process raycasts the canvases for the topmost element, then runs press,
 * release, hover, drag and scroll in that order, and finally serves the selected object's keys.
 * All these steps share pointer_, which lives across frames: a press records its handlers there,
 * and later frames read them to decide on clicks, drags and drops. The geometry helpers at the end
 * treat world and screen positions as the same units.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_update.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// The list is allocated once and never freed, so it stays usable while other static objects are
// being destroyed at exit.
std::vector<Ref<EventSystem>>& Systems() {
  static auto* list = new std::vector<Ref<EventSystem>>;
  return *list;
}

SceneObject* Get(const Ref<SceneObject>& handle) { return handle.Get(); }

/// The nearest common ancestor of two objects, or null.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
  if (!a || !b) return nullptr;
  // An object counts as its own ancestor here, so for a button and a label inside it the answer is
  // the button.
  for (Transform* x = &a->GetTransform(); x; x = x->Parent()) {
    for (Transform* y = &b->GetTransform(); y; y = y->Parent()) {
      if (x == y) return &x->Owner();
    }
  }
  return nullptr;
}

}  // namespace

SceneObject* BaseEventData::SelectedObject() const {
  const EventSystem* system = EventSystem::Current();
  return system ? system->CurrentSelectedGameObject() : nullptr;
}

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

// The list is in enabling order, so the system enabled earliest wins. One that is disabled and
// enabled again goes to the back.
EventSystem* EventSystem::Current() {
  for (const Ref<EventSystem>& entry : Systems()) {
    if (EventSystem* system = entry.Get(); system && system->IsActiveAndEnabled()) return system;
  }
  return nullptr;
}

void EventSystem::EnsureExists() {
  if (Current()) return;
  SceneObject& object = SceneObject::Create("EventSystem");
  object.AddComponent<EventSystem>();
  KeepAcrossScenes(object);
}

void EventSystem::OnEnable() {
  std::erase_if(Systems(), [](const Ref<EventSystem>& entry) { return !entry; });
  Systems().emplace_back(this);
}

void EventSystem::OnDisable() {
  // Leaves the list before sending exit, so a handler that calls Current does not get the system
  // that is shutting down.
  std::erase_if(Systems(), [this](const Ref<EventSystem>& entry) { return !entry || entry.Get() == this; });
  if (SceneObject* enter = Get(pointer_.pointerEnter)) {
    ExecuteEvents::ExecuteHierarchy(enter, pointer_, &IPointerExitHandler::OnPointerExit);
  }
  // Press, drag and hover are forgotten, so a system enabled again starts with a fresh pointer.
  // The selection is held outside pointer_ and stays.
  pointer_ = {};
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
  // Calls made from inside a select or deselect handler are ignored, which stops two handlers from
  // passing the selection back and forth without end.
  if (selecting_) return;
  if (object == selected_.Get()) return;
  selecting_ = true;
  BaseEventData data;
  ExecuteEvents::Execute(selected_.Get(), data, &IDeselectHandler::OnDeselect);
  // Stored between the two events: the deselect handler still sees the old object as selected, and
  // the select handler already sees the new one.
  selected_ = object;
  ExecuteEvents::Execute(object, data, &ISelectHandler::OnSelect);
  selecting_ = false;
}

void EventSystem::RaycastAll(Vector2 position, std::vector<RaycastResult>& results) const {
  results.clear();
  // Runs before the list is read, so the test works on the canvases' updated entries.
  CanvasUpdate::Run();
  const std::vector<CanvasEntry>& entries = CanvasUpdate::RaycastList();
  int depth = static_cast<int>(entries.size());
  // Later entries are drawn on top, so walking backwards yields the topmost hit first.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    // Counted down for skipped entries as well, so depth is the position in the full list while
    // index counts hits only. If the top one of three entries is skipped, the next hit has depth 1
    // and index 0.
    --depth;
    const Graphic* graphic = entry->graphic;
    if (!entry->catches || !entry->blocksRaycasts || !graphic->raycastTarget) continue;
    if (entry->clipped && !entry->clip.Contains(position)) continue;
    const RectTransform* rect = graphic->GetRectTransform();
    if (!rect) continue;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, position, nullptr, local)) continue;
    Core::Rect area = rect->Rect();
    const Vector4& pad = graphic->raycastPadding;
    // Positive padding shrinks the catching area: a left edge at 0 with a left padding of 10
    // catches from 10 on. Negative padding widens it.
    area = Core::Rect::MinMaxRect(area.XMin() + pad.x, area.YMin() + pad.y, area.XMax() - pad.z, area.YMax() - pad.w);
    if (!area.Contains(local, true)) continue;
    // The graphic's own test comes last, so it is asked only about points that passed the flags,
    // the clip and the rectangle.
    if (!graphic->Raycast(position)) continue;
    RaycastResult result;
    result.gameObject = &graphic->Owner();
    result.graphic = const_cast<Graphic*>(graphic);
    result.index = static_cast<int>(results.size());
    result.depth = depth;
    result.sortingOrder = entry->canvas ? entry->canvas->sortingOrder : 0;
    result.screenPosition = position;
    result.worldPosition = {position.x, position.y, 0};
    results.push_back(result);
  }
}

void EventSystem::OnFrame() { Process(); }

void EventSystem::Process() {
  if (Current() != this) return;
  // Once a frame, however often it is asked.
  if (processedFrame_ == Time::FrameCount()) return;
  // Marked before any event goes out, so a handler that calls Process again in the same frame
  // returns at once.
  processedFrame_ = Time::FrameCount();

  const Vector3 mouse = Input::MousePosition();
  const Vector2 position{mouse.x, mouse.y};
  // Clears only the used flag. The press and drag state has to survive from frame to frame.
  pointer_.Reset();
  pointer_.button = PointerButton::Left;
  // Must be taken before position is overwritten, as the old position is last frame's.
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  pointer_.scrollDelta = Input::MouseScrollDelta();

  const bool pressed = Input::GetMouseButtonDown(0);
  const bool released = Input::GetMouseButtonUp(0);
  const bool held = Input::GetMouseButton(0);

  RaycastAll(position, results_);
  pointer_.pointerCurrentRaycast = results_.empty() ? RaycastResult{} : results_.front();
  SceneObject* over = Get(pointer_.pointerCurrentRaycast.gameObject);

  // When both happen in one frame the release is held back for the second call, so down is sent
  // before up.
  ProcessPress(pressed, released && !pressed, over);
  if (pressed && released) {
    // A tap seen in one frame: the release follows the press at once.
    ProcessPress(false, true, over);
  }
  // Hover and drag follow the pointer only while the button is down, so a mouse that merely passes
  // over an element causes no enter event.
  if (held) {
    ProcessMove(over);
    ProcessDrag();
  }
  if (pointer_.IsScrolling()) {
    if (SceneObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(over))
      ExecuteEvents::Execute(target, pointer_, &IScrollHandler::OnScroll);
  }

  // Read after the press was handled, so an object selected by this frame's press already hears
  // this frame's keys.
  if (SceneObject* selected = selected_.Get()) {
    BaseEventData data;
    ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    if (sendNavigationEvents) {
      if (Input::GetKeyDown(KeyCode::Return)) ExecuteEvents::Execute(selected, data, &ISubmitHandler::OnSubmit);
      if (Input::GetKeyDown(KeyCode::Escape)) ExecuteEvents::Execute(selected, data, &ICancelHandler::OnCancel);
      AxisEventData axis;
      // The last match wins when several arrows go down in one frame: Left together with Up moves
      // Up. Only moveDir is filled in; moveVector stays zero.
      if (Input::GetKeyDown(KeyCode::LeftArrow)) axis.moveDir = MoveDirection::Left;
      if (Input::GetKeyDown(KeyCode::RightArrow)) axis.moveDir = MoveDirection::Right;
      if (Input::GetKeyDown(KeyCode::UpArrow)) axis.moveDir = MoveDirection::Up;
      if (Input::GetKeyDown(KeyCode::DownArrow)) axis.moveDir = MoveDirection::Down;
      if (axis.moveDir != MoveDirection::None) ExecuteEvents::Execute(selected, axis, &IMoveHandler::OnMove);
    }
  }
}

void EventSystem::ProcessPress(bool pressed, bool released, SceneObject* over) {
  PointerEventData& data = pointer_;
  if (pressed) {
    data.eligibleForClick = true;
    // Zeroed so that ProcessDrag, which runs later in the same frame, does not take the jump to
    // the press point for a drag.
    data.delta = {};
    data.dragging = false;
    // Set again on every press, before the potential-drag event below, where a handler can turn it
    // off to start dragging without the threshold.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // A press elsewhere drops the selection, unless it lands on what is selected.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);

    // The finger enters what it touches.
    HandlePointerExitAndEnter(over);

    SceneObject* pressedHandler = ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // An element that handles only clicks still becomes the pressed object, which lets repeated
    // clicks on it be counted.
    if (!pressedHandler) pressedHandler = clickHandler;

    const float now = Time::UnscaledTime();
    if (pressedHandler && pressedHandler == data.lastPress.Get()) {
      // Counts presses on the same handler less than 0.3 seconds apart, measured from press to
      // press: presses at 1.0, 1.2 and 1.6 give counts of 1, 2 and 1.
      data.clickCount = now - data.clickTime < 0.3f ? data.clickCount + 1 : 1;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressedHandler;
    data.lastPress = pressedHandler;
    data.rawPointerPress = over;
    // Remembered so that Release can require the same click handler under the pointer; pressing
    // one button and letting go over another clicks neither.
    data.pointerClick = clickHandler;

    // Chosen once at the press, so the drag stays with this object even when the pointer leaves
    // it.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (SceneObject* drag = data.pointerDrag.Get())
      ExecuteEvents::Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
  if (released) Release(over);
}

// The order matters to handlers: up, click, drop, end drag, exit. Drop comes while pointerDrag and
// dragging are still set, so the receiving object can see what was dropped on it.
void EventSystem::Release(SceneObject* over) {
  PointerEventData& data = pointer_;
  // The pressed handler is null if a drag took the press away; it has then had its up event, and
  // Execute does nothing for null.
  ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
  SceneObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  SceneObject* click = data.pointerClick.Get();
  if (click && click == upHandler && data.eligibleForClick) {
    ExecuteEvents::Execute(click, data, &IPointerClickHandler::OnPointerClick);
  }
  SceneObject* drag = data.pointerDrag.Get();
  // Drop goes to whatever lies under the pointer, while end drag goes to the object being dragged.
  if (drag && data.dragging) ExecuteEvents::ExecuteHierarchy(over, data, &IDropHandler::OnDrop);
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerClick = nullptr;
  if (drag && data.dragging) ExecuteEvents::Execute(drag, data, &IEndDragHandler::OnEndDrag);
  data.dragging = false;
  data.pointerDrag = nullptr;
  // The finger leaves the screen: it exits whatever it was over.
  HandlePointerExitAndEnter(nullptr);
}

void EventSystem::ProcessMove(SceneObject* over) { HandlePointerExitAndEnter(over); }

void EventSystem::ProcessDrag() {
  PointerEventData& data = pointer_;
  SceneObject* drag = data.pointerDrag.Get();
  // A held but motionless pointer sends no drag events, not even once a drag is running.
  if (!drag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    const float threshold = float(pixelDragThreshold);
    // Squared lengths are compared to avoid a square root. With a threshold of 10, a move of 6
    // across and 8 up gives 36 + 64 = 100 and starts the drag.
    const bool far =
        !data.useDragThreshold || (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
    if (far) {
      ExecuteEvents::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  // A drag owned by another object takes over the press: the pressed handler hears up early and
  // the click is called off. When one object handles both, its press is kept.
  if (SceneObject* press = data.pointerPress.Get(); press && press != drag) {
    ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute(drag, data, &IDragHandler::OnDrag);
}

void EventSystem::HandlePointerExitAndEnter(SceneObject* target) {
  PointerEventData& data = pointer_;
  SceneObject* current = data.pointerEnter.Get();
  if (!target || !current) {
    // Copied and cleared before sending, so handlers see an empty hover list and cannot disturb
    // the loop by changing it.
    const std::vector<Ref<SceneObject>> hovered = data.hovered;
    data.hovered.clear();
    for (const Ref<SceneObject>& object : hovered)
      ExecuteEvents::Execute(object.Get(), data, &IPointerExitHandler::OnPointerExit);
    if (!target) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (current == target) return;
  // Ancestors shared by both objects hear nothing: moving from one button to its neighbour in a
  // panel exits the first and enters the second, but the panel stays entered. If the old object is
  // gone there is no shared part, and the whole chain up to the root is entered.
  SceneObject* common = CommonRoot(current, target);
  if (current) {
    for (Transform* node = &current->GetTransform(); node; node = node->Parent()) {
      if (common && &common->GetTransform() == node) break;
      ExecuteEvents::Execute(&node->Owner(), data, &IPointerExitHandler::OnPointerExit);
      std::erase(data.hovered, Ref<SceneObject>(&node->Owner()));
    }
  }
  data.pointerEnter = target;
  // Runs from the target outwards, so hovered lists the innermost object first. When the target is
  // itself an ancestor of the old object, nothing is entered.
  for (Transform* node = &target->GetTransform(); node && &node->Owner() != common; node = node->Parent()) {
    ExecuteEvents::Execute(&node->Owner(), data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.emplace_back(&node->Owner());
  }
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera*, Vector2& local) {
  // The screen point is given the rectangle's own depth before it is brought into local space.
  const Vector3 point = rect.InverseTransformPoint({screenPoint.x, screenPoint.y, rect.Position().z});
  // A transform without a usable inverse, such as one scaled to zero, can give infinite or
  // undefined coordinates. The result is then false and local is left untouched.
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
  local = {point.x, point.y};
  return true;
}

// Tests the plain rectangle; raycast padding, masks and canvas groups play no part, unlike in
// RaycastAll.
bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  return rect.Rect().Contains(local, true);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera*, Vector3& world) {
  // Only the depth comes from the rectangle. Nothing can fail here, so the result is true even for
  // points outside it.
  world = {screenPoint.x, screenPoint.y, rect.Position().z};
  return true;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera*, Vector3 world) { return {world.x, world.y}; }

// Only the two settings are described; pointer, selection and frame state exist only while
// running.
void Describe(TypeBuilder<EventSystem>& type) {
  type.Name("EventSystem", "Engine")
      .Module("Engine")
      .Base<UiBehaviour>()
      .Mark(ExecutionOrder{-1000})
      .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
      .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
}

}  // namespace Engine
