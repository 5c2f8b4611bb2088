#pragma once

// The event system: once a frame, before the frame hooks, it tests the pointer against the canvases and tells the
// interface elements what happened.
//
// The topmost graphic under the pointer that catches it (raycastTarget on, alpha 0 included, inside its masks, in a
// canvas group that blocks raycasts) is the pointer's target. A press goes to the nearest press handler at or above
// it (or, without one, the nearest click handler); a release goes to the same handler, and a click follows when the
// release is over that same click handler and no drag took over. A drag begins when the pointer moves more than
// `pixelDragThreshold` from where it went down; the drag handler then gets begin, drag and end, and a pressed
// handler that is not the drag handler loses its press (so a drag over a button in a scroll view scrolls). Enter and
// exit follow the finger while pressed. The wheel scrolls the nearest scroll handler. The selected object hears
// update-selected every frame, submit on Return and cancel on Escape.
//
// Input is not swallowed: the game reads the raw pointer from Input as before, and can ask whether it is over an
// element. The first enabled event system is the current one; a canvas makes one when there is none.

#include <vector>

#include "core/type_builder.h"
#include "engine/scene/component.h"
#include "engine/ui/event_data.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class Camera;
class RectTransform;

class EventSystem : public UiBehaviour {
 public:
  EventSystem();
  ~EventSystem() override;

  /// Screen pixels the pointer must move before a drag begins.
  int pixelDragThreshold = 10;
  bool sendNavigationEvents = true;

  static EventSystem* Current();
  /// Makes an event system, kept across scenes, when no enabled one exists.
  static void EnsureExists();

  SceneObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  /// Selects `object` (null deselects): the old selection hears deselect, the new one select.
  void SetSelectedGameObject(SceneObject* object);
  bool AlreadySelecting() const { return selecting_; }

  /// Every catching element under `position` (screen pixels), topmost first.
  void RaycastAll(Vector2 position, std::vector<RaycastResult>& results) const;
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    RaycastAll(data.position, results);
  }
  /// Whether the pointer was over a catching element when the event system last looked.
  bool IsPointerOverGameObject() const { return pointer_.pointerCurrentRaycast.IsValid(); }
  /// The pointer's state as the event system last saw it.
  const PointerEventData& Pointer() const { return pointer_; }

  /// Reads Input and sends this frame's events; runs by itself each frame, before the frame hooks.
  void Process();

  void OnFrame() override;
  REFLECT(EventSystem);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ProcessPress(bool pressed, bool released, SceneObject* over);
  void ProcessDrag();
  void ProcessMove(SceneObject* over);
  void HandlePointerExitAndEnter(SceneObject* target);
  void Release(SceneObject* over);

  PointerEventData pointer_;
  Ref<SceneObject> selected_;
  bool selecting_ = false;
  int processedFrame_ = -1;
  std::vector<RaycastResult> results_;
};

/// Geometry between screen points and rect transforms. Every canvas draws over the screen, where a world position is
/// a screen pixel, so the camera arguments are accepted and ignored.
namespace RectTransformUtility {
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera = nullptr);
/// The screen point in `rect`'s local units (the pivot at 0, 0); false when it cannot be mapped.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& local);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& world);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
}  // namespace RectTransformUtility

}  // namespace Engine
