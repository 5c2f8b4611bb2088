#pragma once

// A component that forwards every pointer and selection event the UI event system delivers to its object to a
// callback field, so that code reacts to taps and drags on any element without a component of its own. Each field
// starts with one subscriber that does nothing; callers add theirs with `+=`. Subscribers receive the listener's
// object and the event.
//
// A click also raises `onDoubleClick` when it comes less than 0.5 s (game time since the current scene was loaded)
// after the previous click; the click after a double click starts a new pair. Drags and scrolls go on to the scroll
// view set with `SetScrollRect`. `PassEvent` hands an event on to the elements under the pointer below the one that
// received it. Main thread only.

#include <unordered_map>

#include "engine/scene/behaviour.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "extensions/zyn.h"
#include "runtime/ui/multicast.h"

namespace Zyn::UI {

class UIEventListener : public Behaviour,
                        public IPointerClickHandler,
                        public IPointerDownHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerUpHandler,
                        public ISelectHandler,
                        public IUpdateSelectedHandler,
                        public IDeselectHandler,
                        public IDropHandler,
                        public IMoveHandler,
                        public IBeginDragHandler,
                        public IInitializePotentialDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IScrollHandler {
 public:
  using UIPointerEventDelegate = MulticastOf<SceneObject*, PointerEventData&>;
  using UIBaseEventDelegate = MulticastOf<SceneObject*, BaseEventData&>;
  using UIAxisEventDelegate = MulticastOf<SceneObject*, AxisEventData&>;

  UIPointerEventDelegate onClick{Nothing<PointerEventData>};
  UIPointerEventDelegate onDoubleClick{Nothing<PointerEventData>};
  UIPointerEventDelegate onDown{Nothing<PointerEventData>};
  UIPointerEventDelegate onEnter{Nothing<PointerEventData>};
  UIPointerEventDelegate onExit{Nothing<PointerEventData>};
  UIPointerEventDelegate onUp{Nothing<PointerEventData>};
  UIBaseEventDelegate onSelect{Nothing<BaseEventData>};
  UIBaseEventDelegate onUpdateSelect{Nothing<BaseEventData>};
  UIBaseEventDelegate onDeSelect{Nothing<BaseEventData>};
  UIPointerEventDelegate onDrag{Nothing<PointerEventData>};
  UIPointerEventDelegate onInitializePotentialDrag{Nothing<PointerEventData>};
  UIPointerEventDelegate onBeginDrag{Nothing<PointerEventData>};
  UIPointerEventDelegate onEndDrag{Nothing<PointerEventData>};
  UIPointerEventDelegate onDrop{Nothing<PointerEventData>};
  UIPointerEventDelegate onScroll{Nothing<PointerEventData>};
  UIAxisEventDelegate onMove{Nothing<AxisEventData>};

  /// The listener of `go`: the one handed out before (while it lives), else its own, else a new one; remembered for
  /// the process. A null object raises ArgumentNullError.
  static UIEventListener& Get(SceneObject* go);
  /// The listeners handed out by `Get`, by object; never pruned.
  static std::unordered_map<Ref<SceneObject>, Ref<UIEventListener>>& UIEventListenerCacheDic();
  /// The own rect transform, looked up once; null on an object without one.
  RectTransform* Rect();
  /// The scroll view that drags and scrolls go on to; null stops that.
  virtual void SetScrollRect(ScrollRect* scrollRect);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnDrop(PointerEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  /// Sends the event of handler kind `Handler` to the elements under `data`'s pointer, front to back, skipping the
  /// one that received it; with `onlyOne`, only to the next one, whether or not it handles the event. `callback`
  /// gets each object reached. Null data does nothing.
  template <class Handler, class Data>
  static void PassEvent(Data* data, void (Handler::*function)(Data&), bool onlyOne = true,
                        ActionOf<SceneObject*> callback = nullptr) {
    PassEventTo<Handler, SceneObject>(data, function, onlyOne, std::move(callback));
  }
  /// The same, reaching only objects that carry a TComponent, which `callback` gets.
  template <class Handler, class TComponent, class Data>
  static void PassEvent(Data* data, void (Handler::*function)(Data&), bool onlyOne = true,
                        ActionOf<TComponent*> callback = nullptr) {
    PassEventTo<Handler, TComponent>(data, function, onlyOne, std::move(callback));
  }

  /// Starts the double-click clock at each scene load; the framework calls it before the first scene.
  static void Init();

  REFLECT(UIEventListener);

 private:
  template <class D>
  static void Nothing(SceneObject*, D&) {}

  template <class Handler, class TComponent, class Data>
  static void PassEventTo(Data* data, void (Handler::*function)(Data&), bool onlyOne, ActionOf<TComponent*> callback) {
    if (!data) return;
    EventSystem* system = EventSystem::Current();
    if (!system) return;
    std::vector<RaycastResult> results;
    system->RaycastAll(data->position, results);
    SceneObject* current = data->pointerCurrentRaycast.gameObject.Get();
    for (const RaycastResult& result : results) {
      SceneObject* object = result.gameObject.Get();
      if (!object || object == current) continue;
      TComponent* target;
      if constexpr (std::is_same_v<TComponent, SceneObject>) {
        target = object;
      } else {
        target = object->GetComponent<TComponent>();
        if (!target) continue;
      }
      ExecuteEvents::Execute(object, *data, function);
      if (callback) callback(target);
      if (onlyOne) break;
    }
  }

  Ref<RectTransform> rect_;
  bool rectLookedUp_ = false;
  Ref<ScrollRect> scrollRect_;
  float lastClickTime_ = -1;
  float doubleClickInterval_ = 0.5f;
};

}  // namespace Zyn::UI
